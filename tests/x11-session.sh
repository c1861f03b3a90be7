#!/usr/bin/env bash
# Runs one command inside a private X session: Xvfb on a free display (-displayfd, -noreset),
# openbox, and a private D-Bus session bus. Everything started here is stopped on exit.
set -euo pipefail

width=${OVELIN_XVFB_WIDTH:-1920}
height=${OVELIN_XVFB_HEIGHT:-1080}
tmp=$(mktemp -d)
exec 3>"$tmp/displayfd"
Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${comp_pid:-}" ] && kill "$comp_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  [ -s "$tmp/displayfd" ] && break
  sleep 0.05
done
display=":$(head -n1 "$tmp/displayfd")"
export DISPLAY="$display"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME=
export XDG_RUNTIME_DIR="$tmp/runtime"; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
if [ "${OVELIN_COMPOSITOR:-1}" = 1 ] && command -v xcompmgr >/dev/null; then
  xcompmgr >/dev/null 2>&1 &
  comp_pid=$!
fi
# Wait until the window manager owns the screen.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.05
done
dbus-run-session -- "$@"
