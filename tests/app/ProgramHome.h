#pragma once

#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ovelin::testing {

// A private home for the whole program run in a test's process: its settings and application
// entries. SetUp must point XDG_CONFIG_HOME and XDG_DATA_HOME at it.
struct ProgramHome {
    QTemporaryDir home;

    // Points the program's settings and data folders (XDG_CONFIG_HOME, XDG_DATA_HOME) here.
    void enterHome() const {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    }

    void seed(bool setupComplete, bool autoHide) {
        DockPreferences p;
        p.setupComplete = setupComplete;
        p.autoHide = autoHide;
        p.launchAtLogin = false;
        QDir().mkpath(home.filePath("config/ovelin"));
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PreferencesJson::encode(p));
    }

    QString writeApplication(const QString& name) {
        const QString path = home.filePath(name + QStringLiteral(".desktop"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n");
        return path;
    }

    static DockPanel* onlyBar(CompositionRoot& root) {
        const QList<DockPanel*> panels = root.runtime().controller().panels();
        return panels.size() == 1 ? panels.first() : nullptr;
    }
};

} // namespace ovelin::testing
