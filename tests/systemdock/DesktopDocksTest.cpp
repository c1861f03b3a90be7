#include "BackupFiles.h"
#include "platform/linux/LinuxDesktopDocks.h"
#include "systemdock/DesktopSystemDock.h"

#include <gio/gio.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The desktop panels and Plank against real peers: xfconfd on this test's private session bus
// (dbus-run-session) serving a seeded xfce4-panel channel, and the Cinnamon, MATE and Plank
// schemas from Debian's packages compiled into GSETTINGS_SCHEMA_DIR with GLib's keyfile backend.
// Plasma's panels go through a stand-in for plasmashell's scripting interface on the same bus
// (a Plasma session does not run headless here); it runs the scripts Ovelin sends.

namespace ovelin {
namespace {

constexpr int startTimeoutMs = 10000;

const char* const xfcePanelChannel = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <value type="int" value="2"/>
    <value type="int" value="3"/>
    <property name="panel-0" type="empty">
      <property name="position" type="string" value="p=12;x=0;y=0"/>
    </property>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
    </property>
    <property name="panel-2" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
    </property>
    <property name="panel-3" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="mode" type="uint" value="1"/>
    </property>
  </property>
</channel>
)";

const QByteArray plasmaPanels = R"({"locked": false, "panels": [
  {"id": 1, "location": "top", "hiding": "none"},
  {"id": 2, "location": "bottom", "hiding": "none"},
  {"id": 3, "location": "left", "hiding": "windowsbelow"}]})";

// One home for the process (GLib reads the config folder once), with xfconfd serving the
// seeded panel channel from it, and a program named "plank" to start when a test needs one.
class DesktopHome : public testing::Environment {
public:
    static QString path(const QString& relative) { return dir_->filePath(relative); }
    void SetUp() override {
        dir_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
        const QString channels = path(QStringLiteral("config/xfce4/xfconf/xfce-perchannel-xml"));
        QDir().mkpath(channels);
        QFile channel(channels + QStringLiteral("/xfce4-panel.xml"));
        ASSERT_TRUE(channel.open(QIODevice::WriteOnly));
        channel.write(xfcePanelChannel);
        channel.close();
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), path(QStringLiteral("plank"))));

        writeFile(plasmaStore(), plasmaPanels);
        plasma_ = new QProcess;
        plasma_->start(QStringLiteral(OVELIN_PLASMA_STAND_IN), {plasmaStore()});

        xfconfd_ = new QProcess;
        xfconfd_->start(QStringLiteral(OVELIN_XFCONFD), {});
        ASSERT_TRUE(xfconfd_->waitForStarted()) << OVELIN_XFCONFD;
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.xfce.Xfconf"));
            },
            startTimeoutMs))
            << "xfconfd did not come onto the bus";
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.kde.PlasmaShell"));
            },
            startTimeoutMs))
            << "the Plasma stand-in did not come onto the bus";
    }
    // The stand-in's panels, as JSON; its scripts are logged beside it (".scripts").
    static QString plasmaStore() { return path(QStringLiteral("plasma.json")); }
    void TearDown() override {
        for (QProcess* process : {xfconfd_, plasma_}) {
            process->terminate();
            process->waitForFinished();
            delete process;
        }
        delete dir_;
    }

private:
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QProcess* xfconfd_ = nullptr;
    static inline QProcess* plasma_ = nullptr;
};
[[maybe_unused]] const auto* const kHome = testing::AddGlobalTestEnvironment(new DesktopHome);

// The stores as the desktops read them, bypassing Ovelin's domains.
namespace raw {

QDBusMessage xfconf(const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"),
                                                       QStringLiteral("/org/xfce/Xfconf"),
                                                       QStringLiteral("org.xfce.Xfconf"), method);
    call.setArguments(args);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, startTimeoutMs);
}

