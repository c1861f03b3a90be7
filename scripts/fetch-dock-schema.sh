#!/usr/bin/env bash
# Puts the real settings schema of GNOME's dock (Ubuntu Dock / Dash to Dock) into a folder and
# compiles it there, with any extra schema files given, for tests that point GSETTINGS_SCHEMA_DIR
# at it. The package is downloaded from Debian once and only unpacked, never installed; later
# runs reuse the extracted schema.
#   fetch-dock-schema.sh OUT_DIR [EXTRA.gschema.xml...]
set -euo pipefail
out=$1
shift
schema=org.gnome.shell.extensions.dash-to-dock.gschema.xml
package=gnome-shell-extension-dashtodock
mkdir -p "$out"

if [ ! -f "$out/$schema" ]; then
  work=$(mktemp -d "$out/download.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  download() { (cd "$work" && apt-get download -q "$package" >/dev/null 2>&1); }
  if ! download; then
    # A fresh machine may have no package lists yet.
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
    download
  fi
  dpkg-deb -x "$work"/"$package"_*.deb "$work/root"
  cp "$work/root/usr/share/glib-2.0/schemas/$schema" "$out/$schema.tmp"
  mv "$out/$schema.tmp" "$out/$schema"
fi

# Only the schemas named now: a file left from an earlier run could clash.
find "$out" -maxdepth 1 -name '*.gschema.xml' ! -name "$schema" -delete
for extra in "$@"; do
  cp "$extra" "$out/"
done
glib-compile-schemas --strict "$out"
