<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation>Schreiben fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation>Der Speicherort des Programms ist unbekannt.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation>Der Speicherort des Programms enthält Steuerzeichen.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation>Öffnet das Einstellungsfenster.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation>Zeigt die Leisten an.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation>Blendet die Leisten aus, bis der Zeiger sie zurückholt.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation>Blendet das Dock der Arbeitsumgebung aus.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation>Stellt die Dock-Einstellungen der Arbeitsumgebung wieder her.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation>Gibt die Tastatur an die Leiste unter dem Zeiger (sonst an die des Hauptbildschirms); Esc gibt sie zurück.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation>Beendet das laufende Ovelin (startet keines).</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation>Ein Dock für X11-Arbeitsumgebungen: eine Leiste pro Bildschirm mit Ihren Anwendungen und
Live-Widgets. Ein Befehl geht an das Ovelin, das in dieser Sitzung bereits läuft (es wird
zuerst gestartet, wenn keines läuft); es endet mit 0, wenn erledigt, oder mit 1 und dem
Grund. Ohne Optionen öffnet ein laufendes Ovelin sein Einstellungsfenster.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation>Berichtet, was Ovelin in dieser Arbeitsumgebung vorfindet und was fehlt.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="89"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation>ovelin: %1 Versuchen Sie ovelin --help.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="95"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="116"/>
        <source>--doctor takes no other option</source>
        <translation>--doctor nimmt keine weitere Option an</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>One command at a time, not %1</source>
        <translation>Nur ein Befehl auf einmal, nicht %1</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="131"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation>ovelin: keine X11-Anzeige; starten Sie es in einer Desktop-Sitzung</translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation>Plank-Dock „%1“</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation>MATE-Leiste „%1“</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation>Dash to Dock von GNOME</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation>Cinnamon-Leiste %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation>Xfce-Leiste %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation>Plasma-Kontrollleiste %1</translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation>(unbenannt)</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="168"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="137"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="94"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="143"/>
        <source>&quot;%1&quot; is not a valid value for the setting &quot;%2&quot;.</source>
        <translation>„%1“ ist kein gültiger Wert für die Einstellung „%2“.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation>Die Arbeitsumgebung erlaubt nicht, die Einstellung „%1“ zu ändern.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation>Die Arbeitsumgebung hat die neuen Leisteneinstellungen abgelehnt.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation>Die Arbeitsumgebung hat die neuen Dock-Einstellungen abgelehnt.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation>Plasma hat die Änderung abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation>Der Xfce-Einstellungsdienst hat die Änderung abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>DisplayBackend</name>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="154"/>
        <source>ovelin: %1</source>
        <translation>ovelin: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="168"/>
        <source>QT_QPA_PLATFORM asks for Wayland, but no Wayland compositor answers</source>
        <translation>QT_QPA_PLATFORM verlangt Wayland, aber kein Wayland-Compositor antwortet</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="172"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation>dieser Wayland-Compositor hat keine Layer-Shell (GNOME hat keine); Ausführung über XWayland, wo Ovelin die Leisten selbst platziert</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="177"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation>die Layer-Shell-Integration ist nicht installiert; Ausführung über XWayland</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="181"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation>für Qt %1 gebaut, aber Qt %2 (Wayland-Client %3) ist installiert; Ausführung über XWayland, bis Ovelin neu gebaut ist</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="188"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../src/app/Doctor.cpp" line="55"/>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation>Sitzungsbus</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation>keiner (DBUS_SESSION_BUS_ADDRESS nicht gesetzt); Kalender, Erinnerungen und Musik funktionieren nicht, und ein zweiter Start erreicht dieses Ovelin nicht; installieren Sie dbus-user-session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation>Evolution Data Server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation>verfügbar; Kalender und Erinnerungen können gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation>nicht am Sitzungsbus; Kalender und Erinnerungen zeigen keinen Zugriff; installieren Sie evolution-data-server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="133"/>
        <source>no place to show the weather for; type a city in Ovelin&apos;s settings (Appearance), or allow location in the desktop&apos;s privacy settings</source>
        <translation>kein Ort, für den das Wetter angezeigt werden kann; geben Sie in den Einstellungen von Ovelin (Darstellung) eine Stadt ein oder erlauben Sie den Standort in den Datenschutzeinstellungen der Arbeitsumgebung</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="138"/>
        <source>Open-Meteo knows no place by the city set in Ovelin&apos;s settings (Appearance); check its spelling, or try a larger town nearby</source>
        <translation>Open-Meteo kennt keinen Ort mit dem Namen der in den Einstellungen von Ovelin (Darstellung) festgelegten Stadt; prüfen Sie die Schreibweise oder versuchen Sie eine größere Stadt in der Nähe</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="143"/>
        <source>no answer from Open-Meteo (api.open-meteo.com); check the network connection; the tile keeps the last reading with its age and tries again by itself</source>
        <translation>keine Antwort von Open-Meteo (api.open-meteo.com); prüfen Sie die Netzwerkverbindung; das Widget behält den letzten Messwert mit seinem Alter und versucht es selbst erneut</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <source>Open-Meteo answered with something other than weather (the service may be down, or a proxy or captive portal answered instead); the tile tries again by itself</source>
        <translation>Open-Meteo hat mit etwas anderem als Wetterdaten geantwortet (der Dienst ist eventuell ausgefallen, oder ein Proxy oder Captive Portal hat stattdessen geantwortet); das Widget versucht es selbst erneut</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="159"/>
        <source>finds your location when geoclue-2.0 is installed and allows it</source>
        <translation>findet Ihren Standort, wenn geoclue-2.0 installiert ist und es erlaubt</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="162"/>
        <source>no system bus; install dbus and geoclue-2.0, or set a city</source>
        <translation>kein Systembus; installieren Sie dbus und geoclue-2.0 oder legen Sie eine Stadt fest</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="191"/>
        <location filename="../src/app/Doctor.cpp" line="198"/>
        <source>Wayland display</source>
        <translation>Wayland-Anzeige</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation>%1; sein Compositor bietet die Layer-Shell: Jede Leiste sitzt an ihrem Rand und hält ihn, wenn automatisches Ausblenden aus ist, von Fenstern frei</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="199"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation>%1, aber Ovelin läuft über XWayland: %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation>sein Compositor hat keine Layer-Shell (GNOME hat keine), daher platziert Ovelin die Leisten selbst, hält keinen Platz für sie frei, und Fenster reiner Wayland-Anwendungen zeigen keine Laufanzeige</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="212"/>
        <location filename="../src/app/Doctor.cpp" line="246"/>
        <source>X11 display</source>
        <translation>X11-Anzeige</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="213"/>
        <source>not needed on this compositor</source>
        <translation>auf diesem Compositor nicht nötig</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="214"/>
        <source>Running applications</source>
        <translation>Laufende Anwendungen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>KWin lists its windows to Ovelin (KDE Plasma window management); running and urgent applications show on the bars</source>
        <translation>KWin gibt Ovelin seine Fensterliste (KDE Plasma window management); laufende und dringende Anwendungen erscheinen auf den Leisten</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation>der Compositor listet seine Fenster auf (wlr foreign toplevel management); laufende Anwendungen erscheinen auf den Leisten</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="227"/>
        <source>KWin keeps its window list from Ovelin: it gives it only to a program whose desktop entry has X-KDE-Wayland-Interfaces=org_kde_plasma_window_management and Exec=%1 (this program); the bars show pinned applications only</source>
        <translation>KWin enthält Ovelin seine Fensterliste vor: Es gibt sie nur einem Programm, dessen Desktop-Eintrag X-KDE-Wayland-Interfaces=org_kde_plasma_window_management und Exec=%1 (dieses Programm) enthält; die Leisten zeigen nur angeheftete Anwendungen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="236"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation>der Compositor gibt anderen Programmen keine Fensterliste; die Leisten zeigen nur angeheftete Anwendungen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="241"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation>unter Wayland nicht belegbar, wo nur der Compositor Tasten für die ganze Arbeitsfläche bindet</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="248"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation>keine erreichbar (DISPLAY=&quot;%1&quot;); Ovelin läuft in einer X11-Desktop-Sitzung oder auf einem Wayland-Compositor mit Layer-Shell</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="257"/>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Tray host</source>
        <translation>Systemabschnitt</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="258"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation>StatusNotifier-Host; das Menü im Systemabschnitt ist da</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="259"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation>keiner; das Symbol im Systemabschnitt kann nicht erscheinen, verwenden Sie stattdessen „ovelin --settings“ und die anderen Befehle; die Kontrollleiste von Plasma und das Tray-Modul von waybar zeigen es an</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="266"/>
        <source>Window manager</source>
        <translation>Fenstermanager</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="267"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation>keiner meldet sich (_NET_SUPPORTING_WM_CHECK); laufende Anwendungen können weder aufgelistet noch aktiviert werden; installieren Sie einen Fenstermanager, z. B. openbox</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>Compositor</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="272"/>
        <source>running; bars are translucent</source>
        <translation>läuft; Leisten sind durchscheinend</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="273"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation>keiner; Leisten werden auf ihren abgerundeten Umriss zugeschnitten, ohne Transparenz; installieren Sie picom oder xcompmgr oder schalten Sie den Compositor Ihrer Arbeitsumgebung ein</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="277"/>
        <source>XInput2</source>
        <translation>XInput2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation>vorhanden; automatisches Ausblenden folgt dem Zeiger ohne Abfragen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="280"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation>fehlt im X-Server; automatisches Ausblenden fragt die Zeigerposition viele Male pro Sekunde ab</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="284"/>
        <source>StatusNotifier host</source>
        <translation>StatusNotifier-Host</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="285"/>
        <source>XEmbed system tray</source>
        <translation>XEmbed-Systemabschnitt</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="288"/>
        <source>%1; the tray menu is there</source>
        <translation>%1; das Menü im Systemabschnitt ist da</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="289"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation>keiner; das Symbol im Systemabschnitt kann nicht erscheinen, verwenden Sie stattdessen „ovelin --settings“ und die anderen Befehle; installieren Sie eine Leiste mit Systemabschnitt, z. B. tint2, oder unter GNOME gnome-shell-extension-appindicator</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="296"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation>verfügbar; sie öffnen die Anwendungen der Leiste unter dem Zeiger</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="301"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation>von Ovelin belegt, solange es läuft (es nimmt die, die kein anderes Programm belegt); beenden Sie es, um zu sehen, ob ein anderes Programm welche belegt</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="309"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation>von einem anderen Programm belegt (%1); Ovelin überlässt ihm diese Tasten</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="318"/>
        <source>Music players</source>
        <translation>Musikplayer</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation>keiner läuft (Spotify und Cider erscheinen, sobald sie gestartet sind)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="324"/>
        <source>GeoClue</source>
        <translation>GeoClue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="325"/>
        <source>available; the weather follows your location</source>
        <translation>verfügbar; das Wetter folgt Ihrem Standort</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation>nicht am Systembus; für das Wetter muss eine Stadt in den Einstellungen festgelegt sein; installieren Sie geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="330"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation>kein Systembus; für das Wetter muss eine Stadt in den Einstellungen festgelegt sein; installieren Sie dbus und geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <source>Desktop dock</source>
        <translation>Dock der Arbeitsumgebung</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation>%1 am Rand der Leiste (Einstellungen %2); „System-Dock ausblenden“ blendet es aus</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="338"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation>kein Dock und keine Leiste, die Ovelin kennt, am Rand der Leiste; „System-Dock ausblenden“ hat nichts auszublenden (GNOME: gnome-shell-extension-dashtodock; Plank und die Leisten von Xfce, Cinnamon, MATE und Plasma werden über ihre Einstellungen gefunden)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>Icon theme</source>
        <translation>Symbolthema</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="347"/>
        <source>%1; symbols from Adwaita</source>
        <translation>%1; Symbole aus Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="348"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation>%1 ist nicht installiert; Symbole stammen aus Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="351"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation>Adwaita fehlt; Symbole werden schlicht gezeichnet, und Anwendungen ohne eigenes Symbol sehen generisch aus; installieren Sie adwaita-icon-theme</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>Sound theme</source>
        <translation>Klangthema</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="356"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation>keines installiert; der Timer endet lautlos; installieren Sie sound-theme-freedesktop</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="360"/>
        <source>can play sounds</source>
        <translation>kann Klänge abspielen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="361"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation>kann nicht abspielen (%1); der Timer endet lautlos; ein Soundserver (pipewire-pulse oder pulseaudio) mit libcanberra-pulse spielt sie ab</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <location filename="../src/app/Doctor.cpp" line="375"/>
        <location filename="../src/app/Doctor.cpp" line="382"/>
        <location filename="../src/app/Doctor.cpp" line="390"/>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="369"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation>%1 noch nicht geschrieben; der erste Start zeigt den Einrichtungsassistenten</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="376"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation>%1 kann nicht gelesen werden; Ovelin startet mit Standardwerten; prüfen Sie Eigentümer und Zugriffsrechte der Datei</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="383"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation>%1 ist ungültig (%2); Ovelin läuft mit Standardwerten, lässt die Datei unverändert und legt sie als .corrupt beiseite, sobald eine Einstellung geändert wird</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation>%1 ist gültig; verwendete Widgets: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation>
            <numerusform>%n Wert konnte nicht verwendet werden und erhält seinen Standardwert: %1</numerusform>
            <numerusform>%n Werte konnten nicht verwendet werden und erhalten ihre Standardwerte: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="404"/>
        <source>Settings folder</source>
        <translation>Einstellungsordner</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="406"/>
        <source>%1 can be written</source>
        <translation>%1 ist beschreibbar</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="407"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation>%1 ist nicht beschreibbar; in Ovelin vorgenommene Änderungen gehen beim Beenden verloren; prüfen Sie Eigentümer, Zugriffsrechte und freien Speicherplatz des Ordners</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="417"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation>Alles, was Ovelin hier verwendet, ist vorhanden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="420"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation>
            <numerusform>%n fehlender Baustein, mit FAIL markiert, betrifft, was Sie verwenden.</numerusform>
            <numerusform>%n fehlende Bausteine, mit FAIL markiert, betreffen, was Sie verwenden.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="443"/>
        <source>Language: %1; %2</source>
        <translation>Sprache: %1; %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="446"/>
        <source>no catalogue; the texts are English</source>
        <translation>kein Katalog; die Texte sind englisch</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="447"/>
        <source>catalogues %1</source>
        <translation>Kataloge %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/HelpWindow.cpp" line="17"/>
        <source>Run &quot;ovelin --doctor&quot; in a terminal to check everything Ovelin uses.</source>
        <translation>Führen Sie „ovelin --doctor“ in einem Terminal aus, um alles zu prüfen, was Ovelin verwendet.</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation>ovelin: läuft bereits auf dieser Anzeige, und ohne Sitzungsbus kann der Befehl nicht weitergegeben werden</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation>ovelin: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation>ovelin: das laufende Ovelin hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation>Ovelin startet noch</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation>ovelin: kann nicht sicherstellen, dass Ovelin auf dieser Anzeige nur einmal läuft: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation>andere Benutzer haben Zugriff darauf</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation>%1 kann nicht für die Sperrdatei verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation>der Sitzungsbus ist nicht erreichbar</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation>Ovelin wurde nicht rechtzeitig beendet</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <location filename="../src/model/Music.cpp" line="26"/>
        <source>Spotify</source>
        <extracomment>A music player&apos;s name: a brand, kept as written unless your language writes it otherwise</extracomment>
        <translation>Spotify</translation>
    </message>
    <message>
        <location filename="../src/model/Music.cpp" line="28"/>
        <source>Apple Music</source>
        <translation>Apple Music</translation>
    </message>
