#!/usr/bin/env bash
# Installs, builds and runs every test (unit tests offscreen; Linux-layer tests inside their
# own Xvfb + openbox + D-Bus sessions), then the whole suite again built with AddressSanitizer
# and UndefinedBehaviorSanitizer (scripts/test-sanitizers.sh; OVELIN_SANITIZERS=0 skips that
# second build for a quick local run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure -j2 --timeout 300)
if [[ ${OVELIN_SANITIZERS:-1} != 0 ]]; then
  "$root/scripts/test-sanitizers.sh"
fi
