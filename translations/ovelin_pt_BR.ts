<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="88"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="94"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="115"/>
        <source>--doctor takes no other option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="120"/>
        <source>One command at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="130"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayBackend</name>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="152"/>
        <source>ovelin: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="166"/>
        <source>QT_QPA_PLATFORM asks for Wayland, but no Wayland compositor answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="170"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="175"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="179"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="186"/>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../src/app/Doctor.cpp" line="55"/>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Wayland display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="150"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="157"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="161"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="170"/>
        <location filename="../src/app/Doctor.cpp" line="190"/>
        <source>X11 display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="171"/>
        <source>not needed on this compositor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="173"/>
        <source>Running applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="174"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="178"/>
        <source>KWin&apos;s window list is not read yet; the bars show pinned applications only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="181"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="185"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="201"/>
        <location filename="../src/app/Doctor.cpp" line="231"/>
        <source>Tray host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="202"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="210"/>
        <source>Window manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="211"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="215"/>
        <source>Compositor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="216"/>
        <source>running; bars are translucent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="221"/>
        <source>XInput2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="224"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="228"/>
        <source>StatusNotifier host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="229"/>
        <source>XEmbed system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="232"/>
        <source>%1; the tray menu is there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="233"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="240"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="245"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="253"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="262"/>
        <source>Music players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="264"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="268"/>
        <source>GeoClue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="269"/>
        <source>available; the weather follows your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="274"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>Desktop dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="279"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="282"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Icon theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="291"/>
        <source>%1; symbols from Adwaita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="292"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="295"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="299"/>
        <source>Sound theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="300"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="304"/>
        <source>can play sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="305"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="312"/>
        <location filename="../src/app/Doctor.cpp" line="319"/>
        <location filename="../src/app/Doctor.cpp" line="326"/>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <location filename="../src/app/Doctor.cpp" line="342"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="313"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="352"/>
        <source>Settings folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="354"/>
        <source>%1 can be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="365"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>Language: %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>no catalogue; the texts are English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>catalogues %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/HelpWindow.cpp" line="17"/>
        <source>Run &quot;ovelin --doctor&quot; in a terminal to check everything Ovelin uses.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PomodoroToast</name>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="26"/>
        <source>Focus complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="33"/>
        <source>Bottom</source>
        <extracomment>The bar&apos;s place on the screen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="35"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="37"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="46"/>
        <source>None</source>
        <extracomment>What happens when a pomodoro session ends</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="48"/>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="50"/>
        <source>On-screen toast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="52"/>
        <source>Sound and toast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="37"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="45"/>
        <source>No bar is shown to take the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="417"/>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::AppearancePane</name>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="39"/>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="62"/>
        <source>Choosing a theme applies its default colors to this display. Fine-tune them below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="165"/>
        <source>Calendar and Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::ContinuousSlider</name>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="60"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="62"/>
        <source>%1 px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="28"/>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="37"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="40"/>
        <source>Open at &amp;login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="47"/>
        <source>Starts %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="56"/>
        <source>System Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="59"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="73"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="82"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="90"/>
        <source>Pinned apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="96"/>
        <source>&amp;Add application…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="150"/>
        <source>Could not enable launch at login: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="151"/>
        <source>Could not disable launch at login: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="183"/>
        <source>%1 (not installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="191"/>
        <source>Move %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="198"/>
        <source>Move %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="202"/>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="146"/>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="148"/>
        <source>Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="150"/>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="203"/>
        <source>Dock Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="203"/>
        <source>Set up your Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="204"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="34"/>
        <source>Your Dock is ready to be personalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="44"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="78"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="80"/>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="86"/>
        <source>Fallback weather city (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="88"/>
        <source>Fallback weather city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="98"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="106"/>
        <source>Open at &amp;login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="122"/>
        <source>&amp;Start using Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="163"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="166"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="169"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="26"/>
        <source>Always visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Auto-hide at screen edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Hide when a window overlaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="30"/>
        <source>Only windows of the active application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
