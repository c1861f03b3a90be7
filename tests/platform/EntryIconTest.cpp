#include "platform/linux/LinuxWorkspace.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

QString writeEntry(const QTemporaryDir& dir, const QString& name, const QString& icon) {
    const QString path = dir.filePath(name + ".desktop");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
            "\nExec=true\nIcon=" + icon.toUtf8() + "\n");
    return path;
}

} // namespace

// An entry that is not installed names its own icon: only theme names and real image files
// may be drawn; anything else gets the generic icon rather than a blank tile.
TEST(EntryIcon, OnlyThemeNamesAndImageFilesAreDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Offscreen Qt knows no icon directories; the desktop's platform plugin would add these.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons"), QStringLiteral(":/icons")});
    LinuxWorkspace workspace;
    const QString generic = QStringLiteral("application-x-executable");
    ASSERT_FALSE(QIcon::fromTheme(generic).isNull()) << "needs the Adwaita icon theme";

    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString png = dir.filePath("red.png");
    ASSERT_TRUE(red.save(png));
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("root:x:0:0:root:/root:/bin/bash\n");
    text.close();
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    broken.close();

    const struct {
        const char* icon;
        bool drawsGeneric;
    } cases[] = {
        {"/etc/passwd", true},
        {"/etc", true},
        {"/dev/zero", true},
        {"notes.png", true},  // text content behind an image name
        {"broken.png", true}, // an image header and nothing that draws
        {"../../../../../etc/passwd", true},
        {"red.png", false},
        {"utilities-terminal", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        QString icon = QString::fromUtf8(c.icon);
        if (icon.endsWith(".png"))
            icon = dir.filePath(icon);
        const QIcon shown =
            workspace.applicationIcon(writeEntry(dir, QStringLiteral("e%1").arg(n++), icon));
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.name() == generic, c.drawsGeneric);
        EXPECT_FALSE(shown.pixmap(32).isNull());
    }
    const QIcon file = workspace.applicationIcon(writeEntry(dir, "red", png));
    EXPECT_EQ(file.pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::red));
}
