#pragma once

#include "fakes/FakePlatform.h"
#include "settings/SettingsView.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace ovelin {

// A model over fakes with two screens (DP-1 is the main one) and a settings view shown
// offscreen. Counts panel refreshes, access-granted callbacks and window closes.
class SettingsFixture : public testing::Test, protected FakePlatform {
protected:
    int refreshes = 0;
    int closes = 0;
    std::unique_ptr<SettingsView> view;

    SettingsFixture() {
        screens.list = {ScreenInfo{"DP-1", "Dell U2720Q (DP-1)", QRectF(0, 0, 1920, 1080),
                                   QRectF(0, 0, 1920, 1080)},
                        ScreenInfo{"HDMI-1", "LG 27GL850 (HDMI-1)", QRectF(1920, 0, 1280, 1024),
                                   QRectF(1920, 0, 1280, 1024)}};
        screens.main = screens.list.first();
    }

    // Set-up complete with the given configurations for DP-1 and HDMI-1.
    void seedComplete(const DockDisplayPreferences& dp1,
                      const DockDisplayPreferences& hdmi1 = DockDisplayPreferences()) {
        DockPreferences p;
        p.setupComplete = true;
        p.displays.insert(QStringLiteral("DP-1"), dp1);
        p.displays.insert(QStringLiteral("HDMI-1"), hdmi1);
        seed(p);
    }

    SettingsView& show() {
        view.reset(); // a view never outlives its model
        buildModel();
        model->setPanelRefresh([this] { ++refreshes; });
        view = std::make_unique<SettingsView>(
            *model, [] {}, [this] { ++closes; });
        view->resize(760, 620);
        view->show();
        flush();
        return *view;
    }

    // Rows rebuilt by a change are deleted later; let that happen before reading the children.
    static void flush() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T> T* find(const QString& name) const {
        T* found = view->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    // What a user's choice in a pop-up does: a new current entry, then activated().
    static void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    DockPreferences stored() const {
        return PreferencesJson::decode(store.data.value_or(QByteArray()))
            .value_or(DockPreferences());
    }
    DockDisplayPreferences storedDisplay(const QString& id) const {
        return stored().displays.value(id);
    }
};

} // namespace ovelin
