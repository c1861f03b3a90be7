#!/usr/bin/env bash
# Puts what the Wayland side of Ovelin is built from, and that no Debian 12 binary package ships,
# into a folder: the wlroots protocol files (layer shell, foreign toplevel management, virtual
# pointer and keyboard) and the private headers of the installed QtWaylandClient, both from
# Debian's source packages of exactly the installed versions. Source packages are downloaded once
# through a private apt list (nothing is installed, the system's apt state is not touched); later
# runs reuse what was extracted.
#   fetch-wayland-sources.sh OUT_DIR
# Prints nothing on success; exits 1 with the reason when a source cannot be had.
set -euo pipefail
out=$1
mkdir -p "$out"
out=$(cd "$out" && pwd)

qt_version=$(dpkg-query -W -f='${Version}' qt6-wayland-dev 2>/dev/null || true)
if [ -z "$qt_version" ]; then
  echo "fetch-wayland-sources: qt6-wayland-dev is not installed" >&2
  exit 1
fi
protocols=(wlr-layer-shell-unstable-v1.xml wlr-foreign-toplevel-management-unstable-v1.xml
           wlr-virtual-pointer-unstable-v1.xml virtual-keyboard-unstable-v1.xml)

have_protocols() {
  local f
  for f in "${protocols[@]}"; do [ -f "$out/protocols/$f" ] || return 1; done
}
have_qt() { [ -f "$out/qtwayland/$qt_version/.cmake.conf" ]; }
if have_protocols && have_qt; then
  exit 0
fi

work=$(mktemp -d "$out/download.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Bookworm's sources, whatever the machine's own lists say.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
mkdir -p "$work/lists/partial" "$work/archives/partial"
echo "deb-src http://deb.debian.org/debian $suite main" >"$work/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$work/lists" -o "Dir::Cache::Archives=$work/archives"
          -o APT::Sandbox::User=root -q)
if ! apt-get "${apt_opts[@]}" update >"$work/update.log" 2>&1; then
  cat "$work/update.log" >&2
  echo "fetch-wayland-sources: cannot read Debian's source lists" >&2
  exit 1
fi

# The upstream tarball only: Debian applies no patches that touch these files.
fetch_orig() {
  local package=$1 version=$2
  (cd "$work" && apt-get "${apt_opts[@]}" source --download-only "$package${version:+=$version}" \
    >"$work/$package.log" 2>&1) || {
    cat "$work/$package.log" >&2
    echo "fetch-wayland-sources: cannot download the source of $package $version" >&2
    exit 1
  }
  ls "$work"/"${package}"_*.orig.tar.* | head -n1
}

if ! have_protocols; then
  # The protocol files change only with a new protocol version; bookworm's wlroots has v4
  # of the layer shell and v3 of the toplevel list.
  tarball=$(fetch_orig wlroots "")
  mkdir -p "$work/wlroots" "$out/protocols"
  tar -xf "$tarball" -C "$work/wlroots" --strip-components=1 --wildcards '*/protocol/*.xml'
  for f in "${protocols[@]}"; do cp "$work/wlroots/protocol/$f" "$out/protocols/$f"; done
fi

if ! have_qt; then
  tarball=$(fetch_orig qt6-wayland "$qt_version")
  mkdir -p "$work/qt"
  tar -xf "$tarball" -C "$work/qt" --strip-components=1 --wildcards '*/src/client/*' \
    '*/src/3rdparty/protocol/*' '*/src/shared/*' '*/.cmake.conf'
  rm -rf "$out/qtwayland/$qt_version"
  mkdir -p "$out/qtwayland"
  mv "$work/qt" "$out/qtwayland/$qt_version"
fi
