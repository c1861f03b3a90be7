#!/usr/bin/env bash
# Runs one command inside a private headless sway (wlroots' headless backend, pixman renderer)
# and a private D-Bus session bus; everything started here is stopped on exit. sway refuses to
# run as root, so under root both sway and the command run as "nobody".
#   sway-session.sh COMMAND...
# OVELIN_SWAY_WIDTH/HEIGHT size the output (1920x1080). The command gets WAYLAND_DISPLAY,
# SWAYSOCK, a fresh XDG_RUNTIME_DIR and HOME, and the tests' closed weather addresses.
set -euo pipefail
work=$(mktemp -d)
chmod 755 "$work"
sway_pid=
cleanup() {
  [ -z "$sway_pid" ] || kill "$sway_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution ${OVELIN_SWAY_WIDTH:-1920}x${OVELIN_SWAY_HEIGHT:-1080} position 0 0
default_border none
xwayland disable
EOF
[ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$work/runtime" "$work/home"
environment=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway LANG=C.UTF-8)
"${as_user[@]}" "${environment[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket=
for _ in $(seq 1 200); do
  socket=$(cd "$work/runtime" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n1) || true
  ipc=$(ls "$work"/runtime/sway-ipc.*.sock 2>/dev/null | head -n1) || true
  if [ -n "$socket" ] && [ -n "$ipc" ] &&
    "${as_user[@]}" "${environment[@]}" SWAYSOCK="$ipc" swaymsg -t get_version >/dev/null 2>&1; then
    break
  fi
  socket=
  sleep 0.05
done
if [ -z "$socket" ]; then
  echo "sway-session: sway did not start" >&2
  cat "$work/sway.log" >&2
  exit 1
fi
"${as_user[@]}" "${environment[@]}" WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc" \
  OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9 \
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/runtime/no-system-bus" \
  ${QT_QPA_PLATFORM:+QT_QPA_PLATFORM=$QT_QPA_PLATFORM} \
  dbus-run-session -- "$@"
