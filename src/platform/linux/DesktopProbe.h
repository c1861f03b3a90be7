#pragma once

#include "platform/linux/DisplayBackend.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ovelin {

// What the desktop around Ovelin provides, gathered once for `ovelin --doctor`. Every probe has
// a short timeout and none touches the network. Works without a display and without Qt's GUI.
struct DesktopFacts {
    enum class TrayHost { none, statusNotifier, xembed };

    // The X11 display's name when a connection could be made.
    std::optional<QString> display;
    // The Wayland display's name when its compositor answered, what it offers, and where a
    // start would run (X11 inside a Wayland session is XWayland).
    std::optional<QString> waylandDisplay;
    WaylandFacts wayland;
    BackendChoice backend;
    // _NET_WM_NAME of the EWMH window manager; empty when none announces itself.
    QString windowManager;
    bool compositor = false;
    bool xinput2 = false;
    TrayHost trayHost = TrayHost::none;
    // The digits of Super+1 … Super+9 whose keys another client holds (a running Ovelin too).
    QList<int> numberKeysTaken;
    // Ovelin's own bus name is owned: an Ovelin runs in this session.
    bool ovelinRunning = false;

    bool sessionBus = false;
    bool evolutionDataServer = false;
    bool systemBus = false;
    bool geoclue = false;
    QStringList mprisPlayers;

    // The desktop's dock or panel at the bar's edge that Hide System Dock would change, and
    // the settings tree it uses; both empty when there is none.
    QString dockName;
    QString dockDomain;
    QString iconTheme;
    bool iconThemeInstalled = false;
    // The theme Ovelin's symbols come from.
    bool adwaitaInstalled = false;
    QString soundTheme;
    bool soundThemeInstalled = false;
    // Why libcanberra cannot play; nothing when it can.
    std::optional<QString> soundError;
};

// Connects to the X server named by DISPLAY; the display's name when that works.
std::optional<QString> reachableX11Display();

DesktopFacts probeDesktop();

} // namespace ovelin
