<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation>Falha na gravação.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation>A localização do programa é desconhecida.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation>A localização do programa contém caracteres de controle.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation>Abre a janela de configurações.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation>Mostra as barras.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation>Oculta as barras até que o ponteiro as traga de volta.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation>Oculta o dock próprio da área de trabalho.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation>Restaura as configurações do dock próprio da área de trabalho.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation>Leva o teclado para a barra sob o ponteiro (senão, para a da tela principal); Esc o devolve.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation>Encerra o Ovelin em execução (nada é iniciado).</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation>Um dock para áreas de trabalho X11: uma barra por tela com seus aplicativos e widgets
dinâmicos. Cada comando é entregue ao Ovelin já em execução nesta sessão (iniciado antes,
se nenhum estiver em execução); sai com 0 ao concluir, ou com 1 e o motivo. Sem opções,
o Ovelin em execução abre sua janela de configurações.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation>Informa o que o Ovelin encontra nesta área de trabalho e o que está faltando.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="89"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation>ovelin: %1 Tente ovelin --help.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="95"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado “%1”</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="116"/>
        <source>--doctor takes no other option</source>
        <translation>--doctor não aceita outras opções</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>One command at a time, not %1</source>
        <translation>Um comando por vez, não %1</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="131"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation>ovelin: nenhuma tela X11; inicie-o dentro de uma sessão gráfica</translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation>Dock do Plank “%1”</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation>Painel do MATE “%1”</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation>Dash to Dock do GNOME</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation>Painel do Cinnamon %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation>Painel do Xfce %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation>Painel do Plasma %1</translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation>(sem nome)</translation>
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
        <translation>“%1” não é um valor válido para a configuração “%2”.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation>A área de trabalho não permite alterar a configuração “%1”.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation>A área de trabalho recusou as novas configurações do painel.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation>A área de trabalho recusou as novas configurações do dock.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation>O Plasma recusou a alteração: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation>O serviço de configurações do Xfce recusou a alteração: %1</translation>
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
        <translation>QT_QPA_PLATFORM pede Wayland, mas nenhum compositor Wayland responde</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="172"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation>este compositor Wayland não tem layer shell (o GNOME não tem); executando via XWayland, onde o próprio compositor posiciona as barras</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="177"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation>a integração layer-shell não está instalada; executando via XWayland</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="181"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation>compilado para o Qt %1, mas o Qt %2 (cliente Wayland %3) está instalado; executando via XWayland até que o Ovelin seja recompilado</translation>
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
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation>Barramento de sessão</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation>nenhum (DBUS_SESSION_BUS_ADDRESS não definida); calendário, lembretes e música não funcionam e uma segunda inicialização não consegue alcançar esta; instale dbus-user-session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation>Evolution Data Server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation>disponível; calendário e lembretes podem ser lidos</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation>não está no barramento de sessão; calendário e lembretes aparecem sem acesso; instale evolution-data-server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="133"/>
        <source>no place to show the weather for; type a city in Ovelin&apos;s settings (Appearance), or allow location in the desktop&apos;s privacy settings</source>
        <translation>nenhum lugar para mostrar o clima; digite uma cidade nas configurações do Ovelin (Aparência) ou permita a localização nas configurações de privacidade da área de trabalho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="138"/>
        <source>Open-Meteo knows no place by the city set in Ovelin&apos;s settings (Appearance); check its spelling, or try a larger town nearby</source>
        <translation>o Open-Meteo não conhece nenhum lugar com o nome da cidade definida nas configurações do Ovelin (Aparência); verifique a grafia ou tente uma cidade maior próxima</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="143"/>
        <source>no answer from Open-Meteo (api.open-meteo.com); check the network connection; the tile keeps the last reading with its age and tries again by itself</source>
        <translation>sem resposta do Open-Meteo (api.open-meteo.com); verifique a conexão de rede; o widget mantém a última leitura com a idade dela e tenta de novo sozinho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <source>Open-Meteo answered with something other than weather (the service may be down, or a proxy or captive portal answered instead); the tile tries again by itself</source>
        <translation>o Open-Meteo respondeu com algo que não é o clima (o serviço pode estar fora do ar, ou um proxy ou portal cativo respondeu no lugar dele); o widget tenta de novo sozinho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="159"/>
        <source>finds your location when geoclue-2.0 is installed and allows it</source>
        <translation>encontra sua localização quando o geoclue-2.0 está instalado e permite</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="162"/>
        <source>no system bus; install dbus and geoclue-2.0, or set a city</source>
        <translation>sem barramento do sistema; instale dbus e geoclue-2.0, ou defina uma cidade</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="191"/>
        <location filename="../src/app/Doctor.cpp" line="198"/>
        <source>Wayland display</source>
        <translation>Tela Wayland</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation>%1; seu compositor oferece layer shell: cada barra fica em sua borda e, sem a ocultação automática, a mantém livre de janelas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="199"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation>%1, mas o Ovelin é executado via XWayland: %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation>seu compositor não tem layer shell (o GNOME não tem), então ele mesmo posiciona as barras, não reserva espaço para elas, e as janelas de aplicativos só Wayland não mostram indicadores de execução</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="212"/>
        <location filename="../src/app/Doctor.cpp" line="246"/>
        <source>X11 display</source>
        <translation>Tela X11</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="213"/>
        <source>not needed on this compositor</source>
        <translation>não é necessária neste compositor</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="214"/>
        <source>Running applications</source>
        <translation>Aplicativos em execução</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>KWin lists its windows to Ovelin (KDE Plasma window management); running and urgent applications show on the bars</source>
        <translation>O KWin informa suas janelas ao Ovelin (KDE Plasma window management); os aplicativos em execução e os que pedem atenção aparecem nas barras</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation>o compositor lista suas janelas (wlr foreign toplevel management); os aplicativos em execução aparecem nas barras</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="227"/>
        <source>KWin keeps its window list from Ovelin: it gives it only to a program whose desktop entry has X-KDE-Wayland-Interfaces=org_kde_plasma_window_management and Exec=%1 (this program); the bars show pinned applications only</source>
        <translation>O KWin não informa sua lista de janelas ao Ovelin: ele só a entrega a um programa cujo arquivo .desktop tenha X-KDE-Wayland-Interfaces=org_kde_plasma_window_management e Exec=%1 (este programa); as barras mostram apenas os aplicativos fixados</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="236"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation>o compositor não informa suas janelas a outros programas; as barras mostram apenas os aplicativos fixados</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="241"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation>não podem ser usadas no Wayland, onde só o compositor associa teclas para toda a área de trabalho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="248"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation>nenhuma acessível (DISPLAY=&quot;%1&quot;); o Ovelin funciona dentro de uma sessão gráfica X11 ou em um compositor Wayland com layer shell</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="257"/>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Tray host</source>
        <translation>Bandeja do sistema</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="258"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation>hospedeiro StatusNotifier; o menu da bandeja está disponível</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="259"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation>nenhuma; o ícone da bandeja não pode aparecer, use “ovelin --settings” e os outros comandos no lugar dele; o painel do Plasma e o módulo de bandeja do waybar o hospedam</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="266"/>
        <source>Window manager</source>
        <translation>Gerenciador de janelas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="267"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation>nenhum se anuncia (_NET_SUPPORTING_WM_CHECK); os aplicativos em execução não podem ser listados nem ativados; instale um gerenciador de janelas, p. ex. openbox</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>Compositor</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="272"/>
        <source>running; bars are translucent</source>
        <translation>em execução; as barras são translúcidas</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="273"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation>nenhum; as barras são recortadas no contorno arredondado, sem translucidez; instale picom ou xcompmgr, ou ative o compositor da sua área de trabalho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="277"/>
        <source>XInput2</source>
        <translation>XInput2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation>presente; a ocultação automática segue o ponteiro sem sondagem</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="280"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation>ausente no servidor X; a ocultação automática consulta a posição do ponteiro muitas vezes por segundo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="284"/>
        <source>StatusNotifier host</source>
        <translation>Hospedeiro StatusNotifier</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="285"/>
        <source>XEmbed system tray</source>
        <translation>Bandeja do sistema XEmbed</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="288"/>
        <source>%1; the tray menu is there</source>
        <translation>%1; o menu da bandeja está disponível</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="289"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation>nenhuma; o ícone da bandeja não pode aparecer, use “ovelin --settings” e os outros comandos no lugar dele; instale um painel com bandeja, p. ex. tint2, ou gnome-shell-extension-appindicator no GNOME</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="296"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation>disponíveis; abrem os aplicativos da barra sob o ponteiro</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="301"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation>reservadas enquanto o Ovelin está em execução (ele pega as que nenhum outro programa reservou); encerre-o para ver se outro programa reservou alguma</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="309"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation>ocupadas por outro programa (%1); o Ovelin deixa essas teclas para ele</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="318"/>
        <source>Music players</source>
        <translation>Reprodutores de música</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation>nenhum em execução (Spotify e Cider aparecem quando iniciados)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="324"/>
        <source>GeoClue</source>
        <translation>GeoClue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="325"/>
        <source>available; the weather follows your location</source>
        <translation>disponível; o clima segue sua localização</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation>não está no barramento do sistema; o clima precisa de uma cidade definida nas configurações; instale geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="330"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation>sem barramento do sistema; o clima precisa de uma cidade definida nas configurações; instale dbus e geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <source>Desktop dock</source>
        <translation>Dock da área de trabalho</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation>%1 na borda da barra (configurações %2); “Ocultar dock do sistema” o oculta</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="338"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation>nenhum dock ou painel que o Ovelin conheça na borda da barra; “Ocultar dock do sistema” não tem nada para ocultar (GNOME: gnome-shell-extension-dashtodock; o Plank e os painéis do Xfce, Cinnamon, MATE e Plasma são encontrados pelas suas configurações)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>Icon theme</source>
        <translation>Tema de ícones</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="347"/>
        <source>%1; symbols from Adwaita</source>
        <translation>%1; símbolos do Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="348"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation>%1 não está instalado; os ícones vêm do Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="351"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation>o Adwaita está ausente; os símbolos são desenhados de forma simples e os aplicativos sem ícone próprio ficam genéricos; instale adwaita-icon-theme</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>Sound theme</source>
        <translation>Tema de sons</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="356"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation>nenhum instalado; o temporizador termina em silêncio; instale sound-theme-freedesktop</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="360"/>
        <source>can play sounds</source>
        <translation>pode reproduzir sons</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="361"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation>não pode reproduzir (%1); o temporizador termina em silêncio; um servidor de som (pipewire-pulse ou pulseaudio) com libcanberra-pulse os reproduz</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <location filename="../src/app/Doctor.cpp" line="375"/>
        <location filename="../src/app/Doctor.cpp" line="382"/>
        <location filename="../src/app/Doctor.cpp" line="390"/>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="369"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation>%1 ainda não foi gravado; a primeira inicialização mostra o assistente de configuração</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="376"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation>não é possível ler %1; o Ovelin inicia com os valores padrão; verifique o dono e as permissões do arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="383"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation>%1 não é válido (%2); o Ovelin funciona com os valores padrão, deixa o arquivo como está e o guarda à parte como .corrupt quando uma configuração é alterada</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation>%1 é válido; widgets em uso: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation>
            <numerusform>%n valor não pôde ser usado e assume o padrão: %1</numerusform>
            <numerusform>%n valores não puderam ser usados e assumem o padrão: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="404"/>
        <source>Settings folder</source>
        <translation>Pasta de configurações</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="406"/>
        <source>%1 can be written</source>
        <translation>é possível gravar em %1</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="407"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation>não é possível gravar em %1; as alterações feitas no Ovelin se perdem ao encerrá-lo; verifique o dono, as permissões e o espaço livre da pasta</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="417"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation>Tudo o que o Ovelin usa aqui está no lugar.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="420"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation>
            <numerusform>%n item ausente marcado FAIL afeta o que você usa.</numerusform>
            <numerusform>%n itens ausentes marcados FAIL afetam o que você usa.</numerusform>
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
        <translation>sem catálogo; os textos estão em inglês</translation>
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
        <translation>Execute “ovelin --doctor” em um terminal para verificar tudo o que o Ovelin usa.</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation>ovelin: já está em execução nesta tela e, sem barramento de sessão, o comando não pode ser repassado</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation>ovelin: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation>ovelin: o Ovelin em execução não respondeu: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation>O Ovelin ainda está iniciando</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation>ovelin: não é possível garantir que o Ovelin seja executado só uma vez nesta tela: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation>outros usuários podem acessá-la</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation>não é possível usar %1 para o arquivo de bloqueio: %2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation>não é possível criar o arquivo de bloqueio %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation>o barramento de sessão está inacessível</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation>O Ovelin não encerrou a tempo</translation>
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
        <translation>Foco concluído</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation>Comece o descanso quando quiser.</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation>Descanso concluído</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation>Volte a focar quando quiser.</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="21"/>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="34"/>
        <source>On-screen toast</source>
        <translation>Aviso na tela</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="36"/>
        <source>Sound and toast</source>
        <translation>Som e aviso</translation>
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
        <translation>Nenhuma barra visível para receber o teclado</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Comando desconhecido “%1”</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation>O Ovelin mantém %1 oculto; restaure-o antes de ocultar %2.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation>As configurações do seu dock foram restauradas, mas não foi possível excluir o backup %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation>Não foi possível salvar um backup das configurações do seu dock: não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation>Não foi possível salvar um backup das configurações do seu dock em %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation>Não foi possível ler o backup das configurações do seu dock em %1: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation>O backup das configurações do seu dock em %1 está danificado (linha %2); nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation>O backup das configurações do seu dock em %1 contém um valor de tipo errado para “%2”; nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.h" line="29"/>
        <source>This desktop&apos;s dock is not supported.</source>
        <translation>O dock desta área de trabalho não é compatível.</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../src/model/Theme.cpp" line="79"/>
        <source>Graphite</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Grafite</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="82"/>
        <source>Nocturne</source>
        <extracomment>A colour theme&apos;s name (night-like blue), at most about 10 characters</extracomment>
        <translation>Noturno</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="85"/>
        <source>Lagoon</source>
        <extracomment>A colour theme&apos;s name (sea green), at most about 10 characters</extracomment>
        <translation>Lagoa</translation>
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
        <translation>Sem título</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="49"/>
        <source>New Window</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="69"/>
        <location filename="../src/bar/TileMenu.cpp" line="95"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="81"/>
        <source>%1 is no longer installed</source>
        <translation>%1 não está mais instalado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Remove from Dock</source>
        <translation>Remover do Dock</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Keep in Dock</source>
        <translation>Manter no Dock</translation>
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
        <translation>Esvaziar lixeira</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="117"/>
        <source>Permanently delete all items in the Trash?</source>
        <translation>Excluir permanentemente todos os itens da lixeira?</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="119"/>
        <source>You cannot undo this action.</source>
        <translation>Você não poderá desfazer esta ação.</translation>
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
        <translation>agora mesmo</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="71"/>
        <source>%n min ago</source>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="73"/>
        <source>%n h ago</source>
        <translation>
            <numerusform>há %n h</numerusform>
            <numerusform>há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="74"/>
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="89"/>
        <source>Offline</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="90"/>
        <source>Offline: the weather service could not be reached</source>
        <translation>Sem conexão: não foi possível contatar o serviço de clima</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="94"/>
        <source>Service error</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Erro no serviço</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="95"/>
        <source>The weather service sent no usable answer</source>
        <translation>O serviço de clima não enviou uma resposta utilizável</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="99"/>
        <source>City not found</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Cidade inválida</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="100"/>
        <source>City not found: check the fallback city in Settings, Appearance</source>
        <translation>Cidade não encontrada: verifique a cidade alternativa em Configurações, Aparência</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="104"/>
        <source>No city set</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sem cidade</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="105"/>
        <source>No location: set a fallback city in Settings, Appearance, or allow location access</source>
        <translation>Sem localização: defina uma cidade alternativa em Configurações, Aparência, ou permita o acesso à localização</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="110"/>
        <source>No location</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sem localização</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="111"/>
        <source>Location unavailable: set a fallback city in Settings, Appearance</source>
        <translation>Localização indisponível: defina uma cidade alternativa em Configurações, Aparência</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="115"/>
        <location filename="../src/bar/TileText.cpp" line="160"/>
        <source>Unavailable</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Indisponível</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="125"/>
        <source>Trying again in %n s.</source>
        <translation>
            <numerusform>Nova tentativa em %n s.</numerusform>
            <numerusform>Nova tentativa em %n s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="126"/>
        <source>Trying again in %n min.</source>
        <translation>
            <numerusform>Nova tentativa em %n min.</numerusform>
            <numerusform>Nova tentativa em %n min.</numerusform>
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
        <translation>Clima: %1</translation>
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
        <translation>Clima</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="170"/>
        <source>Calendar permission needed</source>
        <translation>Permissão do calendário necessária</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="171"/>
        <source>Reminders permission needed</source>
        <translation>Permissão dos lembretes necessária</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="173"/>
        <source>Access needed</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Requer acesso</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="176"/>
        <source>Calendar access denied</source>
        <translation>Acesso ao calendário negado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="177"/>
        <source>Reminders access denied</source>
        <translation>Acesso aos lembretes negado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="179"/>
        <source>Access denied</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="182"/>
        <source>Calendar unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Calendário indisponível: o Evolution Data Server não está instalado ou não está em execução. Instale evolution-data-server (e dbus-user-session) e clique para verificar de novo.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="186"/>
        <source>Reminders unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Lembretes indisponíveis: o Evolution Data Server não está instalado ou não está em execução. Instale evolution-data-server (e dbus-user-session) e clique para verificar de novo.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="191"/>
        <source>Not set up</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Não configurado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="196"/>
        <source>No upcoming events</source>
        <extracomment>Calendar tile&apos;s first line, at most about 18 characters (it may take two lines)</extracomment>
        <translation>Nenhum evento</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="199"/>
        <source>No reminders</source>
        <extracomment>Reminders tile&apos;s first line, at most about 18 characters</extracomment>
        <translation>Nenhum lembrete</translation>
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
        <translation>Clique para ajuda</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="218"/>
        <source>Allow calendar access</source>
        <extracomment>Agenda tile&apos;s second line, at most about 22 characters</extracomment>
        <translation>Autorizar calendário</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="219"/>
        <source>Allow reminders access</source>
        <translation>Autorizar lembretes</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Calendar</source>
        <extracomment>Agenda tile&apos;s second line under its first, at most about 12 characters</extracomment>
        <translation>Calendário</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Reminders</source>
        <translation>Lembretes</translation>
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
        <translation>%1 (média desde %2)</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="262"/>
        <source>Activity: %1, %2, %3</source>
        <extracomment>The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate</extracomment>
        <translation>Atividade: %1, %2, %3</translation>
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
        <translation>%1, em execução</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="300"/>
        <source>%1, running, 1 window</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1, em execução, 1 janela</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="302"/>
        <source>%1, running, %n windows</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>
            <numerusform>%1, em execução, %n janela</numerusform>
            <numerusform>%1, em execução, %n janelas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="309"/>
        <source>%1 new</source>
        <extracomment>Read aloud for an application&apos;s badge, %1 its count (&quot;3&quot;, &quot;99+&quot;)</extracomment>
        <translation>novidades: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="312"/>
        <source>%1 % done</source>
        <extracomment>Read aloud for an application&apos;s progress, %1 percent</extracomment>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="314"/>
        <source>needs attention</source>
        <translation>requer atenção</translation>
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
        <translation>Clima: %1, %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="329"/>
        <source>Calendar: %1</source>
        <extracomment>Read aloud for an agenda tile without an item: &quot;Calendar: No upcoming events&quot;</extracomment>
        <translation>Calendário: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="330"/>
        <source>Reminders: %1</source>
        <translation>Lembretes: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="331"/>
        <source>Next event: %1</source>
        <translation>Próximo evento: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="332"/>
        <source>Next reminder: %1</source>
        <translation>Próximo lembrete: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="340"/>
        <source>%1: %2 by %3, playing</source>
        <extracomment>Read aloud for a music tile: &quot;Spotify: Polar Night by Ice Choir, playing&quot;</extracomment>
        <translation>%1: %2 de %3, tocando</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="341"/>
        <source>%1: %2 by %3, paused</source>
        <translation>%1: %2 de %3, pausado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="348"/>
        <source>%1 timer %2, running</source>
        <extracomment>Read aloud for the pomodoro tile: &quot;Focus timer 25:00, running&quot;</extracomment>
        <translation>Temporizador de %1: %2, em andamento</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="350"/>
        <source>%1 timer %2, paused</source>
        <translation>Temporizador de %1: %2, pausado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="351"/>
        <source>%1 timer %2, stopped</source>
        <translation>Temporizador de %1: %2, parado</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="356"/>
        <source>CPU %1 %, memory %2 %</source>
        <extracomment>Read aloud for the activity tile: &quot;CPU 12 %, memory 48 %&quot;</extracomment>
        <translation>CPU %1%, memória %2%</translation>
    </message>
