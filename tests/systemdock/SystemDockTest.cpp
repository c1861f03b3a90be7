/*
 * Checks hiding and restoring GNOME's dock through actual stored settings and a backup file on
 * disk. A typical test sets up user values, runs suppress() or restore() on a fresh
 * DesktopSystemDock, then compares the stored values and the exact backup bytes. The fixture reads
 * and writes the same settings through its own GSettingsDomain, so outcomes are checked apart from
 * the object under test. Settings outlive a single test, which is why the fixture clears them
 * first, while the backup sits in a folder of its own per test. The last tests drive the same
 * commands through the tray menu and catch the message box a failure opens.
 */
#include "BackupFiles.h"
#include "app/ShellFixture.h"
#include "app/StatusMenu.h"
#include "panels/DockPanelController.h"
#include "platform/linux/GSettingsDomain.h"
#include "platform/linux/LinuxDesktopDocks.h"
#include "systemdock/DesktopSystemDock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <list>

// Runs against the real schema of GNOME's dock, compiled into GSETTINGS_SCHEMA_DIR, with GLib's
// keyfile backend (GSETTINGS_BACKEND=keyfile) writing below a temporary XDG_CONFIG_HOME.

namespace ovelin {
namespace {

// Used both as the dock's settings path and as the group header of its backup, so the expected
// backup bytes are built from it.
const QString kPath = QStringLiteral("org/gnome/shell/extensions/dash-to-dock");
const QString kOldSchema = QStringLiteral("org.ovelin.test.old-dash-to-dock");
// The order matters: userValues() lists its results in this order, and hidden() and the expected
// lists match it by position.
const QStringList kKeys = {"dock-fixed", "autohide", "intellihide", "require-pressure-to-show",
                           "show-delay"};

// GLib reads the config folder once per process, so it is set before any test runs.
class TemporaryHome : public testing::Environment {
public:
    // Valid only between SetUp() and TearDown(), since dir_ is null before and dangling after.
    static QString configDir() { return dir_->filePath(QStringLiteral("config")); }
    void SetUp() override {
        dir_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", configDir().toUtf8());
        qputenv("XDG_DATA_HOME", dir_->filePath(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override { delete dir_; }

private:
    static inline QTemporaryDir* dir_ = nullptr;
};
// Registered during static initialisation, before the test run starts. GoogleTest takes ownership
// of the environment, so nothing here deletes it.
[[maybe_unused]] const auto* const kHome = testing::AddGlobalTestEnvironment(new TemporaryHome);

const QString kSchema = LinuxDesktopDocks::dashToDockSchema();

// GNOME's dock under one schema: the real one, an older one, or one that is not there.
class SchemaDocks : public DesktopDocks {
public:
    explicit SchemaDocks(QString schema) : schema_(std::move(schema)) {}
    // The edge is ignored: this dock is found wherever the bar is, so the tests depend only on
    // whether the schema can be opened.
    std::optional<FoundDock> find(DockPosition) const override {
        if (auto domain = GSettingsDomain::open(schema_))
            return FoundDock{DesktopDockKind::dashToDock, "GNOME's Dash to Dock",
                             std::move(domain)};
        return std::nullopt;
    }
    // Finds the dock first, then hands it over only if its path is the one asked for. A backup
    // naming another component's group therefore gets no dock from here.
    std::optional<FoundDock> open(const QString& path) const override {
        std::optional<FoundDock> dock = find(DockPosition::bottom);
        return dock && dock->domain->path() == path ? std::move(dock) : std::nullopt;
    }

private:
    QString schema_;
};

class SystemDockTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // The folders data/ovelin do not exist when a test starts, so a first hide has to create them
    // before it can save.
    QString backupPath = dir.filePath(QStringLiteral("data/ovelin/SystemDock.ini"));
    std::unique_ptr<GSettingsDomain> settings = GSettingsDomain::open(kSchema);
    // A list, because adding an element does not move the earlier ones: references handed out by
    // earlier dock() calls stay valid until the fixture ends.
    std::list<SchemaDocks> docks;

    void SetUp() override {
        ASSERT_TRUE(settings) << "the dock's schema is not in GSETTINGS_SCHEMA_DIR";
        // The keyfile persists across tests in this process: start from a user who set nothing.
        ASSERT_FALSE(settings->write({}, kKeys));
    }

    // Every call builds a new object, so a hide and a later restore share only the settings and
    // the backup file, as they would across two runs of Ovelin.
    DesktopSystemDock dock(const QString& schema = kSchema) {
        return DesktopSystemDock(
            docks.emplace_back(schema), [] { return DockPosition::bottom; }, backupPath);
    }

    // write() takes values to set and keys to reset, and returns an error or nothing. A failed
    // assertion leaves only this helper; the test itself goes on.
    void set(std::map<QString, QString> values) { ASSERT_FALSE(settings->write(values, {})); }

    // The user's values of the five keys; "-" where the user set nothing.
    QStringList userValues() {
        QStringList values;
        for (const QString& key : kKeys)
            values.append(settings->userValue(key).value_or(QStringLiteral("-")));
        return values;
    }

    // What the five keys hold while the dock is hidden, in the order of kKeys. Doubles are printed
    // with a fraction, hence "86400.0".
    static QStringList hidden() { return {"false", "true", "false", "false", "86400.0"}; }
};

TEST_F(SystemDockTest, NothingSetHidesWithAnEmptyBackupAndRestoreResetsEveryKey) {
    EXPECT_EQ(userValues(), QStringList({"-", "-", "-", "-", "-"}));
    EXPECT_FALSE(dock().suppress());
    EXPECT_EQ(userValues(), hidden());
    // A group with no keys still records something: the dock was hidden and the user had set none
    // of its keys, so a restore resets them all.
    EXPECT_EQ(readFile(backupPath), "[" + kPath.toUtf8() + "]\n");

    // The hide is in the settings store itself, so it outlives Ovelin.
    const QByteArray stored =
        readFile(TemporaryHome::configDir() + QStringLiteral("/glib-2.0/settings/keyfile"));
    // Read from the backend's own file, not through GSettings, so a change that was only pending
    // in memory would not pass.
    EXPECT_TRUE(stored.contains("[" + kPath.toUtf8() + "]")) << stored.constData();
    EXPECT_TRUE(stored.contains("show-delay=86400.0")) << stored.constData();

    EXPECT_FALSE(dock().restore());
    EXPECT_EQ(userValues(), QStringList({"-", "-", "-", "-", "-"}));
    EXPECT_FALSE(QFile::exists(backupPath));
}

TEST_F(SystemDockTest, UserValuesComeBackWithTheirTypesAndASecondHideChangesNothing) {
    set({{"autohide", "false"}, {"show-delay", "0.5"}, {"dock-fixed", "true"}});
    EXPECT_FALSE(dock().suppress());
    const QByteArray backup = readFile(backupPath);
    // Only keys the user had set are saved, here three of five, and they come out in alphabetical
    // order rather than that of kKeys.
    EXPECT_EQ(backup,
              "[" + kPath.toUtf8() + "]\nautohide=false\ndock-fixed=true\nshow-delay=0.5\n");
    EXPECT_EQ(userValues(), hidden());

    // If this hide saved again, the hidden values would replace the user's own in the backup and a
    // restore could not bring them back.
    EXPECT_FALSE(dock().suppress());
    EXPECT_EQ(readFile(backupPath), backup);
    EXPECT_EQ(userValues(), hidden());

    EXPECT_FALSE(dock().restore());
    EXPECT_EQ(userValues(), QStringList({"true", "false", "-", "-", "0.5"}));
    EXPECT_FALSE(QFile::exists(backupPath));
}

TEST_F(SystemDockTest, ChangesTheUserMadeWhileHiddenStayAndTheFirstBackupIsKept) {
    set({{"show-delay", "0.5"}});
    EXPECT_FALSE(dock().suppress());
    const QByteArray backup = readFile(backupPath);

    // The user changes the delay, then hides again: the backup from the first hide stays.
    set({{"show-delay", "2.0"}});
    EXPECT_FALSE(dock().suppress());
    EXPECT_EQ(readFile(backupPath), backup);
    EXPECT_EQ(userValues(), hidden());

    // The user turns auto-hide off and the pressure barrier back on (its default value).
    set({{"autohide", "false"}, {"require-pressure-to-show", "true"}});
    EXPECT_FALSE(dock().restore());
    // A key comes back only if it still holds its hidden value. autohide and
    // require-pressure-to-show were changed, so they stay, the latter even though it equals the
    // default. dock-fixed and intellihide are untouched and not in the backup, so they are reset.
    // show-delay was hidden again after the 2.0, so it returns to the 0.5 of the first backup.
    EXPECT_EQ(userValues(), QStringList({"-", "false", "-", "true", "0.5"}));
    EXPECT_FALSE(QFile::exists(backupPath));
}

TEST_F(SystemDockTest, RestoreWithoutBackupDoesNothing) {
    set({{"autohide", "true"}, {"show-delay", "86400.0"}});
    // Both values equal the hidden ones, so only the missing backup tells the restore that they
    // are the user's and must not be reset.
    EXPECT_FALSE(dock().restore());
    EXPECT_EQ(userValues(), QStringList({"-", "true", "-", "-", "86400.0"}));
    EXPECT_FALSE(QFile::exists(backupPath));
}

TEST_F(SystemDockTest, ValuesTheUserAlreadyHadCountAsHidden) {
    // An integer delay is the same double in the schema's type.
    set({{"dock-fixed", "false"},
         {"autohide", "true"},
         {"intellihide", "false"},
         {"require-pressure-to-show", "false"},
         {"show-delay", "86400"}});
    EXPECT_FALSE(dock().suppress());
    // With nothing to change there is nothing to save. A backup here would make a later restore
    // treat the user's own choices as Ovelin's.
    EXPECT_FALSE(QFile::exists(backupPath));
    EXPECT_EQ(userValues(), hidden());
}

TEST_F(SystemDockTest, UnusableBackupFailsTheRestoreAndChangesNothing) {
    // The first case passes its length because the bytes contain NULs, at which a plain C string
    // would end. The others go from broken syntax, through wrong or repeated groups, to values
    // that do not fit the key's type.
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 18)},
        {"not a keyfile", "autohide false\n"},
        {"value before any group", "autohide=false\n[" + kPath.toUtf8() + "]\n"},
        {"another component's group", "[org/gnome/desktop/interface]\nautohide=false\n"},
        {"two groups", "[" + kPath.toUtf8() + "]\n[" + kPath.toUtf8() + "]\n"},
        {"array-typed value", "[" + kPath.toUtf8() + "]\nautohide=[false, true]\n"},
        {"string for a number", "[" + kPath.toUtf8() + "]\nshow-delay='slow'\n"},
        {"unparsable value", "[" + kPath.toUtf8() + "]\nintellihide=fals\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The previous round left the dock hidden and a damaged backup in place. Both are cleared
        // so that the next hide starts from nothing and succeeds.
        ASSERT_FALSE(settings->write({}, kKeys));
        QFile::remove(backupPath);
        ASSERT_FALSE(dock().suppress());
        writeFile(backupPath, bytes);

        const std::optional<QString> error = dock().restore();
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(backupPath)) << error->toStdString();
        EXPECT_TRUE(error->contains("nothing was changed")) << error->toStdString();
        EXPECT_EQ(userValues(), hidden());
        // The damaged file is kept byte for byte, so the user can still inspect or repair it.
        EXPECT_EQ(readFile(backupPath), bytes);
    }
}

TEST_F(SystemDockTest, CommentsAndKeysOfNoConcernInABackupAreIgnored) {
    set({{"intellihide", "true"}});
    ASSERT_FALSE(dock().suppress());
    writeFile(backupPath, "# written by hand\n\n[" + kPath.toUtf8() +
                              "]\n  show-delay = 1\nanimation-time=[1]\n");
    EXPECT_FALSE(dock().restore());
    // The spaces around "=" are accepted and the integer 1 becomes the double 1.0. animation-time
    // is not one of the five keys, so its array value does no harm. intellihide was true before
    // the hide, but the file as rewritten does not list it, so it is reset.
    EXPECT_EQ(userValues(), QStringList({"-", "-", "-", "-", "1.0"}));
}

TEST_F(SystemDockTest, BackupThatCannotBeWrittenStopsTheHide) {
    // A plain file takes the folder's name, so the backup's folder cannot be created.
    writeFile(dir.filePath("data/ovelin"), "a file where the folder belongs");
    set({{"autohide", "false"}});
    const std::optional<QString> error = dock().suppress();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Could not save a backup of your dock settings"))
        << error->toStdString();
    // The backup has to be saved before any setting changes; in the other order this failure would
    // leave the dock hidden with no way back.
    EXPECT_EQ(userValues(), QStringList({"-", "false", "-", "-", "-"}));
}

TEST_F(SystemDockTest, OlderDockWithoutSomeKeysHidesWithTheKeysItHas) {
    std::unique_ptr<GSettingsDomain> old = GSettingsDomain::open(kOldSchema);
    ASSERT_TRUE(old);
    // SetUp() clears only the current schema's keys, so this test puts the older schema into a
    // known state itself.
    ASSERT_FALSE(old->write({{"intellihide", "true"}}, {"dock-fixed", "autohide"}));

    EXPECT_FALSE(dock(kOldSchema).suppress());
    // Of the keys this schema has, only intellihide was set by the user, so it alone is saved; the
    // other two are reset by the restore.
    EXPECT_EQ(readFile(backupPath), "[org/ovelin/test/old-dash-to-dock]\nintellihide=true\n");
    EXPECT_EQ(old->userValue("dock-fixed"), "false");
    EXPECT_EQ(old->userValue("autohide"), "true");
    EXPECT_EQ(old->userValue("intellihide"), "false");
    EXPECT_FALSE(dock(kOldSchema).suppress());

    EXPECT_FALSE(dock(kOldSchema).restore());
    EXPECT_EQ(old->userValue("dock-fixed"), std::nullopt);
    EXPECT_EQ(old->userValue("autohide"), std::nullopt);
    EXPECT_EQ(old->userValue("intellihide"), "true");
    // The current dock's settings were never touched.
    EXPECT_EQ(userValues(), QStringList({"-", "-", "-", "-", "-"}));
}

TEST_F(SystemDockTest, DesktopWithoutTheDockFailsBothCommandsAndWritesNothing) {
    // A usable backup is in place beforehand, to show that an unsupported desktop neither applies
    // nor removes it.
    writeFile(backupPath, "[" + kPath.toUtf8() + "]\nautohide=false\n");
    for (const QString& schema : {QStringLiteral("org.example.no-such-dock"),
                                  QStringLiteral("org.ovelin.test.other-dock")}) {
        SCOPED_TRACE(schema.toStdString());
        DesktopSystemDock missing = dock(schema);
        EXPECT_FALSE(missing.isSupported());
        EXPECT_EQ(missing.suppress(), "This desktop's dock is not supported.");
        EXPECT_EQ(missing.restore(), "This desktop's dock is not supported.");
    }
    EXPECT_EQ(readFile(backupPath), "[" + kPath.toUtf8() + "]\nautohide=false\n");
    EXPECT_EQ(userValues(), QStringList({"-", "-", "-", "-", "-"}));
}

// The tray commands through the real dock: success shows nothing, a failure shows the alert.
class TrayCommandsTest : public SystemDockTest {
protected:
    ShellFixture shell{true};
    // Built from members of shell, so it must be declared after it: members are constructed in
    // order of declaration and destroyed in reverse.
    DockPanelController controller{shell.screens, shell.pointer, shell.hints, nullptr};