// "-" for a property or key the user never set.
QString xfconfGet(const QString& property) {
    const QDBusMessage reply =
        xfconf(QStringLiteral("GetProperty"), {QStringLiteral("xfce4-panel"), property});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("-");
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

void xfconfSet(const QString& property, std::optional<uint> value) {
    // xfconfd answers an error for resetting a property that is not there.
    if (!value && xfconfGet(property) == QLatin1String("-"))
        return;
    const QDBusMessage reply =
        value ? xfconf(QStringLiteral("SetProperty"),
                       {QStringLiteral("xfce4-panel"), property,
                        QVariant::fromValue(QDBusVariant(QVariant::fromValue(*value)))})
              : xfconf(QStringLiteral("ResetProperty"),
                       {QStringLiteral("xfce4-panel"), property, false});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

GSettings* settings(const char* schema, const QString& path) {
    return path.isEmpty() ? g_settings_new(schema)
                          : g_settings_new_with_path(schema, path.toUtf8().constData());
}

QString gsettingsGet(const char* schema, const QString& path, const char* key) {
    GSettings* s = settings(schema, path);
    GVariant* value = g_settings_get_user_value(s, key);
    QString text = QStringLiteral("-");
    if (value) {
        gchar* printed = g_variant_print(value, FALSE);
        text = QString::fromUtf8(printed);
        g_free(printed);
        g_variant_unref(value);
    }
    g_object_unref(s);
    return text;
}

// GVariant text of the key's type, or nothing to reset the key.
void gsettingsSet(const char* schema, const QString& path, const char* key,
                  std::optional<QString> text) {
    GSettings* s = settings(schema, path);
    if (text) {
        GVariant* current = g_settings_get_value(s, key);
        GVariant* value = g_variant_parse(g_variant_get_type(current), text->toUtf8().constData(),
                                          nullptr, nullptr, nullptr);
        g_variant_unref(current);
        ASSERT_TRUE(value) << text->toStdString();
        EXPECT_TRUE(g_settings_set_value(s, key, value));
    } else {
        g_settings_reset(s, key);
    }
    g_settings_sync();
    g_object_unref(s);
}

QJsonObject plasmaState() {
    return QJsonDocument::fromJson(readFile(DesktopHome::plasmaStore())).object();
}

QString plasmaHiding(int id) {
    for (const QJsonValue& panel : plasmaState().value("panels").toArray()) {
        if (panel["id"].toInt() == id)
            return panel["hiding"].toString();
    }
    return QStringLiteral("gone");
}

// A panel always has a mode; "never set" is Plasma's default, none.
void plasmaSet(int id, std::optional<QString> hiding, bool locked = false) {
    QJsonObject state = plasmaState();
    QJsonArray panels = state.value("panels").toArray();
    for (qsizetype i = 0; i < panels.size(); ++i) {
        QJsonObject panel = panels[i].toObject();
        if (panel["id"].toInt() == id)
            panel["hiding"] = hiding.value_or(QStringLiteral("none"));
        panels[i] = panel;
    }
    state["panels"] = panels;
    state["locked"] = locked;
    writeFile(DesktopHome::plasmaStore(), QJsonDocument(state).toJson());
}

// The scripts the stand-in ran, oldest first.
QStringList plasmaScripts() {
    QStringList scripts = QString::fromUtf8(readFile(DesktopHome::plasmaStore() + ".scripts"))
                              .split(QStringLiteral("\n----\n"), Qt::SkipEmptyParts);
    return scripts;
}

} // namespace raw

// One desktop's dock as the tests drive it: where it is found, and its setting in the store.
struct Desktop {
    const char* name;
    QString currentDesktop;
    QString path;     // the settings tree of the dock at the bottom edge
    QString key;      // the setting Ovelin changes there
    QString hidden;   // that setting's stored form while hidden
    QString userSet;  // a value the user chose before the hide, as set
    QString userSeen; // the same value as stored
    QString changed;  // a value the user chooses while hidden, as set
    QString changedSeen;
    std::function<QString()> get;
    std::function<void(std::optional<QString>)> set;
    QString neverSet = QStringLiteral("-");
    // The backup of a setting the user never set: empty, except where there is no such thing.
    QString neverSetBackup;
};

std::optional<QString> text(const char* value) {
    return QString::fromUtf8(value);
}

const QString plankDock1 = QStringLiteral("/net/launchpad/plank/docks/dock1/");
const QString plankDock2 = QStringLiteral("/net/launchpad/plank/docks/dock2/");
const QString mateBottom = QStringLiteral("/org/mate/panel/toplevels/bottom/");

QList<Desktop> desktops() {
    // Cinnamon keeps all panels in one list: the values set here are panel 2's part of it
    // ('intel'), the stored form is the whole list (panel 1's default entry stays beside it).
    auto cinnamonSet = [](std::optional<QString> v) {
        raw::gsettingsSet("org.cinnamon", {}, "panels-autohide",
                          v ? std::optional<QString>(
                                  QStringLiteral("['1:false', '2:%1']").arg(v->mid(1).chopped(1)))
                            : std::nullopt);
    };
    return {
        {"Xfce", "XFCE", "xfce4-panel/panels/panel-2", "autohide-behavior", "2", "1", "1", "0", "0",
         [] { return raw::xfconfGet("/panels/panel-2/autohide-behavior"); },
         [](std::optional<QString> v) {
             raw::xfconfSet("/panels/panel-2/autohide-behavior",
                            v ? std::optional<uint>(v->toUInt()) : std::nullopt);
         }},
        {"Cinnamon", "X-Cinnamon", "org/cinnamon/panels-autohide/2", "autohide",
         "['1:false', '2:true']", "'intel'", "['1:false', '2:intel']", "'false'",
         "['1:false', '2:false']",
         [] { return raw::gsettingsGet("org.cinnamon", {}, "panels-autohide"); }, cinnamonSet},
        {"MATE", "MATE", "org/mate/panel/toplevels/bottom", "auto-hide", "true", "false", "false",
         "false", "false",
         [] { return raw::gsettingsGet("org.mate.panel.toplevel", mateBottom, "auto-hide"); },
         [](std::optional<QString> v) {
             raw::gsettingsSet("org.mate.panel.toplevel", mateBottom, "auto-hide", v);
         }},
        {"Plank", "XFCE", "net/launchpad/plank/docks/dock1", "hide-mode", "'auto'",
         "'window-dodge'", "'window-dodge'", "'none'", "'none'",
         [] {
             return raw::gsettingsGet("net.launchpad.plank.dock.settings", plankDock1, "hide-mode");
         },
         [](std::optional<QString> v) {
             raw::gsettingsSet("net.launchpad.plank.dock.settings", plankDock1, "hide-mode", v);
         }},
        {"Plasma", "KDE", "plasma/panels/2", "hiding", "autohide", "windowscover", "windowscover",
         "windowsbelow", "windowsbelow", [] { return raw::plasmaHiding(2); },
         [](std::optional<QString> v) { raw::plasmaSet(2, v); }, "none", "hiding=none\n"},
    };
}

class DesktopDocksTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString backupPath = dir.filePath(QStringLiteral("SystemDock.ini"));
    QProcess plank;
    std::list<LinuxDesktopDocks> docks;

    void SetUp() override {
        // Every desktop's panels: one at the top, one at the bottom, one on the left.
        raw::gsettingsSet("org.cinnamon", {}, "panels-enabled",
                          text("['1:0:top', '2:0:bottom', '3:1:left']"));
        raw::gsettingsSet("org.mate.panel", {}, "toplevel-id-list",
                          text("['top', 'bottom', 'side']"));
        raw::gsettingsSet("org.mate.panel.toplevel", mateBottom, "orientation", text("'bottom'"));
        raw::gsettingsSet("org.mate.panel.toplevel", "/org/mate/panel/toplevels/side/",
                          "orientation", text("'left'"));
        raw::gsettingsSet("net.launchpad.plank", {}, "enabled-docks", text("['dock1', 'dock2']"));
        raw::gsettingsSet("net.launchpad.plank.dock.settings", plankDock2, "position",
                          text("'left'"));
        for (const Desktop& desktop : desktops())
            desktop.set(std::nullopt);
    }
    void TearDown() override {
        if (plank.state() != QProcess::NotRunning) {
            plank.kill();
            plank.waitForFinished();
        }
    }

    void startPlank() {
        plank.start(DesktopHome::path(QStringLiteral("plank")), {QStringLiteral("600")});
        ASSERT_TRUE(plank.waitForStarted());
    }
    // Plank counts only while it runs: it runs for Plank's turn only.
    void prepare(const Desktop& desktop) {
        const bool wanted = QLatin1String(desktop.name) == QLatin1String("Plank");
        if (wanted && plank.state() == QProcess::NotRunning)
            startPlank();
        if (!wanted)
            TearDown();
    }
    const LinuxDesktopDocks& desktopDocks(const QString& currentDesktop) {
        return docks.emplace_back(currentDesktop, QDBusConnection::sessionBus());
    }
    DesktopSystemDock systemDock(const Desktop& desktop, DockPosition edge = DockPosition::bottom) {
        return DesktopSystemDock(
            desktopDocks(desktop.currentDesktop), [edge] { return edge; }, backupPath);
    }
    QString foundPath(const QString& currentDesktop, DockPosition edge) {
        const std::optional<FoundDock> dock = desktopDocks(currentDesktop).find(edge);
        return dock ? dock->domain->path() : QStringLiteral("none");
    }
};

