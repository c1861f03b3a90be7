#!/usr/bin/env bash
# What Ovelin costs while the user is not looking at it, side by side with Plank (installed here
# from Debian when missing) in one private X session (Xvfb 1920x1080, openbox, xcompmgr, a
# private D-Bus with dconf for Plank's settings). Both docks sit at the bottom with the same 8
# applications; each measurement reads the CPU time (/proc/PID/task/*/schedstat) and context
# switches (/proc/PID/task/*/status) of all the two processes' threads before and after:
#   away    750 XTest pointer moves over 15 s in the middle of the screen, far from every bar,
#           once with auto-hide off and once with it on (both docks);
#   sweep   a pointer sweep along the magnified bar at 60 moves a second for 20 s (auto-hide off;
#           each dock swept in turn, the other idle, three rounds; the ratio per round);
#   idle    60 s with nothing moving, Ovelin with its default widgets (shown, then auto-hidden
#           with Plank hiding too, then shown on a blanked screen), then again shown without the
#           activity tile (its meters are sampled every 5 s; Plank has no such tile);
#   memory  proportional set size (PSS) of Ovelin, and of Plank plus its bamfdaemon.
# Usage: bench/quiet.sh [path/to/ovelin] [idle seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/src/app/ovelin}
idle=${2:-60}
if ! command -v plank >/dev/null; then
  sudo_cmd=$([ "$(id -u)" = 0 ] || echo sudo)
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y plank >/dev/null
fi
# Nothing leaves the machine: weather goes to a closed local port, and there is no system bus
# (so no GeoClue), as in the tests.
export OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9
. "$root/scripts/virtual-session.sh"
virtual_session_start 1920 1080
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export QT_QPA_PLATFORM=xcb GSETTINGS_BACKEND=dconf
apps=(debian-xterm debian-uxterm mpv vim tint2 tint2conf openbox python3.11)
mkdir -p "$XDG_CONFIG_HOME/ovelin" "$XDG_CONFIG_HOME/plank/dock1/launchers"
for a in "${apps[@]}"; do
  printf '[PlankDockItemPreferences]\nLauncher=file:///usr/share/applications/%s.desktop\n' "$a" \
    >"$XDG_CONFIG_HOME/plank/dock1/launchers/$a.dockitem"
done

cat >"$tmp/run.sh" <<'RUN'
set -euo pipefail
bin=$1; idle=$2; tmp=$3; shift 3; apps=("$@")
plank_key=net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/dock1/
pinned=$(printf '"/usr/share/applications/%s.desktop",' "${apps[@]}")
write_settings() { # auto-hide, widgets (JSON list)
  cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":$1,"launchAtLogin":false,"manualWeatherCity":"",
 "displays":{"screen":{"position":"bottom","barSize":86,"iconSize":48,"backgroundOpacity":0.9,
 "tintHex":"E8ECF4","backgroundHex":"252936",
 "appPaths":[${pinned%,}],"widgets":$2}}}
