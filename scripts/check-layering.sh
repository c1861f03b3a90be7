#!/usr/bin/env bash
# The layering rules the build cannot see. Each library compiles against its own include root
# and those of the libraries it links, so a wrong "lib/Header.h" include already fails there;
# this check also fails on the includes that get past that, in the tree at $1 (default: this
# repository):
#  - an include by a path relative to the including file ("../panels/DockPanel.h", or in src/ a
#    header named without its library's folder), which the compiler finds beside the file;
#  - a header of a library the including library may not use (the arrows in CMakeLists.txt),
#    for a library that links more than it should;
#  - a system header of another layer: xcb, X11, GLib/GIO, EDS, canberra, Wayland and Qt
#    Positioning only in platform/linux (Wayland also in the layer-shell plugin), Qt DBus only
#    there and in the composition root; these live in /usr/include, where any library finds them;
#  - outside src/app, the Linux layer, the whole program's tests (tests/app, tests/cli),
#    tests/platform, tests/systemdock, tests/music, the benchmarks and the fuzzers, a Linux
#    implementation header.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

grep -rEn --include='*.h' --include='*.cpp' '^\s*#\s*include\s*[<"]' src tests bench fuzz |
awk '
BEGIN {
    # The headers each library may include: its own and those of what it links, transitively.
    allowed["model"] = "model"
    allowed["platform/api"] = "platform/api model"
    allowed["platform/linux"] = "platform/linux platform/layershell platform/api model"
    allowed["platform/layershell"] = ""
    allowed["services"] = "services platform/api model"
    allowed["bar"] = "bar services platform/api model"
    allowed["panels"] = "panels bar services platform/api model"
    allowed["settings"] = "settings bar services platform/api model"
    allowed["systemdock"] = "systemdock platform/api model"
    allowed["app"] = "app settings panels systemdock bar services platform/linux platform/api model"
    desktop = "^(xcb/|X11/|gio/|glib|gobject/|libecal/|libedataserver/|libical|canberra\\.h)"
    wayland = "^(wayland-|QtWaylandClient/)"
    positioning = "^(QtPositioning/|QGeo)"
    dbus = "^(QtDBus/|QDBus)"
    linuxTestsOk = "^(src/app|src/platform/linux|tests/app|tests/cli|tests/platform|tests/systemdock|tests/music|bench|fuzz)/"
    bad = 0
}
function libraryOf(path, parts) {
    split(path, parts, "/")
    return parts[2] == "platform" ? "platform/" parts[3] : parts[2]
}
function headerLibrary(name, parts) {
    split(name, parts, "/")
    if (parts[1] == "platform")
        return "platform/" parts[2]
    return parts[1]
}
function has(list, word) {
    return index(" " list " ", " " word " ") > 0
}
function escape(why) {
    printf "%s: %s (%s)\n", where, text, why
    bad = 1
}
{
    file = $0; sub(/:.*/, "", file)
    where = $0; match(where, /^[^:]*:[0-9]+/); where = substr(where, 1, RLENGTH)
    text = $0; sub(/^[^:]*:[0-9]+:[ \t]*/, "", text)
    if (!match(text, /[<"][^<>"]+[>"]/))
        next
    name = substr(text, RSTART + 1, RLENGTH - 2)
    quoted = substr(text, RSTART, 1) == "\""

    if (quoted && (name ~ /(^|\/)\.\.?\//))
        escape("included by a path relative to the file")
    if (quoted && name ~ /^platform\/linux\// && file !~ linuxTestsOk)
        escape("a Linux implementation header outside the composition root and the Linux tests")
    if (file !~ /^src\//)
        next

    lib = libraryOf(file)
    if (quoted) {
        if (name ~ /\.moc$/)
            next
        target = headerLibrary(name)
        if (lib == "platform/layershell") {
            if (name ~ /\//)
                escape("the layer-shell plugin includes only its own folder")
        } else if (!(target in allowed)) {
            escape("included by a path relative to the file, not by its library folder")
        } else if (!has(allowed[lib], target)) {
            escape(lib " may not include " target)
        }
    } else if (lib != "platform/linux") {
        if (name ~ desktop || name ~ positioning)
            escape("a system header of the Linux layer in " lib)
        else if (name ~ wayland && lib != "platform/layershell")
            escape("a Wayland header outside the Linux layer in " lib)
        else if (name ~ dbus && lib != "app")
            escape("Qt DBus outside the Linux layer and the composition root in " lib)
    }
}
END { exit bad }
' >&2 || {
    echo "layering: the includes above break the rules in scripts/check-layering.sh" >&2
    exit 1
}
