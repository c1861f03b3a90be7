<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/platform/linux/AtomicFile.cpp" line="25"/>
        <source>Write failed.</source>
        <translation>Échec de l’écriture.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="68"/>
        <source>The program&apos;s location is unknown.</source>
        <translation>L’emplacement du programme est inconnu.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="71"/>
        <source>The program&apos;s location contains control characters.</source>
        <translation>L’emplacement du programme contient des caractères de contrôle.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XdgAutostart.cpp" line="75"/>
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="24"/>
        <source>Open the settings window.</source>
        <translation>Ouvrir la fenêtre des paramètres.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="25"/>
        <source>Show the bars.</source>
        <translation>Afficher les barres.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="27"/>
        <source>Hide the bars until the pointer brings them back.</source>
        <translation>Masquer les barres jusqu’à ce que le pointeur les fasse revenir.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="29"/>
        <source>Hide the desktop&apos;s own dock.</source>
        <translation>Masquer le dock propre au bureau.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="31"/>
        <source>Restore the desktop&apos;s own dock settings.</source>
        <translation>Rétablir les paramètres du dock propre au bureau.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="33"/>
        <source>Move the keyboard to the bar under the pointer (else the primary display&apos;s); Escape gives it back.</source>
        <translation>Donner le clavier à la barre sous le pointeur (sinon à celle de l’écran principal)&#x202f;; Échap le rend.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="37"/>
        <source>Quit the running Ovelin (nothing is started).</source>
        <translation>Quitter l’Ovelin en cours d’exécution (sans en lancer un).</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="42"/>
        <source>A dock for X11 desktops: a bar per display with your applications and live widgets.
A command is handed to the Ovelin already running in this session (started first when
none runs); it exits 0 once done, or 1 with the reason. Without options a running
Ovelin opens its settings window.</source>
        <translation>Un dock pour les bureaux X11&#xa0;: une barre par écran avec vos applications et des widgets
en direct. Une commande est transmise à l’Ovelin déjà lancé dans cette session (démarré
d’abord s’il n’y en a aucun)&#x202f;; il se termine avec 0 une fois fait, ou avec 1 et la raison.
Sans option, un Ovelin lancé ouvre sa fenêtre des paramètres.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="52"/>
        <source>Report what Ovelin finds on this desktop and what is missing.</source>
        <translation>Indiquer ce qu’Ovelin trouve sur ce bureau et ce qui manque.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="89"/>
        <source>ovelin: %1 Try ovelin --help.</source>
        <translation>ovelin&#xa0;: %1 Essayez ovelin --help.</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="95"/>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="116"/>
        <source>--doctor takes no other option</source>
        <translation>--doctor n’accepte aucune autre option</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>One command at a time, not %1</source>
        <translation>Une seule commande à la fois, pas %1</translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="131"/>
        <source>ovelin: no X11 display; start it inside a desktop session</source>
        <translation>ovelin&#xa0;: aucun affichage X11&#x202f;; lancez-le dans une session de bureau</translation>
    </message>
</context>
<context>
    <name>DesktopDocks</name>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="37"/>
        <source>Plank dock &quot;%1&quot;</source>
        <translation>Dock Plank «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="44"/>
        <source>MATE panel &quot;%1&quot;</source>
        <translation>Tableau de bord MATE «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="177"/>
        <source>GNOME&apos;s Dash to Dock</source>
        <translation>Dash to Dock de GNOME</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="190"/>
        <source>Cinnamon panel %1</source>
        <translation>Panneau Cinnamon %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="200"/>
        <source>Xfce panel %1</source>
        <translation>Tableau de bord Xfce %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/LinuxDesktopDocks.cpp" line="209"/>
        <source>Plasma panel %1</source>
        <translation>Panneau Plasma %1</translation>
    </message>