JSON
}
# CPU time in nanoseconds, per thread ("TID ns" lines) from the scheduler's own accounting:
# /proc/PID/stat counts in 10 ms ticks, too coarse for an idle minute.
thread_cpu() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v t="${t##*/}" '{ print t, $1 }' "$t/schedstat" 2>/dev/null
  done
}
# Context switches per thread ("TID count" lines); a thread that ends in between drops out.
thread_switches() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v t="${t##*/}" '/ctxt_switches/ { s += $2 } END { print t, s }' "$t/status" 2>/dev/null
  done
}
main_switches() { awk '/ctxt_switches/ { s += $2 } END { print s }' "/proc/$1/status"; }
pss() { awk '/^Pss:/ { s += $2 } END { print s }' "/proc/$1/smaps_rollup"; }
declare -A c0 m0 t0
mark() {
  for p in "$@"; do
    c0[$p]=$(thread_cpu "$p"); m0[$p]=$(main_switches "$p"); t0[$p]=$(thread_switches "$p")
  done
}
# Per-thread counts since mark ("TID n" lines before and now): new threads counted whole.
since_mark() { # before now
  awk 'NR == FNR { before[$1] = $2; next } { s += $2 - ($1 in before ? before[$1] : 0) } END { print s + 0 }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}
all_switches() { since_mark "${t0[$1]}" "$(thread_switches "$1")"; }
all_cpu_ns() { since_mark "${c0[$1]}" "$(thread_cpu "$1")"; }
report() { # label pid name...
  local label=$1; shift
  while [ $# -gt 0 ]; do
    awk -v l="$label" -v n="$2" -v c="$(all_cpu_ns "$1")" \
        -v m="$(( $(main_switches "$1") - m0[$1] ))" -v a="$(all_switches "$1")" \
        'BEGIN { printf "%-28s %-7s wake-ups: main thread %6d, all threads %6d   CPU %7.3f s\n", l, n, m, a, c / 1e9 }'
    shift 2
  done
}
start_ovelin() {
  "$bin" >/dev/null 2>&1 & ovelin=$!
  sleep 1
  if ls "$XDG_CONFIG_HOME"/ovelin/*.corrupt >/dev/null 2>&1; then
    echo "the settings document was not accepted" >&2; exit 1
  fi
}
stop_ovelin() { kill "$ovelin"; wait "$ovelin" 2>/dev/null || true; }
settle() { sleep 3; }
# 750 relative moves in a 400-pixel square around (960, 400): nowhere near a bottom bar.
moves_away() {
  xdotool mousemove 960 400
  local i dx=8 dy=6
  for i in $(seq 1 750); do
    if (( i % 50 == 0 )); then dx=$(( -dx )); fi
    if (( i % 35 == 0 )); then dy=$(( -dy )); fi
    xdotool mousemove_relative -- "$dx" "$dy"
    sleep 0.014
  done
}
# Along the bar's icon row at 60 moves a second for 20 s, there and back.
sweep() { # y x0 x1
  local y=$1 x=$2 lo=$2 hi=$3 step=6 i
  xdotool mousemove "$x" "$y"
  for i in $(seq 1 1200); do
    x=$(( x + step ))
    if (( x >= hi || x <= lo )); then step=$(( -step )); fi
    xdotool mousemove_relative -- "$step" 0
    sleep 0.010
  done
}

gsettings set "$plank_key" zoom-enabled true
gsettings set "$plank_key" hide-mode none
plank >/dev/null 2>&1 & plank=$!
settle
bamf=$(pgrep -n -f /usr/libexec/bamf/bamfdaemon || true)

for autohide in false true; do
  write_settings "$autohide" '[]'
  gsettings set "$plank_key" hide-mode "$([ "$autohide" = true ] && echo auto || echo none)"
  start_ovelin; settle
  mark "$ovelin" "$plank"
  moves_away
  report "away, auto-hide $autohide" "$ovelin" Ovelin "$plank" Plank
  stop_ovelin
done

gsettings set "$plank_key" hide-mode none
write_settings false '[]'
start_ovelin; settle
bar=$(xdotool search --onlyvisible --name '^Ovelin$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$bar")"
ov=("$(( Y + HEIGHT / 2 ))" "$(( X + 30 ))" "$(( X + WIDTH / 2 ))")
pb=$(xdotool search --onlyvisible --class '^plank$' | head -n1 || true)
if [ -n "$pb" ]; then
  eval "$(xdotool getwindowgeometry --shell "$pb")"
  pl=("$(( Y + HEIGHT - 40 ))" "$(( X + WIDTH / 2 - 200 ))" "$(( X + WIDTH / 2 + 200 ))")
fi
# The machine's speed drifts between runs (a virtual machine's neighbours), so the two docks are
# swept in turn three times and the ratio is taken per round.
ratios=()
for round in 1 2 3; do
  mark "$ovelin"
  sweep "${ov[@]}"
  ovelin_ns=$(all_cpu_ns "$ovelin")
  report "sweep Ovelin's bar, round $round" "$ovelin" Ovelin
  [ -n "$pb" ] || continue
  mark "$plank"
  sweep "${pl[@]}"
  plank_ns=$(all_cpu_ns "$plank")
  report "sweep Plank's bar, round $round" "$plank" Plank
  ratios+=("$(awk -v o="$ovelin_ns" -v p="$plank_ns" 'BEGIN { printf "%.2f", o / p }')")
done
stop_ovelin
if [ ${#ratios[@]} -gt 0 ]; then
  echo "sweep CPU, Ovelin / Plank per round: ${ratios[*]}; median $(printf '%s\n' "${ratios[@]}" | sort -n | sed -n 2p)"
fi

# What the session bus started so far, with no widget shown on either dock: D-Bus activated
# services carry this bus's address as DBUS_STARTER_ADDRESS.
total=0
for e in /proc/[0-9]*/environ; do
  p=${e#/proc/}; p=${p%/environ}
  { tr '\0' '\n' <"$e"; } 2>/dev/null | grep -qxF "DBUS_STARTER_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" ||
    continue
  k=$(pss "$p" 2>/dev/null || echo 0); total=$(( total + k ))
  echo "session service without widgets: $(cat /proc/"$p"/comm) $k KiB"
done
echo "session services without widgets: $(( total / 1024 )) MiB PSS"

write_settings false '["calendar","music","weather","reminders","timer","activity"]'
start_ovelin; settle
xdotool mousemove 960 400
mark "$ovelin" "$plank"
sleep "$idle"
report "idle ${idle} s, default widgets" "$ovelin" Ovelin "$plank" Plank
o=$(pss "$ovelin"); p=$(pss "$plank"); b=$([ -n "$bamf" ] && pss "$bamf" || echo 0)
awk -v o="$o" -v p="$p" -v b="$b" 'BEGIN {
  printf "PSS: Ovelin %d KiB; Plank %d KiB + bamfdaemon %d KiB = %d KiB; ratio %.2f\n", o, p, b, p + b, o / (p + b) }'
stop_ovelin

# Auto-hide on, the wizard's default: both bars hidden, so nothing that only draws should run.
write_settings true '["calendar","music","weather","reminders","timer","activity"]'
gsettings set "$plank_key" hide-mode auto
start_ovelin; settle
xdotool mousemove 960 400
mark "$ovelin" "$plank"
sleep "$idle"
report "idle ${idle} s, default widgets, bars auto-hidden" "$ovelin" Ovelin "$plank" Plank
stop_ovelin
gsettings set "$plank_key" hide-mode none

# A blanked screen: nothing that only draws should run, whatever is shown. Xvfb has no DPMS
# extension (and xset says so with status 0); there the server's screen saver, which DPMS
# also activates, stands for the display switched off.
write_settings false '["calendar","music","weather","reminders","timer","activity"]'
start_ovelin; settle
xdotool mousemove 960 400
xset dpms force off 2>/dev/null; xset s activate
mark "$ovelin" "$plank"
sleep "$idle"
report "idle ${idle} s, default widgets, screen blanked" "$ovelin" Ovelin "$plank" Plank
xset dpms force on 2>/dev/null; xset s reset
stop_ovelin

# The same without the activity tile, whose 5 s sampler has no counterpart in Plank.
write_settings false '["calendar","music","weather","reminders","timer"]'
start_ovelin; settle
mark "$ovelin" "$plank"
sleep "$idle"
report "idle ${idle} s, no activity tile" "$ovelin" Ovelin "$plank" Plank
stop_ovelin
kill "$plank"; wait "$plank" 2>/dev/null || true
RUN
dbus-run-session -- bash "$tmp/run.sh" "$bin" "$idle" "$tmp" "${apps[@]}"
