#include "SettingsFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace ovelin;

namespace {

// The wizard (page -1) or a tab of the settings window (0, 1, 2), with two pinned applications.
class SettingsAccessibilityTest : public SettingsFixture {
protected:
    void showPage(int page) {
        if (page >= 0) {
            DockDisplayPreferences pins;
            pins.appPaths = {QStringLiteral("/usr/share/applications/a.desktop"),
                             QStringLiteral("/usr/share/applications/b.desktop")};
            seedComplete(pins);
        }
        show();
        if (page >= 0)
            find<QTabWidget>("settingsTabs")->setCurrentIndex(page);
        flush();
    }
};

// Every control the keyboard reaches on screen, with the name a screen reader says for it.
QList<std::pair<QWidget*, QString>> focusableControls(QWidget& window) {
    QList<std::pair<QWidget*, QString>> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        // A spin box's or combo box's inner editor speaks through its box, a tab widget through
        // its tab bar.
        if ((w->parentWidget() && w->parentWidget()->focusProxy() == w) || w->focusProxy())
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        controls.append({w, a ? a->text(QAccessible::Name).trimmed() : QString()});
    }
    return controls;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()),
                                         w->objectName());
}

// The wizard and each tab of the settings window: no control without a name, and a mnemonic
// on every push button the keyboard reaches (not on the choices in lists: widgets, themes).
TEST_F(SettingsAccessibilityTest, EveryControlTheKeyboardReachesHasAName) {
    for (int page = -1; page < 3; ++page) {
        SCOPED_TRACE(page);
        showPage(page);
        const auto controls = focusableControls(*view);
        EXPECT_GT(controls.size(), 3);
        for (const auto& [w, name] : controls) {
            EXPECT_FALSE(name.isEmpty()) << describe(w).toStdString();
            auto* button = qobject_cast<QPushButton*>(w);
            if (button && !button->text().isEmpty()) {
                EXPECT_TRUE(button->text().contains(u'&')) << button->text().toStdString();
            }
        }
    }
}

// Tab goes through a page's controls in reading order: down the page, and along a row from
// left to right.
TEST_F(SettingsAccessibilityTest, TabGoesThroughEachPageInReadingOrder) {
    for (int page = -1; page < 3; ++page) {
        SCOPED_TRACE(page);
        showPage(page);
        QList<QWidget*> reachable;
        for (const auto& control : focusableControls(*view))
            reachable << control.first;
        // The chain from the first reachable control, as Tab walks it.
        QList<QWidget*> order;
        for (QWidget* w = reachable.value(0); w && !order.contains(w); w = w->nextInFocusChain()) {
            if (reachable.contains(w))
                order << w;
        }
        EXPECT_EQ(order.size(), reachable.size());
        for (int i = 1; i < order.size(); ++i) {
            const QRect a(order[i - 1]->mapTo(view.get(), QPoint()), order[i - 1]->size());
            const QRect b(order[i]->mapTo(view.get(), QPoint()), order[i]->size());
            // The next one starts below the last one's middle, or on its row to its right.
            const bool below = b.top() >= a.center().y();
            const bool rightOnRow =
                b.top() < a.bottom() && b.bottom() > a.top() && b.left() >= a.left();
            EXPECT_TRUE(below || rightOnRow) << describe(order[i - 1]).toStdString() << " then "
                                             << describe(order[i]).toStdString();
        }
    }
}

} // namespace
