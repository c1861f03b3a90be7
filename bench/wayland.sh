#!/usr/bin/env bash
# The whole program on a headless sway (tests/wayland-session.sh sway: 1920x1080, pixman), with
# the same settings, applications and pointer paths as bench/startup.sh and bench/quiet.sh use
# on X11, so the figures stand side by side with theirs:
#   startup  exec to the first frame sway shows with the bar drawn (bench/first_layer_frame,
#            from the compositor's screen copies: no polling), RUNS times after one unmeasured
#            start, and the median;
#   away     750 pointer moves over 15 s in the middle of the screen, far from the bar, with
#            auto-hide off and on: wake-ups (context switches of all threads,
#            /proc/PID/task/*/status) and CPU (/proc/PID/task/*/schedstat); expected 0 and 0;
#   sweep    the pointer along the magnified bar at 60 moves a second for 20 s, three rounds;
#   memory   proportional set size (PSS).
# The pointer is the session's virtual pointer (bench/../tests/wayland/VirtualPointer.cpp).
# Usage: bench/wayland.sh [build dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-7}
for f in src/app/ovelin bench/first_layer_frame tests/wayland/wayland_test_pointer; do
  [ -x "$build/$f" ] || { echo "wayland.sh: $build/$f is missing (build first)" >&2; exit 1; }
done
script=$(mktemp)
chmod 644 "$script"
trap 'rm -f "$script"' EXIT
cat >"$script" <<'RUN'
set -euo pipefail
build=$1; runs=$2
bin=$build/src/app/ovelin
apps=(debian-xterm debian-uxterm mpv vim tint2 tint2conf openbox python3.11)
pinned=$(printf '"/usr/share/applications/%s.desktop",' "${apps[@]}")
mkdir -p "$HOME/.config/ovelin"
write_settings() { # auto-hide, widgets (JSON list)
  cat >"$HOME/.config/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":$1,"launchAtLogin":false,"manualWeatherCity":"",
 "displays":{"HEADLESS-1":{"position":"bottom","barSize":86,"iconSize":48,"backgroundOpacity":0.9,
 "tintHex":"E8ECF4","backgroundHex":"252936","appPaths":[${pinned%,}],"widgets":$2}}}
JSON
}
# The pointer: a virtual one of this script's own, "move X Y" in layout pixels.
coproc POINTER { "$build/tests/wayland/wayland_test_pointer" 1920 1080; }
read -r _ <&"${POINTER[0]}"
move() { echo "move $1 $2" >&"${POINTER[1]}"; read -r _ <&"${POINTER[0]}"; }
thread_cpu() {
  local t
  for t in /proc/"$1"/task/*; do awk -v t="${t##*/}" '{ print t, $1 }' "$t/schedstat" 2>/dev/null; done
}
thread_switches() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v t="${t##*/}" '/ctxt_switches/ { s += $2 } END { print t, s }' "$t/status" 2>/dev/null
  done
}
since() { # before now: per-thread growth, threads started since counted whole
  awk 'NR == FNR { b[$1] = $2; next } { s += $2 - ($1 in b ? b[$1] : 0) } END { print s + 0 }' \
    <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}
pss() { awk '/^Pss:/ { s += $2 } END { print s }' "/proc/$1/smaps_rollup"; }
report() { # label pid cpu0 switches0
  awk -v l="$1" -v c="$(since "$3" "$(thread_cpu "$2")")" -v w="$(since "$4" "$(thread_switches "$2")")" \
    'BEGIN { printf "%-34s wake-ups (all threads) %6d   CPU %7.3f s\n", l, w, c / 1e9 }'
}
# Waits on the compositor (screen copies) for the bar to be drawn; prints the time.
start_measured() { "$build/bench/first_layer_frame" "$bin"; }
start_ovelin() {
  "$bin" >/dev/null 2>&1 & ovelin=$!
  # Until it has painted: the first frame is in once its EDS module is loaded, or 1.5 s.
  sleep 3
}
stop_ovelin() { kill "$ovelin"; wait "$ovelin" 2>/dev/null || true; }

move 960 400
write_settings false '[]'
start_measured >/dev/null
times=()
for i in $(seq 1 "$runs"); do
  t=$(start_measured)
  times+=("$t")
  echo "start $i: $t ms to the first frame with the bar"
done
printf '%s\n' "${times[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { printf "median: %.1f ms over %d starts\n", v[int((NR + 1) / 2)], NR }'

for autohide in false true; do
  write_settings "$autohide" '[]'
  start_ovelin
  c0=$(thread_cpu "$ovelin"); w0=$(thread_switches "$ovelin")
  x=960 y=400 dx=8 dy=6
  for i in $(seq 1 750); do
    if (( i % 50 == 0 )); then dx=$(( -dx )); fi
    if (( i % 35 == 0 )); then dy=$(( -dy )); fi
    x=$(( x + dx )); y=$(( y + dy ))
    move "$x" "$y"
    sleep 0.014
  done
  report "away, auto-hide $autohide" "$ovelin" "$c0" "$w0"
  stop_ovelin
done

write_settings false '[]'
start_ovelin
# The bar's row and ends from the settings: a bottom bar of size 86 with its edge gap of 10,
# centred; the sweep covers the middle 400 pixels of the icon row as on X11.
y=$(( 1080 - 10 - 43 ))
for round in 1 2 3; do
  c0=$(thread_cpu "$ovelin"); w0=$(thread_switches "$ovelin")
  x=760 step=6
  move "$x" "$y"
  for i in $(seq 1 1200); do
    x=$(( x + step ))
    if (( x >= 1160 || x <= 760 )); then step=$(( -step )); fi
    move "$x" "$y"
    sleep 0.010
  done
  report "sweep, round $round" "$ovelin" "$c0" "$w0"
done
move 960 400
echo "PSS: $(pss "$ovelin") KiB"
stop_ovelin
RUN
"$root/tests/wayland-session.sh" sway bash "$script" "$build" "$runs"