TEST_F(DesktopDocksTest, EachDesktopFindsItsPanelAtTheBarsEdge) {
    const QString gnome = QStringLiteral("org/gnome/shell/extensions/dash-to-dock");
    const struct {
        const char* desktop;
        DockPosition edge;
        QString path;
    } cases[] = {
        // Xfce: panel 0 is at the bottom but no longer in /panels; a corner position lies on
        // the bottom edge for a horizontal panel and on the side for a vertical one.
        {"XFCE", DockPosition::bottom, "xfce4-panel/panels/panel-2"},
        {"XFCE", DockPosition::left, "xfce4-panel/panels/panel-3"},
        // No Xfce panel on the right: GNOME's dock, whose schema is installed here, is next.
        {"XFCE", DockPosition::right, gnome},
        {"X-Cinnamon", DockPosition::bottom, "org/cinnamon/panels-autohide/2"},
        {"X-Cinnamon", DockPosition::left, "org/cinnamon/panels-autohide/3"},
        {"MATE", DockPosition::bottom, "org/mate/panel/toplevels/bottom"},
        {"MATE", DockPosition::left, "org/mate/panel/toplevels/side"},
        {"KDE", DockPosition::bottom, "plasma/panels/2"},
        {"KDE", DockPosition::left, "plasma/panels/3"},
        {"ubuntu:GNOME", DockPosition::bottom, gnome},
        // Another desktop's panels are never taken for this one's.
        {"GNOME", DockPosition::left, gnome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.desktop) + " " + toString(c.edge).toStdString());
        EXPECT_EQ(foundPath(QString::fromLatin1(c.desktop), c.edge), c.path);
    }
}