</context>
<context>
    <name>WeatherCondition</name>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="18"/>
        <source>Clear</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Céu limpo</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="21"/>
        <source>Partly cloudy</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Poucas nuvens</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="25"/>
        <source>Overcast</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Encoberto</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="28"/>
        <source>Fog</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Neblina</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="31"/>
        <source>Drizzle</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Garoa</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="34"/>
        <source>Rain</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Chuva</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="37"/>
        <source>Snow</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Neve</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="40"/>
        <source>Storm</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Tempestade</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="42"/>
        <source>Weather</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Clima</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="../src/model/WidgetKind.h" line="33"/>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>Clima</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="41"/>
        <source>Reminders</source>
        <translation>Lembretes</translation>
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
        <translation>Atividade</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="495"/>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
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
        <translation>Escolher um tema aplica as cores padrão dele a esta tela. Ajuste-as abaixo.</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation>&amp;Tamanho da barra</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation>Tama&amp;nho dos ícones</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation>&amp;Opacidade do fundo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation>Cor do texto e dos ícones</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation>Cidade alternativa para o clima</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation>Escolha um aplicativo</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation>Escolha um aplicativo</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation>Outro…</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>ovelin::Applications</name>
    <message>
        <location filename="../src/services/Applications.cpp" line="15"/>
        <source>Could not move “%1” to the Trash.</source>
        <extracomment>A notification, %1 a file&apos;s name</extracomment>
        <translation>Não foi possível mover “%1” para a lixeira.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="18"/>
        <source>Could not copy “%1” to Home.</source>
        <translation>Não foi possível copiar “%1” para a pasta pessoal.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="20"/>
        <source>Could not copy “%1” to Downloads.</source>
        <translation>Não foi possível copiar “%1” para Downloads.</translation>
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
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="136"/>
        <source>Home</source>
        <extracomment>The home folder</extracomment>
        <translation>Pasta pessoal</translation>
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
        <translation>Lixeira</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="144"/>
        <source>Calendar</source>
        <extracomment>The calendar application</extracomment>
        <translation>Calendário</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="147"/>
        <source>Reminders</source>
        <extracomment>The task application</extracomment>
        <translation>Lembretes</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="158"/>
        <source>No calendar application is installed.</source>
        <translation>Nenhum aplicativo de calendário está instalado.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="159"/>
        <source>No task application is installed.</source>
        <translation>Nenhum aplicativo de tarefas está instalado.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="241"/>
        <source>Could not empty the Trash.</source>
        <translation>Não foi possível esvaziar a lixeira.</translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="167"/>
        <source>Calendar and Reminders</source>
        <translation>Calendário e lembretes</translation>
    </message>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="172"/>
        <source>Weather</source>
        <translation>Clima</translation>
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
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>ovelin::DockAppModel</name>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="317"/>
        <location filename="../src/services/DockAppModel.cpp" line="922"/>
        <source>Choose an application.</source>
        <translation>Escolha um aplicativo.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/DockAppModel.cpp" line="336"/>
        <source>The dock holds at most %n applications. Remove one to add another.</source>
        <translation>
            <numerusform>O Dock comporta no máximo %n aplicativo. Remova-o para adicionar outro.</numerusform>
            <numerusform>O Dock comporta no máximo %n aplicativos. Remova um para adicionar outro.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="385"/>
        <source>%1 is no longer installed. To take it off the Dock, choose &quot;Remove from Dock&quot; in its menu.</source>
        <extracomment>&quot;Remove from Dock&quot; is the tile menu&apos;s command of that name</extracomment>
        <translation>%1 não está mais instalado. Para tirá-lo do Dock, escolha “Remover do Dock” no menu dele.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockApplicationTile</name>
    <message>
        <location filename="../src/bar/ApplicationTile.cpp" line="29"/>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalado)</translation>
    </message>
