<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation>Falló la escritura.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation>Se desconoce la ubicación del programa.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation>La ubicación del programa contiene caracteres de control.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation>Abre la ventana de configuración.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation>Muestra las barras.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation>Oculta las barras hasta que el puntero las vuelva a mostrar.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation>Oculta el dock propio del escritorio.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation>Restaura la configuración del dock propio del escritorio.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation>Lleva el teclado a la barra bajo el puntero (si no, a la de la pantalla principal); Escape lo devuelve.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation>Cierra el Ovelin en ejecución (no se inicia nada).</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation>Un dock para escritorios X11: una barra por pantalla con sus aplicaciones y widgets
dinámicos. Cada orden se entrega al Ovelin que ya se ejecuta en esta sesión (que antes
se inicia si no hay ninguno); sale con 0 al terminar, o con 1 y el motivo. Sin opciones,
el Ovelin en ejecución abre su ventana de configuración.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation>Informa de lo que Ovelin encuentra en este escritorio y de lo que falta.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="89"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation>ovelin: %1 Pruebe ovelin --help.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="95"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado «%1»</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="116"/>
        <source>--doctor takes no other option</source>
        <translation>--doctor no admite otras opciones</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>One command at a time, not %1</source>
        <translation>Una orden cada vez, no %1</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="131"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation>ovelin: no hay pantalla X11; inícielo dentro de una sesión de escritorio</translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation>Dock de Plank «%1»</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation>Panel de MATE «%1»</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation>Dash to Dock de GNOME</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation>Panel de Cinnamon %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation>Panel de Xfce %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation>Panel de Plasma %1</translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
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
        <translation>«%1» no es un valor válido para el ajuste «%2».</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation>El escritorio no permite cambiar el ajuste «%1».</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation>El escritorio rechazó la nueva configuración del panel.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation>El escritorio rechazó la nueva configuración del dock.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation>Plasma rechazó el cambio: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation>El servicio de configuración de Xfce rechazó el cambio: %1</translation>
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
        <translation>QT_QPA_PLATFORM pide Wayland, pero no responde ningún compositor Wayland</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="172"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation>este compositor Wayland no tiene layer shell (GNOME no lo tiene); se ejecuta mediante XWayland, donde es el compositor quien coloca las barras</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="177"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation>la integración layer-shell no está instalada; se ejecuta mediante XWayland</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="181"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation>compilado para Qt %1, pero está instalado Qt %2 (cliente Wayland %3); se ejecuta mediante XWayland hasta que se recompile Ovelin</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="188"/>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../src/app/Doctor.cpp" line="55"/>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation>Bus de sesión</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation>ninguno (DBUS_SESSION_BUS_ADDRESS sin definir); el calendario, los recordatorios y la música no pueden funcionar y un segundo inicio no puede comunicarse con este; instale dbus-user-session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation>Evolution Data Server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation>disponible; se pueden leer el calendario y los recordatorios</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation>no está en el bus de sesión; el calendario y los recordatorios aparecen sin acceso; instale evolution-data-server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="133"/>
        <source>no place to show the weather for; type a city in Ovelin&apos;s settings (Appearance), or allow location in the desktop&apos;s privacy settings</source>
        <translation>ningún lugar del que mostrar el tiempo; escriba una ciudad en la configuración de Ovelin (Apariencia) o permita la ubicación en la configuración de privacidad del escritorio</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="138"/>
        <source>Open-Meteo knows no place by the city set in Ovelin&apos;s settings (Appearance); check its spelling, or try a larger town nearby</source>
        <translation>Open-Meteo no conoce ningún lugar con el nombre de la ciudad establecida en la configuración de Ovelin (Apariencia); compruebe cómo está escrita o pruebe con una población mayor cercana</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="143"/>
        <source>no answer from Open-Meteo (api.open-meteo.com); check the network connection; the tile keeps the last reading with its age and tries again by itself</source>
        <translation>sin respuesta de Open-Meteo (api.open-meteo.com); compruebe la conexión de red; el widget conserva la última lectura con su antigüedad y lo reintenta por sí solo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <source>Open-Meteo answered with something other than weather (the service may be down, or a proxy or captive portal answered instead); the tile tries again by itself</source>
        <translation>Open-Meteo respondió con algo que no es el tiempo (puede que el servicio no funcione, o que respondiera un proxy o un portal cautivo en su lugar); el widget lo reintenta por sí solo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="159"/>
        <source>finds your location when geoclue-2.0 is installed and allows it</source>
        <translation>encuentra su ubicación cuando geoclue-2.0 está instalado y lo permite</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="162"/>
        <source>no system bus; install dbus and geoclue-2.0, or set a city</source>
        <translation>no hay bus del sistema; instale dbus y geoclue-2.0, o establezca una ciudad</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="191"/>
        <location filename="../src/app/Doctor.cpp" line="198"/>
        <source>Wayland display</source>
        <translation>Pantalla Wayland</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation>%1; su compositor ofrece layer shell: cada barra se sitúa en su borde y, sin ocultación automática, lo mantiene libre de ventanas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="199"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation>%1, pero Ovelin se ejecuta mediante XWayland: %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation>su compositor no tiene layer shell (GNOME no lo tiene), así que coloca él mismo las barras, no les reserva espacio y las ventanas de aplicaciones solo Wayland no muestran indicadores de ejecución</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="212"/>
        <location filename="../src/app/Doctor.cpp" line="246"/>
        <source>X11 display</source>
        <translation>Pantalla X11</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="213"/>
        <source>not needed on this compositor</source>
        <translation>no hace falta en este compositor</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="214"/>
        <source>Running applications</source>
        <translation>Aplicaciones en ejecución</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>KWin lists its windows to Ovelin (KDE Plasma window management); running and urgent applications show on the bars</source>
        <translation>KWin muestra sus ventanas a Ovelin (KDE Plasma window management); las aplicaciones en ejecución y las que requieren atención aparecen en las barras</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation>el compositor enumera sus ventanas (wlr foreign toplevel management); las aplicaciones en ejecución aparecen en las barras</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="227"/>
        <source>KWin keeps its window list from Ovelin: it gives it only to a program whose desktop entry has X-KDE-Wayland-Interfaces=org_kde_plasma_window_management and Exec=%1 (this program); the bars show pinned applications only</source>
        <translation>KWin no muestra su lista de ventanas a Ovelin: solo la da a un programa cuyo archivo .desktop tenga X-KDE-Wayland-Interfaces=org_kde_plasma_window_management y Exec=%1 (este programa); las barras solo muestran las aplicaciones fijadas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="236"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation>el compositor no da a conocer sus ventanas a otros programas; las barras solo muestran las aplicaciones fijadas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="241"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation>no se pueden tomar en Wayland, donde solo el compositor asigna teclas para todo el escritorio</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="248"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation>ninguna accesible (DISPLAY=&quot;%1&quot;); Ovelin funciona dentro de una sesión de escritorio X11 o en un compositor Wayland con layer shell</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="257"/>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Tray host</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="258"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation>anfitrión StatusNotifier; el menú de la bandeja está disponible</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="259"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation>ninguna; el icono de la bandeja no puede mostrarse, use «ovelin --settings» y las otras órdenes en su lugar; el panel de Plasma y el módulo de bandeja de waybar lo alojan</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="266"/>
        <source>Window manager</source>
        <translation>Gestor de ventanas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="267"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation>ninguno se anuncia (_NET_SUPPORTING_WM_CHECK); no se pueden listar ni activar las aplicaciones en ejecución; instale un gestor de ventanas, p. ej. openbox</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>Compositor</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="272"/>
        <source>running; bars are translucent</source>
        <translation>en ejecución; las barras son translúcidas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="273"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation>ninguno; las barras se recortan a su contorno redondeado, sin translucidez; instale picom o xcompmgr, o active el compositor de su escritorio</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="277"/>
        <source>XInput2</source>
        <translation>XInput2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation>presente; la ocultación automática sigue al puntero sin sondeos</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="280"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation>ausente en el servidor X; la ocultación automática consulta la posición del puntero muchas veces por segundo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="284"/>
        <source>StatusNotifier host</source>
        <translation>Anfitrión StatusNotifier</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="285"/>
        <source>XEmbed system tray</source>
        <translation>Bandeja del sistema XEmbed</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="288"/>
        <source>%1; the tray menu is there</source>
        <translation>%1; el menú de la bandeja está disponible</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="289"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation>ninguna; el icono de la bandeja no puede mostrarse, use «ovelin --settings» y las otras órdenes en su lugar; instale un panel con bandeja, p. ej. tint2, o gnome-shell-extension-appindicator en GNOME</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="296"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation>disponibles; abren las aplicaciones de la barra bajo el puntero</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="301"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation>ocupadas mientras Ovelin se ejecuta (toma las que ningún otro programa ocupa); ciérrelo para ver si otro programa ocupa alguna</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="309"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation>ocupadas por otro programa (%1); Ovelin le deja esas teclas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="318"/>
        <source>Music players</source>
        <translation>Reproductores de música</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation>ninguno en ejecución (Spotify y Cider aparecen al iniciarse)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="324"/>
        <source>GeoClue</source>
        <translation>GeoClue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="325"/>
        <source>available; the weather follows your location</source>
        <translation>disponible; el tiempo sigue su ubicación</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation>no está en el bus del sistema; el tiempo necesita una ciudad establecida en la configuración; instale geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="330"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation>no hay bus del sistema; el tiempo necesita una ciudad establecida en la configuración; instale dbus y geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <source>Desktop dock</source>
        <translation>Dock del escritorio</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation>%1 en el borde de la barra (configuración %2); «Ocultar el dock del sistema» lo oculta</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="338"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation>ningún dock ni panel que Ovelin conozca en el borde de la barra; «Ocultar el dock del sistema» no tiene nada que ocultar (GNOME: gnome-shell-extension-dashtodock; Plank y los paneles de Xfce, Cinnamon, MATE y Plasma se detectan por su configuración)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>Icon theme</source>
        <translation>Tema de iconos</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="347"/>
        <source>%1; symbols from Adwaita</source>
        <translation>%1; símbolos de Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="348"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation>%1 no está instalado; los iconos vienen de Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="351"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation>falta Adwaita; los símbolos se dibujan de forma sencilla y las aplicaciones sin icono propio se ven genéricas; instale adwaita-icon-theme</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>Sound theme</source>
        <translation>Tema de sonido</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="356"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation>ninguno instalado; el temporizador termina en silencio; instale sound-theme-freedesktop</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="360"/>
        <source>can play sounds</source>
        <translation>puede reproducir sonidos</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="361"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation>no puede reproducir (%1); el temporizador termina en silencio; un servidor de sonido (pipewire-pulse o pulseaudio) con libcanberra-pulse los reproduce</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <location filename="../src/app/Doctor.cpp" line="375"/>
        <location filename="../src/app/Doctor.cpp" line="382"/>
        <location filename="../src/app/Doctor.cpp" line="390"/>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="369"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation>%1 aún no se ha escrito; el primer inicio muestra el asistente de configuración</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="376"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation>no se puede leer %1; Ovelin se inicia con los valores predeterminados; compruebe el propietario y los permisos del archivo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="383"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation>%1 no es válido (%2); Ovelin funciona con los valores predeterminados, deja el archivo como está y lo aparta como .corrupt cuando se cambia un ajuste</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation>%1 es válido; widgets en uso: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation>
            <numerusform>%n valor no se pudo usar y toma su valor predeterminado: %1</numerusform>
            <numerusform>%n valores no se pudieron usar y toman sus valores predeterminados: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="404"/>
        <source>Settings folder</source>
        <translation>Carpeta de configuración</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="406"/>
        <source>%1 can be written</source>
        <translation>se puede escribir en %1</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="407"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation>no se puede escribir en %1; los cambios hechos en Ovelin se pierden al cerrarlo; compruebe el propietario, los permisos y el espacio libre de la carpeta</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="417"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation>Todo lo que Ovelin usa aquí está en su sitio.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="420"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation>
            <numerusform>Falta %n componente, marcado FAIL, que afecta a lo que usa.</numerusform>
            <numerusform>Faltan %n componentes, marcados FAIL, que afectan a lo que usa.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="443"/>
        <source>Language: %1; %2</source>
        <translation>Idioma: %1; %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="446"/>
        <source>no catalogue; the texts are English</source>
        <translation>sin catálogo; los textos están en inglés</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="447"/>
        <source>catalogues %1</source>
        <translation>catálogos %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/HelpWindow.cpp" line="17"/>
        <source>Run &quot;ovelin --doctor&quot; in a terminal to check everything Ovelin uses.</source>
        <translation>Ejecute «ovelin --doctor» en una terminal para comprobar todo lo que Ovelin usa.</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation>ovelin: ya se ejecuta en esta pantalla y, sin bus de sesión, no se puede transmitir la orden</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation>ovelin: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation>ovelin: el Ovelin en ejecución no respondió: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation>Ovelin aún se está iniciando</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation>ovelin: no se puede garantizar que Ovelin se ejecute una sola vez en esta pantalla: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation>otros usuarios pueden acceder a ella</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation>no se puede usar %1 para el archivo de bloqueo: %2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation>no se puede crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation>no se puede acceder al bus de sesión</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation>Ovelin no se cerró a tiempo</translation>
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
        <translation>Enfoque terminado</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation>Empiece el descanso cuando quiera.</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation>Descanso terminado</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation>Vuelva a concentrarse cuando quiera.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="17"/>
        <source>Bottom</source>
        <extracomment>The bar&apos;s place on the screen</extracomment>
        <translation>Inferior</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="19"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="21"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="30"/>
        <source>None</source>
        <extracomment>What happens when a pomodoro session ends</extracomment>
        <translation>Nada</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="32"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="34"/>
        <source>On-screen toast</source>
        <translation>Aviso en pantalla</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="36"/>
        <source>Sound and toast</source>
        <translation>Sonido y aviso</translation>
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
        <translation>No se muestra ninguna barra que pueda tomar el teclado</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Orden desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation>Ovelin mantiene oculto %1; restáurelo antes de ocultar %2.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation>Se restauró la configuración de su dock, pero no se pudo eliminar la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation>No se pudo guardar una copia de seguridad de la configuración de su dock: no se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation>No se pudo guardar una copia de seguridad de la configuración de su dock en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation>No se pudo leer la copia de seguridad de la configuración de su dock en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation>La copia de seguridad de la configuración de su dock en %1 está dañada (línea %2); no se cambió nada.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation>La copia de seguridad de la configuración de su dock en %1 contiene un valor de tipo incorrecto para «%2»; no se cambió nada.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.h" line="29"/>
        <source>This desktop&apos;s dock is not supported.</source>
        <translation>No se admite el dock de este escritorio.</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../src/model/Theme.cpp" line="79"/>
        <source>Graphite</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Grafito</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="82"/>
        <source>Nocturne</source>
        <extracomment>A colour theme&apos;s name (night-like blue), at most about 10 characters</extracomment>
        <translation>Nocturno</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="85"/>
        <source>Lagoon</source>
        <extracomment>A colour theme&apos;s name (sea green), at most about 10 characters</extracomment>
        <translation>Laguna</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="88"/>
        <source>Porcelain</source>
        <extracomment>A colour theme&apos;s name (light), at most about 10 characters</extracomment>
        <translation>Porcelana</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="91"/>
        <source>Orbit</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Órbita</translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="38"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="49"/>
        <source>New Window</source>
        <translation>Ventana nueva</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="69"/>
        <location filename="../src/bar/TileMenu.cpp" line="95"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="81"/>
        <source>%1 is no longer installed</source>
        <translation>%1 ya no está instalado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Remove from Dock</source>
        <translation>Quitar del Dock</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Keep in Dock</source>
        <translation>Mantener en el Dock</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="102"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="108"/>
        <location filename="../src/bar/TileMenu.cpp" line="116"/>
        <location filename="../src/bar/TileMenu.cpp" line="120"/>
        <source>Empty Trash</source>
        <translation>Vaciar la papelera</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="117"/>
        <source>Permanently delete all items in the Trash?</source>
        <translation>¿Eliminar permanentemente todos los elementos de la papelera?</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="119"/>
        <source>You cannot undo this action.</source>
        <translation>No podrá deshacer esta acción.</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="56"/>
        <source>%1, %2 %3 remaining</source>
        <extracomment>Read aloud for the pomodoro ring: &quot;Focus, 24 minutes 59 seconds remaining&quot;</extracomment>
        <translation>%1, %2 %3 restantes</translation>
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
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="71"/>
        <source>%n min ago</source>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="73"/>
        <source>%n h ago</source>
        <translation>
            <numerusform>hace %n h</numerusform>
            <numerusform>hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="74"/>
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="89"/>
        <source>Offline</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="90"/>
        <source>Offline: the weather service could not be reached</source>
        <translation>Sin conexión: no se pudo contactar con el servicio meteorológico</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="94"/>
        <source>Service error</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Error remoto</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="95"/>
        <source>The weather service sent no usable answer</source>
        <translation>El servicio meteorológico no envió una respuesta válida</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="99"/>
        <source>City not found</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Ciudad errónea</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="100"/>
        <source>City not found: check the fallback city in Settings, Appearance</source>
        <translation>Ciudad no encontrada: compruebe la ciudad alternativa en Configuración, Apariencia</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="104"/>
        <source>No city set</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sin ciudad</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="105"/>
        <source>No location: set a fallback city in Settings, Appearance, or allow location access</source>
        <translation>Sin ubicación: establezca una ciudad alternativa en Configuración, Apariencia, o permita el acceso a la ubicación</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="110"/>
        <source>No location</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sin ubicación</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="111"/>
        <source>Location unavailable: set a fallback city in Settings, Appearance</source>
        <translation>Ubicación no disponible: establezca una ciudad alternativa en Configuración, Apariencia</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="115"/>
        <location filename="../src/bar/TileText.cpp" line="160"/>
        <source>Unavailable</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>No disponible</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="125"/>
        <source>Trying again in %n s.</source>
        <translation>
            <numerusform>Se reintentará en %n s.</numerusform>
            <numerusform>Se reintentará en %n s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="126"/>
        <source>Trying again in %n min.</source>
        <translation>
            <numerusform>Se reintentará en %n min.</numerusform>
            <numerusform>Se reintentará en %n min.</numerusform>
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
        <translation>Tiempo: %1</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="170"/>
        <source>Calendar permission needed</source>
        <translation>Se necesita permiso para el calendario</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="171"/>
        <source>Reminders permission needed</source>
        <translation>Se necesita permiso para los recordatorios</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="173"/>
        <source>Access needed</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Requiere acceso</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="176"/>
        <source>Calendar access denied</source>
        <translation>Acceso al calendario denegado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="177"/>
        <source>Reminders access denied</source>
        <translation>Acceso a los recordatorios denegado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="179"/>
        <source>Access denied</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="182"/>
        <source>Calendar unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Calendario no disponible: Evolution Data Server no está instalado o no se está ejecutando. Instale evolution-data-server (y dbus-user-session) y pulse para volver a comprobarlo.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="186"/>
        <source>Reminders unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Recordatorios no disponibles: Evolution Data Server no está instalado o no se está ejecutando. Instale evolution-data-server (y dbus-user-session) y pulse para volver a comprobarlo.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="191"/>
        <source>Not set up</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="196"/>
        <source>No upcoming events</source>
        <extracomment>Calendar tile&apos;s first line, at most about 18 characters (it may take two lines)</extracomment>
        <translation>No hay eventos</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="199"/>
        <source>No reminders</source>
        <extracomment>Reminders tile&apos;s first line, at most about 18 characters</extracomment>
        <translation>Sin recordatorios</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="204"/>
        <source>Event</source>
        <extracomment>The title of an event that has none</extracomment>
        <translation>Evento</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="215"/>
        <source>Click for help</source>
        <extracomment>Agenda tile&apos;s second line, at most about 16 characters</extracomment>
        <translation>Pulse para ayuda</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="218"/>
        <source>Allow calendar access</source>
        <extracomment>Agenda tile&apos;s second line, at most about 22 characters</extracomment>
        <translation>Autorizar calendario</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="219"/>
        <source>Allow reminders access</source>
        <translation>Autorizar recordatorios</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Calendar</source>
        <extracomment>Agenda tile&apos;s second line under its first, at most about 12 characters</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="233"/>
        <source>%1 %2%</source>
        <extracomment>A meter on the activity tile: &quot;CPU 12%&quot;; at most about 8 characters</extracomment>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="240"/>
        <source>%1 KB/s</source>
        <extracomment>Network rate on the activity tile, at most about 10 characters</extracomment>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="242"/>
        <source>%1 MB/s</source>
        <extracomment>Network rate on the activity tile, one decimal, at most about 10 characters</extracomment>
        <translation>%1 MB/s</translation>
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
        <translation>%1 (media desde %2)</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="262"/>
        <source>Activity: %1, %2, %3</source>
        <extracomment>The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate</extracomment>
        <translation>Actividad: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="263"/>
        <source>RAM</source>
        <translation>RAM</translation>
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
        <translation>%1, en ejecución</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="300"/>
        <source>%1, running, 1 window</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1, en ejecución, 1 ventana</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="302"/>
        <source>%1, running, %n windows</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>
            <numerusform>%1, en ejecución, %n ventana</numerusform>
            <numerusform>%1, en ejecución, %n ventanas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="309"/>
        <source>%1 new</source>
        <extracomment>Read aloud for an application&apos;s badge, %1 its count (&quot;3&quot;, &quot;99+&quot;)</extracomment>
        <translation>novedades: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="312"/>
        <source>%1 % done</source>
        <extracomment>Read aloud for an application&apos;s progress, %1 percent</extracomment>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="314"/>
        <source>needs attention</source>
        <translation>requiere atención</translation>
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
        <translation>Tiempo: %1, %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="329"/>
        <source>Calendar: %1</source>
        <extracomment>Read aloud for an agenda tile without an item: &quot;Calendar: No upcoming events&quot;</extracomment>
        <translation>Calendario: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="330"/>
        <source>Reminders: %1</source>
        <translation>Recordatorios: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="331"/>
        <source>Next event: %1</source>
        <translation>Próximo evento: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="332"/>
        <source>Next reminder: %1</source>
        <translation>Próximo recordatorio: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="340"/>
        <source>%1: %2 by %3, playing</source>
        <extracomment>Read aloud for a music tile: &quot;Spotify: Polar Night by Ice Choir, playing&quot;</extracomment>
        <translation>%1: %2 de %3, en reproducción</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="341"/>
        <source>%1: %2 by %3, paused</source>
        <translation>%1: %2 de %3, en pausa</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="348"/>
        <source>%1 timer %2, running</source>
        <extracomment>Read aloud for the pomodoro tile: &quot;Focus timer 25:00, running&quot;</extracomment>
        <translation>Temporizador de %1: %2, en marcha</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="350"/>
        <source>%1 timer %2, paused</source>
        <translation>Temporizador de %1: %2, en pausa</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="351"/>
        <source>%1 timer %2, stopped</source>
        <translation>Temporizador de %1: %2, detenido</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="356"/>
        <source>CPU %1 %, memory %2 %</source>
        <extracomment>Read aloud for the activity tile: &quot;CPU 12 %, memory 48 %&quot;</extracomment>
        <translation>CPU %1 %, memoria %2 %</translation>
    </message>
