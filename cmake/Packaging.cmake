# The Debian package (scripts/package.sh builds it): `cpack -G DEB` in a build directory.
# Library dependencies are computed by dpkg-shlibdeps; only what the binary does not link
# (themes read at run time, services reached over D-Bus, Qt's own catalogues) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovelin)
set(CPACK_PACKAGE_VENDOR "Ovelin")
set(CPACK_PACKAGE_CONTACT "Ovelin developers <ovelin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "dock with applications and live widgets for X11 desktops")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "dock with applications and live widgets for X11 desktops
 Ovelin draws a floating bar on every display with pinned and running
 applications, folder shortcuts and widgets: calendar, reminders, weather,
 music, a pomodoro timer and activity meters.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adwaita-icon-theme, sound-theme-freedesktop")
# The Wayland integration subclasses QtWaylandClient's private classes: it works with the exact
# upstream version it was built against only (any Debian revision of it).
if(OVELIN_WAYLAND)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", libqt6waylandclient6 (>= ${Qt6WaylandClient_VERSION})"
    ", libqt6waylandclient6 (<< ${Qt6WaylandClient_VERSION}.~)")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "dbus-user-session | dbus-x11, evolution-data-server, geoclue-2.0, libqt6positioning6-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell-extension-dashtodock, mpv-mpris")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