</context>
<context>
    <name>ovelin::DockBarView</name>
    <message>
        <location filename="../src/bar/DockBarView.cpp" line="224"/>
        <source>Dock on %1</source>
        <extracomment>The bar&apos;s name for screen readers, %1 the display&apos;s name</extracomment>
        <translation>Dock em %1</translation>
    </message>
    <message>
        <location filename="../src/bar/BarDrops.cpp" line="37"/>
        <source>Only applications can be added to the Dock.</source>
        <translation>Somente aplicativos podem ser adicionados ao Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="30"/>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="41"/>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="44"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Janelas</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="45"/>
        <source>Open at &amp;login</source>
        <translation>Abrir ao &amp;iniciar sessão</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="52"/>
        <source>Starts %1</source>
        <translation>Inicia %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="60"/>
        <source>&amp;Focus shortcut</source>
        <translation>Atalho de &amp;foco</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="63"/>
        <source>System Dock</source>
        <translation>Dock do sistema</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="66"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation>Escolha “Ocultar dock do sistema” no menu da bandeja para manter oculto o dock próprio da área de trabalho, mesmo depois de sair. Escolha “Restaurar dock do sistema” para restaurar suas configurações anteriores. Esses comandos alteram as configurações do dock da área de trabalho; abrir ou encerrar este aplicativo não as altera.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="80"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation>&amp;Abrir configurações da área de trabalho e do dock</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="89"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation>Esta área de trabalho não tem configurações de dock que o Ovelin possa abrir.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="97"/>
        <source>Pinned apps</source>
        <translation>Aplicativos fixados</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="103"/>
        <source>&amp;Add application…</source>
        <translation>A&amp;dicionar aplicativo…</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="158"/>
        <source>Could not enable launch at login: %1</source>
        <translation>Não foi possível ativar a abertura ao iniciar sessão: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="160"/>
        <source>Could not disable launch at login: %1</source>
        <translation>Não foi possível desativar a abertura ao iniciar sessão: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="193"/>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalado)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="201"/>
        <source>Move %1 up</source>
        <translation>Mover %1 para cima</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="208"/>
        <source>Move %1 down</source>
        <translation>Mover %1 para baixo</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="212"/>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
