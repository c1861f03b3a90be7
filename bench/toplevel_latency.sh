#!/usr/bin/env bash
# From the compositor's word to the repainted bar: on a headless sway with Ovelin running (its
# bars, the default widgets, auto-hide off), terminal windows (footclient, one foot server) open
# and close one at a time, each with an application id of its own that no entry matches, so
# each makes a group tile appear and then go. Ovelin's Wayland traffic (WAYLAND_DEBUG, both its
# connections in one log, one clock) gives, for each window, the time from the toplevel's first
# "done" (opening) or its "closed" (closing) being dispatched to the next buffer a bar surface
# commits. Prints the median and the worst of each.
# Usage: bench/toplevel_latency.sh [path/to/build] [windows]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
count=${2:-40}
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
windows() { swaymsg -t get_tree -r | grep -c '"app_id": "latency' || true; }
WAYLAND_DEBUG=1 "$bin" >"$home/out" 2>"$home/wayland.log" &
pid=$!
foot --server >"$home/foot.log" 2>&1 &
server=$!
sleep 3 # the bar up, first samples taken
for i in $(seq 1 "$count"); do
  footclient --app-id="latency$i" sh -c 'sleep 900' >/dev/null 2>&1 &
  client=$!
  until [ "$(windows)" -ge 1 ]; do sleep 0.05; done
  sleep 0.4 # the bar settles
  kill "$client"
  wait "$client" 2>/dev/null || true
  until [ "$(windows)" -eq 0 ]; do sleep 0.05; done
  sleep 0.4
done
kill "$pid" "$server"
wait "$pid" 2>/dev/null || true
# [ms.us] lines: a toplevel announced, its batches and end, and each bar buffer's commit.
awk '
  function ms(line) { sub(/^\[/, "", line); sub(/\].*/, "", line); return line + 0 }
  /zwlr_foreign_toplevel_manager_v1@[0-9]+\.toplevel\(new id zwlr_foreign_toplevel_handle_v1@/ {
    h = $0; sub(/.*new id zwlr_foreign_toplevel_handle_v1@/, "", h); sub(/\).*/, "", h)
    fresh[h] = 1; next }
  /zwlr_foreign_toplevel_handle_v1@[0-9]+\.done\(\)/ && !/->/ {
    h = $0; sub(/.*zwlr_foreign_toplevel_handle_v1@/, "", h); sub(/\..*/, "", h)
    if (fresh[h]) { fresh[h] = 0; if (!waiting) { start = ms($0); kind = "open"; waiting = 1 } }
    next }
  /zwlr_foreign_toplevel_handle_v1@[0-9]+\.closed\(\)/ && !/->/ {
    if (!waiting) { start = ms($0); kind = "close"; waiting = 1 }; next }
  /-> wl_surface@[0-9]+\.attach\(/ { attached = 1; next }
  /-> wl_surface@[0-9]+\.commit\(\)/ {
    if (attached && waiting) { print kind, ms($0) - start; waiting = 0 }
    attached = 0 }
' "$home/wayland.log" >"$home/latencies"
for kind in open close; do
  grep "^$kind " "$home/latencies" | awk '{ print $2 }' | sort -n | awk -v k="$kind" '
    { v[NR] = $1 } END {
      if (NR == 0) { printf "%s: no samples\n", k; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s: %d windows, done to repainted bar median %.1f ms, worst %.1f ms\n", k, NR, m, v[NR] }'
done
INNER

"$root/tests/wayland-session.sh" sway bash "$work/inner.sh" "$build/src/app/ovelin" "$count"
