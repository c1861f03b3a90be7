<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation>写入失败。</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation>程序的位置未知。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation>程序的位置包含控制字符。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation>打开设置窗口。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation>显示停靠栏。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation>隐藏停靠栏，直到指针将其唤回。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation>隐藏桌面自带的程序坞。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation>恢复桌面自带程序坞的设置。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation>将键盘焦点移到指针下方的停靠栏（否则移到主显示器的停靠栏）；按 Esc 键交还焦点。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation>退出正在运行的 Ovelin（不会启动新的实例）。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation>X11 桌面的程序坞：每个显示器一个停靠栏，放置您的应用程序和实时小部件。
命令会交给本会话中已在运行的 Ovelin（若没有则先启动一个）；
完成后以 0 退出，失败时以 1 退出并给出原因。不带选项时，
正在运行的 Ovelin 会打开其设置窗口。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation>报告 Ovelin 在此桌面上找到了哪些组件、缺少哪些组件。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="89"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation>ovelin: %1 请尝试运行 ovelin --help。</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="95"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="116"/>
        <source>--doctor takes no other option</source>
        <translation>--doctor 不能与其他选项同时使用</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>One command at a time, not %1</source>
        <translation>一次只能执行一个命令，而不是 %1</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="131"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation>ovelin: 没有 X11 显示；请在桌面会话中启动</translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation>Plank 程序坞“%1”</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation>MATE 面板“%1”</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation>GNOME 的 Dash to Dock</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation>Cinnamon 面板 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation>Xfce 面板 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation>Plasma 面板 %1</translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation>（未命名）</translation>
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
        <translation>“%1”不是设置项“%2”的有效值。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation>桌面不允许更改设置项“%1”。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation>桌面拒绝了新的面板设置。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation>桌面拒绝了新的程序坞设置。</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation>Plasma 拒绝了此更改：%1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation>Xfce 设置服务拒绝了此更改：%1</translation>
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
        <translation>QT_QPA_PLATFORM 要求使用 Wayland，但没有 Wayland 合成器响应</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="172"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation>此 Wayland 合成器没有 layer shell（GNOME 没有）；将通过 XWayland 运行，由 Ovelin 自行放置停靠栏</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="177"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation>未安装 layer-shell 集成；将通过 XWayland 运行</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="181"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation>构建时使用的是 Qt %1，但已安装的是 Qt %2（Wayland 客户端 %3）；在重新构建 Ovelin 之前将通过 XWayland 运行</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="188"/>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../src/app/Doctor.cpp" line="55"/>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation>会话总线</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation>无（未设置 DBUS_SESSION_BUS_ADDRESS）；日历、提醒事项和音乐无法工作，再次启动的 Ovelin 也无法联系到当前实例；请安装 dbus-user-session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation>Evolution Data Server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation>可用；可以读取日历和提醒事项</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation>不在会话总线上；日历和提醒事项显示无访问权限；请安装 evolution-data-server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="133"/>
        <source>no place to show the weather for; type a city in Ovelin&apos;s settings (Appearance), or allow location in the desktop&apos;s privacy settings</source>
        <translation>没有可显示天气的地点；请在 Ovelin 设置的“外观”中输入城市，或在桌面的隐私设置中允许定位</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="138"/>
        <source>Open-Meteo knows no place by the city set in Ovelin&apos;s settings (Appearance); check its spelling, or try a larger town nearby</source>
        <translation>Open-Meteo 找不到 Ovelin 设置（“外观”）中所填的城市；请检查拼写，或改用附近较大的城镇</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="143"/>
        <source>no answer from Open-Meteo (api.open-meteo.com); check the network connection; the tile keeps the last reading with its age and tries again by itself</source>
        <translation>Open-Meteo（api.open-meteo.com）没有响应；请检查网络连接；天气图块会保留上次的读数及其时间，并自动重试</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <source>Open-Meteo answered with something other than weather (the service may be down, or a proxy or captive portal answered instead); the tile tries again by itself</source>
        <translation>Open-Meteo 返回的不是天气数据（服务可能已停止，或由代理或强制门户代为响应）；天气图块会自动重试</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="159"/>
        <source>finds your location when geoclue-2.0 is installed and allows it</source>
        <translation>安装 geoclue-2.0 并允许定位后即可找到您的位置</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="162"/>
        <source>no system bus; install dbus and geoclue-2.0, or set a city</source>
        <translation>没有系统总线；请安装 dbus 和 geoclue-2.0，或设置城市</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="191"/>
        <location filename="../src/app/Doctor.cpp" line="198"/>
        <source>Wayland display</source>
        <translation>Wayland 显示</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation>%1；其合成器提供 layer shell：每个停靠栏位于所在的屏幕边缘，关闭自动隐藏时，窗口不会占用该边缘</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="199"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation>%1，但 Ovelin 通过 XWayland 运行：%2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation>其合成器没有 layer shell（GNOME 没有），因此 Ovelin 自行放置停靠栏，不为其预留空间，且仅支持 Wayland 的应用程序的窗口不显示运行指示</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="212"/>
        <location filename="../src/app/Doctor.cpp" line="246"/>
        <source>X11 display</source>
        <translation>X11 显示</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="213"/>
        <source>not needed on this compositor</source>
        <translation>此合成器上不需要</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="214"/>
        <source>Running applications</source>
        <translation>运行中的应用程序</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>KWin lists its windows to Ovelin (KDE Plasma window management); running and urgent applications show on the bars</source>
        <translation>KWin 向 Ovelin 提供其窗口列表（KDE Plasma 窗口管理）；运行中和需要注意的应用程序会显示在停靠栏上</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation>合成器提供其窗口列表（wlr foreign toplevel management）；运行中的应用程序会显示在停靠栏上</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="227"/>
        <source>KWin keeps its window list from Ovelin: it gives it only to a program whose desktop entry has X-KDE-Wayland-Interfaces=org_kde_plasma_window_management and Exec=%1 (this program); the bars show pinned applications only</source>
        <translation>KWin 不向 Ovelin 提供窗口列表：它只提供给桌面项含有 X-KDE-Wayland-Interfaces=org_kde_plasma_window_management 且 Exec=%1（即本程序）的程序；停靠栏只显示固定的应用程序</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="236"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation>合成器不向其他程序提供窗口列表；停靠栏只显示固定的应用程序</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="241"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation>在 Wayland 上无法占用：只有合成器能绑定整个桌面的快捷键</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="248"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation>无法连接（DISPLAY=&quot;%1&quot;）；Ovelin 需在 X11 桌面会话中或在提供 layer shell 的 Wayland 合成器上运行</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="257"/>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Tray host</source>
        <translation>托盘宿主</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="258"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation>StatusNotifier 宿主；托盘菜单可用</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="259"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation>无；托盘图标无法显示，请改用“ovelin --settings”等命令；Plasma 的面板和 waybar 的托盘模块可以承载托盘图标</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="266"/>
        <source>Window manager</source>
        <translation>窗口管理器</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="267"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation>没有窗口管理器声明自身（_NET_SUPPORTING_WM_CHECK）；无法列出或激活运行中的应用程序；请安装窗口管理器，例如 openbox</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>Compositor</source>
        <translation>合成器</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="272"/>
        <source>running; bars are translucent</source>
        <translation>正在运行；停靠栏为半透明</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="273"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation>无；停靠栏按圆角轮廓裁切，没有半透明效果；请安装 picom 或 xcompmgr，或开启桌面自带的合成器</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="277"/>
        <source>XInput2</source>
        <translation>XInput2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation>可用；自动隐藏无需轮询即可跟随指针</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="280"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation>X 服务器不支持；自动隐藏需要每秒多次查询指针位置</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="284"/>
        <source>StatusNotifier host</source>
        <translation>StatusNotifier 宿主</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="285"/>
        <source>XEmbed system tray</source>
        <translation>XEmbed 系统托盘</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="288"/>
        <source>%1; the tray menu is there</source>
        <translation>%1；托盘菜单可用</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="289"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation>无；托盘图标无法显示，请改用“ovelin --settings”等命令；请安装带托盘的面板（例如 tint2），在 GNOME 上请安装 gnome-shell-extension-appindicator</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="296"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation>可用；这些快捷键会打开指针下方停靠栏中的应用程序</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="301"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation>Ovelin 运行时占用（只占用其他程序未占用的快捷键）；退出 Ovelin 后可查看是否有其他程序占用</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="309"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation>已被其他程序占用（%1）；Ovelin 将这些快捷键留给该程序</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="318"/>
        <source>Music players</source>
        <translation>音乐播放器</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation>没有正在运行的播放器（Spotify 和 Cider 启动后会出现）</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="324"/>
        <source>GeoClue</source>
        <translation>GeoClue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="325"/>
        <source>available; the weather follows your location</source>
        <translation>可用；天气跟随您的位置</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation>不在系统总线上；天气需要在设置中指定城市；请安装 geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="330"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation>没有系统总线；天气需要在设置中指定城市；请安装 dbus 和 geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <source>Desktop dock</source>
        <translation>桌面程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation>%1 位于停靠栏所在边缘（设置 %2）；“隐藏系统程序坞”会将其隐藏</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="338"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation>停靠栏所在边缘没有 Ovelin 能识别的程序坞或面板；“隐藏系统程序坞”没有可隐藏的对象（GNOME：gnome-shell-extension-dashtodock；Plank 以及 Xfce、Cinnamon、MATE 和 Plasma 面板通过其设置识别）</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>Icon theme</source>
        <translation>图标主题</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="347"/>
        <source>%1; symbols from Adwaita</source>
        <translation>%1；符号图标来自 Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="348"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation>%1 未安装；图标来自 Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="351"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation>缺少 Adwaita；符号图标以简单方式绘制，没有自带图标的应用程序将显示通用图标；请安装 adwaita-icon-theme</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>Sound theme</source>
        <translation>声音主题</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="356"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation>未安装；计时器结束时没有声音；请安装 sound-theme-freedesktop</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="360"/>
        <source>can play sounds</source>
        <translation>可以播放声音</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="361"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation>无法播放（%1）；计时器结束时没有声音；需要声音服务器（pipewire-pulse 或 pulseaudio）以及 libcanberra-pulse 才能播放</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <location filename="../src/app/Doctor.cpp" line="375"/>
        <location filename="../src/app/Doctor.cpp" line="382"/>
        <location filename="../src/app/Doctor.cpp" line="390"/>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="369"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation>%1 尚未写入；首次启动时会显示设置向导</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="376"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation>%1 无法读取；Ovelin 将以默认设置启动；请检查该文件的所有者和权限</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="383"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation>%1 无效（%2）；Ovelin 以默认设置运行并保持该文件不变，更改设置时会将其另存为 .corrupt</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation>%1 有效；使用中的小部件：%2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation>
            <numerusform>%n 个值无法使用，已改用默认值：%1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="404"/>
        <source>Settings folder</source>
        <translation>设置文件夹</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="406"/>
        <source>%1 can be written</source>
        <translation>%1 可以写入</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="407"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation>%1 无法写入；在 Ovelin 中所做的更改会在退出时丢失；请检查该文件夹的所有者、权限和可用空间</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="417"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation>Ovelin 在此用到的一切均已就绪。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="420"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation>
            <numerusform>标记为 FAIL 的 %n 项缺失会影响您使用的功能。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="443"/>
        <source>Language: %1; %2</source>
        <translation>语言：%1；%2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="446"/>
        <source>no catalogue; the texts are English</source>
        <translation>没有翻译目录；文本为英文</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="447"/>
        <source>catalogues %1</source>
        <translation>翻译目录 %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/HelpWindow.cpp" line="17"/>
        <source>Run &quot;ovelin --doctor&quot; in a terminal to check everything Ovelin uses.</source>
        <translation>在终端中运行“ovelin --doctor”，检查 Ovelin 用到的所有组件。</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation>ovelin: 已在此显示器上运行，且没有会话总线，无法传递命令</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation>ovelin: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation>ovelin: 正在运行的 Ovelin 未响应：%1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation>Ovelin 仍在启动中</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation>ovelin: 无法确保 Ovelin 在此显示器上只运行一个实例：%1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation>其他用户可以进入它</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation>无法将 %1 用于锁文件：%2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation>无法创建锁文件 %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation>无法连接会话总线</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation>Ovelin 未能及时退出</translation>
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
        <translation>专注结束</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation>准备好后即可开始休息。</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation>休息结束</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation>准备好后即可开始专注。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="17"/>
        <source>Bottom</source>
        <extracomment>The bar&apos;s place on the screen</extracomment>
        <translation>底部</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="19"/>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="21"/>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="30"/>
        <source>None</source>
        <extracomment>What happens when a pomodoro session ends</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="32"/>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="34"/>
        <source>On-screen toast</source>
        <translation>屏幕通知</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="36"/>
        <source>Sound and toast</source>
        <translation>声音和通知</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="37"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="45"/>
        <source>No bar is shown to take the keyboard</source>
        <translation>没有显示中的停靠栏可以接收键盘焦点</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation>Ovelin 正在隐藏 %1；请先恢复它，再隐藏 %2。</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation>您的程序坞设置已恢复，但无法删除备份 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation>无法备份您的程序坞设置：无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation>无法将您的程序坞设置备份到 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation>无法读取位于 %1 的程序坞设置备份：%2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation>位于 %1 的程序坞设置备份已损坏（第 %2 行）；未做任何更改。</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation>位于 %1 的程序坞设置备份中“%2”的值类型错误；未做任何更改。</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.h" line="29"/>
        <source>This desktop&apos;s dock is not supported.</source>
        <translation>不支持此桌面的程序坞。</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../src/model/Theme.cpp" line="79"/>
        <source>Graphite</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>石墨</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="82"/>
        <source>Nocturne</source>
        <extracomment>A colour theme&apos;s name (night-like blue), at most about 10 characters</extracomment>
        <translation>夜曲</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="85"/>
        <source>Lagoon</source>
        <extracomment>A colour theme&apos;s name (sea green), at most about 10 characters</extracomment>
        <translation>泻湖</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="88"/>
        <source>Porcelain</source>
        <extracomment>A colour theme&apos;s name (light), at most about 10 characters</extracomment>
        <translation>白瓷</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="91"/>
        <source>Orbit</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>轨道</translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="38"/>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="49"/>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="69"/>
        <location filename="../src/bar/TileMenu.cpp" line="95"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="81"/>
        <source>%1 is no longer installed</source>
        <translation>%1 已被卸载</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Remove from Dock</source>
        <translation>从程序坞中移除</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Keep in Dock</source>
        <translation>在程序坞中保留</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="102"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="108"/>
        <location filename="../src/bar/TileMenu.cpp" line="116"/>
        <location filename="../src/bar/TileMenu.cpp" line="120"/>
        <source>Empty Trash</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="117"/>
        <source>Permanently delete all items in the Trash?</source>
        <translation>要永久删除回收站中的所有项目吗？</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="119"/>
        <source>You cannot undo this action.</source>
        <translation>此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="56"/>
        <source>%1, %2 %3 remaining</source>
        <extracomment>Read aloud for the pomodoro ring: &quot;Focus, 24 minutes 59 seconds remaining&quot;</extracomment>
        <translation>%1，剩余 %2 %3</translation>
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
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="71"/>
        <source>%n min ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="73"/>
        <source>%n h ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="74"/>
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="89"/>
        <source>Offline</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>离线</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="90"/>
        <source>Offline: the weather service could not be reached</source>
        <translation>离线，无法连接天气服务</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="94"/>
        <source>Service error</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>服务出错</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="95"/>
        <source>The weather service sent no usable answer</source>
        <translation>天气服务未返回可用的结果</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="99"/>
        <source>City not found</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>未找到城市</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="100"/>
        <source>City not found: check the fallback city in Settings, Appearance</source>
        <translation>未找到城市，请在设置的“外观”中检查备用城市</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="104"/>
        <source>No city set</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>未设置城市</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="105"/>
        <source>No location: set a fallback city in Settings, Appearance, or allow location access</source>
        <translation>无位置信息，请在设置的“外观”中设置备用城市，或允许访问位置信息</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="110"/>
        <source>No location</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>无法定位</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="111"/>
        <source>Location unavailable: set a fallback city in Settings, Appearance</source>
        <translation>无法获取位置，请在设置的“外观”中设置备用城市</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="115"/>
        <location filename="../src/bar/TileText.cpp" line="160"/>
        <source>Unavailable</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>不可用</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="125"/>
        <source>Trying again in %n s.</source>
        <translation>
            <numerusform>%n 秒后重试。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="126"/>
        <source>Trying again in %n min.</source>
        <translation>
            <numerusform>%n 分钟后重试。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="130"/>
        <source>%1.</source>
        <extracomment>Two sentences of the weather tooltip: the failure, then when it is tried again</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="130"/>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="133"/>
        <source>Weather: %1</source>
        <extracomment>The weather tooltip&apos;s first line, %1 what is known (&quot;12° Rain&quot; or a failure)</extracomment>
        <translation>天气：%1</translation>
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
        <translation>%1，%2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="159"/>
        <source>Weather</source>
        <extracomment>The weather tile&apos;s first line without a reading, at most about 8 characters</extracomment>
        <translation>天气</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="170"/>
        <source>Calendar permission needed</source>
        <translation>需要日历权限</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="171"/>
        <source>Reminders permission needed</source>
        <translation>需要提醒事项权限</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="173"/>
        <source>Access needed</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>需要授权</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="176"/>
        <source>Calendar access denied</source>
        <translation>日历访问被拒绝</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="177"/>
        <source>Reminders access denied</source>
        <translation>提醒事项访问被拒绝</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="179"/>
        <source>Access denied</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="182"/>
        <source>Calendar unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>日历不可用：Evolution Data Server 未安装或未运行。请安装 evolution-data-server（以及 dbus-user-session），然后点击重新检查。</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="186"/>
        <source>Reminders unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>提醒事项不可用：Evolution Data Server 未安装或未运行。请安装 evolution-data-server（以及 dbus-user-session），然后点击重新检查。</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="191"/>
        <source>Not set up</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>未设置</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="196"/>
        <source>No upcoming events</source>
        <extracomment>Calendar tile&apos;s first line, at most about 18 characters (it may take two lines)</extracomment>
        <translation>没有近期事件</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="199"/>
        <source>No reminders</source>
        <extracomment>Reminders tile&apos;s first line, at most about 18 characters</extracomment>
        <translation>没有提醒事项</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="204"/>
        <source>Event</source>
        <extracomment>The title of an event that has none</extracomment>
        <translation>事件</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="215"/>
        <source>Click for help</source>
        <extracomment>Agenda tile&apos;s second line, at most about 16 characters</extracomment>
        <translation>点击获取帮助</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="218"/>
        <source>Allow calendar access</source>
        <extracomment>Agenda tile&apos;s second line, at most about 22 characters</extracomment>
        <translation>允许访问日历</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="219"/>
        <source>Allow reminders access</source>
        <translation>允许访问提醒事项</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Calendar</source>
        <extracomment>Agenda tile&apos;s second line under its first, at most about 12 characters</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Reminders</source>
        <translation>提醒事项</translation>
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
        <translation>%1（自 %2 起的平均值）</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="262"/>
        <source>Activity: %1, %2, %3</source>
        <extracomment>The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate</extracomment>
        <translation>系统活动：%1，%2，%3</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="263"/>
        <source>RAM</source>
        <translation>内存</translation>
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
        <translation>，</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="298"/>
        <source>%1, running</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1，正在运行</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="300"/>
        <source>%1, running, 1 window</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1，正在运行，1 个窗口</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="302"/>
        <source>%1, running, %n windows</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>
            <numerusform>%1，正在运行，%n 个窗口</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="309"/>
        <source>%1 new</source>
        <extracomment>Read aloud for an application&apos;s badge, %1 its count (&quot;3&quot;, &quot;99+&quot;)</extracomment>
        <translation>%1 个新项目</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="312"/>
        <source>%1 % done</source>
        <extracomment>Read aloud for an application&apos;s progress, %1 percent</extracomment>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="314"/>
        <source>needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="321"/>
        <location filename="../src/bar/TileText.cpp" line="338"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="323"/>
        <source>Weather: %1, %2</source>
        <extracomment>Read aloud for the weather tile: &quot;Weather: -4°, Snow&quot;</extracomment>
        <translation>天气：%1，%2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="329"/>
        <source>Calendar: %1</source>
        <extracomment>Read aloud for an agenda tile without an item: &quot;Calendar: No upcoming events&quot;</extracomment>
        <translation>日历：%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="330"/>
        <source>Reminders: %1</source>
        <translation>提醒事项：%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="331"/>
        <source>Next event: %1</source>
        <translation>下一个事件：%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="332"/>
        <source>Next reminder: %1</source>
        <translation>下一个提醒：%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="340"/>
        <source>%1: %2 by %3, playing</source>
        <extracomment>Read aloud for a music tile: &quot;Spotify: Polar Night by Ice Choir, playing&quot;</extracomment>
        <translation>%1：%3 的《%2》，正在播放</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="341"/>
        <source>%1: %2 by %3, paused</source>
        <translation>%1：%3 的《%2》，已暂停</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="348"/>
        <source>%1 timer %2, running</source>
        <extracomment>Read aloud for the pomodoro tile: &quot;Focus timer 25:00, running&quot;</extracomment>
        <translation>%1计时器 %2，正在运行</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="350"/>
        <source>%1 timer %2, paused</source>
        <translation>%1计时器 %2，已暂停</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="351"/>
        <source>%1 timer %2, stopped</source>
        <translation>%1计时器 %2，已停止</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="356"/>
        <source>CPU %1 %, memory %2 %</source>
        <extracomment>Read aloud for the activity tile: &quot;CPU 12 %, memory 48 %&quot;</extracomment>
        <translation>CPU %1%，内存 %2%</translation>
    </message>
