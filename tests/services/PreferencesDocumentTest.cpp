#include "services/PreferencesDocument.h"
#include "fakes/FakePlatform.h"
#include "model/PreferencesJson.h"
#include "services/DockAppModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// The model over a stored document that DP-1 and HDMI-1 (both connected) already have
// configurations in, so nothing but a user's change has a reason to write.
class PreferencesDocumentTest : public testing::Test, protected FakePlatform {
protected:
    PreferencesDocumentTest() {
        screens.list = {FakeScreens::screen("DP-1"),
                        FakeScreens::screen("HDMI-1", QRectF(1920, 0, 1280, 1024))};
        screens.main = screens.list.first();
        store.path = QStringLiteral("/home/ann/.config/ovelin/ovelin.preferences.v1.json");
        store.keptCopy = store.path + QStringLiteral(".corrupt");
    }

    // A set-up document: DP-1 on the left with two widgets, HDMI-1 as new, auto-hide off.
    static QJsonObject document() {
        QJsonObject dp1 = *PreferencesJson::encodeDisplay(DockDisplayPreferences());
        dp1.insert("position", "left");
        dp1.insert("widgets", QJsonArray{"timer", "calendar"});
        QJsonObject displays;
        displays.insert("DP-1", dp1);
        displays.insert("HDMI-1", *PreferencesJson::encodeDisplay(DockDisplayPreferences()));
        return QJsonObject{{"setupComplete", true},
                           {"autoHide", false},
                           {"launchAtLogin", true},
                           {"manualWeatherCity", "Tampere"},
                           {"displays", displays}};
    }

    // Loads, then does what every start does (the panel refresh gives connected displays a
    // configuration and notes them as seen).
    DockAppModel& start(const QByteArray& bytes) {
        store.data = bytes;
        store.saveCount = 0;
        buildModel();
        model->ensureDisplayConfigurations();
        return *model;
    }

    const QJsonObject written() const {
        return QJsonDocument::fromJson(store.data.value_or(QByteArray())).object();
    }
};

