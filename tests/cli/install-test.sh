#!/usr/bin/env bash
# What installing Ovelin puts on disk. First `cmake --install` into a temporary prefix: every
# file is where desktops look, the desktop entry, AppStream metadata and man page validate.
# Then the Debian package: built by CPack, listed with dpkg-deb -c, its dependencies computed,
# unpacked with dpkg -x, and the binary inside answers --version.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
files=(
  bin/ovelin
  share/applications/ovelin.desktop
  share/icons/hicolor/scalable/apps/ovelin.svg
  share/icons/hicolor/symbolic/apps/ovelin-symbolic.svg
  share/metainfo/org.ovelin.Ovelin.metainfo.xml
  share/man/man1/ovelin.1.gz
  share/ovelin/translations/ovelin_de.qm
  share/ovelin/translations/ovelin_fr.qm
  share/ovelin/translations/ovelin_es.qm
  share/ovelin/translations/ovelin_pt_BR.qm
  share/ovelin/translations/ovelin_zh_CN.qm
)
languages=(de es fr pt_BR zh_CN)
for lang in "${languages[@]}"; do files+=("share/man/$lang/man1/ovelin.1.gz"); done

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in "${files[@]}"; do
  [ -f "$tmp/prefix/$f" ] || fail "cmake --install did not install $f"
done
desktop-file-validate "$tmp/prefix/share/applications/ovelin.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$tmp/prefix/share/metainfo/org.ovelin.Ovelin.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/prefix/share/man/man1/ovelin.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
# Each language has the entry's comment, the metainfo's summary and the man page's NAME line.
for lang in "${languages[@]}"; do
  grep -q "^Comment\[$lang\]=." "$tmp/prefix/share/applications/ovelin.desktop" ||
    fail "the desktop entry has no comment in $lang"
  grep -q "<summary xml:lang=\"$lang\">" "$tmp/prefix/share/metainfo/org.ovelin.Ovelin.metainfo.xml" ||
    fail "the metainfo has no summary in $lang"
  page="$tmp/prefix/share/man/$lang/man1/ovelin.1.gz"
  name=$(zcat "$page" | sed -n '/^\.SH NAME$/{n;p;q}')
  [ -n "$name" ] && [ "$name" != "$(zcat "$tmp/prefix/share/man/man1/ovelin.1.gz" | sed -n '/^\.SH NAME$/{n;p;q}')" ] ||
    fail "the $lang man page's NAME line is not translated: $name"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$lang man page warnings: $warnings"
done
# The entry's icon and the metainfo's launchable name what is installed.
grep -qx 'Icon=ovelin' "$tmp/prefix/share/applications/ovelin.desktop" || fail "icon name"
# KWin grants its window list to the program the entry declares it for, by full path.
grep -qx 'X-KDE-Wayland-Interfaces=org_kde_plasma_window_management' \
  "$tmp/prefix/share/applications/ovelin.desktop" || fail "no KWin window list declaration"
grep -qx 'Exec=/.*/bin/ovelin' "$tmp/prefix/share/applications/ovelin.desktop" ||
  fail "the entry's Exec is not the program's full path"
grep -q '<launchable type="desktop-id">ovelin.desktop</launchable>' \
  "$tmp/prefix/share/metainfo/org.ovelin.Ovelin.metainfo.xml" || fail "launchable"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$tmp"/deb/ovelin_"$version"_*.deb) || fail "no ovelin_${version}_*.deb"
dpkg-deb -c "$deb" >"$tmp/contents"
for f in "${files[@]}"; do
  grep -q " \./usr/$f\$" "$tmp/contents" || fail "the package lacks /usr/$f"
done
# The calendar module the program loads after its first frame.
grep -q ' \./usr/lib/.*ovelin/libovelin-eds\.so$' "$tmp/contents" || fail "the package lacks the calendar module"
# The Wayland layer-shell integration, where the program looks for it.
grep -q ' \./usr/lib/.*ovelin/plugins/wayland-shell-integration/libovelin-layer-shell\.so$' \
  "$tmp/contents" || fail "the package lacks the layer-shell integration"
# Only Ovelin itself: no test or benchmark programs, no headers.
[ "$(grep -c ' \./usr/bin/.' "$tmp/contents")" = 1 ] || fail "more than one program in /usr/bin"
! grep -q ' \./usr/include' "$tmp/contents" || fail "headers in the package"

depends=$(dpkg-deb -f "$deb" Depends)
# The integration works with the one Qt version it was built against: the package says so.
qt=$(dpkg-query -W -f='${Version}' libqt6waylandclient6 | sed 's/-[^-]*$//')
grep -q "libqt6waylandclient6 (>= $qt)" <<<"$depends" && grep -q "libqt6waylandclient6 (<< $qt\.~)" <<<"$depends" ||
  fail "Depends does not pin libqt6waylandclient6 to $qt: $depends"
for d in libc6 libqt6widgets6 libqt6dbus6 libxcb1 libglib2.0-0 libcanberra0 adwaita-icon-theme; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done

dpkg -x "$deb" "$tmp/root"
answer=$("$tmp/root/usr/bin/ovelin" --version)
[ "$answer" = "ovelin $version" ] || fail "--version of the packaged binary says '$answer'"
# The packaged binary reads the catalogue installed beside it, not the build tree's.
catalogues=$(LANGUAGE=pt_BR LANG=pt_BR.UTF-8 "$tmp/root/usr/bin/ovelin" --doctor | sed -n 2p || true)
grep -qF "$tmp/root/usr/share/ovelin/translations/ovelin_pt_BR.qm" <<<"$catalogues" ||
  fail "the packaged binary does not read its installed catalogue: $catalogues"
file "$tmp/root/usr/bin/ovelin" | grep -q ', stripped' || fail "the packaged binary is not stripped"
echo "ok: $(basename "$deb") ($(du -h "$deb" | cut -f1)), Depends: $depends"
