#!/usr/bin/env bash
# Screenshots of Ovelin in other languages, to look at: for German, Arabic (right to left) and
# the pseudo-locale, the bar with every widget (bar-<lang>.png) and the settings window
# (settings-<lang>.png), each run in its own virtual session with a demo settings document.
#
#   scripts/language-screenshots.sh [FOLDER]     # default build/language-screenshots
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$build/language-screenshots}")
bin="$build/src/app/ovelin"
[ -x "$bin" ] || "$root/scripts/build.sh" ovelin ovelin_translations
mkdir -p "$out"

# One language in one session: LANGUAGE/LANG as a user of it has them.
shoot() {
  local name=$1 language=$2 lang=$3 pseudo=$4
  "$root/tests/x11-session.sh" env LANGUAGE="$language" LANG="$lang" LC_ALL= \
    OVELIN_PSEUDO_LOCALE="$pseudo" bash -s "$bin" "$out" "$name" <<'SESSION'
set -euo pipefail
bin=$1 out=$2 name=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
screen_id=$(xrandr --listmonitors | awk 'NR == 2 { print $NF }')
mkdir -p "$XDG_CONFIG_HOME/ovelin"
cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete": true, "autoHide": false, "launchAtLogin": false, "manualWeatherCity": "",
 "displays": {"$screen_id": {"position": "bottom", "theme": "nocturne", "iconSize": 48,
  "barSize": 86, "tintHex": "D7CBFF", "backgroundHex": "151328", "backgroundOpacity": 0.96,
  "appPaths": ["/usr/share/applications/debian-xterm.desktop"],
  "widgets": ["calendar", "music", "weather", "reminders", "timer", "activity"]}}}
JSON
# The same picture twice in a row: everything that was going to be drawn is.
settled() {
  local previous="" now
  for _ in $(seq 1 60); do
    now=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$previous" ] && return 0
    previous=$now
    sleep 0.5
  done
}
"$bin" 2>"$home/log" &
app=$!
bar=$(timeout 20 xdotool search --sync --onlyvisible --classname ovelin | head -1)
settled root
import -window root "$out/bar-$name.png"
"$bin" --settings
settings=""
for _ in $(seq 1 100); do
  settings=$(xdotool search --onlyvisible --classname ovelin | grep -vx "$bar" | head -1 || true)
  [ -n "$settings" ] && break
  sleep 0.1
done
[ -n "$settings" ] || { cat "$home/log" >&2; echo "no settings window" >&2; exit 1; }
settled "$settings"
import -window "$settings" "$out/settings-$name.png"
"$bin" --quit || kill "$app"
wait "$app" || true
SESSION
}

shoot de de de_DE.UTF-8 0
shoot ar ar ar_EG.UTF-8 0
shoot pseudo en en_US.UTF-8 1
ls "$out"/*.png
