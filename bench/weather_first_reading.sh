#!/usr/bin/env bash
# Time from start to the first weather reading of the whole program, with a fallback city and no
# location service (no system bus), against a local HTTP server on 127.0.0.1 serving the recorded
# Open-Meteo bodies. Reports when the geocoding and forecast requests reached the server,
# measured from the moment ovelin was started, then stops everything.
# Usage: bench/weather_first_reading.sh [path/to/ovelin] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/src/app/ovelin}
runs=${2:-5}
fixtures="$root/tests/services/fixtures/open-meteo"
. "$root/scripts/virtual-session.sh"
virtual_session_start 1920 1080
tmp=$virtual_session_dir
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/no-system-bus"
mkdir -p "$XDG_CONFIG_HOME/ovelin"
cat >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json" <<JSON
{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"Cordoba","displays":{}}
JSON

# A server that notes the wall-clock time of every request it answers.
cat >"$tmp/server.py" <<'PY'
import http.server, sys, time
fixtures, log = sys.argv[1], sys.argv[2]
bodies = {"/v1/search": "open-meteo-geocoding-cordoba-count1.json",
          "/v1/forecast": "open-meteo-forecast-current-fahrenheit.json"}
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?")[0]
        body = open(f"{fixtures}/{bodies[path]}", "rb").read() if path in bodies else b"{}"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        with open(log, "a") as f:
            f.write(f"{time.time():.6f} {path}\n")
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
coproc SERVER { python3 -u "$tmp/server.py" "$fixtures" "$tmp/requests.log"; }
virtual_session_pids+=("$SERVER_PID")
read -r port <&"${SERVER[0]}"
export OVELIN_WEATHER_FORECAST_URL="http://127.0.0.1:$port" OVELIN_WEATHER_GEOCODING_URL="http://127.0.0.1:$port"

cat >"$tmp/run.sh" <<'RUN'
bin=$1; log=$2; runs=$3
for i in $(seq "$runs"); do
  : >"$log"
  start=$(date +%s.%N)
  "$bin" 2>/dev/null & app=$!
  for _ in $(seq 300); do grep -q forecast "$log" && break; sleep 0.1; done
  kill "$app"; wait "$app" 2>/dev/null || true
  awk -v s="$start" '{ printf "%s %.0f ms  ", $2, ($1 - s) * 1000 } END { print "" }' "$log"
done
RUN
dbus-run-session -- bash "$tmp/run.sh" "$bin" "$tmp/requests.log" "$runs"