</context>
<context>
    <name>DesktopProbe</name>
    <message>
        <location filename="../src/platform/linux/DesktopProbe.cpp" line="74"/>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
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
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur valide pour le paramètre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="175"/>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="180"/>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="159"/>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="100"/>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="155"/>
        <source>The desktop does not allow changing the setting &quot;%1&quot;.</source>
        <translation>Le bureau ne permet pas de modifier le paramètre «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/CinnamonPanelDomain.cpp" line="215"/>
        <source>The desktop refused the new panel settings.</source>
        <translation>Le bureau a refusé les nouveaux paramètres du panneau.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/GSettingsDomain.cpp" line="179"/>
        <source>The desktop refused the new dock settings.</source>
        <translation>Le bureau a refusé les nouveaux paramètres du dock.</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/PlasmaPanelDomain.cpp" line="114"/>
        <source>Plasma refused the change: %1</source>
        <translation>Plasma a refusé la modification&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/XfconfPanelDomain.cpp" line="162"/>
        <source>The Xfce settings service refused the change: %1</source>
        <translation>Le service de paramètres d’Xfce a refusé la modification&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DisplayBackend</name>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="154"/>
        <source>ovelin: %1</source>
        <translation>ovelin&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="168"/>
        <source>QT_QPA_PLATFORM asks for Wayland, but no Wayland compositor answers</source>
        <translation>QT_QPA_PLATFORM demande Wayland, mais aucun compositeur Wayland ne répond</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="172"/>
        <source>this Wayland compositor has no layer shell (GNOME has none); running through XWayland, where it places the bars itself</source>
        <translation>ce compositeur Wayland n’a pas de layer shell (GNOME n’en a pas)&#x202f;; exécution via XWayland, où Ovelin place lui-même les barres</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="177"/>
        <source>the layer-shell integration is not installed; running through XWayland</source>
        <translation>l’intégration layer-shell n’est pas installée&#x202f;; exécution via XWayland</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="181"/>
        <source>built for Qt %1, but Qt %2 (Wayland client %3) is installed; running through XWayland until Ovelin is rebuilt</source>
        <translation>compilé pour Qt %1, mais Qt %2 (client Wayland %3) est installé&#x202f;; exécution via XWayland jusqu’à ce qu’Ovelin soit recompilé</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/DisplayBackend.cpp" line="188"/>
        <source>missing</source>
        <translation>absent</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <location filename="../src/app/Doctor.cpp" line="55"/>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="99"/>
        <source>Session bus</source>
        <translation>Bus de session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="100"/>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="101"/>
        <source>none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and music cannot work and a second start cannot reach this one; install dbus-user-session</source>
        <translation>aucun (DBUS_SESSION_BUS_ADDRESS non défini)&#x202f;; le calendrier, les rappels et la musique ne peuvent pas fonctionner et un second lancement ne peut pas joindre celui-ci&#x202f;; installez dbus-user-session</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="108"/>
        <source>Evolution Data Server</source>
        <translation>Evolution Data Server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="109"/>
        <source>available; calendar and reminders can be read</source>
        <translation>disponible&#x202f;; le calendrier et les rappels peuvent être lus</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="110"/>
        <source>not on the session bus; calendar and reminders show no access; install evolution-data-server</source>
        <translation>absent du bus de session&#x202f;; le calendrier et les rappels restent sans accès&#x202f;; installez evolution-data-server</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="133"/>
        <source>no place to show the weather for; type a city in Ovelin&apos;s settings (Appearance), or allow location in the desktop&apos;s privacy settings</source>
        <translation>aucun lieu pour lequel afficher la météo&#x202f;; saisissez une ville dans les paramètres d’Ovelin (Apparence), ou autorisez la localisation dans les paramètres de confidentialité du bureau</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="138"/>
        <source>Open-Meteo knows no place by the city set in Ovelin&apos;s settings (Appearance); check its spelling, or try a larger town nearby</source>
        <translation>Open-Meteo ne connaît aucun lieu du nom de la ville définie dans les paramètres d’Ovelin (Apparence)&#x202f;; vérifiez son orthographe ou essayez une ville plus grande à proximité</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="143"/>
        <source>no answer from Open-Meteo (api.open-meteo.com); check the network connection; the tile keeps the last reading with its age and tries again by itself</source>
        <translation>pas de réponse d’Open-Meteo (api.open-meteo.com)&#x202f;; vérifiez la connexion réseau&#x202f;; le widget garde le dernier relevé avec son âge et réessaie de lui-même</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="149"/>
        <source>Open-Meteo answered with something other than weather (the service may be down, or a proxy or captive portal answered instead); the tile tries again by itself</source>
        <translation>Open-Meteo a répondu autre chose que des données météo (le service est peut-être en panne, ou un proxy ou un portail captif a répondu à sa place)&#x202f;; le widget réessaie de lui-même</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="156"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="159"/>
        <source>finds your location when geoclue-2.0 is installed and allows it</source>
        <translation>trouve votre position si geoclue-2.0 est installé et l’autorise</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="162"/>
        <source>no system bus; install dbus and geoclue-2.0, or set a city</source>
        <translation>pas de bus système&#x202f;; installez dbus et geoclue-2.0, ou définissez une ville</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="191"/>
        <location filename="../src/app/Doctor.cpp" line="198"/>
        <source>Wayland display</source>
        <translation>Affichage Wayland</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="192"/>
        <source>%1; its compositor offers the layer shell: each bar sits at its edge and, with auto-hide off, keeps it free of windows</source>
        <translation>%1&#x202f;; son compositeur offre la layer shell&#xa0;: chaque barre se place sur son bord et, sans masquage automatique, le garde libre de fenêtres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="199"/>
        <source>%1, but Ovelin runs through XWayland: %2</source>
        <translation>%1, mais Ovelin passe par XWayland&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="203"/>
        <source>its compositor has no layer shell (GNOME has none), so it places the bars itself, keeps no room free for them, and windows of Wayland-only applications show no running indicators</source>
        <translation>son compositeur n’a pas de layer shell (GNOME n’en a pas)&#xa0;: Ovelin place donc lui-même les barres, ne leur réserve pas de place, et les fenêtres des applications uniquement Wayland n’affichent pas d’indicateur d’exécution</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="212"/>
        <location filename="../src/app/Doctor.cpp" line="246"/>
        <source>X11 display</source>
        <translation>Affichage X11</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="213"/>
        <source>not needed on this compositor</source>
        <translation>inutile avec ce compositeur</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="214"/>
        <source>Running applications</source>
        <translation>Applications en cours</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="217"/>
        <source>KWin lists its windows to Ovelin (KDE Plasma window management); running and urgent applications show on the bars</source>
        <translation>KWin fournit sa liste de fenêtres à Ovelin (KDE Plasma window management)&#x202f;; les applications en cours et celles qui demandent votre attention apparaissent sur les barres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="222"/>
        <source>the compositor lists its windows (wlr foreign toplevel management); running applications show on the bars</source>
        <translation>le compositeur liste ses fenêtres (wlr foreign toplevel management)&#x202f;; les applications en cours apparaissent sur les barres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="227"/>
        <source>KWin keeps its window list from Ovelin: it gives it only to a program whose desktop entry has X-KDE-Wayland-Interfaces=org_kde_plasma_window_management and Exec=%1 (this program); the bars show pinned applications only</source>
        <translation>KWin refuse sa liste de fenêtres à Ovelin&#xa0;: il ne la donne qu’à un programme dont le fichier .desktop contient X-KDE-Wayland-Interfaces=org_kde_plasma_window_management et Exec=%1 (ce programme)&#x202f;; les barres n’affichent que les applications épinglées</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="236"/>
        <source>the compositor lists no windows to other programs; the bars show pinned applications only</source>
        <translation>le compositeur ne liste aucune fenêtre pour les autres programmes&#x202f;; les barres n’affichent que les applications épinglées</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="241"/>
        <source>cannot be taken on Wayland, where only the compositor binds keys for the whole desktop</source>
        <translation>indisponibles sous Wayland, où seul le compositeur associe des touches pour tout le bureau</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="248"/>
        <source>none reachable (DISPLAY=&quot;%1&quot;); Ovelin runs inside an X11 desktop session or on a Wayland compositor with the layer shell</source>
        <translation>aucun accessible (DISPLAY=&quot;%1&quot;)&#x202f;; Ovelin fonctionne dans une session de bureau X11 ou sur un compositeur Wayland doté de la layer shell</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="257"/>
        <location filename="../src/app/Doctor.cpp" line="287"/>
        <source>Tray host</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="258"/>
        <source>StatusNotifier host; the tray menu is there</source>
        <translation>hôte StatusNotifier&#x202f;; le menu de la zone de notification est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="259"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; Plasma&apos;s panel and waybar&apos;s tray module host it</source>
        <translation>aucune&#x202f;; l’icône de notification ne peut pas s’afficher, utilisez plutôt «&#xa0;ovelin --settings&#xa0;» et les autres commandes&#x202f;; le panneau de Plasma et le module tray de waybar l’accueillent</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="266"/>
        <source>Window manager</source>
        <translation>Gestionnaire de fenêtres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="267"/>
        <source>none announces itself (_NET_SUPPORTING_WM_CHECK); running applications cannot be listed or activated; install a window manager, e.g. openbox</source>
        <translation>aucun ne s’annonce (_NET_SUPPORTING_WM_CHECK)&#x202f;; les applications en cours ne peuvent être ni listées ni activées&#x202f;; installez un gestionnaire de fenêtres, par exemple openbox</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="271"/>
        <source>Compositor</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="272"/>
        <source>running; bars are translucent</source>
        <translation>actif&#x202f;; les barres sont translucides</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="273"/>
        <source>none; bars are cut to their rounded outline, without translucency; install picom or xcompmgr, or turn on your desktop&apos;s compositor</source>
        <translation>aucun&#x202f;; les barres sont découpées selon leur contour arrondi, sans translucidité&#x202f;; installez picom ou xcompmgr, ou activez le compositeur de votre bureau</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="277"/>
        <source>XInput2</source>
        <translation>XInput2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="278"/>
        <source>present; auto-hide follows the pointer without polling</source>
        <translation>présent&#x202f;; le masquage automatique suit le pointeur sans interrogation périodique</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="280"/>
        <source>missing from the X server; auto-hide asks for the pointer position many times a second</source>
        <translation>absent du serveur X&#x202f;; le masquage automatique demande la position du pointeur plusieurs fois par seconde</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="284"/>
        <source>StatusNotifier host</source>
        <translation>Hôte StatusNotifier</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="285"/>
        <source>XEmbed system tray</source>
        <translation>Zone de notification XEmbed</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="288"/>
        <source>%1; the tray menu is there</source>
        <translation>%1&#x202f;; le menu de la zone de notification est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="289"/>
        <source>none; the tray icon cannot show, use &quot;ovelin --settings&quot; and the other commands instead; install a panel with a tray, e.g. tint2, or gnome-shell-extension-appindicator on GNOME</source>
        <translation>aucune&#x202f;; l’icône de notification ne peut pas s’afficher, utilisez plutôt «&#xa0;ovelin --settings&#xa0;» et les autres commandes&#x202f;; installez un panneau doté d’une zone de notification, par exemple tint2, ou gnome-shell-extension-appindicator sous GNOME</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="296"/>
        <source>available; they open the applications of the bar under the pointer</source>
        <translation>disponibles&#x202f;; elles ouvrent les applications de la barre sous le pointeur</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="301"/>
        <source>held while Ovelin runs (it takes those no other program holds); quit it to see whether another program holds any</source>
        <translation>prises par Ovelin tant qu’il tourne (il prend celles qu’aucun autre programme ne tient)&#x202f;; quittez-le pour voir si un autre programme en tient</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="309"/>
        <source>taken by another program (%1); Ovelin leaves those keys to it</source>
        <translation>prises par un autre programme (%1)&#x202f;; Ovelin lui laisse ces touches</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="318"/>
        <source>Music players</source>
        <translation>Lecteurs de musique</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="320"/>
        <source>none running (Spotify and Cider appear once started)</source>
        <translation>aucun en cours (Spotify et Cider apparaissent une fois lancés)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="324"/>
        <source>GeoClue</source>
        <translation>GeoClue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="325"/>
        <source>available; the weather follows your location</source>
        <translation>disponible&#x202f;; la météo suit votre position</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="327"/>
        <source>not on the system bus; the weather needs a city set in the settings; install geoclue-2.0</source>
        <translation>absent du bus système&#x202f;; la météo a besoin d’une ville définie dans les paramètres&#x202f;; installez geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="330"/>
        <source>no system bus; the weather needs a city set in the settings; install dbus and geoclue-2.0</source>
        <translation>pas de bus système&#x202f;; la météo a besoin d’une ville définie dans les paramètres&#x202f;; installez dbus et geoclue-2.0</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="334"/>
        <source>Desktop dock</source>
        <translation>Dock du bureau</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="335"/>
        <source>%1 at the bar&apos;s edge (settings %2); Hide System Dock hides it</source>
        <translation>%1 sur le bord de la barre (paramètres %2)&#x202f;; «&#xa0;Masquer le dock du système&#xa0;» le masque</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="338"/>
        <source>no dock or panel Ovelin knows at the bar&apos;s edge; Hide System Dock has nothing to hide (GNOME: gnome-shell-extension-dashtodock; Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by their settings)</source>
        <translation>aucun dock ni panneau connu d’Ovelin sur le bord de la barre&#x202f;; «&#xa0;Masquer le dock du système&#xa0;» n’a rien à masquer (GNOME&#xa0;: gnome-shell-extension-dashtodock&#x202f;; Plank et les panneaux Xfce, Cinnamon, MATE et Plasma sont trouvés par leurs paramètres)</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="343"/>
        <source>Icon theme</source>
        <translation>Thème d’icônes</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="347"/>
        <source>%1; symbols from Adwaita</source>
        <translation>%1&#x202f;; symboles d’Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="348"/>
        <source>%1 is not installed; icons come from Adwaita</source>
        <translation>%1 n’est pas installé&#x202f;; les icônes viennent d’Adwaita</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="351"/>
        <source>Adwaita is missing; symbols are drawn plainly and applications without their own icon look generic; install adwaita-icon-theme</source>
        <translation>Adwaita est absent&#x202f;; les symboles sont dessinés simplement et les applications sans icône propre ont un aspect générique&#x202f;; installez adwaita-icon-theme</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="355"/>
        <source>Sound theme</source>
        <translation>Thème sonore</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="356"/>
        <source>none installed; the timer ends silently; install sound-theme-freedesktop</source>
        <translation>aucun installé&#x202f;; le minuteur se termine en silence&#x202f;; installez sound-theme-freedesktop</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="360"/>
        <source>can play sounds</source>
        <translation>peut jouer des sons</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="361"/>
        <source>cannot play (%1); the timer ends silently; a sound server (pipewire-pulse or pulseaudio) with libcanberra-pulse plays them</source>
        <translation>lecture impossible (%1)&#x202f;; le minuteur se termine en silence&#x202f;; un serveur de son (pipewire-pulse ou pulseaudio) avec libcanberra-pulse les joue</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="368"/>
        <location filename="../src/app/Doctor.cpp" line="375"/>
        <location filename="../src/app/Doctor.cpp" line="382"/>
        <location filename="../src/app/Doctor.cpp" line="390"/>
        <location filename="../src/app/Doctor.cpp" line="394"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="369"/>
        <source>%1 not written yet; the first start shows the setup wizard</source>
        <translation>%1 pas encore écrit&#x202f;; le premier lancement affiche l’assistant de configuration</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="376"/>
        <source>%1 cannot be read; Ovelin starts with defaults; check the file&apos;s owner and permissions</source>
        <translation>%1 ne peut pas être lu&#x202f;; Ovelin démarre avec les valeurs par défaut&#x202f;; vérifiez le propriétaire et les permissions du fichier</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="383"/>
        <source>%1 is not valid (%2); Ovelin runs with defaults, leaves the file as it is and keeps it aside as .corrupt when a setting is changed</source>
        <translation>%1 n’est pas valide (%2)&#x202f;; Ovelin fonctionne avec les valeurs par défaut, laisse le fichier tel quel et le met de côté en .corrupt lorsqu’un paramètre est modifié</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="391"/>
        <source>%1 is valid; widgets in use: %2</source>
        <translation>%1 est valide&#x202f;; widgets utilisés&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="395"/>
        <source>%n value(s) could not be used and take their defaults: %1</source>
        <translation>
            <numerusform>%n valeur n’a pas pu être utilisée et reprend sa valeur par défaut&#xa0;: %1</numerusform>
            <numerusform>%n valeurs n’ont pas pu être utilisées et reprennent leur valeur par défaut&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="404"/>
        <source>Settings folder</source>
        <translation>Dossier des paramètres</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="406"/>
        <source>%1 can be written</source>
        <translation>%1 est accessible en écriture</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="407"/>
        <source>%1 cannot be written; changes made in Ovelin are lost when it quits; check the folder&apos;s owner, permissions and free space</source>
        <translation>%1 n’est pas accessible en écriture&#x202f;; les modifications faites dans Ovelin sont perdues à sa fermeture&#x202f;; vérifiez le propriétaire, les permissions et l’espace libre du dossier</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="417"/>
        <source>Everything Ovelin uses here is in place.</source>
        <translation>Tout ce qu’Ovelin utilise ici est en place.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/Doctor.cpp" line="420"/>
        <source>%n missing piece(s) marked FAIL affect what you use.</source>
        <translation>
            <numerusform>%n élément manquant marqué FAIL concerne ce que vous utilisez.</numerusform>
            <numerusform>%n éléments manquants marqués FAIL concernent ce que vous utilisez.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="443"/>
        <source>Language: %1; %2</source>
        <translation>Langue&#xa0;: %1&#x202f;; %2</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="446"/>
        <source>no catalogue; the texts are English</source>
        <translation>aucun catalogue&#x202f;; les textes sont en anglais</translation>
    </message>
    <message>
        <location filename="../src/app/Doctor.cpp" line="447"/>
        <source>catalogues %1</source>
        <translation>catalogues %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/HelpWindow.cpp" line="17"/>
        <source>Run &quot;ovelin --doctor&quot; in a terminal to check everything Ovelin uses.</source>
        <translation>Lancez «&#xa0;ovelin --doctor&#xa0;» dans un terminal pour vérifier tout ce qu’Ovelin utilise.</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <location filename="../src/app/main.cpp" line="70"/>
        <source>ovelin: already running on this display, and without a session bus the command cannot be passed on</source>
        <translation>ovelin&#xa0;: déjà lancé sur cet affichage, et sans bus de session la commande ne peut pas être transmise</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="84"/>
        <source>ovelin: %1</source>
        <translation>ovelin&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="85"/>
        <source>ovelin: the running Ovelin did not answer: %1</source>
        <translation>ovelin&#xa0;: l’Ovelin en cours n’a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="180"/>
        <source>Ovelin is still starting</source>
        <translation>Ovelin est encore en cours de démarrage</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="187"/>
        <source>ovelin: cannot make sure Ovelin runs only once on this display: %1</source>
        <translation>ovelin&#xa0;: impossible de garantir qu’Ovelin ne tourne qu’une fois sur cet affichage&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="79"/>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="81"/>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="83"/>
        <source>other users may enter it</source>
        <translation>d’autres utilisateurs peuvent y accéder</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="101"/>
        <source>cannot use %1 for the lock file: %2</source>
        <translation>impossible d’utiliser %1 pour le fichier de verrou&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="161"/>
        <source>cannot create the lock file %1</source>
        <translation>impossible de créer le fichier de verrou %1</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="183"/>
        <source>the session bus cannot be reached</source>
        <translation>le bus de session est injoignable</translation>
    </message>
    <message>
        <location filename="../src/platform/linux/SessionInstance.cpp" line="220"/>
        <source>Ovelin did not quit in time</source>
        <translation>Ovelin ne s’est pas arrêté à temps</translation>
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
        <translation>Travail terminé</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="27"/>
        <source>Start your break when ready.</source>
        <translation>Commencez votre pause quand vous le souhaitez.</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="29"/>
        <source>Break complete</source>
        <translation>Pause terminée</translation>
    </message>
    <message>
        <location filename="../src/panels/PomodoroToast.cpp" line="30"/>
        <source>Start focusing when ready.</source>
        <translation>Reprenez le travail quand vous le souhaitez.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="17"/>
        <source>Bottom</source>
        <extracomment>The bar&apos;s place on the screen</extracomment>
        <translation>En bas</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="19"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="21"/>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="30"/>
        <source>None</source>
        <extracomment>What happens when a pomodoro session ends</extracomment>
        <translation>Rien</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="32"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="34"/>
        <source>On-screen toast</source>
        <translation>Notification à l’écran</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsLabels.cpp" line="36"/>
        <source>Sound and toast</source>
        <translation>Son et notification</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="37"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="45"/>
        <source>No bar is shown to take the keyboard</source>
        <translation>Aucune barre affichée ne peut prendre le clavier</translation>
    </message>
    <message>
        <location filename="../src/app/ShellCommands.cpp" line="59"/>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.cpp" line="109"/>
        <source>Ovelin keeps %1 hidden; restore it before hiding %2.</source>
        <translation>Ovelin garde %1 masqué&#x202f;; rétablissez-le avant de masquer %2.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="86"/>
        <source>Your dock settings were restored, but the backup %1 could not be deleted: %2</source>
        <translation>Vos paramètres de dock ont été rétablis, mais la sauvegarde %1 n’a pas pu être supprimée&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="119"/>
        <source>Could not save a backup of your dock settings: the folder %1 could not be created.</source>
        <translation>Impossible de sauvegarder vos paramètres de dock&#xa0;: le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="125"/>
        <source>Could not save a backup of your dock settings to %1: %2</source>
        <translation>Impossible de sauvegarder vos paramètres de dock dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="135"/>
        <source>Could not read the backup of your dock settings at %1: %2</source>
        <translation>Impossible de lire la sauvegarde de vos paramètres de dock dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="141"/>
        <source>The backup of your dock settings at %1 is damaged (line %2); nothing was changed.</source>
        <translation>La sauvegarde de vos paramètres de dock dans %1 est endommagée (ligne %2)&#x202f;; rien n’a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DockSuppression.cpp" line="180"/>
        <source>The backup of your dock settings at %1 holds a value of the wrong type for &quot;%2&quot;; nothing was changed.</source>
        <translation>La sauvegarde de vos paramètres de dock dans %1 contient une valeur de mauvais type pour «&#xa0;%2&#xa0;»&#x202f;; rien n’a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/systemdock/DesktopSystemDock.h" line="29"/>
        <source>This desktop&apos;s dock is not supported.</source>
        <translation>Le dock de ce bureau n’est pas pris en charge.</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../src/model/Theme.cpp" line="79"/>
        <source>Graphite</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Graphite</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="82"/>
        <source>Nocturne</source>
        <extracomment>A colour theme&apos;s name (night-like blue), at most about 10 characters</extracomment>
        <translation>Nocturne</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="85"/>
        <source>Lagoon</source>
        <extracomment>A colour theme&apos;s name (sea green), at most about 10 characters</extracomment>
        <translation>Lagon</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="88"/>
        <source>Porcelain</source>
        <extracomment>A colour theme&apos;s name (light), at most about 10 characters</extracomment>
        <translation>Porcelaine</translation>
    </message>
    <message>
        <location filename="../src/model/Theme.cpp" line="91"/>
        <source>Orbit</source>
        <extracomment>A colour theme&apos;s name, at most about 10 characters</extracomment>
        <translation>Orbite</translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="38"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="49"/>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="69"/>
        <location filename="../src/bar/TileMenu.cpp" line="95"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="81"/>
        <source>%1 is no longer installed</source>
        <translation>%1 n’est plus installé</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Remove from Dock</source>
        <translation>Retirer du Dock</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="90"/>
        <source>Keep in Dock</source>
        <translation>Garder dans le Dock</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="102"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="108"/>
        <location filename="../src/bar/TileMenu.cpp" line="116"/>
        <location filename="../src/bar/TileMenu.cpp" line="120"/>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="117"/>
        <source>Permanently delete all items in the Trash?</source>
        <translation>Supprimer définitivement tous les éléments de la corbeille&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/bar/TileMenu.cpp" line="119"/>
        <source>You cannot undo this action.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="53"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="54"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="56"/>
        <source>%1, %2 %3 remaining</source>
        <extracomment>Read aloud for the pomodoro ring: &quot;Focus, 24 minutes 59 seconds remaining&quot;</extracomment>
        <translation>%1, il reste %2 %3</translation>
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
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="71"/>
        <source>%n min ago</source>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="73"/>
        <source>%n h ago</source>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="74"/>
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="89"/>
        <source>Offline</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="90"/>
        <source>Offline: the weather service could not be reached</source>
        <translation>Hors ligne&#xa0;: le service météo est injoignable</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="94"/>
        <source>Service error</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="95"/>
        <source>The weather service sent no usable answer</source>
        <translation>Le service météo n’a envoyé aucune réponse exploitable</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="99"/>
        <source>City not found</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Ville inconnue</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="100"/>
        <source>City not found: check the fallback city in Settings, Appearance</source>
        <translation>Ville introuvable&#xa0;: vérifiez la ville de secours dans Paramètres, Apparence</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="104"/>
        <source>No city set</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Aucune ville</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="105"/>
        <source>No location: set a fallback city in Settings, Appearance, or allow location access</source>
        <translation>Aucune position&#xa0;: définissez une ville de secours dans Paramètres, Apparence, ou autorisez l’accès à la position</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="110"/>
        <source>No location</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Sans position</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="111"/>
        <source>Location unavailable: set a fallback city in Settings, Appearance</source>
        <translation>Position indisponible&#xa0;: définissez une ville de secours dans Paramètres, Apparence</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="115"/>
        <location filename="../src/bar/TileText.cpp" line="160"/>
        <source>Unavailable</source>
        <extracomment>Weather tile&apos;s second line, at most about 12 characters</extracomment>
        <translation>Indisponible</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="125"/>
        <source>Trying again in %n s.</source>
        <translation>
            <numerusform>Nouvel essai dans %n s.</numerusform>
            <numerusform>Nouvel essai dans %n s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="126"/>
        <source>Trying again in %n min.</source>
        <translation>
            <numerusform>Nouvel essai dans %n min.</numerusform>
            <numerusform>Nouvel essai dans %n min.</numerusform>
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
        <translation>Météo&#xa0;: %1</translation>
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
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="170"/>
        <source>Calendar permission needed</source>
        <translation>Autorisation du calendrier requise</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="171"/>
        <source>Reminders permission needed</source>
        <translation>Autorisation des rappels requise</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="173"/>
        <source>Access needed</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Accès requis</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="176"/>
        <source>Calendar access denied</source>
        <translation>Accès au calendrier refusé</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="177"/>
        <source>Reminders access denied</source>
        <translation>Accès aux rappels refusé</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="179"/>
        <source>Access denied</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="182"/>
        <source>Calendar unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Calendrier indisponible&#xa0;: Evolution Data Server n’est pas installé ou ne fonctionne pas. Installez evolution-data-server (et dbus-user-session), puis cliquez pour vérifier à nouveau.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="186"/>
        <source>Reminders unavailable: Evolution Data Server is not installed or not running. Install evolution-data-server (and dbus-user-session), then click to check again.</source>
        <translation>Rappels indisponibles&#xa0;: Evolution Data Server n’est pas installé ou ne fonctionne pas. Installez evolution-data-server (et dbus-user-session), puis cliquez pour vérifier à nouveau.</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="191"/>
        <source>Not set up</source>
        <extracomment>Agenda tile&apos;s first line, at most about 14 characters</extracomment>
        <translation>Non configuré</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="196"/>
        <source>No upcoming events</source>
        <extracomment>Calendar tile&apos;s first line, at most about 18 characters (it may take two lines)</extracomment>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="199"/>
        <source>No reminders</source>
        <extracomment>Reminders tile&apos;s first line, at most about 18 characters</extracomment>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="204"/>
        <source>Event</source>
        <extracomment>The title of an event that has none</extracomment>
        <translation>Événement</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="215"/>
        <source>Click for help</source>
        <extracomment>Agenda tile&apos;s second line, at most about 16 characters</extracomment>
        <translation>Voir l’aide</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="218"/>
        <source>Allow calendar access</source>
        <extracomment>Agenda tile&apos;s second line, at most about 22 characters</extracomment>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="219"/>
        <source>Allow reminders access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Calendar</source>
        <extracomment>Agenda tile&apos;s second line under its first, at most about 12 characters</extracomment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="224"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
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
        <translation>%1&#xa0;Ko/s</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="242"/>
        <source>%1 MB/s</source>
        <extracomment>Network rate on the activity tile, one decimal, at most about 10 characters</extracomment>
        <translation>%1&#xa0;Mo/s</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="254"/>
        <source>CPU</source>
        <extracomment>The activity tooltip&apos;s processor figure</extracomment>
        <translation>Processeur</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="258"/>
        <source>%1 (average since %2)</source>
        <extracomment>%1 the CPU figure, %2 a clock time</extracomment>
        <translation>%1 (moyenne depuis %2)</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="262"/>
        <source>Activity: %1, %2, %3</source>
        <extracomment>The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate</extracomment>
        <translation>Activité&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="263"/>
        <source>RAM</source>
        <translation>Mémoire</translation>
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
        <translation>%1, en cours d’exécution</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="300"/>
        <source>%1, running, 1 window</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>%1, en cours d’exécution, 1 fenêtre</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/bar/TileText.cpp" line="302"/>
        <source>%1, running, %n windows</source>
        <extracomment>Read aloud for an application tile</extracomment>
        <translation>
            <numerusform>%1, en cours d’exécution, %n fenêtre</numerusform>
            <numerusform>%1, en cours d’exécution, %n fenêtres</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="309"/>
        <source>%1 new</source>
        <extracomment>Read aloud for an application&apos;s badge, %1 its count (&quot;3&quot;, &quot;99+&quot;)</extracomment>
        <translation>nouveautés&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="312"/>
        <source>%1 % done</source>
        <extracomment>Read aloud for an application&apos;s progress, %1 percent</extracomment>
        <translation>terminé à %1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="314"/>
        <source>needs attention</source>
        <translation>demande votre attention</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="321"/>
        <location filename="../src/bar/TileText.cpp" line="338"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="323"/>
        <source>Weather: %1, %2</source>
        <extracomment>Read aloud for the weather tile: &quot;Weather: -4°, Snow&quot;</extracomment>
        <translation>Météo&#xa0;: %1, %2</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="329"/>
        <source>Calendar: %1</source>
        <extracomment>Read aloud for an agenda tile without an item: &quot;Calendar: No upcoming events&quot;</extracomment>
        <translation>Calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="330"/>
        <source>Reminders: %1</source>
        <translation>Rappels&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="331"/>
        <source>Next event: %1</source>
        <translation>Prochain événement&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="332"/>
        <source>Next reminder: %1</source>
        <translation>Prochain rappel&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="340"/>
        <source>%1: %2 by %3, playing</source>
        <extracomment>Read aloud for a music tile: &quot;Spotify: Polar Night by Ice Choir, playing&quot;</extracomment>
        <translation>%1&#xa0;: %2 par %3, en lecture</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="341"/>
        <source>%1: %2 by %3, paused</source>
        <translation>%1&#xa0;: %2 par %3, en pause</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="348"/>
        <source>%1 timer %2, running</source>
        <extracomment>Read aloud for the pomodoro tile: &quot;Focus timer 25:00, running&quot;</extracomment>
        <translation>%1&#xa0;: minuteur %2, en marche</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="350"/>
        <source>%1 timer %2, paused</source>
        <translation>%1&#xa0;: minuteur %2, en pause</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="351"/>
        <source>%1 timer %2, stopped</source>
        <translation>%1&#xa0;: minuteur %2, arrêté</translation>
    </message>
    <message>
        <location filename="../src/bar/TileText.cpp" line="356"/>
        <source>CPU %1 %, memory %2 %</source>
        <extracomment>Read aloud for the activity tile: &quot;CPU 12 %, memory 48 %&quot;</extracomment>
        <translation>Processeur %1&#xa0;%, mémoire %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>WeatherCondition</name>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="18"/>
        <source>Clear</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Dégagé</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="21"/>
        <source>Partly cloudy</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Peu nuageux</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="25"/>
        <source>Overcast</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Couvert</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="28"/>
        <source>Fog</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Brouillard</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="31"/>
        <source>Drizzle</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Bruine</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="34"/>
        <source>Rain</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Pluie</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="37"/>
        <source>Snow</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Neige</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="40"/>
        <source>Storm</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Orage</translation>
    </message>
    <message>
        <location filename="../src/model/WeatherAppearance.cpp" line="42"/>
        <source>Weather</source>
        <extracomment>Weather condition on a small tile, at most about 12 characters</extracomment>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="../src/model/WidgetKind.h" line="33"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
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
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../src/model/WidgetKind.h" line="41"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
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
        <translation>Activité</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../src/platform/linux/LinuxWorkspace.cpp" line="495"/>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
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
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="62"/>
        <source>Choosing a theme applies its default colors to this display. Fine-tune them below.</source>
        <translation>Choisir un thème applique ses couleurs par défaut à cet écran. Ajustez-les ci-dessous.</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="65"/>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="99"/>
        <source>&amp;Bar size</source>
        <translation>Taille de la &amp;barre</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="100"/>
        <source>&amp;Icon size</source>
        <translation>Taille des &amp;icônes</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="101"/>
        <source>Background &amp;opacity</source>
        <translation>&amp;Opacité du fond</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="105"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="107"/>
        <location filename="../src/settings/AppearancePane.cpp" line="115"/>
        <source>Text and icon tint</source>
        <translation>Teinte du texte et des icônes</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="109"/>
        <location filename="../src/settings/AppearancePane.cpp" line="116"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="119"/>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="123"/>
        <location filename="../src/settings/AppearancePane.cpp" line="134"/>
        <source>Fallback weather city</source>
        <translation>Ville météo de secours</translation>
    </message>
    <message>
        <location filename="../src/settings/AppearancePane.cpp" line="124"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationChooser</name>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="12"/>
        <source>Choose an application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationChooser.cpp" line="15"/>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