</context>
<context>
    <name>PomodoroToast</name>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="26"/>
        <source>Focus complete</source>
        <translation>Fokuszeit beendet</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation>Beginnen Sie Ihre Pause, wenn Sie bereit sind.</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation>Pause beendet</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation>Beginnen Sie die Fokuszeit, wenn Sie bereit sind.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="17"/>
        <source>Bottom</source>
        <extracomment>The bar&apos;s place on the screen</extracomment>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="19"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="21"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="30"/>
        <source>None</source>
        <extracomment>What happens when a pomodoro session ends</extracomment>
        <translation>Nichts</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="32"/>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="34"/>
        <source>On-screen toast</source>
        <translation>Bildschirmhinweis</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="36"/>
        <source>Sound and toast</source>
        <translation>Klang und Hinweis</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="37"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="45"/>
        <source>No bar is shown to take the keyboard</source>
        <translation>Keine Leiste ist sichtbar, die die Tastatur übernehmen könnte</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation>Ovelin hält bereits %1 ausgeblendet; stellen Sie das erst wieder her, bevor Sie %2 ausblenden.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation>Ihre Dock-Einstellungen wurden wiederhergestellt, aber die Sicherung %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation>Ihre Dock-Einstellungen konnten nicht gesichert werden: Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation>Ihre Dock-Einstellungen konnten nicht nach %1 gesichert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation>Die Sicherung Ihrer Dock-Einstellungen in %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation>Die Sicherung Ihrer Dock-Einstellungen in %1 ist beschädigt (Zeile %2); nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation>Die Sicherung Ihrer Dock-Einstellungen in %1 enthält für „%2“ einen Wert vom falschen Typ; nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.h" line="29"/>
        <source>This desktop&apos;s dock is not supported.</source>
        <translation>Das Dock dieser Arbeitsumgebung wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../src/model/Theme.cpp" line="79"/>
        <source>Graphite</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Graphit</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="82"/>
        <source>Nocturne</source>
        <extracomment>A colour theme&apos;s name (night-like blue), at most about 10 characters</extracomment>
        <translation>Nachtblau</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="85"/>
        <source>Lagoon</source>
        <extracomment>A colour theme&apos;s name (sea green), at most about 10 characters</extracomment>
        <translation>Lagune</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="88"/>
        <source>Porcelain</source>
        <extracomment>A colour theme&apos;s name (light), at most about 10 characters</extracomment>
        <translation>Porzellan</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="91"/>
        <source>Orbit</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Orbit</translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="38"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="49"/>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="69"/>
        <location filename="../src/bar/TileMenu.cpp" line="95"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="81"/>
        <source>%1 is no longer installed</source>
        <translation>%1 ist nicht mehr installiert</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Remove from Dock</source>
        <translation>Aus dem Dock entfernen</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Keep in Dock</source>
        <translation>Im Dock behalten</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="102"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="108"/>
        <location filename="../src/bar/TileMenu.cpp" line="116"/>
        <location filename="../src/bar/TileMenu.cpp" line="120"/>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="117"/>
        <source>Permanently delete all items in the Trash?</source>
        <translation>Alle Objekte im Papierkorb endgültig löschen?</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="119"/>
        <source>You cannot undo this action.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="56"/>
        <source>%1, %2 %3 remaining</source>
        <extracomment>Read aloud for the pomodoro ring: &quot;Focus, 24 minutes 59 seconds remaining&quot;</extracomment>
        <translation>%1, noch %2 %3</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="62"/>
        <source>%1°</source>
        <extracomment>A temperature on the weather tile, %1 the rounded number; about 4 characters</extracomment>
        <translation>%1°</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="68"/>
        <source>just now</source>
        <extracomment>How old the weather reading is, in the tooltip</extracomment>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="71"/>
        <source>%n min ago</source>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="73"/>
        <source>%n h ago</source>
        <translation>
            <numerusform>vor %n Std.</numerusform>
            <numerusform>vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="74"/>
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="89"/>
        <source>Offline</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="90"/>
        <source>Offline: the weather service could not be reached</source>
        <translation>Offline: Der Wetterdienst ist nicht erreichbar</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="94"/>
        <source>Service error</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Dienstfehler</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="95"/>
        <source>The weather service sent no usable answer</source>
        <translation>Der Wetterdienst hat keine brauchbare Antwort geschickt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="99"/>
        <source>City not found</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Ort unbekannt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="100"/>
        <source>City not found: check the fallback city in Settings, Appearance</source>
        <translation>Stadt nicht gefunden: Prüfen Sie die Ersatzstadt unter Einstellungen, Darstellung</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="104"/>
        <source>No city set</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Keine Stadt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="105"/>
        <source>No location: set a fallback city in Settings, Appearance, or allow location access</source>
        <translation>Kein Standort: Legen Sie eine Ersatzstadt unter Einstellungen, Darstellung fest oder erlauben Sie den Standortzugriff</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="110"/>
        <source>No location</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Kein Standort</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="111"/>
        <source>Location unavailable: set a fallback city in Settings, Appearance</source>
        <translation>Standort nicht verfügbar: Legen Sie eine Ersatzstadt unter Einstellungen, Darstellung fest</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="115"/>
        <location filename="../src/bar/TileText.cpp" line="160"/>
        <source>Unavailable</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Keine Daten</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="125"/>
        <source>Trying again in %n s.</source>
        <translation>
            <numerusform>Neuer Versuch in %n s.</numerusform>
            <numerusform>Neuer Versuch in %n s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="126"/>
        <source>Trying again in %n min.</source>
        <translation>
            <numerusform>Neuer Versuch in %n Min.</numerusform>
            <numerusform>Neuer Versuch in %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="130"/>
        <source>%1.</source>
        <extracomment>Two sentences of the weather tooltip: the failure, then when it is tried again</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="130"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="133"/>
        <source>Weather: %1</source>
        <extracomment>The weather tooltip&apos;s first line, %1 what is known (&quot;12° Rain&quot; or a failure)</extracomment>
        <translation>Wetter: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="139"/>
        <source>%1 %2</source>
        <extracomment>The temperature and the condition, as in &quot;12° Rain&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="154"/>
        <source>%1, %2</source>
        <extracomment>The reading and its age, as in &quot;12° Rain, 2 h ago&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="159"/>
        <source>Weather</source>
        <extracomment>The weather tile&apos;s first line without a reading, at most about 8 characters</extracomment>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="170"/>
        <source>Calendar permission needed</source>
        <translation>Kalenderberechtigung erforderlich</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="171"/>
        <source>Reminders permission needed</source>
        <translation>Berechtigung für Erinnerungen erforderlich</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="173"/>
        <source>Access needed</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Zugriff nötig</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="176"/>
        <source>Calendar access denied</source>
        <translation>Kalenderzugriff verweigert</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="177"/>
        <source>Reminders access denied</source>
        <translation>Zugriff auf Erinnerungen verweigert</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="179"/>
        <source>Access denied</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Kein Zugriff</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="182"/>
        <source>Calendar unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Kalender nicht verfügbar: Evolution Data Server ist nicht installiert oder läuft nicht. Installieren Sie evolution-data-server (und dbus-user-session) und klicken Sie dann, um erneut zu prüfen.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="186"/>
        <source>Reminders unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Erinnerungen nicht verfügbar: Evolution Data Server ist nicht installiert oder läuft nicht. Installieren Sie evolution-data-server (und dbus-user-session) und klicken Sie dann, um erneut zu prüfen.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="191"/>
        <source>Not set up</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="196"/>
        <source>No upcoming events</source>
        <extracomment>Calendar tile&apos;s first line, at most about 18 characters (it may take two lines)</extracomment>
        <translation>Keine Termine</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="199"/>
        <source>No reminders</source>
        <extracomment>Reminders tile&apos;s first line, at most about 18 characters</extracomment>
        <translation>Keine Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="204"/>
        <source>Event</source>
        <extracomment>The title of an event that has none</extracomment>
        <translation>Termin</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="215"/>
        <source>Click for help</source>
        <extracomment>Agenda tile&apos;s second line, at most about 16 characters</extracomment>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="218"/>
        <source>Allow calendar access</source>
        <extracomment>Agenda tile&apos;s second line, at most about 22 characters</extracomment>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="219"/>
        <source>Allow reminders access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Calendar</source>
        <extracomment>Agenda tile&apos;s second line under its first, at most about 12 characters</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="233"/>
        <source>%1 %2%</source>
        <extracomment>A meter on the activity tile: &quot;CPU 12%&quot;; at most about 8 characters</extracomment>
        <translation>%1 %2&#x202f;%</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="240"/>
        <source>%1 KB/s</source>
        <extracomment>Network rate on the activity tile, at most about 10 characters</extracomment>
        <translation>%1&#xa0;KB/s</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="242"/>
        <source>%1 MB/s</source>
        <extracomment>Network rate on the activity tile, one decimal, at most about 10 characters</extracomment>
        <translation>%1&#xa0;MB/s</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="254"/>
        <source>CPU</source>
        <extracomment>The activity tooltip&apos;s processor figure</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="258"/>
        <source>%1 (average since %2)</source>
        <extracomment>%1 the CPU figure, %2 a clock time</extracomment>
        <translation>%1 (Mittel seit %2)</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="262"/>
        <source>Activity: %1, %2, %3</source>
        <extracomment>The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate</extracomment>
        <translation>Aktivität: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="263"/>
        <source>RAM</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="271"/>
        <source>%1+</source>
        <extracomment>An application&apos;s badge past 99 items; at most 3 characters</extracomment>
        <translation>%1+</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="290"/>
        <location filename="../src/bar/TileText.cpp" line="315"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="298"/>
        <source>%1, running</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1, läuft</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="300"/>
        <source>%1, running, 1 window</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1, läuft, 1 Fenster</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="302"/>
        <source>%1, running, %n windows</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>
            <numerusform>%1, läuft, %n Fenster</numerusform>
            <numerusform>%1, läuft, %n Fenster</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="309"/>
        <source>%1 new</source>
        <extracomment>Read aloud for an application&apos;s badge, %1 its count (&quot;3&quot;, &quot;99+&quot;)</extracomment>
        <translation>%1 neu</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="312"/>
        <source>%1 % done</source>
        <extracomment>Read aloud for an application&apos;s progress, %1 percent</extracomment>
        <translation>%1&#xa0;% erledigt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="314"/>
        <source>needs attention</source>
        <translation>braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="321"/>
        <location filename="../src/bar/TileText.cpp" line="338"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="323"/>
        <source>Weather: %1, %2</source>
        <extracomment>Read aloud for the weather tile: &quot;Weather: -4°, Snow&quot;</extracomment>
        <translation>Wetter: %1, %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="329"/>
        <source>Calendar: %1</source>
        <extracomment>Read aloud for an agenda tile without an item: &quot;Calendar: No upcoming events&quot;</extracomment>
        <translation>Kalender: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="330"/>
        <source>Reminders: %1</source>
        <translation>Erinnerungen: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="331"/>
        <source>Next event: %1</source>
        <translation>Nächster Termin: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="332"/>
        <source>Next reminder: %1</source>
        <translation>Nächste Erinnerung: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="340"/>
        <source>%1: %2 by %3, playing</source>
        <extracomment>Read aloud for a music tile: &quot;Spotify: Polar Night by Ice Choir, playing&quot;</extracomment>
        <translation>%1: %2 von %3, wird abgespielt</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="341"/>
        <source>%1: %2 by %3, paused</source>
        <translation>%1: %2 von %3, pausiert</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="348"/>
        <source>%1 timer %2, running</source>
        <extracomment>Read aloud for the pomodoro tile: &quot;Focus timer 25:00, running&quot;</extracomment>
        <translation>%1-Timer %2, läuft</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="350"/>
        <source>%1 timer %2, paused</source>
        <translation>%1-Timer %2, pausiert</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="351"/>
        <source>%1 timer %2, stopped</source>
        <translation>%1-Timer %2, angehalten</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="356"/>
        <source>CPU %1 %, memory %2 %</source>
        <extracomment>Read aloud for the activity tile: &quot;CPU 12 %, memory 48 %&quot;</extracomment>
        <translation>CPU %1&#xa0;%, Speicher %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>WeatherCondition</name>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="18"/>
        <source>Clear</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Klar</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="21"/>
        <source>Partly cloudy</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Teils wolkig</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="25"/>
        <source>Overcast</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Bedeckt</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="28"/>
        <source>Fog</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Nebel</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="31"/>
        <source>Drizzle</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="34"/>
        <source>Rain</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Regen</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="37"/>
        <source>Snow</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Schnee</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="40"/>
        <source>Storm</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Gewitter</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="42"/>
        <source>Weather</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="../src/model/WidgetKind.h" line="33"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="35"/>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="37"/>
        <source>Apple Music</source>
        <translation>Apple Music</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="39"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="41"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="44"/>
        <source>Pomodoro</source>
        <extracomment>The pomodoro timer widget</extracomment>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="47"/>
        <source>Activity</source>
        <extracomment>The CPU, memory and network meters widget</extracomment>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="495"/>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
