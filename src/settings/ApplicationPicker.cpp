/*
 * A searchable list of the installed applications that reports the path of the one chosen. The
 * list is filled and sorted once on construction, while the icons follow in small batches from a
 * timer. Searching only hides rows, so row numbers stay valid for the icon loader. The current
 * visible row is the selection, and Add, Enter and activating a row all end in accept(), which
 * reads it.
 */
#include "settings/ApplicationPicker.h"

#include "platform/api/Workspace.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ovelin {

namespace {
// Bounds the work of one timer tick so that typing and scrolling are handled in between: 30
// applications take three ticks of 12, 12 and 6.
constexpr int kIconsPerPass = 12;
} // namespace

ApplicationPicker::ApplicationPicker(const ApplicationDirectory& directory, QWidget* parent)
    : QDialog(parent), directory_(directory) {
    setWindowTitle(tr("Choose an application"));
    resize(420, 520);
    auto* layout = new QVBoxLayout(this);

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(tr("Search"));
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("applications"));
    list_->setIconSize(QSize(32, 32));
    list_->setUniformItemSizes(true);
    // By name as the user reads it: "mpv" between "Firefox" and "XTerm", whatever the case.
    QList<InstalledApplication> apps = directory_.installedApplications();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares runs of digits as numbers, which puts "App 2" before "App 10". The stable sort
    // below leaves entries with equal names in the order the directory gave them.
    collator.setNumericMode(true);
    std::stable_sort(apps.begin(), apps.end(),
                     [&collator](const InstalledApplication& a, const InstalledApplication& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    for (const InstalledApplication& app : apps) {
        auto* item = new QListWidgetItem(app.name, list_);
        // The path identifies the entry from here on, since two applications may share a name; the
        // tooltip lets the user tell them apart.
        item->setData(Qt::UserRole, app.path);
        item->setToolTip(app.path);
    }
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox;
    // A button with the reset role triggers neither accepted nor rejected of the button box, so
    // its own handler below decides what happens.
    QPushButton* other = buttons->addButton(tr("Other…"), QDialogButtonBox::ResetRole);
    other->setObjectName(QStringLiteral("other"));
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("add"));
    add->setDefault(true);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &ApplicationPicker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ApplicationPicker::reject);
    connect(other, &QPushButton::clicked, this, [this] {
        // Announced before the dialog closes, so a listener learns of the wish for another way to
        // choose before it sees the rejection.
        Q_EMIT otherRequested();
        reject();
    });
    connect(search_, &QLineEdit::textChanged, this, &ApplicationPicker::setFilter);
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    // Enter in the search field adds the first match.
    connect(search_, &QLineEdit::returnPressed, this, &ApplicationPicker::accept);

    // Add is enabled only while accept() would find a path. The direct call below sets the first
    // state, as no change of the current row has been signalled yet.
    auto updateAdd = [this, add] { add->setEnabled(!selectedPath().isEmpty()); };
    connect(list_, &QListWidget::currentItemChanged, this, updateAdd);
    updateAdd();

    iconLoader_ = new QTimer(this);
    // An interval of 0 fires whenever the event loop has handled its pending events, so the dialog
    // can appear with names first and gain its icons afterwards.
    iconLoader_->setInterval(0);
    connect(iconLoader_, &QTimer::timeout, this, &ApplicationPicker::loadSomeIcons);
    if (list_->count() > 0)
        iconLoader_->start();
    search_->setFocus();
}

// iconsLoaded_ carries the next row from one tick to the next. Rows hidden by the filter get their
// icons too, so they are ready when the filter is cleared.
void ApplicationPicker::loadSomeIcons() {
    const int end = std::min(iconsLoaded_ + kIconsPerPass, list_->count());
    for (; iconsLoaded_ < end; ++iconsLoaded_) {
        QListWidgetItem* item = list_->item(iconsLoaded_);
        item->setIcon(directory_.applicationIcon(item->data(Qt::UserRole).toString()));
    }
    if (iconsLoaded_ >= list_->count())
        iconLoader_->stop();
}

// Matches the displayed name or the file name, without regard to case, so an application can be
// found by either. A current row that still matches is kept; otherwise the first match takes over.
// With no match the current row is cleared, which also disables Add.
void ApplicationPicker::setFilter(const QString& text) {
    const QString needle = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const QString file = QFileInfo(item->data(Qt::UserRole).toString()).fileName();
        const bool shown = needle.isEmpty() || item->text().contains(needle, Qt::CaseInsensitive) ||
                           file.contains(needle, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The best guess stays selected, so Enter adds it.
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(first);
}

// A hidden row counts as no selection, so an application the user cannot see is not added.
QString ApplicationPicker::selectedPath() const {
    QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return {};
    return item->data(Qt::UserRole).toString();
}

void ApplicationPicker::accept() {
    const QString path = selectedPath();
    if (path.isEmpty())
        return; // nothing chosen: the dialog stays open
    // Emitted before the base class closes the dialog, so the path is delivered ahead of the
    // dialog's own accepted and finished signals.
    Q_EMIT applicationChosen(path);
    QDialog::accept();
}

} // namespace ovelin
