#!/usr/bin/env bash
# Memory over many windows: on a headless sway with Ovelin running (its bars, the default
# widgets, auto-hide off), terminal windows (footclient, one foot server) open and close in
# rounds, a round's windows at once (ten application ids, none with an entry, so ten group
# tiles come and go). Prints Ovelin's PSS (and private dirty memory) at rest and after each round, once its windows have
# gone and the bar has settled: the curve levels off when nothing is kept per window.
# Usage: bench/toplevel_soak.sh [path/to/build] [rounds] [windows per round]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-20}
per=${3:-50}
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
bin=$1; rounds=$2; per=$3
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
mkdir -p "$XDG_CONFIG_HOME/ovelin"
echo '{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":""}' \
  >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json"
# PSS, and the private dirty pages alone (what shared libraries' sharing does not move).
pss() {
  awk '/^Pss:/ { p = $2 } /^Private_Dirty:/ { d = $2 } END { printf "%d KiB, private dirty %d KiB", p, d }' \
    /proc/"$1"/smaps_rollup
}
windows() { swaymsg -t get_tree -r | grep -c '"app_id": "soak' || true; }
"$bin" >"$home/out" 2>"$home/err" &
pid=$!
foot --server >"$home/foot.log" 2>&1 &
server=$!
sleep 3 # the bar up, first samples taken
echo "windows 0: PSS $(pss "$pid")"
for round in $(seq 1 "$rounds"); do
  clients=()
  for i in $(seq 1 "$per"); do
    footclient --app-id="soak$((i % 10))" sh -c 'sleep 900' >/dev/null 2>&1 &
    clients+=($!)
  done
  until [ "$(windows)" -ge "$per" ]; do sleep 0.1; done
  kill "${clients[@]}" 2>/dev/null || true
  wait "${clients[@]}" 2>/dev/null || true
  until [ "$(windows)" -eq 0 ]; do sleep 0.1; done
  sleep 1 # the bar settles
  echo "windows $((round * per)): PSS $(pss "$pid")"
done
kill "$pid" "$server"
INNER

"$root/tests/wayland-session.sh" sway bash "$work/inner.sh" "$build/src/app/ovelin" "$rounds" \
  "$per" 2>/dev/null