</context>
<context>
    <name>ovelin::FocusShortcutControl</name>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="17"/>
        <source>Focus shortcut</source>
        <translation>Atalho de foco</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="18"/>
        <source>Press the keys that move the keyboard to the dock</source>
        <translation>Pressione as teclas que levam o teclado ao dock</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="53"/>
        <source>Hold Super, Alt or Ctrl with the key.</source>
        <translation>Segure Super, Alt ou Ctrl junto com a tecla.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="57"/>
        <source>%1 is used by another program, so it does nothing for now. Choose another key, or free it there.</source>
        <translation>%1 está em uso por outro programa, então por enquanto não faz nada. Escolha outra tecla ou libere-a nesse programa.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="63"/>
        <source>This desktop keeps global keys to itself: bind “ovelin --focus-dock” to a key in its keyboard settings.</source>
        <translation>Esta área de trabalho reserva as teclas globais para si: associe “ovelin --focus-dock” a uma tecla nas configurações de teclado dela.</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicService</name>
    <message>
        <location filename="../src/services/MusicService.cpp" line="114"/>
        <source>%1 not installed</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>Instale o %1</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="118"/>
        <location filename="../src/services/MusicService.cpp" line="137"/>
        <source>%1 not running</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 fechado</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="122"/>
        <location filename="../src/services/MusicService.cpp" line="139"/>
        <source>Automation access needed</source>
        <extracomment>A music tile&apos;s status: the player refuses to be controlled</extracomment>
        <translation>Controle negado</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="126"/>
        <source>Controls unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Sem controles</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="142"/>
        <source>Playback unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Sem reprodução</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="149"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nada tocando</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicTile</name>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="25"/>
        <source>Track progress</source>
        <translation>Progresso da faixa</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="35"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="51"/>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="56"/>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
