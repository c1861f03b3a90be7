# Sourced, not run: starts a private X session for the start command, the X11 tests and the
# idle benchmark — Xvfb on a free display (-displayfd) with -noreset (so monitors set with
# xrandr survive clients disconnecting), openbox, optionally xcompmgr — and stops it on exit.
#
#   . scripts/virtual-session.sh
#   virtual_session_start WIDTH HEIGHT     # exports DISPLAY and XDG_RUNTIME_DIR
#
# Set VIRTUAL_SESSION_COMPOSITOR=0 to run without a compositor.

virtual_session_dir=$(mktemp -d)
virtual_session_pids=()

virtual_session_stop() {
  local p
  for p in "${virtual_session_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$virtual_session_dir"
}
trap virtual_session_stop EXIT

# Openbox announces itself before it serves map requests and drops windows mapped in that
# moment, so readiness means: a real client's window shows up in _NET_CLIENT_LIST.
virtual_session_wait_for_wm() {
  local attempt probe
  for attempt in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { sleep 0.1; continue; }
    xeyes -geometry 8x8+0+0 >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 1 10); do
      if xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'; then
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        # Hand over a clean desktop: the probe is gone from the window list.
        for _ in $(seq 1 40); do
          xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' || return 0
          sleep 0.05
        done
        return 0
      fi
      sleep 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
  done
  echo "virtual session: the window manager did not start" >&2
  return 1
}

virtual_session_start() {
  local width=${1:-1920} height=${2:-1080}
  exec {virtual_session_fd}>"$virtual_session_dir/displayfd"
  Xvfb -displayfd "$virtual_session_fd" -noreset -screen 0 "${width}x${height}x24" -nolisten tcp \
    >"$virtual_session_dir/xvfb.log" 2>&1 &
  virtual_session_pids+=($!)
  for _ in $(seq 1 200); do
    [ -s "$virtual_session_dir/displayfd" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$virtual_session_dir/displayfd")"
  export XDG_RUNTIME_DIR="$virtual_session_dir/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  openbox --sm-disable >/dev/null 2>&1 &
  virtual_session_pids+=($!)
  if [ "${VIRTUAL_SESSION_COMPOSITOR:-1}" = 1 ]; then
    xcompmgr >/dev/null 2>&1 &
    virtual_session_pids+=($!)
  fi
  virtual_session_wait_for_wm
}
