#!/usr/bin/env bash
# Installs, builds and starts Ovelin. In a desktop session it runs there. Without one (no
# DISPLAY) it starts a virtual session (Xvfb, openbox, a compositor, a private D-Bus session),
# seeds a demo settings document in a temporary config directory (setup complete, a few pinned
# applications that are installed), runs Ovelin for a few seconds, saves a screenshot of the
# screen, prints its path and stops everything it started. Your own settings are never touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" ovelin
bin="$build/src/app/ovelin"

if [ -n "${DISPLAY:-}" ]; then
  exec "$bin"
fi

. "$root/scripts/virtual-session.sh"
virtual_session_start 1920 1080
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config"
export XDG_DATA_HOME="$tmp/data"
export QT_QPA_PLATFORM=xcb

# The demo document: one bottom bar on the virtual screen with installed applications pinned.
screen_id=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
pinned=()
for app in debian-xterm mpv vim python3.11 tint2conf display-im6.q16; do
  for dir in /usr/local/share/applications /usr/share/applications; do
    if [ -f "$dir/$app.desktop" ]; then pinned+=("$dir/$app.desktop"); break; fi
  done
done
python3 - "$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" "${screen_id:-main}" "${pinned[@]}" <<'PY'
import json, os, sys
path, screen_id, apps = sys.argv[1], sys.argv[2], sys.argv[3:]
display = {
    "position": "bottom",
    "widgets": ["calendar", "music", "weather", "reminders", "timer", "activity"],
    "appPaths": apps,
    "theme": "nocturne",
    "tintHex": "D7CBFF",
    "backgroundHex": "151328",
    "backgroundOpacity": 0.96,
    "iconSize": 48,
    "barSize": 86,
}
document = {
    "setupComplete": True,
    "autoHide": False,
    "launchAtLogin": False,
    "manualWeatherCity": "",
    "displays": {screen_id: display},
}
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w") as f:
    json.dump(document, f)
PY

shot="$root/ovelin-screenshot.png"
dbus-run-session -- bash -c "\"$bin\" & app=\$!; sleep 6; import -window root \"$tmp/shot.png\"; kill \$app 2>/dev/null; wait \$app 2>/dev/null; true"
cp "$tmp/shot.png" "$shot"
echo "Screenshot: $shot"
