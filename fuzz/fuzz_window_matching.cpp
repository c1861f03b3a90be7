// What other clients put on their windows (WM_CLASS instance and class, _GTK_APPLICATION_ID)
// and what desktop entries say (Exec lines, StartupWMClass, file ids), matched against each
// other. Input: fields separated by newlines: hint, instance, class, then entry lines of
// "id|StartupWMClass|Exec words separated by spaces".

#include "platform/linux/AppMatcher.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

using namespace ovelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    WindowIdentity window{lines.value(0), lines.value(1), lines.value(2)};

    QList<AppEntry> entries;
    QSet<QString> paths;
    for (qsizetype i = 3; i < lines.size() && i < 40; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('|'));
        AppEntry e;
        e.id = fields.value(0);
        e.path = QStringLiteral("/usr/share/applications/%1-%2").arg(i).arg(e.id);
        e.startupWMClass = fields.value(1);
        e.exec = fields.value(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        e.terminal = fields.value(3) == QLatin1String("t");
        e.noDisplay = fields.value(4) == QLatin1String("n");
        (void)AppMatcher::guessExec(e.exec);
        paths.insert(e.path);
        entries.append(e);
    }
    const AppMatcher matcher(entries);
    const QString executable = lines.value(3);
    const QString path = matcher.match(window, [&] { return executable; });
    if (!path.isEmpty() && !paths.contains(path))
        std::abort(); // a match is always one of the entries
    return 0;
}