</context>
<context>
    <name>ovelin::ApplicationPicker</name>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="23"/>
        <source>Choose an application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="29"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="54"/>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <location filename="../src/settings/ApplicationPicker.cpp" line="57"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ovelin::Applications</name>
    <message>
        <location filename="../src/services/Applications.cpp" line="15"/>
        <source>Could not move “%1” to the Trash.</source>
        <extracomment>A notification, %1 a file&apos;s name</extracomment>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="18"/>
        <source>Could not copy “%1” to Home.</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;» dans le dossier personnel.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="20"/>
        <source>Could not copy “%1” to Downloads.</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;» dans Téléchargements.</translation>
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
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="136"/>
        <source>Home</source>
        <extracomment>The home folder</extracomment>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="139"/>
        <source>Downloads</source>
        <extracomment>The downloads folder</extracomment>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="141"/>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="144"/>
        <source>Calendar</source>
        <extracomment>The calendar application</extracomment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="147"/>
        <source>Reminders</source>
        <extracomment>The task application</extracomment>
        <translation>Rappels</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="158"/>
        <source>No calendar application is installed.</source>
        <translation>Aucune application de calendrier n’est installée.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="159"/>
        <source>No task application is installed.</source>
        <translation>Aucune application de tâches n’est installée.</translation>
    </message>
    <message>
        <location filename="../src/services/Applications.cpp" line="241"/>
        <source>Could not empty the Trash.</source>
        <translation>Impossible de vider la corbeille.</translation>
    </message>
