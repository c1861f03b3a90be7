/*
 * Runs the whole program under a pseudo-locale, brings up its windows, tray menu and bar tiles one
 * after another, and collects the texts that come out untranslated or too wide for their place. A
 * table row opens one window and hands it to a judge, which goes through the shown widgets by type
 * and notes faults as strings instead of stopping. The table's loop owns the running program and
 * starts a new one only when a row needs a different setup state. The faults of the rows are
 * gathered and reported together at the end. A second test starts the program under right-to-left
 * locales and checks that layout and menu are mirrored.
 */
#include "ProgramHome.h"
#include "app/CompositionRoot.h"
#include "app/ShellCommands.h"
#include "app/StatusMenu.h"
#include "app/Translations.h"
#include "bar/WidgetTileView.h"
#include "panels/DockPanel.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 5000)

namespace ovelin {
namespace {

using testing::ProgramHome;
using testing::X11Probe;

// What a shown text must be under the pseudo-locale: translated (⟦…⟧), or no words at all
// (numbers, units, symbols), or data the user gave or the desktop named.
struct Judge {
    // Compared as whole strings: a sentence that merely contains one of these names must still be
    // translated.
    QStringList data;
    // Texts another branch is putting through the translation system now, shown as they are
    // until it lands; those met are noted in `awaitedSeen`.
    QStringList awaited;
    // Not owned. It must be set whenever `awaited` has entries, since a match writes through it.
    // The judges of all rows share one set, so a text met in one window counts for the whole run.
    QSet<QString>* awaitedSeen = nullptr;
    QStringList faults;

    // The cheap answers come first, the letters last. "72 %" passes for want of a letter, while a
    // bare "5 GB" fails on its G unless it is listed as data.
    bool translated(const QString& text) {
        if (text.trimmed().isEmpty() || PseudoTranslator::isPseudo(text))
            return true;
        if (data.contains(text))
            return true;
        if (awaited.contains(text)) {
            awaitedSeen->insert(text);
            return true;
        }
        // Goes by UTF-16 unit; half of a surrogate pair is no letter, so an emoji passes as a
        // symbol.
        for (const QChar c : text) {
            if (c.isLetter())
                return false;
        }
        return true;
    }

    // Notes the fault and goes on, so one run lists them all. Both arguments go into one arg()
    // call, so a "%1" inside the judged text is not taken for a place to fill.
    void text(const QString& where, const QString& text) {
        if (!translated(text))
            faults << QStringLiteral("%1: not translated: \"%2\"").arg(where, text);
    }
    // A text that must fit in `room` pixels of the widget's font on one line.
    void fits(const QString& where, const QWidget& widget, const QString& text, int room) {
        // Measures a single line, so callers split at line breaks first. An exact fit passes: 120
        // px of text in 120 px of room is fine, 121 px is a fault.
        const int wide = widget.fontMetrics().horizontalAdvance(text);
        if (wide > room)
            faults << QStringLiteral("%1: clipped: \"%2\" needs %3 px, has %4")
                          .arg(where, text)
                          .arg(wide)
                          .arg(room);
    }

    // What a label shows: rich text as plain, a buddy's mnemonic without its '&'.
    static QString plainText(const QLabel& label) {
        // AutoText is settled with Qt's own guess, so the text is read the way the label shows it.
        if (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()))) {
            // Only a label with a buddy treats '&' as a mnemonic mark; without one it is shown as
            // it stands. The doubled '&&' is parked as \x01 while the single ones are removed:
            // "Save && &Open" becomes "Save & Open".
            QString text = label.text();
            if (label.buddy())
                text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                    .remove(u'&')
                    .replace(u'\x01', u'&');
            return text;
        }
        // Tags would otherwise count as untranslated letters and add to the measured width.
        return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
    }

