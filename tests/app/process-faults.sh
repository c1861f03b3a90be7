#!/usr/bin/env bash
# The real program against two whole-session faults: no D-Bus session bus at all (bars still
# come up, nothing is autolaunched, one line says so), then the X server dying (a clean exit
# with a one-line message: no signal, no core dump, no hang).
#   process-faults.sh PATH-TO-OVELIN
set -euo pipefail
ovelin=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/virtual-session.sh"
VIRTUAL_SESSION_COMPOSITOR=0
virtual_session_start 1280 800

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  virtual_session_stop
  rm -rf "$work"
}
trap cleanup EXIT
# Running and not yet a zombie (a child that exited stays until it is waited for).
# One read: bash reaps its children on its own, so the file can vanish between two looks.
alive() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
fail() { echo "FAIL: $*" >&2; echo "--- ovelin's stderr:" >&2; cat "$work/stderr" >&2 || true; exit 1; }

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=1
unset DBUS_SESSION_BUS_ADDRESS # and $XDG_RUNTIME_DIR (the session's own) holds no bus socket
mkdir -p "$HOME" "$XDG_CONFIG_HOME/ovelin"
printf '%s' '{"setupComplete":true,"autoHide":false,"launchAtLogin":false,"manualWeatherCity":"","displays":{}}' \
  >"$XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json"

"$ovelin" 2>"$work/stderr" &
pid=$!

# A dock-type window of Ovelin's that is mapped: a bar is up.
bar_shown() {
  local w
  for w in $(xdotool search --onlyvisible --classname ovelin 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DOCK && return 0
  done
  return 1
}
for _ in $(seq 1 600); do
  bar_shown && break
  alive "$pid" || fail "ovelin exited without a session bus"
  sleep 0.1
done
bar_shown || fail "no bar within 60 s without a session bus"
grep -q "no D-Bus session bus" "$work/stderr" || fail "the missing bus is not mentioned"
if [ -d "$HOME/.dbus/session-bus" ] && [ -n "$(ls -A "$HOME/.dbus/session-bus")" ]; then
  fail "a session bus was autolaunched: $(ls "$HOME/.dbus/session-bus")"
fi
echo "ok: bars without a session bus, nothing autolaunched"

# The X server goes away under the running program.
lines_before=$(wc -l <"$work/stderr")
kill -KILL "${virtual_session_pids[0]}"
for _ in $(seq 1 600); do
  alive "$pid" || break
  sleep 0.1
done
alive "$pid" && fail "still running 60 s after the X server died"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -lt 128 ] || fail "killed by signal $((status - 128)) after the X server died"
[ "$status" -ne 0 ] || fail "exit status 0 after losing the display"
new_lines=$(($(wc -l <"$work/stderr") - lines_before))
[ "$new_lines" -eq 1 ] || fail "expected one line on stderr, got $new_lines"
echo "ok: X server died -> exit status $status, one line: $(tail -n1 "$work/stderr")"
