#!/usr/bin/env bash
# Builds and runs every benchmark under bench/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$(basename "$b")" in
    *_x11) "$root/tests/x11-session.sh" "$b" ;;
    *_eds) QT_QPA_PLATFORM=offscreen "$root/tests/platform/eds-session.sh" "$b" ;;
    *_dbus) QT_QPA_PLATFORM=offscreen dbus-run-session -- "$b" ;;
    *) QT_QPA_PLATFORM=offscreen "$b" ;;
  esac
done