    // Every text of a shown window and its shown children.
    void walk(const QString& row, QWidget& window) {
        text(row + QStringLiteral(" title"), window.windowTitle());
        // findChildren goes down through all levels but leaves out the window itself, which may
        // have a tooltip or be a judged type too, so it is put in front.
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* w : std::as_const(widgets)) {
            // Widgets on a tab page that is not current are hidden and skipped here, which is why
            // the settings panes are walked one tab at a time.
            if (!w->isVisibleTo(&window) || w->size().isEmpty())
                continue;
            const QString where =
                QStringLiteral("%1 %2 '%3'")
                    .arg(row, QString::fromLatin1(w->metaObject()->className()), w->objectName());
            if (!w->toolTip().isEmpty())
                text(where + QStringLiteral(" tooltip"), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const QString shown = plainText(*label);
                text(where, shown);
                // A wrapping label can take more lines, so its width says nothing about clipping.
                // The others are measured line by line.
                if (!label->wordWrap()) {
                    for (const QString& line : shown.split(u'\n'))
                        fits(where, *label, line, label->contentsRect().width());
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                QString shown = button->text();
                // Literal ampersands go as well, unlike in plainText: this string is only judged
                // and quoted, never measured.
                shown.remove(QStringLiteral("&&")).remove(u'&');
                text(where, shown);
                // The size hint takes in icon and frame as well as the text. A button without text
                // is left out, as there is nothing to clip.
                if (!shown.isEmpty() && button->width() < button->sizeHint().width())
                    faults << QStringLiteral("%1: clipped: \"%2\" needs %3 px, has %4")
                                  .arg(where, shown)
                                  .arg(button->sizeHint().width())
                                  .arg(button->width());
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // All entries are judged for translation, but only the current one is measured,
                // since it alone stands in the closed box.
                for (int i = 0; i < combo->count(); ++i)
                    text(where, combo->itemText(i));
                // The combo box's own option setup is protected, so the option is filled in by
                // hand. The style then gives the rectangle left for the text, without arrow and
                // frame.
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                option.frame = combo->hasFrame();
                const QRect field = combo->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
                fits(where, *combo, combo->currentText(), field.width());
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                text(where, group->title());
                fits(where, *group, group->title(), group->width());
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    text(where, tabs->tabText(i));
                    // An icon takes its width from the text: a 120 px tab with a 16 px icon leaves
                    // 104 px.
                    const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width();
                    fits(where, *tabs, tabs->tabText(i), tabs->tabRect(i).width() - icon);
                }
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // Only the placeholder is judged, as the content of a field may be the user's own.
                text(where + QStringLiteral(" placeholder"), edit->placeholderText());
                fits(where, *edit, edit->placeholderText(), edit->contentsRect().width());
            }
        }
    }

    void menu(const QString& row, const QMenu& menu) {
        // Reads this menu's own actions without opening it; a submenu counts by its title alone.
        for (const QAction* action : menu.actions()) {
            if (action->isVisible() && !action->isSeparator())
                text(QStringLiteral("%1 action").arg(row), action->text().remove(u'&'));
        }
    }

    // A tile's readout as painted: translated; eliding is its way to fit.
    void tile(const QString& row, const WidgetTileView& tile) {
        const QString where = QStringLiteral("%1 %2").arg(row, toString(tile.widget()));
        for (const QString& line : tile.readoutLines()) {
            // The opening mark ⟦ is enough here, because eliding may have cut off the closing one.
            // A line without it must pass the usual test, as plain numbers do.
            if (!line.contains(QChar(0x27E6)) && !translated(line))
                faults << QStringLiteral("%1: not translated: \"%2\"").arg(where, line);
        }
        if (!tile.toolTip().isEmpty())
            text(where + QStringLiteral(" tooltip"), tile.toolTip());
    }
};

// The whole program in this process under the pseudo-locale, against a real X server and
// window manager: every window and every tile of a bar.
class LanguageWalkX11 : public ::testing::Test {
protected:
    ProgramHome home;
    X11Probe x;
    // Has to outlive the program: the test's CompositionRoot is a local of the test body and is
    // gone before TearDown releases this.
    std::unique_ptr<Translations> translations;

    void SetUp() override {
        ASSERT_TRUE(home.home.isValid());
        ASSERT_TRUE(x.ok());
        home.enterHome();
        ASSERT_TRUE(x.waitForWindowManager());
        // Set before Translations is constructed. The check on what was loaded stops the test at
        // once if the pseudo-locale is not in force, where otherwise nearly every text would be
        // reported.
        qputenv("OVELIN_PSEUDO_LOCALE", "1");
        translations = std::make_unique<Translations>();
        ASSERT_EQ(translations->loaded(), QStringList{QStringLiteral("pseudo")});
    }
    // Also runs when SetUp gave up halfway; resetting an empty pointer does no harm. The variable
    // is removed so that later tests in this process choose their own language.
    void TearDown() override {
        translations.reset();
        qunsetenv("OVELIN_PSEUDO_LOCALE");
    }
};

// One step of the walk. Neighbouring rows with the same `setupComplete` share a running program,
// so a row meets whatever the one before it left open or changed.
struct Row {
    const char* name;
    bool setupComplete;
    // Brings the window up and walks it.
    std::function<void(CompositionRoot&, Judge&)> walk;
};

