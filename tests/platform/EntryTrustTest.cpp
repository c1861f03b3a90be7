/*
 * Builds a temporary tree with one application directory, a Downloads folder and links between
 * them, then compares EntryTrust::isTrusted with a table of expected answers. An entry counts when
 * its path lies in a listed directory, when a link leads to such an entry, or when the file has
 * the owner's execute bit. The files and links must exist before the table runs, since the answers
 * depend on what is on disk.
 */
#include "platform/linux/EntryTrust.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

void write(const QString& path, bool executable) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=X\nExec=true\n");
    f.close();
    // Setting the whole permission set makes the execute bit depend on the argument alone, not on
    // the umask.
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    ASSERT_TRUE(f.setPermissions(p));
}

} // namespace

TEST(EntryTrust, TrustsInstalledEntriesAndExecutableFilesOnly) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    ASSERT_TRUE(root.mkpath("share/applications/sub"));
    ASSERT_TRUE(root.mkpath("Downloads"));
    // The second directory is never created, so the list also covers an application directory that
    // does not exist.
    const QStringList appDirs = {root.filePath("share/applications"),
                                 root.filePath("missing/applications")};
    write(root.filePath("share/applications/app.desktop"), false);
    write(root.filePath("share/applications/sub/nested.desktop"), false);
    write(root.filePath("Downloads/dropped.desktop"), false);
    write(root.filePath("Downloads/marked.desktop"), true);
    ASSERT_TRUE(QFile::link(root.filePath("share/applications/app.desktop"),
                            root.filePath("Downloads/link-to-installed.desktop")));
    // The target is refused under its own path; only the link's place in the application directory
    // makes the expected answer true.
    ASSERT_TRUE(QFile::link(root.filePath("Downloads/dropped.desktop"),
                            root.filePath("share/applications/user-link.desktop")));
    write(root.filePath("share/applications-evil.desktop"), false);

    const struct {
        const char* path;
        bool trusted;
    } cases[] = {
        {"share/applications/app.desktop", true},
        {"share/applications/sub/nested.desktop", true},
        {"share/applications/user-link.desktop", true},
        {"Downloads/link-to-installed.desktop", true},
        {"Downloads/marked.desktop", true},
        {"Downloads/dropped.desktop", false},
        // Looks like it is inside, but ".." leaves the directory.
        {"share/applications/../../Downloads/dropped.desktop", false},
        // A sibling whose name only starts like the directory.
        {"share/applications-evil.desktop", false},
        {"share/applications/absent.desktop", false},
        {"share/applications", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Joined as plain text, so ".." reaches isTrusted unresolved.
        EXPECT_EQ(EntryTrust::isTrusted(tmp.path() + "/" + c.path, appDirs), c.trusted);
    }
    EXPECT_FALSE(EntryTrust::isTrusted("relative/app.desktop", {"relative"}));
}