</context>
<context>
    <name>WeatherCondition</name>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="18"/>
        <source>Clear</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Despejado</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="21"/>
        <source>Partly cloudy</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Poco nuboso</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="25"/>
        <source>Overcast</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Cubierto</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="28"/>
        <source>Fog</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Niebla</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="31"/>
        <source>Drizzle</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Llovizna</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="34"/>
        <source>Rain</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="37"/>
        <source>Snow</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Nieve</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="40"/>
        <source>Storm</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Tormenta</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="42"/>
        <source>Weather</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="../src/model/WidgetKind.h" line="33"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="41"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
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
        <translation>Actividad</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="495"/>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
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
        <translation>Temas</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="62"/>
        <source>Choosing a theme applies its default colors to this display. Fine-tune them below.</source>
        <translation>Al elegir un tema se aplican sus colores predeterminados a esta pantalla. Ajústelos abajo.</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation>&amp;Tamaño de la barra</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation>Tamaño de los &amp;iconos</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation>&amp;Opacidad del fondo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation>Color del texto y los iconos</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation>Ciudad alternativa para el tiempo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation>Elija una aplicación</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation>Elija una aplicación</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ovelin::Applications</name>
    <message>
        <location filename="../src/services/Applications.cpp" line="15"/>
        <source>Could not move “%1” to the Trash.</source>
        <extracomment>A notification, %1 a file&apos;s name</extracomment>
        <translation>No se pudo mover «%1» a la papelera.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="18"/>
        <source>Could not copy “%1” to Home.</source>
        <translation>No se pudo copiar «%1» en la carpeta personal.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="20"/>
        <source>Could not copy “%1” to Downloads.</source>
        <translation>No se pudo copiar «%1» en Descargas.</translation>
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
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="136"/>
        <source>Home</source>
        <extracomment>The home folder</extracomment>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="139"/>
        <source>Downloads</source>
        <extracomment>The downloads folder</extracomment>
        <translation>Descargas</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="141"/>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="144"/>
        <source>Calendar</source>
        <extracomment>The calendar application</extracomment>
        <translation>Calendario</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="147"/>
        <source>Reminders</source>
        <extracomment>The task application</extracomment>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="158"/>
        <source>No calendar application is installed.</source>
        <translation>No hay ninguna aplicación de calendario instalada.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="159"/>
        <source>No task application is installed.</source>
        <translation>No hay ninguna aplicación de tareas instalada.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="241"/>
        <source>Could not empty the Trash.</source>
        <translation>No se pudo vaciar la papelera.</translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="167"/>
        <source>Calendar and Reminders</source>
        <translation>Calendario y recordatorios</translation>
    </message>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="172"/>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>ovelin::ContinuousSlider</name>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="60"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="62"/>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>ovelin::DockAppModel</name>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="317"/>
        <location filename="../src/services/DockAppModel.cpp" line="922"/>
        <source>Choose an application.</source>
        <translation>Elija una aplicación.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/DockAppModel.cpp" line="336"/>
        <source>The dock holds at most %n applications. Remove one to add another.</source>
        <translation>
            <numerusform>El Dock admite como máximo %n aplicación. Quítela para añadir otra.</numerusform>
            <numerusform>El Dock admite como máximo %n aplicaciones. Quite una para añadir otra.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="385"/>
        <source>%1 is no longer installed. To take it off the Dock, choose &quot;Remove from Dock&quot; in its menu.</source>
        <extracomment>&quot;Remove from Dock&quot; is the tile menu&apos;s command of that name</extracomment>
        <translation>%1 ya no está instalado. Para quitarlo del Dock, elija «Quitar del Dock» en su menú.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockApplicationTile</name>
    <message>
        <location filename="../src/bar/ApplicationTile.cpp" line="29"/>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalado)</translation>
    </message>