</context>
<context>
    <name>ovelin::ActivityTile</name>
    <message>
        <location filename="../src/bar/ActivityTile.cpp" line="99"/>
        <source>CPU</source>
        <extracomment>Processor meter&apos;s label on the activity tile, at most about 4 characters</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../src/bar/ActivityTile.cpp" line="101"/>
        <source>RAM</source>
        <extracomment>Memory meter&apos;s label on the activity tile, at most about 4 characters</extracomment>
        <translation>RAM</translation>
    </message>
</context>
<context>
    <name>ovelin::AppearancePane</name>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="39"/>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="62"/>
        <source>Choosing a theme applies its default colors to this display. Fine-tune them below.</source>
        <translation>Ein gewähltes Thema überträgt seine Standardfarben auf diesen Bildschirm. Darunter können Sie sie anpassen.</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation>Leiste</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation>&amp;Leistengröße</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation>Sy&amp;mbolgröße</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation>&amp;Deckkraft des Hintergrunds</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation>Text- und Symbolfarbe</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation>Ersatzstadt für das Wetter</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation>Anwendungen (*.desktop)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ovelin::Applications</name>
    <message>
        <location filename="../src/services/Applications.cpp" line="15"/>
        <source>Could not move “%1” to the Trash.</source>
        <extracomment>A notification, %1 a file&apos;s name</extracomment>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="18"/>
        <source>Could not copy “%1” to Home.</source>
        <translation>„%1“ konnte nicht in den persönlichen Ordner kopiert werden.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="20"/>
        <source>Could not copy “%1” to Downloads.</source>
        <translation>„%1“ konnte nicht nach Downloads kopiert werden.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="23"/>
        <source>%1 %2</source>
        <extracomment>A notification: what failed, then the reason the system gave</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="89"/>
        <location filename="../src/services/Applications.cpp" line="163"/>
        <source>Could not open %1.</source>
        <extracomment>A notification, %1 an application&apos;s name
