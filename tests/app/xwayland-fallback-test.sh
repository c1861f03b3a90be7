#!/usr/bin/env bash
# A Wayland session whose compositor has no layer shell, as GNOME's: Weston, headless, with
# XWayland. The doctor says Ovelin runs through XWayland and what is lost there, and the program
# says so in one line and brings its bar up as an X11 dock window on XWayland.
#   xwayland-fallback-test.sh PATH-TO-OVELIN
# Weston and the program run as "nobody" when the test runs as root, as a desktop user would.
set -euo pipefail
ovelin=$1
# Weston's XWayland takes the first display number without a lock file and dies when its socket
# file is there anyway (left by a server that was killed): under root the test gets a folder of
# X sockets of its own.
if [ "$(id -u)" -eq 0 ] && [ -z "${OVELIN_OWN_X11_SOCKETS:-}" ]; then
  exec unshare --mount --propagation private env OVELIN_OWN_X11_SOCKETS=1 "$0" "$@"
fi
if [ -n "${OVELIN_OWN_X11_SOCKETS:-}" ]; then
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
fi

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in weston.log doctor.out ovelin.err; do
    [ -f "$work/$f" ] && { echo "--- $f:" >&2; cat "$work/$f" >&2; }
  done
  exit 1
}
# The user the session runs as.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
mkdir -p "$work/runtime" "$work/home/.config/ovelin"
printf '{"setupComplete": true, "autoHide": false}\n' \
  >"$work/home/.config/ovelin/ovelin.preferences.v1.json"
chmod 700 "$work/runtime"
[ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$work/runtime" "$work/home"
environment=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME)
run() { "${as_user[@]}" "${environment[@]}" "$@"; }
# In the background, its own process (setpriv and env exec it), so cleanup can stop it.
start() {
  "${as_user[@]}" "${environment[@]}" "$@" &
  pids+=($!)
}
# Waits up to ten seconds for a command to succeed.
wait_for() {
  local i
  for i in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Weston takes the first free X display number and dies when another server takes it in the
# same moment (tests run side by side): start it again then.
listening() { grep -q 'xserver listening on display' "$work/weston.log"; }
for attempt in 1 2 3 4 5; do
  start weston --backend=headless-backend.so --xwayland --socket=wayland-ovelin --width=1280 \
    --height=720 --idle-time=0 >"$work/weston.log" 2>&1
  weston=${pids[-1]}
  wait_for bash -c "grep -q 'xserver listening on display' '$work/weston.log' ||
    ! kill -0 $weston 2>/dev/null" || true
  listening && break
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
done
listening || fail "weston did not start"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
session=(WAYLAND_DISPLAY=wayland-ovelin DISPLAY="$display")

# The doctor: the compositor answers, has no layer shell, and XWayland is where Ovelin runs.
run "${session[@]}" "$ovelin" --doctor >"$work/doctor.out" 2>&1 || true
line=$(grep 'Wayland display:' "$work/doctor.out") || fail "no Wayland display line"
[[ $line == note* && $line == *"runs through XWayland"* && $line == *"no layer shell"* &&
  $line == *"keeps no room free"* && $line == *"running indicators"* ]] ||
  fail "the doctor's Wayland line: $line"
grep -q "^ok    X11 display: $display" "$work/doctor.out" || fail "no XWayland display line"

# The program: one line about it, then its bar as a dock window on XWayland.
start "${session[@]}" "$ovelin" >"$work/ovelin.out" 2>"$work/ovelin.err"
has_dock() {
  local w
  for w in $(run DISPLAY="$display" xprop -root _NET_CLIENT_LIST 2>/dev/null |
    grep -o '0x[0-9a-f]*'); do
    run DISPLAY="$display" xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null |
      grep -q _NET_WM_WINDOW_TYPE_DOCK && return 0
  done
  return 1
}
# Weston's window manager lists only what it manages; the dock is mapped whatever it lists.
has_mapped_bar() {
  has_dock && return 0
  run DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q '"Ovelin"'
}
wait_for has_mapped_bar || fail "no bar on XWayland"
[ "$(grep -c 'no layer shell' "$work/ovelin.err")" = 1 ] ||
  fail "the program did not say once that it runs through XWayland"
grep -q 'running through XWayland' "$work/ovelin.err" || fail "the line does not name XWayland"
echo "ok: no layer shell -> XWayland ($display), the doctor and the program say so"