</context>
<context>
    <name>ovelin::CompositionRoot</name>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="167"/>
        <source>Calendar and Reminders</source>
        <translation>Calendrier et rappels</translation>
    </message>
    <message>
        <location filename="../src/app/CompositionRoot.cpp" line="172"/>
        <source>Weather</source>
        <translation>Météo</translation>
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
        <translation>Choisissez une application.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/DockAppModel.cpp" line="336"/>
        <source>The dock holds at most %n applications. Remove one to add another.</source>
        <translation>
            <numerusform>Le Dock contient au plus %n application. Retirez-en une pour en ajouter une autre.</numerusform>
            <numerusform>Le Dock contient au plus %n applications. Retirez-en une pour en ajouter une autre.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/DockAppModel.cpp" line="385"/>
        <source>%1 is no longer installed. To take it off the Dock, choose &quot;Remove from Dock&quot; in its menu.</source>
        <extracomment>&quot;Remove from Dock&quot; is the tile menu&apos;s command of that name</extracomment>
        <translation>%1 n’est plus installé. Pour retirer cette application du Dock, choisissez «&#xa0;Retirer du Dock&#xa0;» dans son menu.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockApplicationTile</name>
    <message>
        <location filename="../src/bar/ApplicationTile.cpp" line="29"/>
        <source>%1 (not installed)</source>
        <translation>%1 (non installé)</translation>
    </message>