----------
A notification, %1 a place (&quot;Downloads&quot;, &quot;Trash&quot;)</extracomment>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="136"/>
        <source>Home</source>
        <extracomment>The home folder</extracomment>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="139"/>
        <source>Downloads</source>
        <extracomment>The downloads folder</extracomment>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="141"/>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="144"/>
        <source>Calendar</source>
        <extracomment>The calendar application</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="147"/>
        <source>Reminders</source>
        <extracomment>The task application</extracomment>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="158"/>
        <source>No calendar application is installed.</source>
        <translation>Es ist keine Kalenderanwendung installiert.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="159"/>
        <source>No task application is installed.</source>
        <translation>Es ist keine Aufgabenanwendung installiert.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="241"/>
        <source>Could not empty the Trash.</source>
        <translation>Der Papierkorb konnte nicht geleert werden.</translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="167"/>
        <source>Calendar and Reminders</source>
        <translation>Kalender und Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="172"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>ovelin::ContinuousSlider</name>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="60"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="62"/>
        <source>%1 px</source>
        <translation>%1&#xa0;px</translation>
    </message>
</context>
<context>
    <name>ovelin::DockAppModel</name>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="317"/>
        <location filename="../src/services/DockAppModel.cpp" line="922"/>
        <source>Choose an application.</source>
        <translation>Wählen Sie eine Anwendung.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/DockAppModel.cpp" line="336"/>
        <source>The dock holds at most %n applications. Remove one to add another.</source>
        <translation>
            <numerusform>Das Dock fasst höchstens %n Anwendung. Entfernen Sie eine, um eine andere hinzuzufügen.</numerusform>
            <numerusform>Das Dock fasst höchstens %n Anwendungen. Entfernen Sie eine, um eine andere hinzuzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="385"/>
        <source>%1 is no longer installed. To take it off the Dock, choose &quot;Remove from Dock&quot; in its menu.</source>
        <extracomment>&quot;Remove from Dock&quot; is the tile menu&apos;s command of that name</extracomment>
        <translation>%1 ist nicht mehr installiert. Um die Anwendung aus dem Dock zu nehmen, wählen Sie in ihrem Menü „Aus dem Dock entfernen“.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockApplicationTile</name>
    <message>
        <location filename="../src/bar/ApplicationTile.cpp" line="29"/>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
