#!/usr/bin/env bash
# Builds Ovelin's Debian package (without tests and benchmarks) into build-package/ (or
# $OVELIN_PACKAGE_DIR) and prints its path. Install it with: sudo apt install ./ovelin_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OVELIN_PACKAGE_DIR:-$root/build-package}
"$root/scripts/install-deps.sh"
# Installed under /usr, so the program finds itself there (the autostart entry names it).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DOVELIN_BUILD_TESTS=OFF -DOVELIN_BUILD_BENCH=OFF >/dev/null
ninja -C "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ovelin_*.deb