</context>
<context>
    <name>ovelin::DockBarView</name>
    <message>
        <location filename="../src/bar/DockBarView.cpp" line="224"/>
        <source>Dock on %1</source>
        <extracomment>The bar&apos;s name for screen readers, %1 the display&apos;s name</extracomment>
        <translation>Dock sur %1</translation>
    </message>
    <message>
        <location filename="../src/bar/BarDrops.cpp" line="37"/>
        <source>Only applications can be added to the Dock.</source>
        <translation>Seules des applications peuvent être ajoutées au Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::DockPane</name>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="30"/>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="39"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="41"/>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="44"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="45"/>
        <source>Open at &amp;login</source>
        <translation>Ouvrir à la &amp;connexion</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="52"/>
        <source>Starts %1</source>
        <translation>Lance %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="60"/>
        <source>&amp;Focus shortcut</source>
        <translation>Raccourci de &amp;focus</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="63"/>
        <source>System Dock</source>
        <translation>Dock du système</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="66"/>
        <source>Choose Hide System Dock from the tray menu to keep the desktop&apos;s own dock hidden, even after quitting. Choose Restore System Dock to restore your previous settings. These commands change the desktop&apos;s dock settings; opening or quitting this app does not.</source>
        <translation>Choisissez «&#xa0;Masquer le dock du système&#xa0;» dans le menu de la zone de notification pour garder le dock propre au bureau masqué, même après avoir quitté. Choisissez «&#xa0;Rétablir le dock du système&#xa0;» pour rétablir vos paramètres précédents. Ces commandes modifient les paramètres du dock du bureau&#x202f;; ouvrir ou quitter cette application ne le fait pas.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="80"/>
        <source>&amp;Open Desktop &amp;&amp; Dock Settings</source>
        <translation>&amp;Ouvrir les paramètres du bureau et du dock</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="89"/>
        <source>This desktop has no dock settings that Ovelin can open.</source>
        <translation>Ce bureau n’a pas de paramètres de dock qu’Ovelin puisse ouvrir.</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="97"/>
        <source>Pinned apps</source>
        <translation>Applications épinglées</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="103"/>
        <source>&amp;Add application…</source>
        <translation>&amp;Ajouter une application…</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="158"/>
        <source>Could not enable launch at login: %1</source>
        <translation>Impossible d’activer le lancement à la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="160"/>
        <source>Could not disable launch at login: %1</source>
        <translation>Impossible de désactiver le lancement à la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="193"/>
        <source>%1 (not installed)</source>
        <translation>%1 (non installé)</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="201"/>
        <source>Move %1 up</source>
        <translation>Déplacer %1 vers le haut</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="208"/>
        <source>Move %1 down</source>
        <translation>Déplacer %1 vers le bas</translation>
    </message>
    <message>
        <location filename="../src/settings/DockPane.cpp" line="212"/>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
