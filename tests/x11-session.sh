#!/usr/bin/env bash
# Runs one command inside a private X session (Xvfb, openbox, xcompmgr) and a private D-Bus
# session bus. Everything started here is stopped on exit.
set -euo pipefail
. "$(dirname "$0")/../scripts/virtual-session.sh"
VIRTUAL_SESSION_COMPOSITOR=${OVELIN_COMPOSITOR:-1}
virtual_session_start "${OVELIN_XVFB_WIDTH:-1920}" "${OVELIN_XVFB_HEIGHT:-1080}"
# OVELIN_SCALE_FACTOR runs a test at another scale (Qt's device-independent pixels to device pixels).
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${OVELIN_SCALE_FACTOR:-1} QT_QPA_PLATFORMTHEME=
# Tests never reach the internet or the machine's location: weather goes to a closed local port
# and there is no system bus (so no GeoClue).
export OVELIN_WEATHER_FORECAST_URL=http://127.0.0.1:9 OVELIN_WEATHER_GEOCODING_URL=http://127.0.0.1:9
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-system-bus"
dbus-run-session -- "$@"
