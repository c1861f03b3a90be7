/*
 * Writes autostart entries into temporary directories and reads them back through GLib's own
 * desktop-entry loader, so the escaping is judged by a real reader instead of by comparing file
 * text. Registration and removal report success as an empty optional and failure as a text, and
 * the tests check both sides. The quoting of percent signs and the choice between an installed and
 * a running program are checked through static functions, without writing an entry. The tests
 * share no state: those that need files make their own QTemporaryDir, which is deleted at the end
 * of the test.
 */
#include "platform/linux/XdgAutostart.h"

#include <gio/gdesktopappinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// argv[0] of the entry's Exec line as GLib reads it for launching.
QString parsedExecutable(GDesktopAppInfo* info) {
    // The key-file layer undoes its own backslash escapes here, and the shell parser below undoes
    // the quoting. A path survives only if the writer applied both layers.
    char* exec = g_desktop_app_info_get_string(info, "Exec");
    // Stays null when parsing fails, which g_strfreev accepts, so the clean-up below needs no
    // branch.
    gchar** argv = nullptr;
    gint argc = 0;
    QString result;
    // Exactly one argument is required: an unquoted "/x/My Apps/ovelin" would split into two, give
    // an empty result and fail the caller's comparison.
    if (g_shell_parse_argv(exec, &argc, &argv, nullptr) && argc == 1)
        result = QString::fromUtf8(argv[0]);
    g_strfreev(argv);
    g_free(exec);
    return result;
}

} // namespace

TEST(XdgAutostart, WritesAnEntryGLibLoads) {
    // GLib refuses an entry whose program does not exist, so each one is a real file.
    const QString folders[] = {
        "plain",
        "My Apps",
        R"(we"ird $HOME `x` \ back'slash)",
        "ünïcode",
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(QDir(config.path()).mkpath(folder));
        const QString executable = config.filePath(folder + "/ovelin");
        QFile program(executable);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // A file made by QFile has no execute permission, and GLib looks for an executable
        // program, so the bit is added before the entry is loaded.
        ASSERT_TRUE(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
        XdgAutostart items(config.filePath("autostart"), executable);
        EXPECT_EQ(items.registerLaunchAtLogin(), std::nullopt);

        // GLib takes file names as bytes in the file system's encoding, hence encodeName.
        const QByteArray path = QFile::encodeName(items.entryPath());
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.constData());
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(g_app_info_get_name(G_APP_INFO(info)), "Ovelin");
        EXPECT_TRUE(g_desktop_app_info_get_boolean(info, "X-GNOME-Autostart-enabled"));
        EXPECT_EQ(parsedExecutable(info), executable);
        g_object_unref(info);

        // A second registration replaces the entry rather than failing.
        EXPECT_EQ(items.registerLaunchAtLogin(), std::nullopt);
        // One file by this name shows that the second write left neither a numbered copy nor a
        // temporary file behind.
        EXPECT_EQ(QDir(config.filePath("autostart")).entryList(QDir::Files),
                  QStringList{"ovelin.desktop"});
    }
}

TEST(XdgAutostart, PercentSignsCannotFormFieldCodes) {
    // GLib checks the program before expanding field codes, so this is checked on the text.
    EXPECT_EQ(XdgAutostart::quotedExecArgument("/opt/100%u/ovelin"), R"("/opt/100%%u/ovelin")");
}

TEST(XdgAutostart, FailuresComeBackAsText) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QFile blocker(config.filePath("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();

    // The first case has a good program but a folder that cannot be created; the other three have
    // a usable folder and a program path that is relative, empty or broken by a newline.
    const std::pair<QString, QString> cases[] = {
        {config.filePath("autostart"), "/usr/bin/ovelin"},
        {config.filePath("ok"), "relative/ovelin"},
        {config.filePath("ok"), ""},
        {config.filePath("ok"), "/tmp/line\nbreak"},
    };
    for (const auto& [dir, executable] : cases) {
        SCOPED_TRACE(executable.toStdString());
        const std::optional<QString> error = XdgAutostart(dir, executable).registerLaunchAtLogin();
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->isEmpty());
    }
    // The bad paths must be refused before anything is written, not reported after an entry
    // exists.
    EXPECT_FALSE(QFileInfo::exists(config.filePath("ok/ovelin.desktop")));
}

TEST(XdgAutostart, EntryNamesTheProgramAndCanBeRemovedAgain) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString executable = config.filePath("ovelin");
    QFile program(executable);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    ASSERT_TRUE(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));

    XdgAutostart items(config.filePath("autostart"), executable);
    EXPECT_FALSE(items.isRegistered());
    EXPECT_EQ(items.unregisterLaunchAtLogin(), std::nullopt); // nothing to remove is fine
    ASSERT_EQ(items.registerLaunchAtLogin(), std::nullopt);
    EXPECT_TRUE(items.isRegistered());

    const QByteArray path = QFile::encodeName(items.entryPath());
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.constData());
    ASSERT_NE(info, nullptr);
    // The string is a copy owned by the caller, so it is freed here apart from info.
    char* icon = g_desktop_app_info_get_string(info, "Icon");
    EXPECT_STREQ(icon, "ovelin");
    g_free(icon);
    EXPECT_NE(g_app_info_get_description(G_APP_INFO(info)), nullptr);
    g_object_unref(info);

    EXPECT_EQ(items.unregisterLaunchAtLogin(), std::nullopt);
    EXPECT_FALSE(items.isRegistered());
}

TEST(XdgAutostart, AnInstalledProgramIsPreferredToABuildTree) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString installed = prefix.filePath("ovelin");
    const QString built = "/home/me/src/ovelin/build/src/app/ovelin";
    // Not installed (or not runnable): the running program.
    EXPECT_EQ(XdgAutostart::preferredExecutable(built, installed), built);
    QFile program(installed);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // Opening for writing created an empty file without execute permission. Existence alone is
    // therefore not enough, and the running program is still chosen until the bit is set below.
    program.close();
    EXPECT_EQ(XdgAutostart::preferredExecutable(built, installed), built);
    ASSERT_TRUE(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    EXPECT_EQ(XdgAutostart::preferredExecutable(built, installed), installed);
    EXPECT_EQ(XdgAutostart::preferredExecutable(installed, installed), installed);
}
