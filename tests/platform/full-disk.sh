#!/usr/bin/env bash
# Runs store_full_disk on a 64 KiB tmpfs in a mount namespace of its own (a user namespace
# when not root, so no privileges are needed and nothing outside is mounted).
#   full-disk.sh PATH-TO-store_full_disk
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
ns=(unshare --mount)
[ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --mount)
"${ns[@]}" sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" && exec "$2" "$1"' sh "$dir" "$program"
