#include "app/DisplayLoss.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// Each loss runs in a forked child (the handler ends it); the parent checks the exit, the one
// line on stderr and whether the settings were written.
class DisplayLossTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString marker() const { return dir_.filePath(QStringLiteral("saved")); }
    std::function<void()> writeMarker() const {
        return [path = marker()] {
            QFile file(path);
            (void)file.open(QIODevice::WriteOnly);
        };
    }
};

TEST_F(DisplayLossTest, QtsWarningIsTheOneLineAndSettingsAreWrittenBeforeTheExit) {
    EXPECT_EXIT(
        {
            DisplayLoss loss(writeMarker());
            qWarning("Some other warning");
            qWarning("The X11 connection broke: I/O error (code 1)");
            // Xlib's own report would follow here if the process went on.
            fprintf(stderr, "XIO: fatal IO error\n");
        },
        testing::ExitedWithCode(1),
        "Some other warning\nThe X11 connection broke: I/O error \\(code 1\\)\n$");
    EXPECT_TRUE(QFile::exists(marker()));
}

TEST_F(DisplayLossTest, ALossSeenOnAnotherThreadExitsWithoutTouchingTheSettings) {
    EXPECT_EXIT(
        {
            DisplayLoss loss(writeMarker());
            QThread* reader = QThread::create(
                [] { qWarning("The X11 connection broke (error 1). Did the X11 server die?"); });
            reader->start();
            reader->wait();
        },
        testing::ExitedWithCode(1), "The X11 connection broke \\(error 1\\)");
    EXPECT_FALSE(QFile::exists(marker()));
}

TEST_F(DisplayLossTest, OtherMessagesPassThroughAndTheHandlerIsRestored) {
    {
        DisplayLoss loss(writeMarker());
        testing::internal::CaptureStderr();
        qWarning("The X11 connection is fine");
        qInfo("The X11 connection broke"); // not a warning: not Qt's report
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "The X11 connection is fine\nThe X11 connection broke\n");
    }
    testing::internal::CaptureStderr();
    qWarning("The X11 connection broke: I/O error (code 1)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The X11 connection broke: I/O error (code 1)\n");
    EXPECT_FALSE(QFile::exists(marker()));
}

} // namespace
} // namespace ovelin