</context>
<context>
    <name>ovelin::DockBarView</name>
    <message>
        <location filename="../src/bar/DockBarView.cpp" line="224"/>
        <source>Dock on %1</source>
        <extracomment>The bar&apos;s name for screen readers, %1 the display&apos;s name</extracomment>
        <translation>Dock auf %1</translation>
    </message>
    <message>
        <location filename="../src/bar/BarDrops.cpp" line="37"/>
        <source>Only applications can be added to the Dock.</source>
        <translation>Nur Anwendungen können zum Dock hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="30"/>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="41"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="44"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="45"/>
        <source>Open at &amp;login</source>
        <translation>Bei der &amp;Anmeldung öffnen</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="52"/>
        <source>Starts %1</source>
        <translation>Startet %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="60"/>
        <source>&amp;Focus shortcut</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="63"/>
        <source>System Dock</source>
        <translation>System-Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="66"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation>Wählen Sie im Menü des Systemabschnitts „System-Dock ausblenden“, um das Dock der Arbeitsumgebung ausgeblendet zu lassen, auch nach dem Beenden. Wählen Sie „System-Dock wiederherstellen“, um Ihre vorherigen Einstellungen wiederherzustellen. Diese Befehle ändern die Dock-Einstellungen der Arbeitsumgebung; das Öffnen oder Beenden dieser App tut das nicht.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="80"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation>&amp;Desktop- und Dock-Einstellungen öffnen</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="89"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation>Diese Arbeitsumgebung hat keine Dock-Einstellungen, die Ovelin öffnen kann.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="97"/>
        <source>Pinned apps</source>
        <translation>Angeheftete Anwendungen</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="103"/>
        <source>&amp;Add application…</source>
        <translation>Anwendung &amp;hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="158"/>
        <source>Could not enable launch at login: %1</source>
        <translation>Start bei der Anmeldung konnte nicht aktiviert werden: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="160"/>
        <source>Could not disable launch at login: %1</source>
        <translation>Start bei der Anmeldung konnte nicht deaktiviert werden: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="193"/>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="201"/>
        <source>Move %1 up</source>
        <translation>%1 nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="208"/>
        <source>Move %1 down</source>
        <translation>%1 nach unten verschieben</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="212"/>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