TEST_F(DesktopDocksTest, PlankIsTheDockOnlyWhileItRuns) {
    EXPECT_EQ(foundPath("XFCE", DockPosition::bottom), "xfce4-panel/panels/panel-2");
    startPlank();
    EXPECT_EQ(foundPath("XFCE", DockPosition::bottom), "net/launchpad/plank/docks/dock1");
    EXPECT_EQ(foundPath("MATE", DockPosition::left), "net/launchpad/plank/docks/dock2");
    // No Plank dock on that edge: the desktop's own panel.
    raw::gsettingsSet("net.launchpad.plank", {}, "enabled-docks", text("['dock1']"));
    EXPECT_EQ(foundPath("MATE", DockPosition::left), "org/mate/panel/toplevels/side");
    const std::optional<FoundDock> dock = desktopDocks("XFCE").find(DockPosition::bottom);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->name, "Plank dock \"dock1\"");
}

TEST_F(DesktopDocksTest, HideKeepsTheUsersValueAndRestoreBringsItBack) {
    for (const Desktop& desktop : desktops()) {
        SCOPED_TRACE(desktop.name);
        prepare(desktop);
        desktop.set(desktop.userSet);
        ASSERT_EQ(desktop.get(), desktop.userSeen);

        EXPECT_EQ(systemDock(desktop).suppress(), std::nullopt);
        EXPECT_EQ(desktop.get(), desktop.hidden);
        EXPECT_EQ(readFile(backupPath), QStringLiteral("[%1]\n%2=%3\n")
                                            .arg(desktop.path, desktop.key, desktop.userSet)
                                            .toUtf8());
        // Hiding again changes nothing, not even the backup.
        EXPECT_EQ(systemDock(desktop).suppress(), std::nullopt);

        EXPECT_EQ(systemDock(desktop).restore(), std::nullopt);
        EXPECT_EQ(desktop.get(), desktop.userSeen);
        EXPECT_FALSE(QFile::exists(backupPath));
    }
}