</context>
<context>
    <name>ovelin::DockBarView</name>
    <message>
        <location filename="../src/bar/DockBarView.cpp" line="224"/>
        <source>Dock on %1</source>
        <extracomment>The bar&apos;s name for screen readers, %1 the display&apos;s name</extracomment>
        <translation>Dock en %1</translation>
    </message>
    <message>
        <location filename="../src/bar/BarDrops.cpp" line="37"/>
        <source>Only applications can be added to the Dock.</source>
        <translation>Solo se pueden añadir aplicaciones al Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="30"/>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="41"/>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="44"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Ventanas</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="45"/>
        <source>Open at &amp;login</source>
        <translation>Abrir al iniciar &amp;sesión</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="52"/>
        <source>Starts %1</source>
        <translation>Inicia %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="60"/>
        <source>&amp;Focus shortcut</source>
        <translation>Atajo de &amp;foco</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="63"/>
        <source>System Dock</source>
        <translation>Dock del sistema</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="66"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation>Elija «Ocultar el dock del sistema» en el menú de la bandeja para mantener oculto el dock propio del escritorio, incluso después de salir. Elija «Restaurar el dock del sistema» para recuperar su configuración anterior. Estas órdenes cambian la configuración del dock del escritorio; abrir o cerrar esta aplicación no la cambia.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="80"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation>Abrir configuración del &amp;escritorio y del dock</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="89"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation>Este escritorio no tiene ninguna configuración de dock que Ovelin pueda abrir.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="97"/>
        <source>Pinned apps</source>
        <translation>Aplicaciones fijadas</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="103"/>
        <source>&amp;Add application…</source>
        <translation>&amp;Añadir aplicación…</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="158"/>
        <source>Could not enable launch at login: %1</source>
        <translation>No se pudo activar la apertura al iniciar sesión: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="160"/>
        <source>Could not disable launch at login: %1</source>
        <translation>No se pudo desactivar la apertura al iniciar sesión: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="193"/>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalado)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="201"/>
        <source>Move %1 up</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="208"/>
        <source>Move %1 down</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="212"/>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>ovelin::FocusShortcutControl</name>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="17"/>
        <source>Focus shortcut</source>
        <translation>Atajo de foco</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="18"/>
        <source>Press the keys that move the keyboard to the dock</source>
        <translation>Pulse las teclas que llevan el teclado al dock</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="53"/>
        <source>Hold Super, Alt or Ctrl with the key.</source>
        <translation>Mantenga pulsada Super, Alt o Ctrl junto con la tecla.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="57"/>
        <source>%1 is used by another program, so it does nothing for now. Choose another key, or free it there.</source>
        <translation>Otro programa usa %1, así que por ahora no hace nada. Elija otra tecla o libérela en ese programa.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="63"/>
        <source>This desktop keeps global keys to itself: bind “ovelin --focus-dock” to a key in its keyboard settings.</source>
        <translation>Este escritorio se reserva las teclas globales: asigne «ovelin --focus-dock» a una tecla en su configuración de teclado.</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicService</name>
    <message>
        <location filename="../src/services/MusicService.cpp" line="114"/>
        <source>%1 not installed</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 no instalado</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="118"/>
        <location filename="../src/services/MusicService.cpp" line="137"/>
        <source>%1 not running</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 cerrado</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="122"/>
        <location filename="../src/services/MusicService.cpp" line="139"/>
        <source>Automation access needed</source>
        <extracomment>A music tile&apos;s status: the player refuses to be controlled</extracomment>
        <translation>Control denegado</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="126"/>
        <source>Controls unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Sin controles</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="142"/>
        <source>Playback unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Sin reproducción</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="149"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nada sonando</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicTile</name>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="25"/>
        <source>Track progress</source>
        <translation>Progreso de la pista</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="35"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nada sonando</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="51"/>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Pause</source>
        <extracomment>A button&apos;s tooltip on a music tile</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="56"/>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