</context>
<context>
    <name>ovelin::FocusShortcutControl</name>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="17"/>
        <source>Focus shortcut</source>
        <translation>Raccourci de focus</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="18"/>
        <source>Press the keys that move the keyboard to the dock</source>
        <translation>Appuyez sur les touches qui donnent le clavier au Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="53"/>
        <source>Hold Super, Alt or Ctrl with the key.</source>
        <translation>Maintenez Super, Alt ou Ctrl avec la touche.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="57"/>
        <source>%1 is used by another program, so it does nothing for now. Choose another key, or free it there.</source>
        <translation>%1 est utilisé par un autre programme et n’a donc aucun effet pour l’instant. Choisissez une autre touche ou libérez-la dans ce programme.</translation>
    </message>
    <message>
        <location filename="../src/settings/FocusShortcutControl.cpp" line="63"/>
        <source>This desktop keeps global keys to itself: bind “ovelin --focus-dock” to a key in its keyboard settings.</source>
        <translation>Ce bureau se réserve les raccourcis globaux&#xa0;: associez «&#xa0;ovelin --focus-dock&#xa0;» à une touche dans ses paramètres de clavier.</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicService</name>
    <message>
        <location filename="../src/services/MusicService.cpp" line="114"/>
        <source>%1 not installed</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 non installé</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="118"/>
        <location filename="../src/services/MusicService.cpp" line="137"/>
        <source>%1 not running</source>
        <extracomment>A music tile&apos;s status, %1 the player (&quot;Spotify&quot;); at most about 20 characters</extracomment>
        <translation>%1 fermé</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="122"/>
        <location filename="../src/services/MusicService.cpp" line="139"/>
        <source>Automation access needed</source>
        <extracomment>A music tile&apos;s status: the player refuses to be controlled</extracomment>
        <translation>Autorisation requise</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="126"/>
        <source>Controls unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Pas de contrôle</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="142"/>
        <source>Playback unavailable</source>
        <extracomment>A music tile&apos;s status, at most about 20 characters</extracomment>
        <translation>Lecture indisponible</translation>
    </message>
    <message>
        <location filename="../src/services/MusicService.cpp" line="149"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Aucune lecture</translation>
    </message>