</context>
<context>
    <name>ovelin::PreferencesDocument</name>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="58"/>
        <source>The settings file</source>
        <translation>O arquivo de configurações</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="63"/>
        <source>, line %1, column %2</source>
        <extracomment>After the settings file&apos;s path</extracomment>
        <translation>, linha %1, coluna %2</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="66"/>
        <source>It was replaced by your new settings.</source>
        <translation>Ele foi substituído pelas suas novas configurações.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="67"/>
        <source>That file is kept as %1; your new settings are saved in its place.</source>
        <translation>Esse arquivo é mantido como %1; suas novas configurações são salvas no lugar dele.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="71"/>
        <source>The Dock runs with default settings and leaves the file as it is. </source>
        <translation>O Dock funciona com as configurações padrão e deixa o arquivo como está. </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="73"/>
        <source>Your first change replaces it.</source>
        <translation>Sua primeira alteração o substituirá.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="74"/>
        <source>Your first change keeps it as %1 and saves new settings.</source>
        <translation>Sua primeira alteração o manterá como %1 e salvará novas configurações.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="78"/>
        <source>Your settings file could not be read</source>
        <translation>Não foi possível ler seu arquivo de configurações</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/PreferencesDocument.cpp" line="84"/>
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="86"/>
        <source>. Everything else was read.</source>
        <translation>. Todo o resto foi lido.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="88"/>
        <source> The file as it was is kept as %1.</source>
        <translation> O arquivo como estava é mantido como %1.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="89"/>
        <source> The file as it is now is kept as %1 when settings are next saved.</source>
        <translation> O arquivo como está agora será mantido como %1 na próxima vez que as configurações forem salvas.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="92"/>
        <source>Some settings could not be used</source>
        <translation>Algumas configurações não puderam ser usadas</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="122"/>
        <source>That change was not made: the settings would grow past %1 MiB, more than a settings file may hold. Remove pinned applications you do not use and try again.</source>
        <translation>Essa alteração não foi feita: as configurações passariam de %1 MiB, mais do que um arquivo de configurações pode conter. Remova aplicativos fixados que você não usa e tente novamente.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="126"/>
        <source>That change was not made: it holds a number that cannot be saved.</source>
        <translation>Essa alteração não foi feita: ela contém um número que não pode ser salvo.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="162"/>
        <source>Settings could not be saved: they are larger than a settings file may hold. Remove pinned applications you do not use.</source>
        <translation>Não foi possível salvar as configurações: elas são maiores do que um arquivo de configurações pode conter. Remova aplicativos fixados que você não usa.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="165"/>
        <source>Settings could not be saved: a value cannot be stored.</source>
        <translation>Não foi possível salvar as configurações: um valor não pode ser armazenado.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="167"/>
        <source>Settings could not be saved (the disk may be full or read-only). The last saved settings are kept; the next change tries again.</source>
        <translation>Não foi possível salvar as configurações (o disco pode estar cheio ou ser somente leitura). As últimas configurações salvas são mantidas; a próxima alteração tentará de novo.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation>Tela</translation>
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
        <translation>Aparência</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Dock Settings</source>
        <translation>Configurações do Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="138"/>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Set up your Dock</source>
        <translation>Configure seu Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="206"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation>Um Dock pessoal, configurado para sua área de trabalho.</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="207"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation>Escolha o essencial antes de o Dock iniciar.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation>Configurações do Dock</translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="35"/>
        <source>Your Dock is ready to be personalized</source>
        <translation>Seu Dock está pronto para ser personalizado</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="45"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation>Escolha os widgets a fixar. Os widgets de calendário, lembretes, clima e música podem pedir acesso.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="79"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="81"/>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="84"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Janelas</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="90"/>
        <source>Fallback weather city (optional)</source>
        <translation>Cidade alternativa para o clima (opcional)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="92"/>
        <source>Fallback weather city</source>
        <translation>Cidade alternativa para o clima</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="102"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation>As consultas de clima enviam as coordenadas ou a cidade escolhida ao Open-Meteo.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="110"/>
        <source>Open at &amp;login</source>
        <translation>Abrir ao &amp;iniciar sessão</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="126"/>
        <source>&amp;Start using Dock</source>
        <translation>Começar a &amp;usar o Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="168"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation>Leve o ponteiro até a borda inferior para mostrar o Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="171"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation>Leve o ponteiro até a borda esquerda para mostrar o Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="174"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation>Leve o ponteiro até a borda direita para mostrar o Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation>Mostrar Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation>Ocultar Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation>Ocultar dock do sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation>Restaurar dock do sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation>O dock do sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation>%1 foi ocultado.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation>%1 foi restaurado.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation>Não foi possível ocultar o dock do sistema</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation>Não foi possível restaurar o dock do sistema</translation>
    </message>
