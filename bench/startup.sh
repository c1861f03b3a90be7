#!/usr/bin/env bash
# Start-up time of the whole program: from exec to its first bar mapped on the screen, with a
# settings document that has setup complete and auto-hide off (the bar shows at once). Runs in a
# private X session (Xvfb 1920x1080, openbox, xcompmgr, a private D-Bus) with a warm disk cache
# (one unmeasured start first), RUNS times, and prints each time and the median.
# bench/first_map starts the program and waits on X events for a viewable window named Ovelin,
# so the waiting takes no CPU from the start being measured.
# PINS=N pins N applications (desktop entries of the system, repeated under new names as needed)
# and VIRTUAL_SESSION_COMPOSITOR=0 runs without a compositor, where the bar is cut to its outline.
# Usage: [PINS=N] bench/startup.sh [path/to/ovelin] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/src/app/ovelin}
first_map=$(dirname "$bin")/../../bench/first_map
runs=${2:-7}
# Nothing leaves the machine: weather goes to a closed local port, and there is no system bus
# (so no GeoClue), as in the tests.
export OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9
. "$root/scripts/virtual-session.sh"
virtual_session_start 1920 1080
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/ovelin"
pins=${PINS:-0}
if [ "$pins" -gt 0 ]; then
  # Copies of the system's entries in a private applications folder: real icons to load.
  apps="$XDG_DATA_HOME/applications"
  mkdir -p "$apps"
  mapfile -t entries < <(ls /usr/share/applications/*.desktop)
  paths=()
  for i in $(seq 0 $((pins - 1))); do
    cp "${entries[$((i % ${#entries[@]}))]}" "$apps/pin$i.desktop"
    paths+=("\"$apps/pin$i.desktop\"")
  done
  list=$(IFS=,; echo "${paths[*]}")
  cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"","displays":{"main":{"position":"bottom","widgets":[],"appPaths":[$list],"tintHex":"E8ECF4","backgroundHex":"252936","backgroundOpacity":0.9,"iconSize":48,"barSize":86}}}
JSON
else
  cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"","displays":{}}
JSON
fi

cat >"$tmp/run.sh" <<'RUN'
first_map=$1; bin=$2; runs=$3
one() {
  timeout 20 "$first_map" Ovelin "$bin" || { echo "no bar appeared" >&2; return 1; }
}
one >/dev/null
times=()
for i in $(seq 1 "$runs"); do
  t=$(one) || exit 1
  times+=("$t")
  echo "start $i: $t ms to the first bar mapped"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median: %.1f ms over %d starts\n", v[int((NR + 1) / 2)], NR }'
RUN
dbus-run-session -- bash "$tmp/run.sh" "$first_map" "$bin" "$runs" 2>/dev/null
