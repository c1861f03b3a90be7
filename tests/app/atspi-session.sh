#!/usr/bin/env bash
# Runs a command (inside tests/x11-session.sh) with the session's accessibility bus up and
# turned on, as a screen reader leaves it: at-spi-bus-launcher is started through the session
# bus, and its IsEnabled is set as Orca sets it, so Qt's bridge joins the bus on its own.
set -euo pipefail
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null
exec "$@"
