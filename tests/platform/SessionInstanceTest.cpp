// Without a session bus one Ovelin per display is kept by a lock file, which must live where no
// other user can take it away or point it elsewhere.

#include "platform/linux/SessionInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovelin {
namespace {

// Runs SessionInstance::claim() against real folders in a temporary directory, passing the runtime
// folder, display and temporary folder to the constructor. The fixture unsets the bus and runtime
// variables before each test and puts them back afterwards. One test follows where the lock file
// lands and sees a second claim turned down while the first object lives. The other plants an
// unfit entry at the fallback path before claiming and expects a failure with a matching reason.
class SessionInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so TearDown can leave unset variables unset.
    QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        if (!savedBus.isNull())
            qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
        if (!savedRuntime.isNull())
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }
    QString folder(const QString& name, int mode) {
        const QString path = root.filePath(name);
        // mkdir applies the umask to the mode, so the chmod after it is what guarantees exactly
        // the mode asked for.
        EXPECT_EQ(::mkdir(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
        return path;
    }
    // For effective user 1000 this is tmp/ovelin-1000 under root. Only tmp is created by the test;
    // the claim has to make the last folder.
    QString ownFallback() const {
        return root.filePath("tmp/ovelin-") + QString::number(::geteuid());
    }
};

TEST_F(SessionInstanceTest, TheLockGoesToAPrivateFolderOrNowhere) {
    QDir(root.path()).mkpath("tmp");
    const QString privateRuntime = folder("run", 0700);
    const QString openRuntime = folder("open", 0755);

    // A private runtime folder holds it.
    {
        SessionInstance instance(privateRuntime, ":1", root.filePath("tmp"));
        EXPECT_EQ(instance.claim({}), SessionInstance::Claim::first);
        // The colon of display ":1" becomes an underscore in the file name.
        EXPECT_EQ(instance.lockFilePath(), privateRuntime + "/ovelin-_1.lock");
    }
    // None, or one others may enter: Ovelin's own folder under the temporary one, made private.
    for (const QString& runtime : {QString(), openRuntime}) {
        SessionInstance instance(runtime, ":1", root.filePath("tmp"));
        EXPECT_EQ(instance.claim({}), SessionInstance::Claim::first);
        EXPECT_EQ(instance.lockFilePath(), ownFallback() + "/ovelin-_1.lock");
        EXPECT_EQ(SessionInstance::privacyProblem(ownFallback()), QString());
        // The first instance is still in scope and holds the lock. Both go at the end of the pass,
        // so the next runtime value can claim the same file as first again.
        SessionInstance second(runtime, ":1", root.filePath("tmp"));
        EXPECT_EQ(second.claim({}), SessionInstance::Claim::alreadyRunning);
    }
}

TEST_F(SessionInstanceTest, AFallbackFolderSomeoneElseCouldControlIsRefused) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    // Private on purpose: the link's target would be acceptable by itself, so the refusal has to
    // come from the link.
    const QString elsewhere = folder("elsewhere", 0700);
    const Case cases[] = {
        {"a link to a private folder",
         [&](const QString& path) {
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(),
                                 QFile::encodeName(path).constData()),
                       0);
         },
         "it is not a folder"},
        {"a file",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "it is not a folder"},
        {"a folder others may enter",
         [](const QString& path) {
             // Created private, then opened with chmod, because the umask could strip bits from a
             // 0777 passed to mkdir.
             ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
             ::chmod(QFile::encodeName(path).constData(), 0777);
         },
         "other users may enter it"},
        {"another user's folder",
         [](const QString& path) {
             ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
             // Changing the owner needs root; for other users the folder would stay their own,
             // which is why the loop skips this case.
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
             }
         },
         "it belongs to another user"},
    };
    for (const Case& c : cases) {
        if (std::string(c.name) == "another user's folder" && ::geteuid() != 0)
            continue; // only root can make a folder for someone else
        SCOPED_TRACE(c.name);
        // Each case gets a new parent folder, since all of them create the same fallback name.
        QTemporaryDir temp;
        const QString fallback = temp.filePath("ovelin-") + QString::number(::geteuid());
        // Must come before the claim, which would otherwise find the path free.
        c.make(fallback);
        SessionInstance instance({}, ":1", temp.path());
        EXPECT_EQ(instance.claim({}), SessionInstance::Claim::failed);
        EXPECT_TRUE(instance.failureReason().contains(QString::fromLatin1(c.reason)))
            << instance.failureReason().toStdString();
        // Nothing may have been written through the link into the folder it points to.
        EXPECT_FALSE(QFile::exists(elsewhere + "/ovelin-_1.lock"));
    }
}

} // namespace
} // namespace ovelin