</context>
<context>
    <name>ovelin::FocusShortcutControl</name>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="17"/>
        <source>Focus shortcut</source>
        <translation>Fokus-Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="18"/>
        <source>Press the keys that move the keyboard to the dock</source>
        <translation>Drücken Sie die Tasten, die die Tastatur an das Dock geben</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="53"/>
        <source>Hold Super, Alt or Ctrl with the key.</source>
        <translation>Halten Sie dabei Super, Alt oder Strg gedrückt.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="57"/>
        <source>%1 is used by another program, so it does nothing for now. Choose another key, or free it there.</source>
        <translation>%1 wird von einem anderen Programm verwendet und bewirkt daher vorerst nichts. Wählen Sie eine andere Taste oder geben Sie sie dort frei.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="63"/>
        <source>This desktop keeps global keys to itself: bind “ovelin --focus-dock” to a key in its keyboard settings.</source>
        <translation>Diese Arbeitsumgebung behält globale Tastenkürzel für sich: Weisen Sie „ovelin --focus-dock“ in ihren Tastatureinstellungen eine Taste zu.</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicService</name>
    <message>
        <location filename="../src/services/MusicService.cpp" line="114"/>
        <source>%1 not installed</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 nicht installiert</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="118"/>
        <location filename="../src/services/MusicService.cpp" line="137"/>
        <source>%1 not running</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 läuft nicht</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="122"/>
        <location filename="../src/services/MusicService.cpp" line="139"/>
        <source>Automation access needed</source>
        <extracomment>A music tile&apos;s status: the player refuses to be controlled</extracomment>
        <translation>Steuerzugriff nötig</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="126"/>
        <source>Controls unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Keine Steuerung</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="142"/>
        <source>Playback unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="149"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nichts läuft</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicTile</name>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="25"/>
        <source>Track progress</source>
        <translation>Titelfortschritt</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="35"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nichts läuft</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="51"/>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Pause</source>
        <extracomment>A button&apos;s tooltip on a music tile</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="56"/>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
