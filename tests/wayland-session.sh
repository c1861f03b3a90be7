#!/usr/bin/env bash
# Runs one command inside a private headless Wayland compositor and a private D-Bus session bus,
# the Wayland twin of x11-session.sh. Everything started here is stopped on exit.
#   wayland-session.sh sway|kwin COMMAND...
# sway 1.7: wlroots' headless backend with the pixman renderer, one output HEADLESS-1, no bar,
# XWayland on demand (DISPLAY is set). KWin 5.27: its virtual backend. Both refuse to run as
# root, so under root the compositor and the command run as "nobody" (as a desktop user would);
# the command gets a fresh HOME and TMPDIR that it may write.
# Environment of this script:
#   OVELIN_WAYLAND_WIDTH, OVELIN_WAYLAND_HEIGHT  the output's mode in device pixels (1920x1080)
#   OVELIN_WAYLAND_SCALE                         its scale (1; sway only): at 2 a 3840x2160
#                                                mode is a 1920x1080 logical output
#   OVELIN_WAYLAND_XWAYLAND=0                    no XWayland (sway starts it for the first X11
#                                                client otherwise, as a desktop session does)
#   OVELIN_WAYLAND_PANEL=1                       a 30-pixel bottom panel (swaybar, a layer
#                                                surface that reserves its edge; sway only)
#   OVELIN_VIRTUAL_POINTER                       the tests' virtual-pointer helper: started
#                                                first, so the seat has a pointer (sway only)
#   OVELIN_WAYLAND_GRANT                         programs (absolute paths, space-separated)
#                                                that KWin gives its window management: each
#                                                gets a desktop entry declaring it in the
#                                                session's home before KWin starts (kwin only)
#   QT_QPA_PLATFORM, QT_LOGGING_RULES, ASAN_OPTIONS, UBSAN_OPTIONS, OVELIN_*  passed on
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland,
# XDG_CURRENT_DESKTOP (sway or KDE), OVELIN_WAYLAND_COMPOSITOR (sway or kwin), DISPLAY (sway's
# XWayland), SWAYSOCK (sway), DBUS_SESSION_BUS_ADDRESS, the tests' closed weather addresses and
# no system bus. Exits 77 (a skip to CTest) only when the compositor cannot run here at all.
set -euo pipefail
compositor=${1:?usage: wayland-session.sh sway|kwin COMMAND...}
shift
case $compositor in
  sway) desktop=sway ;;
  kwin) desktop=KDE ;;
  *) echo "wayland-session: unknown compositor $compositor" >&2; exit 2 ;;
esac
width=${OVELIN_WAYLAND_WIDTH:-1920}
height=${OVELIN_WAYLAND_HEIGHT:-1080}
scale=${OVELIN_WAYLAND_SCALE:-1}