TEST_F(DesktopDocksTest, ASettingTheUserNeverSetIsResetNotWritten) {
    for (const Desktop& desktop : desktops()) {
        SCOPED_TRACE(desktop.name);
        prepare(desktop);
        EXPECT_EQ(systemDock(desktop).suppress(), std::nullopt);
        EXPECT_EQ(desktop.get(), desktop.hidden);
        EXPECT_EQ(readFile(backupPath),
                  "[" + desktop.path.toUtf8() + "]\n" + desktop.neverSetBackup.toUtf8());
        EXPECT_EQ(systemDock(desktop).restore(), std::nullopt);
        EXPECT_EQ(desktop.get(), desktop.neverSet);
    }
}

TEST_F(DesktopDocksTest, AValueTheUserChangedWhileHiddenStays) {
    for (const Desktop& desktop : desktops()) {
        SCOPED_TRACE(desktop.name);
        prepare(desktop);
        // Set before nothing, so a restore that reset it would show.
        EXPECT_EQ(systemDock(desktop).suppress(), std::nullopt);
        desktop.set(desktop.changed);
        EXPECT_EQ(systemDock(desktop).restore(), std::nullopt);
        EXPECT_EQ(desktop.get(), desktop.changedSeen);
        EXPECT_FALSE(QFile::exists(backupPath));
    }
}

TEST_F(DesktopDocksTest, ADamagedBackupChangesNothing) {
    for (const Desktop& desktop : desktops()) {
        SCOPED_TRACE(desktop.name);
        prepare(desktop);
        EXPECT_EQ(systemDock(desktop).suppress(), std::nullopt);
        for (const QByteArray& damaged :
             {QByteArray("[" + desktop.path.toUtf8() + "]\n" + desktop.key.toUtf8() + "=[1]\n"),
              QByteArray("[" + desktop.path.toUtf8() + "]\n" + desktop.key.toUtf8() +
                         "='sometimes'\n"),
              QByteArray("no group\n")}) {
            writeFile(backupPath, damaged);
            const std::optional<QString> error = systemDock(desktop).restore();
            ASSERT_TRUE(error);
            EXPECT_TRUE(error->contains("nothing was changed")) << error->toStdString();
            EXPECT_EQ(desktop.get(), desktop.hidden);
            EXPECT_EQ(readFile(backupPath), damaged);
        }
        QFile::remove(backupPath);
        desktop.set(std::nullopt);
    }
}

TEST_F(DesktopDocksTest, RestoreFollowsTheBackupAfterThePanelsMoved) {
    const Desktop xfce = desktops().constFirst();
    xfce.set(QStringLiteral("1"));
    EXPECT_EQ(systemDock(xfce).suppress(), std::nullopt);
    // The bar moves to the left, where panel 3 is: that one is not hidden over the first.
    const std::optional<QString> refused = systemDock(xfce, DockPosition::left).suppress();
    EXPECT_EQ(refused, "Ovelin keeps Xfce panel 2 hidden; restore it before hiding Xfce panel 3.");
    EXPECT_EQ(raw::xfconfGet("/panels/panel-3/autohide-behavior"), "-");
    EXPECT_EQ(systemDock(xfce, DockPosition::left).restore(), std::nullopt);
    EXPECT_EQ(xfce.get(), "1");
}

