#!/usr/bin/env bash
# The compositor's window list under a burst: 200 terminal windows (footclient, one foot server)
# opening at once on a headless sway and then closing, with Ovelin running (its bars, the
# default widgets, auto-hide off; 20 application ids, none with an entry, so 20 window groups).
# Prints, per round, how long sway took to list them all and the CPU time of all Ovelin's
# threads for the opening and the closing burst, and Ovelin's PSS before the first round and
# after five.
# Usage: bench/toplevels.sh [path/to/build] [windows]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-200}
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
bin=$1; count=$2
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -p "$XDG_CONFIG_HOME/ovelin"
echo '{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":""}' \
  >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json"
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s }'; }
pss() { awk '/^Pss:/ { print int($2 / 1024) }' /proc/"$1"/smaps_rollup; }
windows() { swaymsg -t get_tree -r | grep -c '"app_id": "burst' || true; }
"$bin" >"$home/out" 2>"$home/err" &
pid=$!
foot --server >"$home/foot.log" 2>&1 &
server=$!
sleep 3 # the bar up, first samples taken
echo "PSS at rest: $(pss "$pid") MiB"
for round in 1 2 3 4 5; do
  before=$(cpu_ns "$pid")
  start=${EPOCHREALTIME/./}
  clients=()
  for i in $(seq 1 "$count"); do
    footclient --app-id="burst$((i % 20))" sh -c 'sleep 900' >/dev/null 2>&1 &
    clients+=($!)
  done
  until [ "$(windows)" -ge "$count" ]; do sleep 0.1; done
  opened=$(( (${EPOCHREALTIME/./} - start) / 1000 ))
  sleep 1
  mid=$(cpu_ns "$pid")
  kill "${clients[@]}" 2>/dev/null || true
  wait "${clients[@]}" 2>/dev/null || true
  until [ "$(windows)" -eq 0 ]; do sleep 0.1; done
  sleep 1
  after=$(cpu_ns "$pid")
  awk -v r="$round" -v o="$opened" -v a="$before" -v b="$mid" -v c="$after" 'BEGIN {
    printf "round %d: %d windows listed by sway after %d ms; Ovelin CPU opening %.3f s, closing %.3f s\n",
      r, '"$count"', o, (b - a) / 1e9, (c - b) / 1e9 }'
done
echo "PSS after five rounds: $(pss "$pid") MiB"
kill "$pid" "$server"
INNER

"$root/tests/wayland-session.sh" sway bash "$work/inner.sh" "$build/src/app/ovelin" "$count"
