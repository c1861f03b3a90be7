#include "platform/linux/AppMatcher.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace ovelin {

namespace {

QString baseName(const QString& word) {
    return QFileInfo(word).fileName();
}

// "org.gnome.Nautilus.desktop" or a path to it -> "org.gnome.nautilus".
QString idKey(const QString& id) {
    QString key = baseName(id).toLower();
    if (key.endsWith(QLatin1String(".desktop")))
        key.chop(8);
    return key;
}

// A program name as a window class would carry it: lower case, without an AppImage suffix.
QString programKey(const QString& word) {
    QString key = baseName(word).toLower();
    if (key.endsWith(QLatin1String(".appimage")))
        key.chop(9);
    return key;
}

bool isInterpreter(const QString& program) {
    static const QRegularExpression re(QStringLiteral(
        "^(python[0-9.]*|perl|ruby[0-9.]*|node|nodejs|gjs|java|mono|electron[0-9]*)$"));
    return re.match(programKey(program)).hasMatch();
}

bool isShell(const QString& program) {
    static const QStringList shells = {QStringLiteral("sh"), QStringLiteral("bash"),
                                       QStringLiteral("dash"), QStringLiteral("zsh")};
    return shells.contains(programKey(program));
}

bool isAssignment(const QString& word) {
    const qsizetype eq = word.indexOf(QLatin1Char('='));
    return eq > 0 && !word.left(eq).contains(QLatin1Char('/')) &&
           !word.startsWith(QLatin1Char('-'));
}

} // namespace

AppMatcher::ExecGuess AppMatcher::guessExec(const QStringList& exec) {
    ExecGuess guess;
    qsizetype i = 0;
    // env [-u NAME] [-i] [NAME=VALUE]... program
    while (i < exec.size() && programKey(exec[i]) == QLatin1String("env")) {
        ++i;
        while (i < exec.size()) {
            const QString& w = exec[i];
            if (w == QLatin1String("-u") || w == QLatin1String("--unset") ||
                w == QLatin1String("-C") || w == QLatin1String("--chdir")) {
                i += 2;
            } else if (w.startsWith(QLatin1Char('-')) || isAssignment(w)) {
                ++i;
            } else {
                break;
            }
        }
    }
    if (i >= exec.size())
        return guess;
    const QString program = exec[i];
    const QString key = programKey(program);

    // flatpak run [options] APP_ID: the app id, its tail and --command name the windows.
    if (key == QLatin1String("flatpak") && i + 1 < exec.size() &&
        exec[i + 1] == QLatin1String("run")) {
        guess.wrapped = true;
        for (qsizetype j = i + 2; j < exec.size(); ++j) {
            const QString& w = exec[j];
            if (w.startsWith(QLatin1String("--command="))) {
                guess.keys.append(programKey(w.mid(10)));
            } else if (!w.startsWith(QLatin1Char('-'))) {
                const QString appId = w.toLower();
                guess.keys.append(appId);
                guess.keys.append(appId.section(QLatin1Char('.'), -1));
                break;
            }
        }
        guess.keys.removeDuplicates();
        return guess;
    }
    // snap run NAME, or /snap/bin/NAME (a launcher for the confined app).
    if (key == QLatin1String("snap") && i + 1 < exec.size() &&
        exec[i + 1] == QLatin1String("run")) {
        guess.wrapped = true;
        for (qsizetype j = i + 2; j < exec.size(); ++j) {
            if (!exec[j].startsWith(QLatin1Char('-'))) {
                // "snap.app" names an app inside a snap; both parts may name the window.
                const QString name = exec[j].toLower();
                guess.keys.append(name.section(QLatin1Char('.'), -1));
                guess.keys.append(name.section(QLatin1Char('.'), 0, 0));
                break;
            }
        }
        guess.keys.removeDuplicates();
        return guess;
    }
    if (program.startsWith(QLatin1String("/snap/bin/"))) {
        guess.wrapped = true;
        guess.keys.append(key.section(QLatin1Char('.'), -1));
        guess.keys.append(key.section(QLatin1Char('.'), 0, 0));
        guess.keys.removeDuplicates();
        return guess;
    }
    // Steam games: "steam steam://rungameid/N" runs a game whose windows are "steam_app_N".
    if (key == QLatin1String("steam")) {
        for (qsizetype j = i + 1; j < exec.size(); ++j) {
            static const QLatin1String prefix("steam://rungameid/");
            if (exec[j].startsWith(prefix)) {
                guess.wrapped = true;
                guess.keys.append(QLatin1String("steam_app_") + exec[j].mid(prefix.size()));
                return guess;
            }
        }
    }
    // A shell command line says nothing reliable about its windows.
    if (isShell(program))
        return guess;
    // An interpreter runs a script or a jar: the script names the application.
    if (isInterpreter(program)) {
        guess.wrapped = true;
        for (qsizetype j = i + 1; j < exec.size(); ++j) {
            const QString& w = exec[j];
            if (w == QLatin1String("-m") && j + 1 < exec.size()) {
                guess.keys.append(exec[j + 1].toLower().section(QLatin1Char('.'), 0, 0));
                break;
            }
            if (w.startsWith(QLatin1Char('-')) || w.startsWith(QLatin1Char('%')))
                continue;
            guess.keys.append(QFileInfo(w).completeBaseName().toLower());
            break;
        }
        return guess;
    }
    guess.program = program;
    guess.keys.append(key);
    return guess;
}