</context>
<context>
    <name>WeatherCondition</name>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="18"/>
        <source>Clear</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>晴</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="21"/>
        <source>Partly cloudy</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>多云</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="25"/>
        <source>Overcast</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>阴</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="28"/>
        <source>Fog</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>雾</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="31"/>
        <source>Drizzle</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>毛毛雨</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="34"/>
        <source>Rain</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>雨</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="37"/>
        <source>Snow</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>雪</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="40"/>
        <source>Storm</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>雷暴</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="42"/>
        <source>Weather</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="../src/model/WidgetKind.h" line="33"/>
        <source>Calendar</source>
        <translation>日历</translation>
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
        <translation>天气</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="41"/>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="44"/>
        <source>Pomodoro</source>
        <extracomment>The pomodoro timer widget</extracomment>
        <translation>番茄钟</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="47"/>
        <source>Activity</source>
        <extracomment>The CPU, memory and network meters widget</extracomment>
        <translation>系统活动</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="495"/>
        <source>The folder does not exist.</source>
        <translation>该文件夹不存在。</translation>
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
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>ovelin::AppearancePane</name>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="39"/>
        <source>Themes</source>
        <translation>主题</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="62"/>
        <source>Choosing a theme applies its default colors to this display. Fine-tune them below.</source>
        <translation>选择主题会将其默认颜色应用到此显示器。可在下方微调。</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation>停靠栏</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation>停靠栏大小(&amp;B)</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation>图标大小(&amp;I)</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation>背景不透明度(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation>文字和图标色调</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation>备用天气城市</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>ovelin::Applications</name>
    <message>
        <location filename="../src/services/Applications.cpp" line="15"/>
        <source>Could not move “%1” to the Trash.</source>
        <extracomment>A notification, %1 a file&apos;s name</extracomment>
        <translation>无法将“%1”移到回收站。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="18"/>
        <source>Could not copy “%1” to Home.</source>
        <translation>无法将“%1”复制到主文件夹。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="20"/>
        <source>Could not copy “%1” to Downloads.</source>
        <translation>无法将“%1”复制到“下载”文件夹。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="23"/>
        <source>%1 %2</source>
        <extracomment>A notification: what failed, then the reason the system gave</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="89"/>
        <location filename="../src/services/Applications.cpp" line="163"/>
        <source>Could not open %1.</source>
        <extracomment>A notification, %1 an application&apos;s name
----------
A notification, %1 a place (&quot;Downloads&quot;, &quot;Trash&quot;)</extracomment>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="136"/>
        <source>Home</source>
        <extracomment>The home folder</extracomment>
        <translation>主文件夹</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="139"/>
        <source>Downloads</source>
        <extracomment>The downloads folder</extracomment>
        <translation>下载</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="141"/>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="144"/>
        <source>Calendar</source>
        <extracomment>The calendar application</extracomment>
        <translation>日历</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="147"/>
        <source>Reminders</source>
        <extracomment>The task application</extracomment>
        <translation>提醒事项</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="158"/>
        <source>No calendar application is installed.</source>
        <translation>未安装日历应用程序。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="159"/>
        <source>No task application is installed.</source>
        <translation>未安装待办事项应用程序。</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="241"/>
        <source>Could not empty the Trash.</source>
        <translation>无法清空回收站。</translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="167"/>
        <source>Calendar and Reminders</source>
        <translation>日历和提醒事项</translation>
    </message>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="172"/>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>ovelin::ContinuousSlider</name>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="60"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearanceControls.cpp" line="62"/>
        <source>%1 px</source>
        <translation>%1 像素</translation>
    </message>
</context>
<context>
    <name>ovelin::DockAppModel</name>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="317"/>
        <location filename="../src/services/DockAppModel.cpp" line="922"/>
        <source>Choose an application.</source>
        <translation>请选择应用程序。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/DockAppModel.cpp" line="336"/>
        <source>The dock holds at most %n applications. Remove one to add another.</source>
        <translation>
            <numerusform>程序坞最多可容纳 %n 个应用程序。请先移除一个再添加。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="385"/>
        <source>%1 is no longer installed. To take it off the Dock, choose &quot;Remove from Dock&quot; in its menu.</source>
        <extracomment>&quot;Remove from Dock&quot; is the tile menu&apos;s command of that name</extracomment>
        <translation>%1 已被卸载。要将其从程序坞中移除，请在其菜单中选择“从程序坞中移除”。</translation>
    </message>
</context>
<context>
    <name>ovelin::DockApplicationTile</name>
    <message>
        <location filename="../src/bar/ApplicationTile.cpp" line="29"/>
        <source>%1 (not installed)</source>
        <translation>%1（未安装）</translation>
    </message>
</context>
<context>
    <name>ovelin::DockBarView</name>
    <message>
        <location filename="../src/bar/DockBarView.cpp" line="224"/>
        <source>Dock on %1</source>
        <extracomment>The bar&apos;s name for screen readers, %1 the display&apos;s name</extracomment>
        <translation>%1 上的程序坞</translation>
    </message>
    <message>
        <location filename="../src/bar/BarDrops.cpp" line="37"/>
        <source>Only applications can be added to the Dock.</source>
        <translation>只有应用程序可以添加到程序坞。</translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="30"/>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="41"/>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="44"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="45"/>
        <source>Open at &amp;login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="52"/>
        <source>Starts %1</source>
        <translation>将启动 %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="60"/>
        <source>&amp;Focus shortcut</source>
        <translation>聚焦快捷键(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="63"/>
        <source>System Dock</source>
        <translation>系统程序坞</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="66"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation>在托盘菜单中选择“隐藏系统程序坞”，可让桌面自带的程序坞保持隐藏，即使退出本程序后也是如此。选择“恢复系统程序坞”可恢复您之前的设置。这些命令会更改桌面的程序坞设置；打开或退出本程序则不会。</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="80"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation>打开桌面和程序坞设置(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="89"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation>此桌面没有 Ovelin 可以打开的程序坞设置。</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="97"/>
        <source>Pinned apps</source>
        <translation>固定的应用程序</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="103"/>
        <source>&amp;Add application…</source>
        <translation>添加应用程序(&amp;A)…</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="158"/>
        <source>Could not enable launch at login: %1</source>
        <translation>无法启用登录时启动：%1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="160"/>
        <source>Could not disable launch at login: %1</source>
        <translation>无法禁用登录时启动：%1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="193"/>
        <source>%1 (not installed)</source>
        <translation>%1（未安装）</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="201"/>
        <source>Move %1 up</source>
        <translation>上移 %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="208"/>
        <source>Move %1 down</source>
        <translation>下移 %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="212"/>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ovelin::FocusShortcutControl</name>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="17"/>
        <source>Focus shortcut</source>
        <translation>聚焦快捷键</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="18"/>
        <source>Press the keys that move the keyboard to the dock</source>
        <translation>按下将键盘焦点移到程序坞的按键</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="53"/>
        <source>Hold Super, Alt or Ctrl with the key.</source>
        <translation>请同时按住 Super、Alt 或 Ctrl 键。</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="57"/>
        <source>%1 is used by another program, so it does nothing for now. Choose another key, or free it there.</source>
        <translation>%1 已被其他程序占用，因此暂时不起作用。请选择其他按键，或在该程序中将其释放。</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="63"/>
        <source>This desktop keeps global keys to itself: bind “ovelin --focus-dock” to a key in its keyboard settings.</source>
        <translation>此桌面不允许其他程序使用全局快捷键：请在其键盘设置中为“ovelin --focus-dock”绑定一个按键。</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicService</name>
    <message>
        <location filename="../src/services/MusicService.cpp" line="114"/>
        <source>%1 not installed</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 未安装</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="118"/>
        <location filename="../src/services/MusicService.cpp" line="137"/>
        <source>%1 not running</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 未运行</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="122"/>
        <location filename="../src/services/MusicService.cpp" line="139"/>
        <source>Automation access needed</source>
        <extracomment>A music tile&apos;s status: the player refuses to be controlled</extracomment>
        <translation>需要控制权限</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="126"/>
        <source>Controls unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>无法控制</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="142"/>
        <source>Playback unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>无法播放</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="149"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>未在播放</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicTile</name>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="25"/>
        <source>Track progress</source>
        <translation>播放进度</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="35"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>未在播放</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="51"/>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Pause</source>
        <extracomment>A button&apos;s tooltip on a music tile</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="53"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="56"/>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
</context>
<context>
    <name>ovelin::PreferencesDocument</name>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="58"/>
        <source>The settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="63"/>
        <source>, line %1, column %2</source>
        <extracomment>After the settings file&apos;s path</extracomment>
        <translation>，第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="66"/>
        <source>It was replaced by your new settings.</source>
        <translation>它已被您的新设置替换。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="67"/>
        <source>That file is kept as %1; your new settings are saved in its place.</source>
        <translation>该文件已另存为 %1；您的新设置已保存在原位置。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="71"/>
        <source>The Dock runs with default settings and leaves the file as it is. </source>
        <translation>程序坞将以默认设置运行，并保持该文件不变。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="73"/>
        <source>Your first change replaces it.</source>
        <translation>您的第一次更改将替换它。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="74"/>
        <source>Your first change keeps it as %1 and saves new settings.</source>
        <translation>您的第一次更改会将它另存为 %1 并保存新设置。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="78"/>
        <source>Your settings file could not be read</source>
        <translation>无法读取您的设置文件</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/PreferencesDocument.cpp" line="84"/>
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="86"/>
        <source>. Everything else was read.</source>
        <translation>。其余内容均已读取。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="88"/>
        <source> The file as it was is kept as %1.</source>
        <translation>原来的文件已另存为 %1。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="89"/>
        <source> The file as it is now is kept as %1 when settings are next saved.</source>
        <translation>下次保存设置时，当前的文件将另存为 %1。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="92"/>
        <source>Some settings could not be used</source>
        <translation>部分设置无法使用</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="122"/>
        <source>That change was not made: the settings would grow past %1 MiB, more than a settings file may hold. Remove pinned applications you do not use and try again.</source>
        <translation>未进行该更改：设置将超过 %1 MiB，超出设置文件的容量上限。请移除不使用的固定应用程序后重试。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="126"/>
        <source>That change was not made: it holds a number that cannot be saved.</source>
        <translation>未进行该更改：其中包含无法保存的数字。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="162"/>
        <source>Settings could not be saved: they are larger than a settings file may hold. Remove pinned applications you do not use.</source>
        <translation>无法保存设置：设置超出了设置文件的容量上限。请移除不使用的固定应用程序。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="165"/>
        <source>Settings could not be saved: a value cannot be stored.</source>
        <translation>无法保存设置：有一个值无法存储。</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="167"/>
        <source>Settings could not be saved (the disk may be full or read-only). The last saved settings are kept; the next change tries again.</source>
        <translation>无法保存设置（磁盘可能已满或为只读）。已保留上次保存的设置；下次更改时将重试。</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="148"/>
        <source>Dock</source>
        <translation>程序坞</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="150"/>
        <source>Widgets</source>
        <translation>小部件</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="152"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Dock Settings</source>
        <translation>程序坞设置</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="138"/>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Set up your Dock</source>
        <translation>设置您的程序坞</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="206"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation>专属于您的程序坞，为您的桌面量身配置。</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="207"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation>在程序坞启动前，先选好基本设置。</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation>程序坞设置</translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="35"/>
        <source>Your Dock is ready to be personalized</source>
        <translation>您的程序坞已可以进行个性化设置</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="45"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation>选择要固定的小部件。日历、提醒事项、天气和音乐小部件可能会请求访问权限。</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="79"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="81"/>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="84"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="90"/>
        <source>Fallback weather city (optional)</source>
        <translation>备用天气城市（可选）</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="92"/>
        <source>Fallback weather city</source>
        <translation>备用天气城市</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="102"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation>天气请求会将坐标或所选城市发送给 Open-Meteo。</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="110"/>
        <source>Open at &amp;login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="126"/>
        <source>&amp;Start using Dock</source>
        <translation>开始使用程序坞(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="168"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation>将指针移到屏幕底部边缘即可显示程序坞。</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="171"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation>将指针移到屏幕左侧边缘即可显示程序坞。</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="174"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation>将指针移到屏幕右侧边缘即可显示程序坞。</translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation>显示程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation>隐藏程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation>隐藏系统程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation>恢复系统程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation>系统程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation>%1 已隐藏。</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation>%1 已恢复。</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation>无法隐藏系统程序坞</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation>无法恢复系统程序坞</translation>
    </message>
</context>
<context>
    <name>ovelin::TimerTile</name>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="18"/>
        <source>Focus</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>专注</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="20"/>
        <source>Break</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>休息</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="49"/>
        <source>Pause %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>暂停%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="53"/>
        <source>Resume %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>继续%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="55"/>
        <source>Start %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase</extracomment>
        <translation>开始%1</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="59"/>
        <source>Reset %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>重置%1</translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Always visible</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Auto-hide at screen edge</source>
        <translation>在屏幕边缘自动隐藏</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="29"/>
        <source>Hide when a window overlaps</source>
        <translation>窗口重叠时隐藏</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="31"/>
        <source>Only windows of the active application</source>
        <translation>仅限活动应用程序的窗口</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="37"/>
        <source>On this desktop, only maximised and fullscreen windows on the bar&apos;s display make it hide.</source>
        <translation>在此桌面上，只有停靠栏所在显示器上最大化和全屏的窗口会使其隐藏。</translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation>允许访问日历(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation>允许访问提醒事项(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation>固定的小部件</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation>专注（分钟）</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation>休息（分钟）</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation>时段结束时</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation>每个时长可设为 1 到 1440 分钟。下一个时段会等您按下“播放”后才开始。这些设置适用于所有显示器。</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation>上移 %1</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation>下移 %1</translation>
    </message>
</context>
<context>
    <name>ovelin::WindowFilterControls</name>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="20"/>
        <source>Show only windows of this &amp;workspace</source>
        <translation>只显示此工作区的窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="22"/>
        <source>Show only windows on this &amp;display</source>
        <translation>只显示此显示器上的窗口(&amp;D)</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="29"/>
        <source>On Wayland, the compositor does not tell other applications which workspace a window is on.</source>
        <translation>在 Wayland 上，合成器不会告诉其他应用程序窗口位于哪个工作区。</translation>
    </message>
</context>
</TS>