QByteArray json(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

QJsonObject withDisplay(QJsonObject o, const QString& id, const char* key, QJsonValue value) {
    QJsonObject displays = o["displays"].toObject();
    QJsonObject d = displays[id].toObject();
    d.insert(QLatin1String(key), value);
    displays.insert(id, d);
    o.insert("displays", displays);
    return o;
}

// Each bad document keeps what it should; none is written before the user changes something,
// and after that change what was written reads back whole.
TEST_F(PreferencesDocumentTest, BadDocumentsKeepWhatTheyShould) {
    QByteArray strayComma = json(document());
    strayComma.replace("\"Tampere\"", "\"Tampere\",,");

    // 10,000 displays seen one second apart, the connected ones longest ago.
    QJsonObject thousands = document();
    {
        QJsonObject displays = thousands["displays"].toObject();
        const QJsonObject record = *PreferencesJson::encodeDisplay(DockDisplayPreferences());
        for (int i = 0; i < 10000; ++i) {
            QJsonObject r = record;
            r.insert("lastSeen", 1000.0 + i);
            displays.insert(QStringLiteral("DP-%1").arg(i + 10), r);
        }
        thousands.insert("displays", displays);
    }
    QJsonObject oversized = document();
    oversized.insert("manualWeatherCity", QString(PreferencesJson::maxReadBytes, QLatin1Char('a')));

    const auto dp1 = [](const DockAppModel& m) { return m.preferencesFor("DP-1"); };
    const struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
        std::function<void(const DockAppModel&)> loaded;
        std::function<void(const QJsonObject&)> written;
    } cases[] = {
        {"stray comma", strayComma, false,
         [&](const DockAppModel& m) {
             // Not a new user: no wizard; the defaults run.
             EXPECT_TRUE(m.preferences().setupComplete);
             EXPECT_TRUE(m.preferences().autoHide);
             EXPECT_EQ(dp1(m).position, DockPosition::bottom);
         },
         [](const QJsonObject& w) { EXPECT_EQ(w["setupComplete"], true); }},
        {"unknown position", json(withDisplay(document(), "DP-1", "position", "top")), true,
         [&](const DockAppModel& m) {
             EXPECT_EQ(dp1(m).position, DockPosition::bottom);
             EXPECT_EQ(dp1(m).widgets, (QList{DockWidget::timer, DockWidget::calendar}));
             EXPECT_FALSE(m.preferences().autoHide);
             EXPECT_EQ(m.preferences().manualWeatherCity, "Tampere");
         },
         [](const QJsonObject& w) {
             EXPECT_EQ(w["displays"]["DP-1"]["position"], "bottom");
             EXPECT_EQ(w["autoHide"], false);
         }},
        {"unknown widget name",
         json(withDisplay(document(), "DP-1", "widgets", QJsonArray{"timer", "clock"})), true,
         [&](const DockAppModel& m) {
             EXPECT_EQ(dp1(m).widgets, QList{DockWidget::timer});
             EXPECT_EQ(dp1(m).position, DockPosition::left);
         },
         [](const QJsonObject& w) {
             EXPECT_EQ(w["displays"]["DP-1"]["widgets"], QJsonArray({"timer", "clock"}));
         }},
        {"10,000 displays", json(thousands), true,
         [&](const DockAppModel& m) {
             const auto& displays = m.preferences().displays;
             EXPECT_EQ(displays.size(), maxRememberedDisplays);
             EXPECT_TRUE(displays.contains("DP-1") && displays.contains("HDMI-1"));
             EXPECT_TRUE(displays.contains("DP-10009")); // seen last
             EXPECT_TRUE(displays.contains("DP-9980"));
             EXPECT_FALSE(displays.contains("DP-9979"));
             EXPECT_EQ(dp1(m).position, DockPosition::left);
         },
         [](const QJsonObject& w) {
             EXPECT_EQ(w["displays"].toObject().size(), maxRememberedDisplays);
             EXPECT_TRUE(w["displays"].toObject().contains("DP-9980"));
             EXPECT_EQ(w["displays"]["DP-9980"]["lastSeen"], 1000.0 + 9970);
         }},
        {"oversized", json(oversized), false,
         [&](const DockAppModel& m) { EXPECT_TRUE(m.preferences().manualWeatherCity.isEmpty()); },
         [](const QJsonObject&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockAppModel& m = start(c.bytes);
        c.loaded(m);
        const auto notice = m.preferencesNotice();
        EXPECT_EQ(notice.has_value(), c.name != std::string("10,000 displays"));
        EXPECT_EQ(store.saveCount, 0);
        EXPECT_EQ(store.data, c.bytes);

        m.setIconSize(60);
        EXPECT_EQ(store.saveCount, 1);
        const PreferencesJson::Reading back = PreferencesJson::read(store.data.value_or(""));
        ASSERT_TRUE(back.preferences);
        EXPECT_FALSE(back.losesValues) << back.problems.join('\n').toStdString();
        EXPECT_LE(store.data->size(), PreferencesJson::maxDocumentBytes);
        EXPECT_EQ(written()["displays"]["DP-1"]["iconSize"], 60);
        c.written(written());
    }
}

// The user learns where the file is, where reading stopped and where it will be kept; the
// file stays as it is through everything the program does by itself.
TEST_F(PreferencesDocumentTest, UnreadableFileIsToldAndLeftUntilTheFirstChange) {
    const QByteArray broken = "{\n  \"setupComplete\": true,\n  \"autoHide\": false,\n}\n";
    DockAppModel& m = start(broken);
    QSignalSpy noticeChanges(&m, &DockAppModel::preferencesNoticeChanged);
    QList<ScreenInfo> three = screens.list;
    three << FakeScreens::screen("DP-2");
    screens.setScreens(three);
    m.ensureDisplayConfigurations(); // a display plugged in is configured in memory only
    m.flushSave();
    EXPECT_EQ(store.saveCount, 0);
    EXPECT_EQ(store.data, broken);
    EXPECT_TRUE(m.preferences().displays.contains("DP-2"));

    auto notice = m.preferencesNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Your settings file could not be read");
    EXPECT_TRUE(notice->detail.contains(store.path + ", line 3, column 20"))
        << notice->detail.toStdString();
    EXPECT_TRUE(notice->detail.contains(store.keptCopy)) << notice->detail.toStdString();

    m.setAutoHide(false);
    EXPECT_EQ(store.saveCount, 1);
    EXPECT_EQ(written()["autoHide"], false);
    EXPECT_EQ(written()["setupComplete"], true);
    EXPECT_TRUE(written()["displays"].toObject().contains("DP-2"));
    EXPECT_EQ(noticeChanges.count(), 1);
    notice = m.preferencesNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->detail.contains("line 3, column 20"));
    EXPECT_TRUE(notice->detail.contains("kept as " + store.keptCopy))
        << notice->detail.toStdString();

    // The first write went through: later ones are ordinary.
    m.setAutoHide(true);
    EXPECT_EQ(store.saveCount, 2);
    EXPECT_EQ(noticeChanges.count(), 1);
}

// A change that would make the document too big to read back is not made: the model, the
// stored document and every later change stay as they were, and the refusal is told.
TEST_F(PreferencesDocumentTest, AChangeThatWouldNotReadBackIsRefused) {
    DockAppModel& m = start(json(document()));
    QSignalSpy refusals(&m, &DockAppModel::refusedChangeChanged);
    const QByteArray before = *store.data;

    m.setManualWeatherCity(QString(PreferencesJson::maxDocumentBytes, QLatin1Char('x')));
    EXPECT_EQ(m.preferences().manualWeatherCity, "Tampere");
    EXPECT_EQ(store.data, before);
    ASSERT_TRUE(m.refusedChange());
    EXPECT_TRUE(m.refusedChange()->contains("1 MiB")) << m.refusedChange()->toStdString();
    EXPECT_EQ(refusals.count(), 1);

    m.setManualWeatherCity("Oulu");
    EXPECT_EQ(m.preferences().manualWeatherCity, "Oulu");
    EXPECT_FALSE(m.refusedChange());

    // Pins grow a display's record until the next one would not fit.
    const QString longPath =
        QStringLiteral("/usr/share/applications/%1.desktop").arg(QString(4000, QLatin1Char('p')));
    int pinned = 0;
    for (; pinned < 1000; ++pinned) {
        m.updateDisplay("DP-1", [&](DockDisplayPreferences& d) {
            d.appPaths << longPath + QString::number(pinned);
        });
        if (m.refusedChange())
            break;
    }
    ASSERT_LT(pinned, 1000);
    EXPECT_GT(pinned, 200);
    EXPECT_EQ(m.preferencesFor("DP-1").appPaths.size(), pinned);
    const auto stored = PreferencesJson::decode(store.data.value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->displays["DP-1"].appPaths.size(), pinned);
}

} // namespace