</context>
<context>
    <name>ovelin::PreferencesDocument</name>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="58"/>
        <source>The settings file</source>
        <translation>Die Einstellungsdatei</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="63"/>
        <source>, line %1, column %2</source>
        <extracomment>After the settings file&apos;s path</extracomment>
        <translation>, Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="66"/>
        <source>It was replaced by your new settings.</source>
        <translation>Sie wurde durch Ihre neuen Einstellungen ersetzt.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="67"/>
        <source>That file is kept as %1; your new settings are saved in its place.</source>
        <translation>Diese Datei wird als %1 aufbewahrt; Ihre neuen Einstellungen werden an ihrer Stelle gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="71"/>
        <source>The Dock runs with default settings and leaves the file as it is. </source>
        <translation>Das Dock läuft mit Standardeinstellungen und lässt die Datei unverändert. </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="73"/>
        <source>Your first change replaces it.</source>
        <translation>Ihre erste Änderung ersetzt sie.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="74"/>
        <source>Your first change keeps it as %1 and saves new settings.</source>
        <translation>Ihre erste Änderung bewahrt sie als %1 auf und speichert neue Einstellungen.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="78"/>
        <source>Your settings file could not be read</source>
        <translation>Ihre Einstellungsdatei konnte nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/PreferencesDocument.cpp" line="84"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="86"/>
        <source>. Everything else was read.</source>
        <translation>. Alles andere wurde gelesen.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="88"/>
        <source> The file as it was is kept as %1.</source>
        <translation> Die Datei im ursprünglichen Zustand wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="89"/>
        <source> The file as it is now is kept as %1 when settings are next saved.</source>
        <translation> Die Datei im jetzigen Zustand wird beim nächsten Speichern als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="92"/>
        <source>Some settings could not be used</source>
        <translation>Einige Einstellungen konnten nicht verwendet werden</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="122"/>
        <source>That change was not made: the settings would grow past %1 MiB, more than a settings file may hold. Remove pinned applications you do not use and try again.</source>
        <translation>Diese Änderung wurde nicht vorgenommen: Die Einstellungen würden über %1 MiB wachsen, mehr als eine Einstellungsdatei fassen darf. Entfernen Sie angeheftete Anwendungen, die Sie nicht nutzen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="126"/>
        <source>That change was not made: it holds a number that cannot be saved.</source>
        <translation>Diese Änderung wurde nicht vorgenommen: Sie enthält eine Zahl, die nicht gespeichert werden kann.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="162"/>
        <source>Settings could not be saved: they are larger than a settings file may hold. Remove pinned applications you do not use.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Sie sind größer, als eine Einstellungsdatei fassen darf. Entfernen Sie angeheftete Anwendungen, die Sie nicht nutzen.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="165"/>
        <source>Settings could not be saved: a value cannot be stored.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Ein Wert kann nicht abgelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="167"/>
        <source>Settings could not be saved (the disk may be full or read-only). The last saved settings are kept; the next change tries again.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (der Datenträger ist eventuell voll oder schreibgeschützt). Die zuletzt gespeicherten Einstellungen bleiben erhalten; die nächste Änderung versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="148"/>
        <source>Dock</source>
        <translation>Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="150"/>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="152"/>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Dock Settings</source>
        <translation>Dock-Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="138"/>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Set up your Dock</source>
        <translation>Richten Sie Ihr Dock ein</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="206"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation>Ein persönliches Dock, eingerichtet für Ihre Arbeitsumgebung.</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="207"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation>Wählen Sie das Wichtigste, bevor das Dock startet.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation>Dock-Einstellungen</translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="35"/>
        <source>Your Dock is ready to be personalized</source>
        <translation>Ihr Dock ist bereit, angepasst zu werden</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="45"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation>Wählen Sie die Widgets zum Anheften. Kalender, Erinnerungen, Wetter und Musik fragen eventuell nach Zugriff.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="79"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="81"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="84"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="90"/>
        <source>Fallback weather city (optional)</source>
        <translation>Ersatzstadt für das Wetter (optional)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="92"/>
        <source>Fallback weather city</source>
        <translation>Ersatzstadt für das Wetter</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="102"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation>Wetterabfragen senden Koordinaten oder die gewählte Stadt an Open-Meteo.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="110"/>
        <source>Open at &amp;login</source>
        <translation>Bei der &amp;Anmeldung öffnen</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="126"/>
        <source>&amp;Start using Dock</source>
        <translation>&amp;Dock verwenden</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="168"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation>Bewegen Sie den Zeiger an den unteren Rand, um das Dock anzuzeigen.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="171"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation>Bewegen Sie den Zeiger an den linken Rand, um das Dock anzuzeigen.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="174"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation>Bewegen Sie den Zeiger an den rechten Rand, um das Dock anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation>Dock anzeigen</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation>Dock ausblenden</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation>System-Dock ausblenden</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation>System-Dock wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation>Das System-Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation>%1 ist ausgeblendet.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation>%1 ist wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation>Das System-Dock konnte nicht ausgeblendet werden</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation>Das System-Dock konnte nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>ovelin::TimerTile</name>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="18"/>
        <source>Focus</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Fokus</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="20"/>
        <source>Break</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="49"/>
        <source>Pause %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>%1 anhalten</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="53"/>
        <source>Resume %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>%1 fortsetzen</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="55"/>
        <source>Start %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase</extracomment>
        <translation>%1 starten</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="59"/>
        <source>Reset %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>%1 zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Always visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Auto-hide at screen edge</source>
        <translation>Am Bildschirmrand automatisch ausblenden</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="29"/>
        <source>Hide when a window overlaps</source>
        <translation>Ausblenden, wenn ein Fenster darüberliegt</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="31"/>
        <source>Only windows of the active application</source>
        <translation>Nur Fenster der aktiven Anwendung</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="37"/>
        <source>On this desktop, only maximised and fullscreen windows on the bar&apos;s display make it hide.</source>
        <translation>In dieser Arbeitsumgebung blenden nur maximierte und Vollbildfenster auf dem Bildschirm der Leiste sie aus.</translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation>Zugriff auf &amp;Kalender erlauben</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation>Zugriff auf &amp;Erinnerungen erlauben</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation>Angeheftete Widgets</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation>Fokus (Minuten)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation>Pause (Minuten)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation>Wenn eine Einheit endet</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation>Jede Dauer kann 1 bis 1440 Minuten betragen. Die nächste Einheit wartet, bis Sie sie starten. Diese Einstellungen gelten für alle Bildschirme.</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation>%1 nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation>%1 nach unten verschieben</translation>
    </message>
</context>
<context>
    <name>ovelin::WindowFilterControls</name>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="20"/>
        <source>Show only windows of this &amp;workspace</source>
        <translation>Nur Fenster dieser A&amp;rbeitsfläche zeigen</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="22"/>
        <source>Show only windows on this &amp;display</source>
        <translation>Nur Fenster auf diesem &amp;Bildschirm zeigen</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="29"/>
        <source>On Wayland, the compositor does not tell other applications which workspace a window is on.</source>
        <translation>Unter Wayland teilt der Compositor anderen Anwendungen nicht mit, auf welcher Arbeitsfläche ein Fenster liegt.</translation>
    </message>
</context>
</TS>
