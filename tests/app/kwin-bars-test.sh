#!/usr/bin/env bash
# The whole program on KWin's virtual backend (inside tests/wayland-session.sh kwin): the doctor
# sees the layer shell, and the program runs on Wayland there and makes a bar for KWin's output.
# grim cannot capture KWin and KWin offers no window tree to ask, so this is told from the
# program's side (its debug log).
#   kwin-bars-test.sh PATH-TO-OVELIN
set -euo pipefail
ovelin=$1
fail() {
  echo "FAIL: $*" >&2
  for f in doctor.out ovelin.err; do
    [ -f "$TMPDIR/$f" ] && { echo "--- $f:" >&2; cat "$TMPDIR/$f" >&2; }
  done
  exit 1
}
mkdir -p "$HOME/.config/ovelin"
printf '{"setupComplete": true, "autoHide": false}\n' \
  >"$HOME/.config/ovelin/ovelin.preferences.v1.json"
"$ovelin" --doctor >"$TMPDIR/doctor.out" 2>&1 || true
grep -q '^ok    Wayland display: .*offers the layer shell' "$TMPDIR/doctor.out" ||
  fail "the doctor does not see KWin's layer shell"
QT_LOGGING_RULES="ovelin.panels.debug=true" "$ovelin" >/dev/null 2>"$TMPDIR/ovelin.err" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q 'bar created for display Virtual-' "$TMPDIR/ovelin.err" && break
  kill -0 $pid 2>/dev/null || fail "the program ended"
  sleep 0.1
done
grep -q 'bar created for display Virtual-' "$TMPDIR/ovelin.err" || fail "no bar for KWin's output"
! grep -q 'XWayland' "$TMPDIR/ovelin.err" || fail "the program went through XWayland"
kill -0 $pid || fail "the program ended"
echo "ok: on KWin the program runs on Wayland with a bar on its output"