</context>
<context>
    <name>ovelin::MusicTile</name>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="25"/>
        <source>Track progress</source>
        <translation>Progression du morceau</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="35"/>
        <source>Not playing</source>
        <extracomment>A music tile&apos;s status, at most about 14 characters</extracomment>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="51"/>
        <source>Previous track</source>
        <translation>Morceau précédent</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <location filename="../src/bar/MusicTile.cpp" line="56"/>
        <source>Next track</source>
        <translation>Morceau suivant</translation>
    </message>
</context>
<context>
    <name>ovelin::PreferencesDocument</name>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="58"/>
        <source>The settings file</source>
        <translation>Le fichier de paramètres</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="63"/>
        <source>, line %1, column %2</source>
        <extracomment>After the settings file&apos;s path</extracomment>
        <translation>, ligne %1, colonne %2</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="66"/>
        <source>It was replaced by your new settings.</source>
        <translation>Il a été remplacé par vos nouveaux paramètres.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="67"/>
        <source>That file is kept as %1; your new settings are saved in its place.</source>
        <translation>Ce fichier est conservé sous %1&#x202f;; vos nouveaux paramètres sont enregistrés à sa place.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="71"/>
        <source>The Dock runs with default settings and leaves the file as it is. </source>
        <translation>Le Dock fonctionne avec les paramètres par défaut et laisse le fichier tel quel. </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="73"/>
        <source>Your first change replaces it.</source>
        <translation>Votre première modification le remplacera.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="74"/>
        <source>Your first change keeps it as %1 and saves new settings.</source>
        <translation>Votre première modification le conservera sous %1 et enregistrera de nouveaux paramètres.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="78"/>
        <source>Your settings file could not be read</source>
        <translation>Votre fichier de paramètres n’a pas pu être lu</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/services/PreferencesDocument.cpp" line="84"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="86"/>
        <source>. Everything else was read.</source>
        <translation>. Tout le reste a été lu.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="88"/>
        <source> The file as it was is kept as %1.</source>
        <translation> Le fichier tel qu’il était est conservé sous %1.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="89"/>
        <source> The file as it is now is kept as %1 when settings are next saved.</source>
        <translation> Le fichier tel qu’il est maintenant sera conservé sous %1 au prochain enregistrement des paramètres.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="92"/>
        <source>Some settings could not be used</source>
        <translation>Certains paramètres n’ont pas pu être utilisés</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="122"/>
        <source>That change was not made: the settings would grow past %1 MiB, more than a settings file may hold. Remove pinned applications you do not use and try again.</source>
        <translation>Cette modification n’a pas été faite&#xa0;: les paramètres dépasseraient %1 Mio, plus que ce qu’un fichier de paramètres peut contenir. Retirez les applications épinglées que vous n’utilisez pas et réessayez.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="126"/>
        <source>That change was not made: it holds a number that cannot be saved.</source>
        <translation>Cette modification n’a pas été faite&#xa0;: elle contient un nombre qui ne peut pas être enregistré.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="162"/>
        <source>Settings could not be saved: they are larger than a settings file may hold. Remove pinned applications you do not use.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés&#xa0;: ils dépassent ce qu’un fichier de paramètres peut contenir. Retirez les applications épinglées que vous n’utilisez pas.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="165"/>
        <source>Settings could not be saved: a value cannot be stored.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés&#xa0;: une valeur ne peut pas être stockée.</translation>
    </message>
    <message>
        <location filename="../src/services/PreferencesDocument.cpp" line="167"/>
        <source>Settings could not be saved (the disk may be full or read-only). The last saved settings are kept; the next change tries again.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés (le disque est peut-être plein ou en lecture seule). Les derniers paramètres enregistrés sont conservés&#x202f;; la prochaine modification réessaiera.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsView</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="82"/>
        <source>Display</source>
        <translation>Écran</translation>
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
        <translation>Apparence</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Dock Settings</source>
        <translation>Paramètres du Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="138"/>
        <location filename="../src/settings/SettingsView.cpp" line="205"/>
        <source>Set up your Dock</source>
        <translation>Configurez votre Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="206"/>
        <source>A personal Dock, configured for your desktop.</source>
        <translation>Un Dock personnel, configuré pour votre bureau.</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="207"/>
        <source>Choose the essentials before the Dock starts.</source>
        <translation>Choisissez l’essentiel avant le démarrage du Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::SettingsWindowController</name>
    <message>
        <location filename="../src/settings/SettingsWindowController.cpp" line="21"/>
        <source>Dock Settings</source>
        <translation>Paramètres du Dock</translation>
    </message>
