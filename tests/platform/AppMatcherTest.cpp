/*
 * Checks how windows are matched to desktop entries, using a list of entries modelled on real
 * packages. Each window is described by a hint, the two parts of its class and, if needed, its
 * process executable; the expected answer is the path of one entry or nothing. Further tests cover
 * when the executable is asked for, which entry wins when several fit, and what guessExec draws
 * from a command line. The helpers build the entries from plain strings, so each row can be read
 * next to the entry it targets.
 */
#include "platform/linux/AppMatcher.h"

#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// Splits on spaces only and knows no quoting, so sh -c "foo | bar" becomes five words with the
// quotes still attached to the second and fourth characters' neighbours, foo and bar.
QStringList words(const char* exec) {
    return QString::fromUtf8(exec).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The path is built from the id, which lets the tests work out the expected path from the id
// alone. An entry from another directory has to overwrite path afterwards.
AppEntry entry(const char* id, const char* exec, const char* wmClass = "",
               const char* executable = "") {
    AppEntry e;
    e.id = QString::fromUtf8(id);
    e.path = QStringLiteral("/usr/share/applications/") + e.id;
    e.exec = words(exec);
    e.startupWMClass = QString::fromUtf8(wmClass);
    e.executablePath = QString::fromUtf8(executable);
    return e;
}

// Entries as they ship (Debian packages, vendors' .deb files, flatpak and snap exports).
QList<AppEntry> installed() {
    QList<AppEntry> list = {
        entry("debian-xterm.desktop", "xterm", "XTerm", "/usr/bin/xterm"),
        entry("debian-uxterm.desktop", "uxterm", "UXTerm", "/usr/bin/uxterm"),
        // Electron: file named after the package, windows named after the product.
        entry("signal-desktop.desktop", "/opt/Signal/signal-desktop --no-sandbox %U", "Signal",
              "/opt/Signal/signal-desktop"),
        // Electron without StartupWMClass: only Exec says "code".
        entry("visual-studio-code.desktop", "/usr/share/code/code --unity-launch %F", "",
              "/usr/share/code/code"),
        entry("org.gnome.Nautilus.desktop", "nautilus --new-window %U"),
        entry("org.gnome.Nautilus-autorun.desktop", "nautilus-autorun-software %u"),
        entry("firefox-esr.desktop", "/usr/lib/firefox-esr/firefox-esr %u", "",
              "/usr/lib/firefox-esr/firefox-esr"),
        entry("gimp-2.10.desktop", "gimp-2.10 %U"),
        entry("libreoffice-writer.desktop", "libreoffice --writer %U"),
        entry("libreoffice-calc.desktop", "libreoffice --calc %U"),
        entry("mpv.desktop",
              "env LC_ALL=C.UTF-8 -u GDK_BACKEND mpv --player-operation-mode=pseudo-gui -- %U"),
        entry("com.spotify.Client.desktop",
              "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=spotify "
              "--file-forwarding com.spotify.Client @@u %U @@"),
        entry("org.telegram.desktop.desktop",
              "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=telegram-desktop "
              "org.telegram.desktop -- %u"),
        entry("firefox_firefox.desktop",
              "env "
              "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop "
              "/snap/bin/firefox %u"),
        entry("obsidian.desktop", "/home/u/Applications/Obsidian-1.5.3.AppImage %U"),
        entry("org.example.Tool.desktop", "python3 /usr/share/tool/tool-main.py"),
        entry("chrome-abcdef-Default.desktop",
              "/opt/google/chrome/google-chrome --profile-directory=Default --app-id=abcdef",
              "crx_abcdef"),
        entry("google-chrome.desktop", "/usr/bin/google-chrome-stable %U", "",
              "/opt/google/chrome/chrome"),
        entry("shellish.desktop", "sh -c \"foo | bar\""),
        entry("org.example.Viewer.desktop", "/usr/bin/viewer %f", "", "/opt/viewer/bin/viewer-qt6"),
    };
    // Built apart from the list because entry() has no argument for the terminal flag. Its
    // executable is set on purpose: it equals the process in the terminal row below, so only the
    // flag can keep the two from matching.
    AppEntry vim = entry("vim.desktop", "vim %F", "", "/usr/bin/vim.basic");
    vim.terminal = true;
    list.append(vim);
    return list;
}

// One window and the entry it should find. The hint may be a bare application id or the full path
// of a desktop file; an empty string means the window doesn't offer that piece of evidence.
struct Case {
    const char* what;
    const char* hint;
    const char* instance;
    const char* windowClass;
    const char* exe;      // /proc/PID/exe
    const char* expected; // entry id, or "" for no match
};

} // namespace

