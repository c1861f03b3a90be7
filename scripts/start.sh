#!/usr/bin/env bash
# Installs, builds and starts Ovelin. In a desktop session it runs there. Without one (no
# DISPLAY) it starts a virtual session, runs Ovelin for a few seconds, saves a screenshot of the
# screen, prints its path and stops everything it started.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" ovelin
bin="$build/src/app/ovelin"

if [ -n "${DISPLAY:-}" ]; then
  exec "$bin"
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp/runtime" "$tmp/config"
}
trap cleanup EXIT

exec 3>"$tmp/displayfd"
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$tmp/displayfd" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/displayfd")"
export XDG_RUNTIME_DIR="$tmp/runtime"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$tmp/config"
openbox --sm-disable >/dev/null 2>&1 & pids+=($!)
xcompmgr >/dev/null 2>&1 & pids+=($!)
sleep 1

dbus-run-session -- bash -c "\"$bin\" & app=\$!; sleep 6; import -window root \"$tmp/ovelin-screenshot.png\"; kill \$app 2>/dev/null; wait \$app 2>/dev/null; true"
shot="$root/ovelin-screenshot.png"
cp "$tmp/ovelin-screenshot.png" "$shot"
rm -rf "$tmp"
echo "Screenshot: $shot"
