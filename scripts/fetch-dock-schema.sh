#!/usr/bin/env bash
# Puts the real settings schemas of the desktops' docks and panels (GNOME's Ubuntu Dock / Dash
# to Dock, Cinnamon, MATE's panel, Plank) into a folder and compiles them there, with any extra
# schema files given, for tests that point GSETTINGS_SCHEMA_DIR at it. The packages are
# downloaded from Debian once and only unpacked, never installed; later runs reuse the
# extracted schemas.
#   fetch-dock-schema.sh OUT_DIR [EXTRA.gschema.xml...]
set -euo pipefail
out=$1
shift
# package: the schema files taken from it
sources=(
  "gnome-shell-extension-dashtodock:org.gnome.shell.extensions.dash-to-dock.gschema.xml"
  "cinnamon-common:org.cinnamon.gschema.xml"
  "mate-panel:org.mate.panel.gschema.xml org.mate.panel.toplevel.gschema.xml org.mate.panel.enums.xml"
  "libplank-common:net.launchpad.plank.gschema.xml"
)
mkdir -p "$out"

work=""
trap '[ -z "$work" ] || rm -rf "$work"' EXIT
updated=false
kept=()
for source in "${sources[@]}"; do
  package=${source%%:*}
  read -r -a files <<<"${source#*:}"
  kept+=("${files[@]}")
  missing=false
  for f in "${files[@]}"; do [ -f "$out/$f" ] || missing=true; done
  $missing || continue
  [ -n "$work" ] || work=$(mktemp -d "$out/download.XXXXXX")
  download() { (cd "$work" && apt-get download -q "$package" >/dev/null 2>&1); }
  if ! download; then
    # A fresh machine may have no package lists yet.
    if ! $updated; then
      SUDO=""
      if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
      $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
      updated=true
    fi
    download
  fi
  dpkg-deb -x "$work"/"$package"_*.deb "$work/root"
  for f in "${files[@]}"; do
    cp "$work/root/usr/share/glib-2.0/schemas/$f" "$out/$f.tmp"
    mv "$out/$f.tmp" "$out/$f"
  done
done

# Only the schemas named now: a file left from an earlier run could clash.
for f in "$out"/*.xml; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  keep=false
  for k in "${kept[@]}"; do [ "$k" = "$name" ] && keep=true; done
  $keep || rm -f "$f"
done
for extra in "$@"; do
  cp "$extra" "$out/"
done
glib-compile-schemas --strict "$out"