TEST(AppMatcher, MatchesRealWorldWindowsToTheirEntries) {
    const AppMatcher matcher(installed());
    // Several rows offer rival evidence. With instance xterm and class UXTerm, both terminals'
    // entries are candidates and the class decides for debian-uxterm. With instance crx_abcdef and
    // class Google-chrome, the web app's entry must win over the browser's, because its
    // StartupWMClass equals the instance. The python3.11 process must not lead to
    // org.example.Tool, although that entry is started through python3, since an interpreter runs
    // many programs.
    const Case cases[] = {
        {"StartupWMClass", "", "xterm", "XTerm", "", "debian-xterm.desktop"},
        {"class wins over instance", "", "xterm", "UXTerm", "", "debian-uxterm.desktop"},
        {"Electron with StartupWMClass", "", "signal", "Signal", "", "signal-desktop.desktop"},
        {"Electron named only by Exec", "", "code", "Code", "", "visual-studio-code.desktop"},
        {"reverse-DNS tail", "", "org.gnome.Nautilus", "Org.gnome.Nautilus", "",
         "org.gnome.Nautilus.desktop"},
        {"tail when the class is the short name", "", "nautilus", "Nautilus", "",
         "org.gnome.Nautilus.desktop"},
        {"GTK application id", "org.gnome.Nautilus", "x", "Y", "", "org.gnome.Nautilus.desktop"},
        {"KDE desktop file hint with path", "/usr/share/applications/mpv.desktop", "x", "Y", "",
         "mpv.desktop"},
        {"id exactly", "", "Navigator", "firefox-esr", "", "firefox-esr.desktop"},
        {"part before dash", "", "gimp", "Gimp", "", "gimp-2.10.desktop"},
        {"class equal to an id", "", "libreoffice", "libreoffice-calc", "",
         "libreoffice-calc.desktop"},
        {"env wrapper", "", "gl", "mpv", "", "mpv.desktop"},
        {"flatpak --command", "", "spotify", "Spotify", "", "com.spotify.Client.desktop"},
        {"flatpak app id tail", "", "telegram-desktop", "TelegramDesktop", "",
         "org.telegram.desktop.desktop"},
        {"snap launcher behind env", "", "Navigator", "firefox", "", "firefox_firefox.desktop"},
        {"AppImage", "", "obsidian", "obsidian", "", "obsidian.desktop"},
        {"script run by an interpreter", "", "tool-main", "Tool-main", "",
         "org.example.Tool.desktop"},
        {"browser web app instance", "", "crx_abcdef", "Google-chrome", "",
         "chrome-abcdef-Default.desktop"},
        {"process executable", "", "viewer-qt6", "viewer-qt6", "/opt/viewer/bin/viewer-qt6",
         "org.example.Viewer.desktop"},
        {"interpreter process is no evidence", "", "x", "Tk", "/usr/bin/python3.11", ""},
        {"terminal programs own no windows", "", "editor", "Editor", "/usr/bin/vim.basic", ""},
        {"shell command lines name nothing", "", "sh", "Sh", "", ""},
        {"unknown window", "", "unknown", "Unknown", "/usr/bin/unknown", ""},
        {"no WM_CLASS at all", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, which would otherwise only point at the shared check
        // in the loop.
        SCOPED_TRACE(c.what);
        WindowIdentity w{QString::fromUtf8(c.hint), QString::fromUtf8(c.instance),
                         QString::fromUtf8(c.windowClass)};
        const QString exe = QString::fromUtf8(c.exe);
        // The executable is passed as a function, so the matcher decides whether it is needed at
        // all.
        const QString path = matcher.match(w, [&] { return exe; });
        // Tests the first character, so "" gives an empty path, which stands for no match.
        const QString expected =
            *c.expected ? QStringLiteral("/usr/share/applications/") + c.expected : QString();
        EXPECT_EQ(path.toStdString(), expected.toStdString());
    }
}

// Counts the calls to the callback. The class XTerm is settled by StartupWMClass, so the count
// stays 0; nothing fits the second window, so the callback runs exactly once. The counter isn't
// reset between the two, and an empty answer must still be accepted.
TEST(AppMatcher, ReadsTheProcessOnlyWhenNothingElseMatches) {
    const AppMatcher matcher(installed());
    int asked = 0;
    auto exe = [&] {
        ++asked;
        return QString();
    };
    matcher.match({QString(), QStringLiteral("xterm"), QStringLiteral("XTerm")}, exe);
    EXPECT_EQ(asked, 0);
    matcher.match({QString(), QStringLiteral("nothing"), QStringLiteral("Nothing")}, exe);
    EXPECT_EQ(asked, 1);
}

TEST(AppMatcher, PrefersVisibleEntriesAndTheEarlierDirectory) {
    AppEntry user = entry("editor.desktop", "editor");
    user.path = QStringLiteral("/home/u/.local/share/applications/editor.desktop");
    AppEntry system = entry("editor.desktop", "editor");
    AppEntry helper = entry("editor-helper.desktop", "editor --helper", "Editor");
    helper.noDisplay = true;
    AppEntry visible = entry("org.example.Editor.desktop", "editor-bin", "Editor");
    // The order of this list is part of the test. The hidden helper comes before the visible entry
    // with the same StartupWMClass, so taking the first fit would give the wrong path. The user's
    // editor.desktop comes before the system's, which stands for the earlier directory.
    const AppMatcher matcher({helper, user, system, visible});
    // Same StartupWMClass: the visible entry wins although the hidden one came first.
    EXPECT_EQ(matcher.match({QString(), QStringLiteral("editor"), QStringLiteral("Editor")}),
              visible.path);
    // Same id in two dirs: the earlier (user) one wins.
    EXPECT_EQ(matcher.match({QStringLiteral("editor"), QString(), QString()}), user.path);
}

TEST(AppMatcher, GuessesTheProgramBehindWrappers) {
    // The program is the command left after peeling off env, and is empty when a launcher or
    // interpreter hides it. The keys are lower-case names to match windows by. In "env -u DISPLAY
    // -i prog", -u takes DISPLAY as its argument and -i takes none, which leaves prog. "flatpak
    // run org.gnome.Maps" gives no program, but the whole id and its tail, maps.
    struct {
        const char* exec;
        const char* program;
        QStringList keys;
    } cases[] = {
        {"xterm", "xterm", {"xterm"}},
        {"/usr/bin/env A=1 B=2 prog --x", "prog", {"prog"}},
        {"env -u DISPLAY -i prog", "prog", {"prog"}},
        {"env", "", {}},
        {"flatpak run org.gnome.Maps", "", {"org.gnome.maps", "maps"}},
        {"snap run foo.bar", "", {"bar", "foo"}},
        {"/snap/bin/code", "", {"code"}},
        {"python3 -m foo.main", "", {"foo"}},
        {"java -jar /opt/app/App.jar", "", {"app"}},
        {"steam steam://rungameid/620", "", {"steam_app_620"}},
        {"steam %U", "steam", {"steam"}},
        {"bash -c 'x'", "", {}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        const AppMatcher::ExecGuess g = AppMatcher::guessExec(words(c.exec));
        EXPECT_EQ(g.program.toStdString(), std::string(c.program));
        // Compares the order as well as the contents, so foo.bar must give bar before foo.
        EXPECT_EQ(g.keys, c.keys);
    }
}