</context>
<context>
    <name>ovelin::PreferencesDocument</name>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="58"/>
        <source>The settings file</source>
        <translation>El archivo de configuración</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="63"/>
        <source>, line %1, column %2</source>
        <extracomment>After the settings file&apos;s path</extracomment>
        <translation>, línea %1, columna %2</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="66"/>
        <source>It was replaced by your new settings.</source>
        <translation>Se sustituyó por su nueva configuración.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="67"/>
        <source>That file is kept as %1; your new settings are saved in its place.</source>
        <translation>Ese archivo se conserva como %1; su nueva configuración se guarda en su lugar.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="71"/>
        <source>The Dock runs with default settings and leaves the file as it is. </source>
        <translation>El Dock funciona con la configuración predeterminada y deja el archivo como está. </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="73"/>
        <source>Your first change replaces it.</source>
        <translation>Su primer cambio lo sustituirá.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="74"/>
        <source>Your first change keeps it as %1 and saves new settings.</source>
        <translation>Su primer cambio lo conservará como %1 y guardará una configuración nueva.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="78"/>
        <source>Your settings file could not be read</source>
        <translation>No se pudo leer su archivo de configuración</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/PreferencesDocument.cpp" line="84"/>
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="86"/>
        <source>. Everything else was read.</source>
        <translation>. Todo lo demás se leyó.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="88"/>
        <source> The file as it was is kept as %1.</source>
        <translation> El archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="89"/>
        <source> The file as it is now is kept as %1 when settings are next saved.</source>
        <translation> El archivo tal como está ahora se conservará como %1 la próxima vez que se guarde la configuración.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="92"/>
        <source>Some settings could not be used</source>
        <translation>No se pudieron usar algunos ajustes</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="122"/>
        <source>That change was not made: the settings would grow past %1 MiB, more than a settings file may hold. Remove pinned applications you do not use and try again.</source>
        <translation>No se hizo ese cambio: la configuración superaría %1 MiB, más de lo que puede contener un archivo de configuración. Quite las aplicaciones fijadas que no use e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="126"/>
        <source>That change was not made: it holds a number that cannot be saved.</source>
        <translation>No se hizo ese cambio: contiene un número que no se puede guardar.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="162"/>
        <source>Settings could not be saved: they are larger than a settings file may hold. Remove pinned applications you do not use.</source>
        <translation>No se pudo guardar la configuración: ocupa más de lo que puede contener un archivo de configuración. Quite las aplicaciones fijadas que no use.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="165"/>
        <source>Settings could not be saved: a value cannot be stored.</source>
        <translation>No se pudo guardar la configuración: un valor no se puede almacenar.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="167"/>
        <source>Settings could not be saved (the disk may be full or read-only). The last saved settings are kept; the next change tries again.</source>
        <translation>No se pudo guardar la configuración (puede que el disco esté lleno o sea de solo lectura). Se conserva la última configuración guardada; el próximo cambio lo volverá a intentar.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation>Pantalla</translation>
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
        <translation>Apariencia</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Dock Settings</source>
        <translation>Configuración del Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="138"/>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Set up your Dock</source>
        <translation>Configure su Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="206"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation>Un Dock personal, configurado para su escritorio.</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="207"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation>Elija lo esencial antes de que se inicie el Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation>Configuración del Dock</translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="35"/>
        <source>Your Dock is ready to be personalized</source>
        <translation>Su Dock está listo para personalizarlo</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="45"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation>Elija los widgets que quiere fijar. Los widgets de calendario, recordatorios, tiempo y música pueden pedir acceso.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="79"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="81"/>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="84"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Ventanas</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="90"/>
        <source>Fallback weather city (optional)</source>
        <translation>Ciudad alternativa para el tiempo (opcional)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="92"/>
        <source>Fallback weather city</source>
        <translation>Ciudad alternativa para el tiempo</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="102"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation>Las consultas del tiempo envían las coordenadas o la ciudad elegida a Open-Meteo.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="110"/>
        <source>Open at &amp;login</source>
        <translation>Abrir al iniciar &amp;sesión</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="126"/>
        <source>&amp;Start using Dock</source>
        <translation>Empezar a &amp;usar el Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="168"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation>Lleve el puntero al borde inferior para mostrar el Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="171"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation>Lleve el puntero al borde izquierdo para mostrar el Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="174"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation>Lleve el puntero al borde derecho para mostrar el Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation>Mostrar el Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation>Ocultar el Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation>Ocultar el dock del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation>Restaurar el dock del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation>El dock del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation>%1 se ha ocultado.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation>%1 se ha restaurado.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation>No se pudo ocultar el dock del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation>No se pudo restaurar el dock del sistema</translation>
    </message>
