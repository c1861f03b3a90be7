#!/usr/bin/env bash
# Fails when code outside the composition root (src/app and its whole-program tests in
# tests/app), the Linux layer itself, its tests (tests/platform; tests/systemdock and tests/music,
# which run the desktop's dock and MPRIS against real peers), the benchmarks and the fuzzers includes
# a Linux implementation header: everything else programs against the interfaces in platform/api.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
offenders=$(grep -rEn --include='*.h' --include='*.cpp' '^\s*#\s*include\s*[<"]platform/linux/' \
    src tests bench fuzz |
    grep -vE '^(src/app|src/platform/linux|tests/app|tests/platform|tests/systemdock|tests/music|bench|fuzz)/' || true)
if [[ -n $offenders ]]; then
    echo "Linux platform headers included outside src/app, tests/app, tests/platform, tests/systemdock, tests/music, bench and fuzz:" >&2
    echo "$offenders" >&2
    exit 1
fi