    std::optional<std::pair<QString, QString>> alertFrom(StatusMenu& menu, const QString& text) {
        std::optional<std::pair<QString, QString>> seen;
        // A message box blocks trigger() in its own event loop, so the check is queued beforehand.
        // The timer fires inside that loop, copies the texts and closes the box; without it the
        // test would hang.
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = std::make_pair(box->text(), box->informativeText());
                box->accept();
            }
        });
        for (QAction* action : menu.menu().actions()) {
            if (action->text() == text)
                action->trigger();
        }
        // If no box opened, the timer may still be waiting. It has to fire before this function
        // returns, because its lambda refers to the local variable seen.
        QCoreApplication::processEvents();
        return seen;
    }
};

TEST_F(TrayCommandsTest, HideAndRestoreFromTheMenu) {
    DesktopSystemDock systemDock = dock();
    EXPECT_TRUE(systemDock.isSupported());
    StatusMenu menu(controller, systemDock, {});
    set({{"autohide", "false"}});

    EXPECT_FALSE(alertFrom(menu, "Hide System Dock"));
    // alertFrom() also returns nothing when no action has the given text, so the settings are
    // checked to show that the command ran.
    EXPECT_EQ(userValues(), hidden());

    writeFile(backupPath, "[" + kPath.toUtf8() + "]\nautohide=[false]\n");
    const auto alert = alertFrom(menu, "Restore System Dock");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->first, "Could not restore the system dock");
    EXPECT_EQ(alert->second, QStringLiteral("The backup of your dock settings at %1 holds a value "
                                            "of the wrong type for \"autohide\"; nothing was "
                                            "changed.")
                                 .arg(backupPath));

    // A readable backup replaces the damaged one. The failed restore left the dock hidden, so the
    // same command can now succeed: autohide returns to false and the other keys are reset.
    writeFile(backupPath, "[" + kPath.toUtf8() + "]\nautohide=false\n");
    EXPECT_FALSE(alertFrom(menu, "Restore System Dock"));
    EXPECT_EQ(userValues(), QStringList({"-", "false", "-", "-", "-"}));
}

// The menu leaves the commands out; one run anyway (the dock went away meanwhile) says why.
TEST_F(TrayCommandsTest, DesktopWithoutTheDockShowsWhy) {
    DesktopSystemDock systemDock = dock(QStringLiteral("org.example.no-such-dock"));
    StatusMenu menu(controller, systemDock, {});
    // The menu is never opened here, so the signal it would send on opening is sent by hand before
    // visibility is checked.
    Q_EMIT menu.menu().aboutToShow();
    for (QAction* action : menu.menu().actions()) {
        if (action->text().contains(QLatin1String("System Dock"))) {
            EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
        }
    }
    const auto alert = alertFrom(menu, "Hide System Dock");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->first, "Could not hide the system dock");
    EXPECT_EQ(alert->second, "This desktop's dock is not supported.");
}

} // namespace
} // namespace ovelin