</context>
<context>
    <name>ovelin::TimerTile</name>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="18"/>
        <source>Focus</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Enfoque</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="20"/>
        <source>Break</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Descanso</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="49"/>
        <source>Pause %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>Pausar %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="53"/>
        <source>Resume %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>Reanudar %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="55"/>
        <source>Start %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase</extracomment>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="59"/>
        <source>Reset %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>Restablecer %1</translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Always visible</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Auto-hide at screen edge</source>
        <translation>Ocultar automáticamente en el borde de la pantalla</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="29"/>
        <source>Hide when a window overlaps</source>
        <translation>Ocultar cuando una ventana se superponga</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="31"/>
        <source>Only windows of the active application</source>
        <translation>Solo ventanas de la aplicación activa</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="37"/>
        <source>On this desktop, only maximised and fullscreen windows on the bar&apos;s display make it hide.</source>
        <translation>En este escritorio, solo la ocultan las ventanas maximizadas o a pantalla completa que estén en su misma pantalla.</translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation>Permitir acceso al &amp;calendario</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation>Permitir acceso a los &amp;recordatorios</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation>Widgets fijados</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation>Enfoque (minutos)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation>Descanso (minutos)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation>Al terminar una sesión</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation>Ajuste cada duración entre 1 y 1440 minutos. La siguiente sesión espera a que pulse Iniciar. Estos ajustes se aplican a todas las pantallas.</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation>Bajar %1</translation>
    </message>
</context>
<context>
    <name>ovelin::WindowFilterControls</name>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="20"/>
        <source>Show only windows of this &amp;workspace</source>
        <translation>Mostrar solo &amp;ventanas de esta área de trabajo</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="22"/>
        <source>Show only windows on this &amp;display</source>
        <translation>Mostrar solo ventanas de esta &amp;pantalla</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="29"/>
        <source>On Wayland, the compositor does not tell other applications which workspace a window is on.</source>
        <translation>En Wayland, el compositor no indica a otras aplicaciones en qué área de trabajo está cada ventana.</translation>
    </message>
</context>
</TS>