work=$(mktemp -d)
chmod 755 "$work"
pids=()
# Each thing started runs in a process group of its own, stopped whole at the end: the
# command's leftovers, the services the bus started, the compositor's children.
cleanup() {
  local p
  for p in "${pids[@]}"; do kill -- -"$p" 2>/dev/null || kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT
# A timeout (CTest sends SIGTERM) or Ctrl-C still stops everything.
trap 'exit 143' TERM INT HUP
fail() {
  echo "wayland-session: $*" >&2
  [ ! -f "$work/compositor.log" ] || tail -n 40 "$work/compositor.log" >&2
  exit 1
}
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
runtime=$work/runtime
mkdir -p "$runtime" "$work/home" "$work/tmp" "$work/bin"
chmod 700 "$runtime"
[ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$runtime" "$work/home" "$work/tmp"
environment=(env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp"
  XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=$desktop LANG=C.UTF-8
  DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$runtime/no-system-bus")
# In the background as the session's user, its own process (setpriv and env exec), so cleanup
# can stop it.
start() {
  "${as_user[@]}" setsid "${environment[@]}" "$@" &
  pids+=($!)
}
run() { "${as_user[@]}" "${environment[@]}" "$@"; }
# Waits up to ten seconds for a command to succeed.
wait_for() {
  local i
  for i in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

start dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime/bus"
wait_for test -S "$runtime/bus" || fail "the session bus did not start"

socket=wayland-ovelin
case $compositor in
  sway)
    command -v sway >/dev/null || { echo "wayland-session: sway is not installed" >&2; exit 77; }
    {
      echo "output HEADLESS-1 resolution ${width}x${height} position 0 0 scale $scale"
      echo "default_border none"
      echo "focus_follows_mouse no"
      [ "${OVELIN_WAYLAND_XWAYLAND:-1}" = 1 ] || echo "xwayland disable"
      # The display XWayland listens on, once sway has made it.
      echo "exec sh -c 'echo \"\$DISPLAY\" > $runtime/x-display'"
      if [ "${OVELIN_WAYLAND_PANEL:-0}" = 1 ]; then
        printf 'bar {\n  position bottom\n  height 30\n  mode dock\n}\n'
      fi
    } >"$work/sway.conf"
    start WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
      sway -c "$work/sway.conf" >"$work/compositor.log" 2>&1
    ipc_ready() {
      local s
      s=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1) || return 1
      [ -n "$s" ] && run SWAYSOCK="$s" swaymsg -t get_version >/dev/null 2>&1 || return 1
      swaysock=$s
    }
    wait_for ipc_ready || fail "sway did not start"
    # sway names its own socket (wayland-1 …).
    socket=$(sed -n 's/.*Running compositor on wayland display .\([^ ]*\).$/\1/p' \
      "$work/compositor.log" | head -n1)
    [ -n "$socket" ] || socket=$(cd "$runtime" && ls wayland-* | grep -v lock | head -n1)
    wait_for test -s "$runtime/x-display" || fail "sway ran no command of its configuration"
    session=(WAYLAND_DISPLAY="$socket" SWAYSOCK="$swaysock")
    x_display=$(cat "$runtime/x-display")
    [ -z "$x_display" ] || session+=(DISPLAY="$x_display")
    ;;
  kwin)
    kwin=$(command -v kwin_wayland || true)
    [ -n "$kwin" ] || { echo "wayland-session: kwin_wayland is not installed" >&2; exit 77; }
    # The installed binary carries a file capability (cap_sys_resource) that a container
    # without it refuses to execute; a copy has none.
    cp "$kwin" "$work/bin/kwin_wayland"
    chmod 755 "$work/bin/kwin_wayland"
    # KWin finds a client's entry by its Exec (the executable's canonical path) among the
    # applications of its data dirs, the home's among them.
    n=0
    for program in ${OVELIN_WAYLAND_GRANT:-}; do
      n=$((n + 1))
      mkdir -p "$work/home/.local/share/applications"
      printf '[Desktop Entry]\nType=Application\nName=Granted %s\nExec=%s\nNoDisplay=true\nX-KDE-Wayland-Interfaces=org_kde_plasma_window_management\n' \
        "$n" "$(readlink -f "$program")" >"$work/home/.local/share/applications/granted-$n.desktop"
    done
    [ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$work/home"
    start QT_QPA_PLATFORM= KWIN_COMPOSE=Q "$work/bin/kwin_wayland" --virtual --width "$width" \
      --height "$height" --no-lockscreen --no-global-shortcuts \
      --socket "$socket" >"$work/compositor.log" 2>&1
    session=(WAYLAND_DISPLAY="$socket")
    ;;
esac

# Ready once its socket is there (sway: once its IPC answers), and the pointer exists when
# one is asked for.
wait_for test -S "$runtime/$socket" || fail "$compositor did not start"
probe=${OVELIN_VIRTUAL_POINTER:-}
if [ -n "$probe" ]; then
  if [ "$compositor" = sway ]; then
    # Its stdin stays open (a pipe nobody writes) so it keeps the pointer until the end.
    mkfifo "$work/pointer-in"
    chmod 666 "$work/pointer-in"
    "${as_user[@]}" setsid "${environment[@]}" "${session[@]}" "$probe" "$width" "$height" \
      <>"$work/pointer-in" >"$work/pointer.log" 2>&1 &
    pids+=($!)
    wait_for grep -q ready "$work/pointer.log" || fail "no virtual pointer: $(cat "$work/pointer.log")"
  fi
fi

passed=()
for v in QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_LOGGING_RULES QT_SCALE_FACTOR ASAN_OPTIONS \
  UBSAN_OPTIONS; do
  [ -z "${!v+x}" ] || passed+=("$v=${!v}")
done
while IFS='=' read -r name _; do
  passed+=("$name=${!name}")
done < <(env | grep '^OVELIN_' || true)
start "${session[@]}" OVELIN_WAYLAND_COMPOSITOR="$compositor" \
  OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9 \
  "${passed[@]}" "$@"
status=0
wait "${pids[-1]}" || status=$?
exit $status
