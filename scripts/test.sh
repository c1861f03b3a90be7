#!/usr/bin/env bash
# Installs, builds and runs every test (unit tests offscreen; Linux-layer tests inside their
# own Xvfb + openbox + D-Bus sessions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j2 --timeout 300
