#!/usr/bin/env bash
# Runs one command with a fresh HOME and XDG dirs inside a private D-Bus session bus, where
# Evolution Data Server starts on demand (its registry reads the sources the command seeds
# before its first call). With --without-eds the bus offers no services at all.
# EDS exits with the bus; the temporary home is removed on exit.
set -euo pipefail
without_eds=0
if [[ ${1:-} == --without-eds ]]; then
  without_eds=1
  shift
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/ovelin-eds.XXXXXX")
trap 'rm -rf "$dir"' EXIT
export HOME=$dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$dir/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Sources are kept in files only; no keyring or online accounts are wanted.
export GSETTINGS_BACKEND=memory
unset DISPLAY WAYLAND_DISPLAY
if ((without_eds)); then
  cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir/run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-run-session --config-file="$dir/bus.conf" -- "$@"
else
  dbus-run-session -- "$@"
fi
