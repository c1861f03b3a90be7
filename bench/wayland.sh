#!/usr/bin/env bash
# The same program on Wayland (a headless sway, the bars as layer surfaces,
# tests/wayland-session.sh sway) and on X11 (Xvfb + openbox + xcompmgr,
# scripts/virtual-session.sh), side by side in one run,
# at 1920x1080 with the same 8 pinned applications and the default widgets:
#   start   exec to the first frame out (the program's own "first frame out" line, stamped by
#           Qt's message pattern, against the wall clock at exec), median of RUNS starts, after
#           one unmeasured;
#   sweep   CPU of all the program's threads for a pointer sweep along the magnified bar, 60
#           moves a second for 10 s (the virtual pointer on sway, XTest on X11), three rounds;
#   away    context switches of all its threads for 750 pointer moves over 15 s in the middle
#           of the screen, away from the bar (auto-hide off);
#   idle    the same for 15 s with nothing moving;
#   memory  its proportional set size (PSS) after the sweeps.
# Usage: bench/wayland.sh [path/to/build] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
bin=$build/src/app/ovelin
pointer=$build/tests/wayland/wayland_test_pointer
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
server=$1; bin=$2; pointer=$3; runs=$4; work=$5
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -p "$XDG_CONFIG_HOME/ovelin"
pinned=$(printf '"/usr/share/applications/%s.desktop",' debian-xterm debian-uxterm mpv vim tint2 \
  tint2conf openbox python3.11)
cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"",
 "displays":{"HEADLESS-1":{"position":"bottom","barSize":86,"iconSize":48,"appPaths":[${pinned%,}]},
 "screen":{"position":"bottom","barSize":86,"iconSize":48,"appPaths":[${pinned%,}]}}}
JSON
if [ "$server" = wayland ]; then
  # Outside the program's home, whose folders it watches for new applications.
  fifo=$(mktemp -d)
  mkfifo "$fifo/pointer.in"
  "$pointer" 1920 1080 <"$fifo/pointer.in" >"$fifo/pointer.out" &
  exec 7>"$fifo/pointer.in"
  move() { echo "move $1 $2" >&7; }
else
  move() { xdotool mousemove "$1" "$2"; }
fi
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s }'; }
start_program() {
  started=${EPOCHREALTIME/./}
  QT_LOGGING_RULES="ovelin.app.debug=true" \
    QT_MESSAGE_PATTERN='%{time yyyy-MM-ddTHH:mm:ss.zzz} %{message}' \
    "$bin" >"$home/out" 2>"$home/err" &
  pid=$!
  for _ in $(seq 1 200); do
    grep -q 'first frame out' "$home/err" && return 0
    sleep 0.025
  done
  echo "no first frame" >&2
  cat "$home/err" >&2
  return 1
}
stop_program() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

times=()
for i in $(seq 0 "$runs"); do
  start_program
  stamp=$(awk '/first frame out/ { print $1; exit }' "$home/err")
  t=$(( $(date -d "$stamp" +%s%3N) - started / 1000 ))
  stop_program
  [ "$i" -gt 0 ] && times+=("$t")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "$server start: ${times[*]} ms; median $median ms"

start_program
sleep 2 # settle: first samples, icons
y=1032
sweeps=()
for round in 1 2 3; do
  before=$(cpu_ns "$pid")
  for step in $(seq 0 599); do
    # Along the application tiles and back, as a user looking for one.
    x=$(( step % 120 < 60 ? 420 + (step % 60) * 10 : 1010 - (step % 60) * 10 ))
    move "$x" "$y"
    sleep 0.0167
  done
  after=$(cpu_ns "$pid")
  sweeps+=("$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.3f", (a - b) / 1e9 }')")
  move 960 300
  sleep 1
done
echo "$server sweep CPU (s per 10 s sweep): ${sweeps[*]}"

# Context switches per thread ("TID NAME COUNT"); a phase counts the threads alive at both ends
# (Qt's pool threads end after 30 s idle, and their counts with them).
threads() {
  local t
  for t in /proc/"$1"/task/*; do
    echo "${t##*/} $(tr ' ' '_' <"$t/comm") $(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")"
  done
}
phase() { # name: prints the total and, on Wayland, the threads that woke
  join <(sort "$home/threads.before") <(sort "$home/threads.after") >"$home/threads.both"
  echo "$server $1: $(awk '{ s += $5 - $3 } END { print s }' "$home/threads.both")"
  [ "$server" != wayland ] || awk '$5 != $3 { print "  " $2 ": " $5 - $3 }' "$home/threads.both"
}
threads "$pid" >"$home/threads.before"
for step in $(seq 0 749); do
  move $(( 700 + step % 500 )) $(( 300 + (step / 50) * 10 ))
  sleep 0.02
done
sleep 0.5
threads "$pid" >"$home/threads.after"
phase "away: context switches for 750 moves over 15 s"
threads "$pid" >"$home/threads.before"
sleep 15
threads "$pid" >"$home/threads.after"
phase "idle: context switches in 15 s without moves"
pss=$(awk '/^Pss:/ { print $2 }' /proc/"$pid"/smaps_rollup)
echo "$server PSS: $(( pss / 1024 )) MiB"
stop_program
INNER

echo "== Wayland (sway $(sway --version | awk '{ print $3 }'), layer shell)"
"$root/tests/wayland-session.sh" sway bash "$work/inner.sh" wayland "$bin" "$pointer" "$runs" "$work"
echo "== X11 (Xvfb, openbox, xcompmgr)"
(
  . "$root/scripts/virtual-session.sh"
  virtual_session_start 1920 1080
  export QT_QPA_PLATFORM=xcb OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 \
    OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9 \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
  dbus-run-session -- bash "$work/inner.sh" x11 "$bin" "$pointer" "$runs" "$work"
)
