#!/usr/bin/env bash
# Installs every Debian package Ovelin needs to build, run and test.
# Skips the apt round-trip entirely when everything is already present.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-positioning-dev libqt6svg6
  # QJSEngine, for the tests' stand-in of Plasma's scripting interface
  qt6-declarative-dev
  libgl-dev libxkbcommon-dev
  # lrelease builds the catalogues; lupdate reads the texts (the ovelin_lupdate target)
  qt6-l10n-tools
  libglib2.0-dev libglib2.0-bin libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev libxcb-xinput-dev libxcb-xtest0-dev
  libxcb-randr0-dev libxcb-shape0-dev libxcb-xfixes0-dev libxcb-screensaver0-dev
  libecal2.0-dev libcanberra-dev
  # the Wayland backend: QtWaylandClient (its private headers come from the source package,
  # scripts/fetch-wayland-sources.sh), the protocol scanners and the Qt Wayland platform
  qt6-wayland qt6-wayland-dev qt6-wayland-dev-tools qt6-base-private-dev libwayland-dev
  libwayland-bin wayland-protocols
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets (scripts/fuzz.sh: clang's libFuzzer)
  clang libclang-rt-14-dev
  # run
  adwaita-icon-theme sound-theme-freedesktop fonts-dejavu-core qt6-qpa-plugins
  evolution-data-server
  # Qt's own catalogues (qtbase_<lang>.qm) for its standard dialogs and buttons
  qt6-translations-l10n
  # test peers and the virtual session of the start command
  xvfb openbox xcompmgr tint2 xdotool x11-utils x11-xserver-utils imagemagick
  ccache dbus dbus-x11 xterm x11-apps mpv mpv-mpris sox python3
  # a screen locker that grabs the keyboard and pointer over a window of its own
  i3lock
  # the session's accessibility bus and a screen reader's view of it (pyatspi), for the tests
  # of what a screen reader reads
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # a Wayland compositor without the layer shell, as GNOME's (Weston), with XWayland
  weston xwayland
  # headless Wayland compositors with the layer shell (tests/wayland-session.sh): sway with
  # its screenshots (grim), a terminal as the tests' client window (foot) and key input
  # (wtype); KWin and its protocol files
  sway grim foot wtype kwin-wayland plasma-wayland-protocols
  # xfconfd, the Xfce settings service the Xfce panel domain is tested against
  xfconf
  # packaging and checks of the installed files
  dpkg-dev file man-db desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a parallel build, unattended upgrades) instead of failing on its lock.
APT=(apt-get -o DPkg::Lock::Timeout=900)
$SUDO "${APT[@]}" update -qq
$SUDO "${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
