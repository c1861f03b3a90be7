#!/usr/bin/env bash
# The whole CTest suite (X11 tests included) built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $OVELIN_ASAN_BUILD_DIR). Any finding stops the
# test that hit it, so it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/install-deps.sh"
# -O1 keeps the instrumented tests fast enough; -g1 gives stack traces with lines.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DOVELIN_SANITIZE=ON -DOVELIN_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" "$@"
# Leak checking stays off here: Qt, GLib and fontconfig keep process-lifetime caches that they
# never free, and every Ovelin stack runs inside their event loop, so no suppression could tell
# those from real leaks. Growth is measured by the soak tests instead (tests/soak).
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tests/sanitizers/ubsan.supp"
cd "$build"
ctest --output-on-failure -j2 --timeout 600
