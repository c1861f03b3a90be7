// What a screen reader finds on the bar: the whole program in this process on a real X server,
// its accessible tree read over the session's AT-SPI bus by pyatspi in another process, as Orca
// reads it. The reader's answers need this thread's event loop (Qt's bridge answers here), so
// every wait turns it.

#include "ProgramHome.h"
#include "app/CompositionRoot.h"
#include "app/DockKeyboard.h"
#include "bar/ApplicationTile.h"
#include "bar/DockBarView.h"
#include "panels/DockPanel.h"
#include "services/DockAppModel.h"
#include "services/LauncherBadges.h"
#include "services/PomodoroTimer.h"
#include "x11support/X11Probe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 15000)

namespace ovelin {
namespace {

using testing::X11Probe;

struct Spoken {
    int depth = 0;
    QString role, name, description;
    QStringList states;
};

Spoken spokenFrom(const QJsonObject& o) {
    Spoken s{o.value("depth").toInt(),
             o.value("role").toString(),
             o.value("name").toString(),
             o.value("description").toString(),
             {}};
    for (const auto& v : o.value("states").toArray())
        s.states << v.toString();
    return s;
}

class AccessibilityX11 : public ::testing::Test, protected testing::ProgramHome {
protected:
    X11Probe x;
    std::vector<std::unique_ptr<QProcess>> clients;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        enterHome();
        ASSERT_TRUE(x.waitForWindowManager());
        seed(true, false);
    }

    void TearDown() override {
        for (auto& client : clients) {
            client->kill();
            client->waitForFinished();
        }
    }

    QProcess& start(const QString& program, const QStringList& arguments = {}) {
        clients.push_back(std::make_unique<QProcess>());
        clients.back()->start(program, arguments);
        EXPECT_TRUE(clients.back()->waitForStarted());
        return *clients.back();
    }

    // Runs the reader to its end with the event loop turning; its JSON lines.
    static QList<QJsonObject> read(const QStringList& arguments) {
        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(QStringLiteral(OVELIN_ATSPI_READER), arguments);
        EXPECT_TRUE(reader.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        QList<QJsonObject> out;
        for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            if (doc.isObject())
                out << doc.object();
        }
        return out;
    }

    // The bar's objects as a screen reader walks them: the tool bar and what is under it.
    static QList<Spoken> walkBar() {
        QList<Spoken> all;
        for (const QJsonObject& o :
             read({QStringLiteral("tree"), QCoreApplication::applicationName()}))
            all << spokenFrom(o);
        QList<Spoken> bar;
        int depth = -1;
        for (const Spoken& s : all) {
            if (depth < 0 && s.role == QStringLiteral("tool bar"))
                depth = s.depth;
            else if (depth >= 0 && s.depth <= depth)
                break;
            if (depth >= 0 && s.states.contains(QStringLiteral("showing")))
                bar << s;
        }
        return bar;
    }

    static DockBarView* barOf(CompositionRoot& root) {
        DockPanel* panel = onlyBar(root);
        return panel ? qobject_cast<DockBarView*>(panel->content()) : nullptr;
    }