AppMatcher::AppMatcher(QList<AppEntry> entries) {
    // Visible entries win over NoDisplay ones; otherwise the caller's order (XDG precedence).
    std::stable_sort(entries.begin(), entries.end(), [](const AppEntry& a, const AppEntry& b) {
        return !a.noDisplay && b.noDisplay;
    });
    auto add = [this](Layer layer, const QString& key, const QString& path) {
        if (!key.isEmpty() && !layers_[layer].contains(key))
            layers_[layer].insert(key, path);
    };
    for (const AppEntry& e : entries) {
        if (e.path.isEmpty())
            continue;
        ++count_;
        const QString id = idKey(e.id.isEmpty() ? e.path : e.id);
        add(Hint, id, e.path);
        add(WmClass, e.startupWMClass.toLower(), e.path);
        add(Id, id, e.path);
        if (id.contains(QLatin1Char('.')))
            add(Tail, id.section(QLatin1Char('.'), -1), e.path);
        if (id.contains(QLatin1Char('-')))
            add(DashHead, id.section(QLatin1Char('-'), 0, 0), e.path);
        if (e.terminal)
            continue; // the program runs inside a terminal window, not in its own
        const ExecGuess guess = guessExec(e.exec);
        for (const QString& key : guess.keys)
            add(Exec, key, e.path);
        if (!guess.wrapped)
            add(Executable, e.executablePath, e.path);
    }
}

QString AppMatcher::match(const WindowIdentity& w,
                          const std::function<QString()>& executable) const {
    const QString hint = w.desktopHint.isEmpty() ? QString() : idKey(w.desktopHint);
    const QString cls = w.windowClass.toLower();
    const QString inst = w.instance.toLower();
    struct Step {
        Layer layer;
        const QString* keys[2];
    };
    // The class first: "UXTerm" windows carry the instance "xterm". The id's part before "-"
    // is the weakest guess ("firefox" from "firefox-esr") and comes after the program name.
    const Step steps[] = {
        {Hint, {&hint, nullptr}}, {WmClass, {&cls, &inst}}, {Id, {&cls, &inst}},
        {Tail, {&cls, &inst}},    {Exec, {&cls, &inst}},    {DashHead, {&cls, &inst}},
    };
    for (const Step& step : steps) {
        for (const QString* key : step.keys) {
            if (!key || key->isEmpty())
                continue;
            if (auto it = layers_[step.layer].constFind(*key); it != layers_[step.layer].constEnd())
                return *it;
        }
    }
    if (executable && !layers_[Executable].isEmpty()) {
        const QString exe = executable();
        if (!exe.isEmpty())
            return layers_[Executable].value(exe);
    }
    return {};
}

} // namespace ovelin
