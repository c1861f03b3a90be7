#!/usr/bin/env bash
# Idle cost of the whole program with two displays: starts a private X session (one 3200x1080
# screen split into two monitors, openbox, xcompmgr, a private D-Bus), a settings document with
# setup complete in a temporary config directory, runs ovelin, lets start-up settle, then reports
# CPU time used over a quiet window (nothing moves, nothing changes) and resident memory.
# Usage: bench/panels_idle.sh [path/to/ovelin] [seconds] [auto-hide: true|false]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/src/app/ovelin}
window=${2:-30}
autohide=${3:-false}
# Nothing leaves the machine: weather goes to a closed local port, and there is no system bus
# (so no GeoClue), as in the tests.
export OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9
. "$root/scripts/virtual-session.sh"
virtual_session_start 3200 1080
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
xrandr --setmonitor BENCH-A 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor BENCH-B 1280/339x1024/271+1920+0 none >/dev/null
mkdir -p "$XDG_CONFIG_HOME/ovelin"
cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":$autohide,"launchAtLogin":false,"manualWeatherCity":"","displays":{}}
JSON

cat >"$tmp/run.sh" <<'RUN'
"$1" & app=$!
sleep 5
ticks=$(getconf CLK_TCK)
read_cpu() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
before=$(read_cpu)
sleep "$2"
after=$(read_cpu)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$app/status")
echo "bars on screen: $(xdotool search --onlyvisible --name '^Ovelin$' 2>/dev/null | wc -l)"
awk -v b="$before" -v a="$after" -v t="$ticks" -v w="$2" \
  'BEGIN { printf "idle CPU: %.3f s over %d s (%.2f %%)\n", (a - b) / t, w, 100 * (a - b) / t / w }'
echo "resident memory: $((rss / 1024)) MiB ($rss KiB)"
kill "$app"; wait "$app" 2>/dev/null || true
RUN
dbus-run-session -- bash "$tmp/run.sh" "$bin" "$window" 2>/dev/null
