// The workspace on a Wayland compositor (inside tests/wayland-session.sh kwin or sway, Qt on
// Wayland): the compositor's window list behind the running applications, and launches that
// hand the launched program an activation token.
#include "platform/linux/LinuxWorkspace.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

#define WAIT_UNTIL(cond)                                                                           \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, 10000)) << "waited for: " #cond

// A private data home with the entries, written before GLib first reads it.
class Sandbox : public ::testing::Environment {
public:
    static QString path(const QString& relative) { return root->filePath(relative); }
    void SetUp() override {
        root = new QTemporaryDir;
        ASSERT_TRUE(root->isValid());
        ASSERT_TRUE(QDir(root->path()).mkpath("data/applications"));
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        // A program that writes the token it was given (or "none") to the file it is named.
        write("token-app", "#!/bin/sh\nprintf '%s' \"${XDG_ACTIVATION_TOKEN:-none}\" > \"$1\"\n");
        QFile::setPermissions(path("token-app"), QFile::ReadOwner | QFile::ExeOwner);
        write("data/applications/ovelin-token.desktop",
              "[Desktop Entry]\nType=Application\nName=Token\nExec=" + path("token-app") + " " +
                  path("token") + "\n");
        write("data/applications/org.example.Window.desktop",
              "[Desktop Entry]\nType=Application\nName=Window\nExec=true\n");
    }
    void TearDown() override { delete root; }
    static void write(const QString& relative, const QString& text) {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    static inline QTemporaryDir* root = nullptr;
};

const auto* const sandbox = ::testing::AddGlobalTestEnvironment(new Sandbox);

TEST(WorkspaceWayland, LaunchesWithAnActivationTokenAndListsRunningWindows) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    LinuxWorkspace workspace;
    const QString entry = Sandbox::path("data/applications/ovelin-token.desktop");
    ASSERT_TRUE(workspace.launch(entry));
    WAIT_UNTIL(QFile::exists(Sandbox::path("token")) && QFile(Sandbox::path("token")).size() > 0);
    QFile token(Sandbox::path("token"));
    ASSERT_TRUE(token.open(QIODevice::ReadOnly));
    const QByteArray value = token.readAll();
    EXPECT_NE(value, "none");
    EXPECT_FALSE(value.isEmpty());

    // A window of an application with an entry makes it a running one.
    QProcess window;
    window.start(QStringLiteral(OVELIN_TEST_WINDOW), {"org.example.Window", "Some Window"});
    const QString windowEntry = Sandbox::path("data/applications/org.example.Window.desktop");
    WAIT_UNTIL(workspace.runningApplicationPaths().contains(windowEntry));
    ASSERT_EQ(workspace.windows(windowEntry).size(), 1);
    EXPECT_EQ(workspace.windows(windowEntry).first().title, "Some Window");
    window.kill();
    window.waitForFinished(2000);
    WAIT_UNTIL(!workspace.runningApplicationPaths().contains(windowEntry));
}

} // namespace
} // namespace ovelin
