#!/usr/bin/env bash
# The layering check against a copy of this tree: it passes as the tree is, and fails, naming
# the file, on each escape planted into it one at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=$root/scripts/check-layering.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
(cd "$root" && find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 cp --parents -t "$tree")

"$check" "$tree" || { echo "the check fails on the tree as it is" >&2; exit 1; }

failed=0
# file to plant into | line planted
while IFS='|' read -r file line; do
    cp "$tree/$file" "$tree/$file.orig"
    printf '%s\n' "$line" >>"$tree/$file"
    if output=$("$check" "$tree" 2>&1); then
        echo "not caught: $line in $file" >&2
        failed=1
    elif [[ $output != *"$file:"* ]]; then
        echo "caught, but $file is not named for $line:" >&2
        echo "$output" >&2
        failed=1
    else
        echo "caught: $line in $file"
    fi
    mv "$tree/$file.orig" "$tree/$file"
done <<'PLANTS'
src/bar/Symbols.cpp|#include "../panels/DockPanel.h"
src/bar/Symbols.cpp|#include "Symbols.h"
tests/services/DockAppModelTest.cpp|#include "../../src/panels/DockPanel.h"
src/bar/Symbols.cpp|#include "panels/DockPanel.h"
src/model/Theme.cpp|#include "settings/SettingsLabels.h"
src/services/MusicService.cpp|#include <xcb/xcb.h>
src/services/MusicService.cpp|#include <gio/gio.h>
src/bar/Symbols.cpp|#include <QDBusConnection>
tests/services/DockAppModelTest.cpp|#include "platform/linux/LinuxWorkspace.h"
PLANTS
exit $failed
