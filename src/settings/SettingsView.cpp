#include "settings/SettingsView.h"

#include "bar/Symbols.h"
#include "services/DockAppModel.h"
#include "services/PreferencesDocument.h"
#include "settings/AppearancePane.h"
#include "settings/DockPane.h"
#include "settings/SetupWizard.h"
#include "settings/WidgetsPane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ovelin {

// The text is stored before the signal goes out, so a slot that calls text() already sees the new
// value. Setting the same text again emits nothing, which stops a listener that writes the value
// back from starting another round.
void CityDraft::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    Q_EMIT changed(text_);
}

namespace {

// A pane that scrolls; the keyboard reaches the area (to scroll it), so it is named after the
// pane's tab.
QScrollArea* scrolling(QWidget* pane, const QString& name) {
    auto* area = new QScrollArea;
    area->setAccessibleName(name);
    area->setWidget(pane);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

SettingsView::SettingsView(DockAppModel& model, std::function<void()> onAccessGranted,
                           std::function<void()> closeWindow, QWidget* parent)
    : QWidget(parent), model_(model), onAccessGranted_(std::move(onAccessGranted)),
      cityDraft_(new CityDraft(this)) {
    setMinimumSize(680, 540);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: title and subtitle on the left, the display picker on the right once set up.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 24, 24, 24);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("settingsTitle"));
    QFont titleFont = title_->font();
    titleFont.setPixelSize(25);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    subtitle_ = new QLabel;
    subtitle_->setObjectName(QStringLiteral("settingsSubtitle"));
    subtitle_->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles);
    header->addStretch(1);

    displayBox_ = new QWidget;
    auto* displayRow = new QHBoxLayout(displayBox_);
    displayRow->setContentsMargins(0, 0, 0, 0);
    displayPicker_ = new QComboBox;
    displayPicker_->setObjectName(QStringLiteral("displayPicker"));
    displayPicker_->setFixedWidth(170);
    auto* displayLabel = new QLabel(tr("Display"));
    displayLabel->setBuddy(displayPicker_);
    displayRow->addWidget(displayLabel);
    displayRow->addWidget(displayPicker_);
    header->addWidget(displayBox_);
    root->addLayout(header);

    // Shown while the settings on disk are older than the ones in the window.
    saveError_ = new QLabel;
    saveError_->setObjectName(QStringLiteral("saveError"));
    saveError_->setWordWrap(true);
    saveError_->setContentsMargins(24, 0, 24, 12);
    const auto syncSaveError = [this] {
        saveError_->setText(model_.saveError().value_or(QString()));
        saveError_->setVisible(model_.saveError().has_value());
    };
    syncSaveError();
    connect(&model_, &DockAppModel::saveErrorChanged, this, syncSaveError);
    root->addWidget(saveError_);

    // What became of a settings file that could not be read (or not whole), for as long as
    // Ovelin runs; and why the last change was refused, until a change is made.
    preferencesNotice_ = new QLabel;
    preferencesNotice_->setObjectName(QStringLiteral("preferencesNotice"));
    preferencesNotice_->setWordWrap(true);
    preferencesNotice_->setTextFormat(Qt::RichText);
    preferencesNotice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    preferencesNotice_->setContentsMargins(24, 0, 24, 12);
    const auto syncNotice = [this] {
        const std::optional<PreferencesNotice> notice = model_.preferencesNotice();
        preferencesNotice_->setText(
            notice ? QStringLiteral("<b>%1</b><br>%2")
                         .arg(notice->title.toHtmlEscaped(), notice->detail.toHtmlEscaped())
                   : QString());
        preferencesNotice_->setVisible(notice.has_value());
    };
    syncNotice();
    connect(&model_, &DockAppModel::preferencesNoticeChanged, this, syncNotice);
    root->addWidget(preferencesNotice_);

    refusedChange_ = new QLabel;
    refusedChange_->setObjectName(QStringLiteral("refusedChange"));
    refusedChange_->setWordWrap(true);
    refusedChange_->setContentsMargins(24, 0, 24, 12);
    const auto syncRefusal = [this] {
        refusedChange_->setText(model_.refusedChange().value_or(QString()));
        refusedChange_->setVisible(model_.refusedChange().has_value());
    };
    syncRefusal();
    connect(&model_, &DockAppModel::refusedChangeChanged, this, syncRefusal);
    root->addWidget(refusedChange_);

    faces_ = new QStackedWidget;
    wizard_ = new SetupWizard(model_, *cityDraft_);
    // Scrolls rather than squeezing its rows when the window is short (a settings notice above
    // it, a long translation, a small screen).
    faces_->addWidget(scrolling(wizard_, tr("Set up your Dock")));

    auto* tabsPage = new QWidget;
    auto* tabsLayout = new QVBoxLayout(tabsPage);
    tabsLayout->setContentsMargins(18, 0, 18, 18);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("settingsTabs"));
    tabs_->setDocumentMode(true);
    const QColor symbolColor = palette().color(QPalette::WindowText);
    tabs_->addTab(scrolling(new DockPane(model_), QStringLiteral("Dock")),
                  symbolIcon(Symbol::dock, symbolColor), tr("Dock"));
    tabs_->addTab(scrolling(new WidgetsPane(model_, onAccessGranted_), QStringLiteral("Widgets")),
                  symbolIcon(Symbol::grid, symbolColor), tr("Widgets"));
    tabs_->addTab(scrolling(new AppearancePane(model_, *cityDraft_), QStringLiteral("Appearance")),
                  symbolIcon(Symbol::palette, symbolColor), tr("Appearance"));
    tabsLayout->addWidget(tabs_);
    faces_->addWidget(tabsPage);
    root->addWidget(faces_, 1);

    connect(displayPicker_, &QComboBox::activated, this, [this](int index) {
        model_.setSelectedDisplayID(displayPicker_->itemData(index).toString());
    });
    connect(wizard_, &SetupWizard::started, this, [this, closeWindow = std::move(closeWindow)] {
        // A failed launch-at-login registration keeps the window open on the Dock pane,
        // where its error line is shown.
        if (model_.actionError()) {
            setSelectedTab(0);
        } else if (closeWindow) {
            closeWindow();
        }
    });
    connect(&model_, &DockAppModel::preferencesChanged, this, &SettingsView::syncFace);
    connect(&model_, &DockAppModel::selectedDisplayIDChanged, this, &SettingsView::syncDisplays);
    connect(&model_.screens(), &Screens::changed, this, &SettingsView::syncDisplays);

    syncFace();
    syncDisplays();
}