    static DockApplicationTile* tileWithWindows(DockBarView* bar, int windows, DockAppModel& m) {
        for (int i = 0; DockApplicationTile* tile = bar->applicationTile(i); ++i) {
            if (!tile->isGroup() && m.applicationWindows(tile->path()).size() == windows)
                return tile;
        }
        return nullptr;
    }
};

// Every kind of tile, in the order the bar draws them: role, name, description and states as
// AT-SPI hands them to a screen reader.
TEST_F(AccessibilityX11, EveryTileSaysWhatItIsWhatItShowsAndItsState) {
    const QString editor = writeApplication(QStringLiteral("Probe Editor"));
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(barOf(root));
    DockBarView* bar = barOf(root);
    root.model().pinApplication(QUrl::fromLocalFile(editor));
    start(QStringLiteral("xterm"));
    start(QStringLiteral("xterm"));
    WAIT_UNTIL(tileWithWindows(bar, 2, root.model()));
    // Three unread, as the terminal's launcher entry would announce it (from a sender that
    // stays on the bus: a sender's entries go with it).
    const QString id = LauncherBadges::desktopIdOf(tileWithWindows(bar, 2, root.model())->path());
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/ovelin/test"), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"));
    update << QStringLiteral("application://%1").arg(id)
           << QVariantMap{{QStringLiteral("count"), qint64(3)},
                          {QStringLiteral("count-visible"), true}};
    ASSERT_TRUE(QDBusConnection::sessionBus().send(update));
    WAIT_UNTIL(tileWithWindows(bar, 2, root.model())->accessibleDescription() ==
               QStringLiteral("3 new"));
    WAIT_UNTIL(bar->window()->isVisible());

    struct Row {
        const char* role;
        const char* name;        // a whole-name pattern
        const char* description; // a whole-description pattern
        bool focusable;          // the keyboard walk stops there
    };
    const Row rows[] = {
        {"push button", "Probe Editor", "", true},
        {"push button", "XTerm, running, 2 windows", "3 new", true},
        {"push button", "Calendar: .+", "(Allow calendar access|Click for help)?", true},
        {"panel", "Spotify: Spotify not running", "Spotify, Spotify not running", false},
        {"push button", "Previous track", ".*", true},
        {"push button", "Play", ".*", true},
        {"push button", "Next track", ".*", true},
        {"push button", "Weather: .+", "Weather: .+", true},
        {"push button", "Reminders: .+", "(Allow reminders access|Click for help)?", true},
        {"panel", "Focus timer 25:00, stopped", "Focus, 25 minutes 0 seconds remaining", false},
        {"push button", "Start Focus", ".*", true},
        {"push button", "Reset Focus", ".*", true},
        {"filler", "Focus, 25 minutes 0 seconds remaining", "", false},
        {"label", "CPU \\d+ %, memory \\d+ %", "Activity: CPU \\d+%, RAM \\d+%, \\d+ KB/s", true},
        {"push button", "Home", ".*", true},
        {"push button", "Downloads", ".*", true},
        {"push button", "Trash", ".*", true},
    };
    QList<Spoken> spoken;
    // The terminal's name comes from its entry, which the bar may still be reading.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            spoken = walkBar();
            return spoken.size() == std::size(rows) + 1;
        },
        30000))
        << spoken.size();
    EXPECT_EQ(spoken[0].role, QStringLiteral("tool bar"));
    EXPECT_EQ(spoken[0].name, QStringLiteral("Dock on screen"));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Spoken& s = spoken[int(i) + 1];
        SCOPED_TRACE(s.name.toStdString());
        const auto whole = [](const char* pattern) {
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
        };
        EXPECT_EQ(s.role, QLatin1String(rows[i].role));
        EXPECT_TRUE(whole(rows[i].name).match(s.name).hasMatch()) << rows[i].name;
        EXPECT_TRUE(whole(rows[i].description).match(s.description).hasMatch())
            << s.description.toStdString();
        for (const char* state : {"enabled", "sensitive", "visible"})
            EXPECT_TRUE(s.states.contains(QLatin1String(state))) << state;
        EXPECT_EQ(s.states.contains(QStringLiteral("focusable")), rows[i].focusable);
        EXPECT_FALSE(s.states.contains(QStringLiteral("focused")));
    }

    // Taken to the bar by the keyboard, the reader finds the focus on the first tile.
    ASSERT_TRUE(root.keyboard().focusDock());
    WAIT_UNTIL(bar->keyboardItem() && bar->keyboardItem()->hasFocus());
    spoken = walkBar();
    ASSERT_GT(spoken.size(), 1);
    EXPECT_EQ(spoken[1].name, QStringLiteral("Probe Editor"));
    EXPECT_TRUE(spoken[1].states.contains(QStringLiteral("focused")));
}

// A changed text is announced: the reader hears the name and description change as the timer
// starts and a window opens, without asking again.
TEST_F(AccessibilityX11, ChangesAreAnnouncedAsTheyHappen) {
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(barOf(root));
    DockBarView* bar = barOf(root);
    start(QStringLiteral("xterm"));
    WAIT_UNTIL(tileWithWindows(bar, 1, root.model()));
    WAIT_UNTIL(bar->window()->isVisible());

    QProcess watcher;
    watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watcher.start(
        QStringLiteral(OVELIN_ATSPI_READER),
        {QStringLiteral("watch"), QCoreApplication::applicationName(), QStringLiteral("20")});
    ASSERT_TRUE(watcher.waitForStarted());
    QByteArray heard;
    const auto hear = [&](const QString& event, const QString& pattern) {
        heard += watcher.readAllStandardOutput();
        const QRegularExpression re(pattern);
        for (const QByteArray& line : heard.split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            const QString key = event.endsWith(QStringLiteral("name"))
                                    ? QStringLiteral("name")
                                    : QStringLiteral("description");
            if (o.value("event").toString().endsWith(event) &&
                re.match(o.value(key).toString()).hasMatch())
                return true;
        }
        return false;
    };
    WAIT_UNTIL((heard += watcher.readAllStandardOutput()).startsWith("ready"));

    root.model().pomodoro().start();
    WAIT_UNTIL(hear(QStringLiteral("accessible-name"),
                    QStringLiteral("^Focus timer 2\\d:\\d\\d, running$")));
    WAIT_UNTIL(hear(QStringLiteral("accessible-description"),
                    QStringLiteral("^Focus, 2\\d minutes \\d+ seconds remaining$")));
    start(QStringLiteral("xterm"));
    WAIT_UNTIL(
        hear(QStringLiteral("accessible-name"), QStringLiteral("^XTerm, running, 2 windows$")));
    watcher.kill();
    watcher.waitForFinished();
}

} // namespace
} // namespace ovelin
