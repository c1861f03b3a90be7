#!/usr/bin/env bash
# The whole program on KWin's virtual backend (inside tests/wayland-session.sh kwin): the doctor
# sees the layer shell and KWin's window list, and the program runs on Wayland there and makes a bar for KWin's output.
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
# The session declared this program for KWin's window list (OVELIN_WAYLAND_GRANT); a copy
# elsewhere, which no entry declares, is refused it, and the doctor says how to declare it.
grep -q '^ok    Running applications: KWin lists its windows' "$TMPDIR/doctor.out" ||
  fail "the doctor does not see KWin's window list"
mkdir "$TMPDIR/copy"
cp "$ovelin" "$TMPDIR/copy/ovelin"
cp -r "$(dirname "$ovelin")/plugins" "$TMPDIR/copy/"
"$TMPDIR/copy/ovelin" --doctor >"$TMPDIR/doctor-copy.out" 2>&1 || true
grep -q "^note  Running applications: KWin keeps its window list .*Exec=$TMPDIR/copy/ovelin" \
  "$TMPDIR/doctor-copy.out" || { cat "$TMPDIR/doctor-copy.out" >&2; fail "the doctor does not say KWin refuses the copy"; }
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