</context>
<context>
    <name>ovelin::TimerTile</name>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="18"/>
        <source>Focus</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Foco</translation>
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
        <translation>Retomar %1</translation>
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
        <translation>Zerar %1</translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Always visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Auto-hide at screen edge</source>
        <translation>Ocultar automaticamente na borda da tela</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="29"/>
        <source>Hide when a window overlaps</source>
        <translation>Ocultar quando uma janela se sobrepuser</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="31"/>
        <source>Only windows of the active application</source>
        <translation>Somente janelas do aplicativo ativo</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="37"/>
        <source>On this desktop, only maximised and fullscreen windows on the bar&apos;s display make it hide.</source>
        <translation>Nesta área de trabalho, só as janelas maximizadas ou em tela cheia na mesma tela da barra a ocultam.</translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation>Permitir acesso ao &amp;calendário</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation>Permitir acesso aos &amp;lembretes</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation>Widgets fixados</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation>Foco (minutos)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation>Descanso (minutos)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation>Quando uma sessão terminar</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation>Defina cada duração de 1 a 1440 minutos. A próxima sessão aguarda até você clicar em Iniciar. Essas configurações valem para todas as telas.</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation>Mover %1 para cima</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation>Mover %1 para baixo</translation>
    </message>
</context>
<context>
    <name>ovelin::WindowFilterControls</name>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="20"/>
        <source>Show only windows of this &amp;workspace</source>
        <translation>Mostrar apenas janelas deste &amp;espaço de trabalho</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="22"/>
        <source>Show only windows on this &amp;display</source>
        <translation>Mostrar apenas &amp;janelas desta tela</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="29"/>
        <source>On Wayland, the compositor does not tell other applications which workspace a window is on.</source>
        <translation>No Wayland, o compositor não informa a outros aplicativos em qual espaço de trabalho cada janela está.</translation>
    </message>
</context>
</TS>
