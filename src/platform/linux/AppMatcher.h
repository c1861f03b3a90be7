#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ovelin {

// What the matcher needs to know about one desktop entry. Filled by the catalog from GIO.
struct AppEntry {
    QString path;           // absolute path of the .desktop file
    QString id;             // desktop file id, e.g. "org.gnome.Nautilus.desktop"
    QString startupWMClass; // StartupWMClass=, may be empty
    QStringList exec;       // Exec= split into words by GLib (field codes left in place)
    QString executablePath; // the program found on PATH, canonical; empty when unknown
    bool terminal = false;  // Terminal=true: its windows belong to the terminal
    bool noDisplay = false; // NoDisplay=true: still matched, but after visible entries
};

// What is known about one client window.
struct WindowIdentity {
    QString desktopHint; // _GTK_APPLICATION_ID or _KDE_NET_WM_DESKTOP_FILE
    QString instance;    // WM_CLASS instance (res_name)
    QString windowClass; // WM_CLASS class (res_class)
};

// Maps client windows to desktop entries through a layered index, most specific first:
// the desktop id hint, StartupWMClass, WM_CLASS against the id, against the id's reverse-DNS
// tail, against the program named by Exec (seen through env, flatpak, snap and script
// interpreters), against the id's part before "-", and last the window's process executable.
// Pure and immutable; build a new one when the entries change.
class AppMatcher {
public:
    AppMatcher() = default;
    explicit AppMatcher(QList<AppEntry> entries);

    // The entry path for a window; empty when no layer matches. executable is asked only when
    // every other layer fails (it reads /proc) and returns the canonical executable or empty.
    QString match(const WindowIdentity& window,
                  const std::function<QString()>& executable = {}) const;

    // The program an Exec line really starts, seen through wrappers.
    struct ExecGuess {
        QString program;      // the word naming the program (path or name); empty when unknown
        QStringList keys;     // lower-case names a window class may carry
        bool wrapped = false; // started through a sandbox launcher: program is not the app
    };
    static ExecGuess guessExec(const QStringList& exec);

    int size() const { return count_; }

private:
    enum Layer { Hint, WmClass, Id, Tail, Exec, DashHead, Executable, LayerCount };
    QHash<QString, QString> layers_[LayerCount];
    int count_ = 0;
};

} // namespace ovelin
