#!/usr/bin/env bash
# Cost of the whole program while a track plays: a private X session and D-Bus, a stand-in
# Spotify (build/bench/music_stub_player) playing, a settings document with setup complete and
# one bar whose only widget is the Spotify tile. Lets start-up settle, then reports the CPU time
# ovelin used over the window (the tile's progress bar redraws once a second; the player is
# read every five seconds).
# Usage: bench/music_playing.sh [path/to/ovelin] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/src/app/ovelin}
window=${2:-60}
player=$(dirname "$bin")/../../bench/music_stub_player
# Nothing leaves the machine: weather goes to a closed local port, and there is no system bus
# (so no GeoClue), as in the tests.
export OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9
. "$root/scripts/virtual-session.sh"
virtual_session_start 1920 1080
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/ovelin"
screen=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"",
 "displays":{"$screen":{"position":"bottom","widgets":["music"],"appPaths":[],"tintHex":"8AB4F8",
   "backgroundHex":"101418","backgroundOpacity":0.85,"iconSize":48,"barSize":86}}}
JSON

cat >"$tmp/run.sh" <<'RUN'
"$3" & player=$!
"$1" & app=$!
sleep 5
ticks=$(getconf CLK_TCK)
read_cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
before=$(read_cpu "$app"); player_before=$(read_cpu "$player")
sleep "$2"
after=$(read_cpu "$app"); player_after=$(read_cpu "$player")
echo "bars on screen: $(xdotool search --onlyvisible --name '^Ovelin$' 2>/dev/null | wc -l)"
echo "player on the bus: $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.mpris.MediaPlayer2.spotify | awk '/boolean/ { print $2 }')"
awk -v b="$before" -v a="$after" -v t="$ticks" -v w="$2" \
  'BEGIN { printf "ovelin CPU while playing: %.3f s over %d s (%.2f %%)\n", (a - b) / t, w, 100 * (a - b) / t / w }'
awk -v b="$player_before" -v a="$player_after" -v t="$ticks" -v w="$2" \
  'BEGIN { printf "stand-in player CPU: %.3f s over %d s\n", (a - b) / t, w }'
kill "$app" "$player"; wait "$app" "$player" 2>/dev/null || true
RUN
dbus-run-session -- bash "$tmp/run.sh" "$bin" "$window" "$player" 2>/dev/null