// Gives the wizard or the settings window, depending on the seeded setup state, once it is
// exposed. Returns null when there is no window or it is not exposed in time, so callers check
// first.
QWidget* shownSettings(CompositionRoot& root) {
    root.commands().run(QStringLiteral("settings"));
    QWidget* window = root.settingsWindow();
    if (window && QTest::qWaitForWindowExposed(window))
        return window;
    return nullptr;
}

void settingsTab(CompositionRoot& root, Judge& judge, int tab, const char* name) {
    QWidget* window = shownSettings(root);
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("settingsTabs"));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(tab);
    // Lets the new page be laid out before its widths are measured.
    QCoreApplication::processEvents();
    judge.walk(QString::fromLatin1(name), *window);
}

TEST_F(LanguageWalkX11, EveryWindowAndTileShowsItsTextsTranslatedAndUnclipped) {
    const QString xterm = home.writeApplication(QStringLiteral("XTerm"));
    // The wizard is the only row with an unfinished setup. Standing first, it costs one restart;
    // in the middle it would cost two.
    const Row rows[] = {
        {"wizard", false,
         [](CompositionRoot& root, Judge& judge) {
             QWidget* window = shownSettings(root);
             ASSERT_NE(window, nullptr);
             judge.walk(QStringLiteral("wizard"), *window);
         }},
        {"dock pane", true,
         [](CompositionRoot& root, Judge& judge) { settingsTab(root, judge, 0, "dock pane"); }},
        {"widgets pane", true,
         [](CompositionRoot& root, Judge& judge) { settingsTab(root, judge, 1, "widgets pane"); }},
        {"appearance pane", true,
         [](CompositionRoot& root, Judge& judge) {
             settingsTab(root, judge, 2, "appearance pane");
         }},
        {"application picker", true,
         [](CompositionRoot& root, Judge& judge) {
             QWidget* window = shownSettings(root);
             ASSERT_NE(window, nullptr);
             auto* add = window->findChild<QAbstractButton*>(QStringLiteral("addApplication"));
             ASSERT_NE(add, nullptr);
             // The row before left the appearance pane current, so the first tab is brought back
             // before the click.
             window->findChild<QTabWidget*>(QStringLiteral("settingsTabs"))->setCurrentIndex(0);
             add->click();
             QWidget* picker = nullptr;
             WAIT_UNTIL((picker = [] {
                 for (QWidget* w : QApplication::topLevelWidgets()) {
                     // Recognised by its class name through the meta-object, so the picker's
                     // header is not needed.
                     if (w->inherits("ovelin::ApplicationPicker") && w->isVisible())
                         return w;
                 }
                 return static_cast<QWidget*>(nullptr);
             }()));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
             judge.walk(QStringLiteral("application picker"), *picker);
             // The following rows use the same program and should not find the picker still open.
             picker->close();
         }},
        {"tray menu", true,
         [](CompositionRoot& root, Judge& judge) {
             judge.menu(QStringLiteral("tray menu"), root.statusMenu().menu());
         }},
        {"help window", true,
         [](CompositionRoot& root, Judge& judge) {
             // The signal is emitted in place of the event that would cause it. The help window is
             // expected right after, without a wait, so its creation must stay synchronous.
             Q_EMIT root.model().eventStoreHelpRequested(EventEntity::event);
             QWidget* help = root.helpWindow();
             ASSERT_NE(help, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
             judge.walk(QStringLiteral("help window"), *help);
         }},
        {"pomodoro toast", true,
         [](CompositionRoot& root, Judge& judge) {
             // The toast is found by comparison: it is the visible top-level window that was not
             // there before the signal.
             const QWidgetList before = QApplication::topLevelWidgets();
             Q_EMIT root.model().pomodoroToastRequested(PomodoroSession::Phase::focus);
             QWidget* toast = nullptr;
             for (QWidget* w : QApplication::topLevelWidgets()) {
                 if (!before.contains(w) && w->isVisible())
                     toast = w;
             }
             ASSERT_NE(toast, nullptr);
             // The card paints its texts; its title is the one a window list shows.
             EXPECT_FALSE(toast->windowTitle().isEmpty());
             judge.walk(QStringLiteral("pomodoro toast"), *toast);
         }},
        {"bar", true,
         [](CompositionRoot& root, Judge& judge) {
             DockPanel* bar = ProgramHome::onlyBar(root);
             ASSERT_NE(bar, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
             const QList<WidgetTileView*> tiles = bar->findChildren<WidgetTileView*>();
             // Guards the loop below: a widget kind without a tile would otherwise go unjudged and
             // unnoticed.
             ASSERT_EQ(tiles.size(), qsizetype(allDockWidgets.size()));
             // A tile gets up to two seconds to fill its readout. The result is dropped on
             // purpose: a tile that stays empty is judged by its tooltip alone.
             for (const WidgetTileView* tile : tiles) {
                 (void)QTest::qWaitFor([tile] { return !tile->readoutLines().isEmpty(); }, 2000);
                 judge.tile(QStringLiteral("bar"), *tile);
             }
         }},
    };

    // Texts known to be shown untranslated until a branch makes them translatable (none now:
    // the widget kinds' names are). A name no window shows untranslated any more must leave.
    const QStringList awaited;
    QSet<QString> awaitedSeen;
    std::unique_ptr<CompositionRoot> root;
    // Empty at first, which differs from both true and false, so the first row always starts a
    // program.
    std::optional<bool> rootComplete;
    QStringList faults;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (rootComplete != row.setupComplete) {
            // The old program is destroyed before the home is seeded again, so two programs never
            // share it.
            root.reset();
            home.seed(row.setupComplete, false);
            root = std::make_unique<CompositionRoot>();
            root->launch();
            // Every widget and one application on the bar.
            if (row.setupComplete) {
                for (DockWidget widget : allDockWidgets)
                    root->model().setWidget(widget, true);
                root->model().pinApplication(QUrl::fromLocalFile(xterm));
                // The bar is tested first, as it may not exist yet and the tile count goes through
                // its pointer.
                WAIT_UNTIL(ProgramHome::onlyBar(*root) &&
                           ProgramHome::onlyBar(*root)->findChildren<WidgetTileView*>().size() ==
                               qsizetype(allDockWidgets.size()));
            }
            rootComplete = row.setupComplete;
        }
        Judge judge;
        // What the desktop and the user named: the application, the display, the program.
        // The music players keep their own names.
        judge.data = {QStringLiteral("XTerm"),
                      QStringLiteral("Ovelin"),
                      xterm,
                      QCoreApplication::applicationFilePath(),
                      QStringLiteral("Spotify"),
                      QStringLiteral("Apple Music")};
        for (const QScreen* screen : QGuiApplication::screens())
            judge.data << screen->name();
        judge.awaited = awaited;
        judge.awaitedSeen = &awaitedSeen;
        // A failed ASSERT in a row leaves only that row's function. The loop goes on, and faults
        // found up to then are still kept.
        row.walk(*root, judge);
        faults << judge.faults;
    }
    // An entry not met in any row becomes a fault, so the list cannot keep stale names.
    for (const QString& text : awaited) {
        if (!awaitedSeen.contains(text))
            faults << QStringLiteral("\"%1\" is translated now: take it off the awaited list")
                          .arg(text);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Right-to-left languages, with Qt's catalogue (Arabic, Hebrew) and with none at all (Urdu): the
// wizard, the settings window and the tray menu run right to left, a form's label on the right
// of its field.
TEST(LanguageMirrorX11, RightToLeftLanguagesMirrorTheWindowsAndMenus) {
    ProgramHome home;
    X11Probe x;
    ASSERT_TRUE(x.ok());
    home.enterHome();
    ASSERT_TRUE(x.waitForWindowManager());
    for (const char* locale : {"ar_EG", "he_IL", "ur_PK"}) {
        SCOPED_TRACE(locale);
        home.seed(false, false);
        // Declared before the program, so in each round the program is destroyed first and the
        // translations after it.
        const Translations translations{QLocale(QString::fromLatin1(locale))};
        CompositionRoot root;
        root.launch();
        QWidget* window = shownSettings(root);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isRightToLeft());
        EXPECT_TRUE(root.statusMenu().menu().isRightToLeft());
        const auto* position = window->findChild<QWidget*>(QStringLiteral("wizardPosition"));
        ASSERT_NE(position, nullptr);
        const QLabel* label = nullptr;
        // The form's label is found through its buddy, which works in any language, unlike a
        // search by text.
        for (const QLabel* l : window->findChildren<QLabel*>()) {
            if (l->buddy() == position)
                label = l;
        }
        ASSERT_NE(label, nullptr);
        // Compares left edges in screen coordinates, since the two need not share a parent.
        // Mirrored, a field at x 200 has its label further right, say at 500.
        EXPECT_GT(label->mapToGlobal(QPoint(0, 0)).x(), position->mapToGlobal(QPoint(0, 0)).x());
        // The direction belongs to the application and outlives this round's locals. Left as it
        // is, the next locale could pass on the direction of the one before.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

} // namespace
} // namespace ovelin