</context>
<context>
    <name>ovelin::SetupWizard</name>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="35"/>
        <source>Your Dock is ready to be personalized</source>
        <translation>Votre Dock est prêt à être personnalisé</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="45"/>
        <source>Choose the widgets to pin. Calendar, Reminders, weather and music widgets may ask for access.</source>
        <translation>Choisissez les widgets à épingler. Les widgets Calendrier, Rappels, météo et musique peuvent demander un accès.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="79"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="81"/>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="84"/>
        <source>Windows</source>
        <extracomment>Form label of the window filters: application windows, not the operating system</extracomment>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="90"/>
        <source>Fallback weather city (optional)</source>
        <translation>Ville météo de secours (facultatif)</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="92"/>
        <source>Fallback weather city</source>
        <translation>Ville météo de secours</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="102"/>
        <source>Weather requests send coordinates or the selected city to Open-Meteo.</source>
        <translation>Les requêtes météo envoient les coordonnées ou la ville choisie à Open-Meteo.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="110"/>
        <source>Open at &amp;login</source>
        <translation>Ouvrir à la &amp;connexion</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="126"/>
        <source>&amp;Start using Dock</source>
        <translation>Utiliser le &amp;Dock</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="168"/>
        <source>Move the pointer to the bottom edge to show the Dock.</source>
        <translation>Amenez le pointeur sur le bord inférieur pour afficher le Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="171"/>
        <source>Move the pointer to the left edge to show the Dock.</source>
        <translation>Amenez le pointeur sur le bord gauche pour afficher le Dock.</translation>
    </message>
    <message>
        <location filename="../src/settings/SetupWizard.cpp" line="174"/>
        <source>Move the pointer to the right edge to show the Dock.</source>
        <translation>Amenez le pointeur sur le bord droit pour afficher le Dock.</translation>
    </message>
</context>
<context>
    <name>ovelin::StatusMenu</name>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="17"/>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="22"/>
        <source>Show Dock</source>
        <translation>Afficher le Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="23"/>
        <source>Hide Dock</source>
        <translation>Masquer le Dock</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="25"/>
        <source>Hide System Dock</source>
        <translation>Masquer le dock du système</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="27"/>
        <source>Restore System Dock</source>
        <translation>Rétablir le dock du système</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="34"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="87"/>
        <source>The system dock</source>
        <translation>Le dock du système</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is hidden.</source>
        <translation>%1 est masqué.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.cpp" line="88"/>
        <source>%1 is restored.</source>
        <translation>%1 est rétabli.</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="47"/>
        <source>Could not hide the system dock</source>
        <translation>Impossible de masquer le dock du système</translation>
    </message>
    <message>
        <location filename="../src/app/StatusMenu.h" line="48"/>
        <source>Could not restore the system dock</source>
        <translation>Impossible de rétablir le dock du système</translation>
    </message>
</context>
<context>
    <name>ovelin::TimerTile</name>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="18"/>
        <source>Focus</source>
        <extracomment>A pomodoro phase on the timer tile, at most about 7 characters</extracomment>
        <translation>Travail</translation>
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
        <translation>Suspendre (%1)</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="53"/>
        <source>Resume %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>Reprendre (%1)</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="55"/>
        <source>Start %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase</extracomment>
        <translation>Démarrer (%1)</translation>
    </message>
    <message>
        <location filename="../src/bar/TimerTile.cpp" line="59"/>
        <source>Reset %1</source>
        <extracomment>A button&apos;s tooltip, %1 the phase (&quot;Focus&quot;, &quot;Break&quot;)</extracomment>
        <translation>Réinitialiser (%1)</translation>
    </message>
</context>
<context>
    <name>ovelin::VisibilityControls</name>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="27"/>
        <source>Always visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="28"/>
        <source>Auto-hide at screen edge</source>
        <translation>Masquer automatiquement au bord de l’écran</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="29"/>
        <source>Hide when a window overlaps</source>
        <translation>Masquer quand une fenêtre le recouvre</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="31"/>
        <source>Only windows of the active application</source>
        <translation>Seulement les fenêtres de l’application active</translation>
    </message>
    <message>
        <location filename="../src/settings/VisibilityControls.cpp" line="37"/>
        <source>On this desktop, only maximised and fullscreen windows on the bar&apos;s display make it hide.</source>
        <translation>Sur ce bureau, seules les fenêtres maximisées ou en plein écran sur l’écran de la barre la masquent.</translation>
    </message>
</context>
<context>
    <name>ovelin::WidgetsPane</name>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="39"/>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="42"/>
        <source>Allow &amp;Calendar access</source>
        <translation>Autoriser l’accès au &amp;calendrier</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="46"/>
        <source>Allow &amp;Reminders access</source>
        <translation>Autoriser l’accès aux &amp;rappels</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="54"/>
        <source>Pinned widgets</source>
        <translation>Widgets épinglés</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="58"/>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="72"/>
        <source>Focus (minutes)</source>
        <translation>Travail (minutes)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="73"/>
        <source>Break (minutes)</source>
        <translation>Pause (minutes)</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="82"/>
        <source>When a session ends</source>
        <translation>À la fin d’une séance</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="83"/>
        <source>Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. These settings apply to all displays.</source>
        <translation>Définissez chaque durée entre 1 et 1440 minutes. La séance suivante attend que vous la lanciez. Ces paramètres s’appliquent à tous les écrans.</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="172"/>
        <source>Move %1 up</source>
        <translation>Déplacer %1 vers le haut</translation>
    </message>
    <message>
        <location filename="../src/settings/WidgetsPane.cpp" line="180"/>
        <source>Move %1 down</source>
        <translation>Déplacer %1 vers le bas</translation>
    </message>
</context>
<context>
    <name>ovelin::WindowFilterControls</name>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="20"/>
        <source>Show only windows of this &amp;workspace</source>
        <translation>Afficher seulement les fenêtres de cet &amp;espace de travail</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="22"/>
        <source>Show only windows on this &amp;display</source>
        <translation>Afficher seulement les fenêtres sur cet écra&amp;n</translation>
    </message>
    <message>
        <location filename="../src/settings/WindowFilterControls.cpp" line="29"/>
        <source>On Wayland, the compositor does not tell other applications which workspace a window is on.</source>
        <translation>Sous Wayland, le compositeur n’indique pas aux autres applications sur quel espace de travail se trouve une fenêtre.</translation>
    </message>
</context>
</TS>