// A backup of GNOME's dock from an earlier version restores as it did, even where another
// desktop's panel is at the edge now.
TEST_F(DesktopDocksTest, AnEarlierGnomeBackupStillRestores) {
    const Desktop xfce = desktops().constFirst();
    const char* const gnome = "org.gnome.shell.extensions.dash-to-dock";
    raw::gsettingsSet(gnome, {}, "autohide", text("true"));
    writeFile(backupPath, "[org/gnome/shell/extensions/dash-to-dock]\nautohide=false\n");
    EXPECT_EQ(systemDock(xfce).restore(), std::nullopt);
    EXPECT_EQ(raw::gsettingsGet(gnome, {}, "autohide"), "false");
    EXPECT_EQ(xfce.get(), "-");
    EXPECT_FALSE(QFile::exists(backupPath));
    raw::gsettingsSet(gnome, {}, "autohide", std::nullopt);
}

TEST_F(DesktopDocksTest, CinnamonChangesOnlyItsPanelsEntry) {
    const Desktop cinnamon = desktops()[1];
    raw::gsettingsSet("org.cinnamon", {}, "panels-autohide", text("['3:intel', '1:true']"));
    EXPECT_EQ(systemDock(cinnamon).suppress(), std::nullopt);
    EXPECT_EQ(cinnamon.get(), "['3:intel', '1:true', '2:true']");
    // The user changes another panel meanwhile.
    raw::gsettingsSet("org.cinnamon", {}, "panels-autohide",
                      text("['3:false', '1:true', '2:true']"));
    EXPECT_EQ(systemDock(cinnamon).restore(), std::nullopt);
    EXPECT_EQ(cinnamon.get(), "['3:false', '1:true']");
}

// The scripts are Plasma's scripting API as plasmashell runs it; its answer to a script that
// reads comes back in the error text of what the script throws.
TEST_F(DesktopDocksTest, PlasmaGetsScriptsAndALockedShellChangesNothing) {
    const Desktop plasma = desktops().constLast();
    raw::plasmaSet(2, QStringLiteral("windowscover"));
    const qsizetype before = raw::plasmaScripts().size();
    EXPECT_EQ(systemDock(plasma).suppress(), std::nullopt);
    const QStringList scripts = raw::plasmaScripts().mid(before);
    ASSERT_FALSE(scripts.isEmpty());
    EXPECT_EQ(scripts.constLast(), "var p = panelById(2); if (!p) throw \"panel 2 is gone\"; "
                                   "p.hiding = \"autohide\";");
    EXPECT_TRUE(scripts.constFirst().contains("panels()")) << scripts.constFirst().toStdString();
    EXPECT_EQ(raw::plasmaHiding(2), "autohide");
    EXPECT_EQ(raw::plasmaHiding(3), "windowsbelow");

    // Locked widgets refuse every script: the restore fails and keeps its backup.
    raw::plasmaSet(2, QStringLiteral("autohide"), true);
    const std::optional<QString> error = systemDock(plasma).restore();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("Widgets are locked")) << error->toStdString();
    EXPECT_TRUE(QFile::exists(backupPath));
    raw::plasmaSet(2, QStringLiteral("autohide"), false);
    EXPECT_EQ(systemDock(plasma).restore(), std::nullopt);
    EXPECT_EQ(raw::plasmaHiding(2), "windowscover");
}

TEST_F(DesktopDocksTest, XfceWithoutItsSettingsServiceHasNoPanel) {
    // A bus connection that reaches nothing stands for a session where xfconfd is not there.
    const LinuxDesktopDocks offline(QStringLiteral("XFCE"), QDBusConnection(QString()));
    const std::optional<FoundDock> dock = offline.find(DockPosition::left);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->kind, DesktopDockKind::dashToDock);
    EXPECT_FALSE(offline.open(QStringLiteral("xfce4-panel/panels/panel-3")));
}

} // namespace
} // namespace ovelin