// The body runs while the child widgets still exist, and findChildren searches at any depth, so
// fields inside the scrolled panes are silenced as well.
SettingsView::~SettingsView() {
    // QWidget's destructor hides the window and then deletes the panes; either takes the focus
    // from a field being edited, which would finish the edit (and save) while this view is
    // half destroyed. Teardown commits nothing.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->blockSignals(true);
}

int SettingsView::selectedTab() const {
    return tabs_->currentIndex();
}

void SettingsView::setSelectedTab(int tab) {
    tabs_->setCurrentIndex(tab);
}

void SettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: not a new appearance
    // Runs at each showing caused by the program, including a reopening after the window was
    // closed.
    model_.ensureDisplayConfigurations();
    // Puts the draft back to the stored city, so text typed but not committed before the window
    // was closed is dropped. The draft's changed signal passes the value on to the wizard's field.
    cityDraft_->setText(model_.preferences().manualWeatherCity);
    // Permissions are requested from here only while setup is unfinished; later showings skip
    // this.
    if (!model_.preferences().setupComplete)
        model_.requestInitialPermissions(onAccessGranted_);
}

void SettingsView::syncFace() {
    const bool complete = model_.preferences().setupComplete;
    title_->setText(complete ? tr("Dock Settings") : tr("Set up your Dock"));
    subtitle_->setText(complete ? tr("A personal Dock, configured for your desktop.")
                                : tr("Choose the essentials before the Dock starts."));
    displayBox_->setVisible(complete);
    faces_->setCurrentIndex(complete ? 1 : 0);
}

void SettingsView::syncDisplays() {
    // Clearing and refilling moves the current index, and the blocker keeps the picker from
    // announcing those passing states. It lasts to the end of the function, so the final
    // setCurrentIndex is silent too.
    const QSignalBlocker blocker(displayPicker_);
    displayPicker_->clear();
    const QString selected = model_.selectedDisplayID();
    int current = -1;
    // The count before addItem is the index the new item will get: with one screen already listed,
    // a match on the second gives 1. If the selected display is not attached, current stays -1 and
    // the picker shows no choice.
    for (const ScreenInfo& screen : model_.screens().screens()) {
        if (screen.id == selected)
            current = displayPicker_->count();
        displayPicker_->addItem(screen.displayName, screen.id);
    }
    displayPicker_->setCurrentIndex(current);
}

} // namespace ovelin
