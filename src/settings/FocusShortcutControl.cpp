/*
 * Lets the user record one global key and explains why a key is refused or does not work. A
 * finished edit goes to chosen(), which either stores the key in the model or sets refused_;
 * sync() then brings field and note in line with the result. Model signals also lead to sync(),
 * and refused_ lasts until the next finished edit.
 */
#include "settings/FocusShortcutControl.h"

#include "services/DockAppModel.h"

#include <QKeySequenceEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace ovelin {

FocusShortcutControl::FocusShortcutControl(DockAppModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    edit_ = new QKeySequenceEdit;
    edit_->setObjectName(QStringLiteral("focusShortcut"));
    edit_->setAccessibleName(tr("Focus shortcut"));
    edit_->setToolTip(tr("Press the keys that move the keyboard to the dock"));
    layout->addWidget(edit_, 0, Qt::AlignLeft);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("focusShortcutNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(note_);
    // Focus given to this widget, for instance by a form label's mnemonic, goes on to the key
    // field.
    setFocusProxy(edit_);
    connect(edit_, &QKeySequenceEdit::editingFinished, this, &FocusShortcutControl::chosen);
    connect(&model_, &DockAppModel::preferencesChanged, this, &FocusShortcutControl::sync);
    connect(&model_, &DockAppModel::focusShortcutStateChanged, this, &FocusShortcutControl::sync);
    sync();
}

void FocusShortcutControl::chosen() {
    const QKeySequence typed = edit_->keySequence();
    // One key; a plain letter would be taken from every program the user types in.
    const QKeySequence key = typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
    constexpr Qt::KeyboardModifiers holding =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift is not among the accepted modifiers, so F5 and Shift+F5 are refused while Ctrl+F5
    // passes. An empty field is not refused: it stores an empty string, which clears the shortcut.
    refused_ = !key.isEmpty() && !(key[0].keyboardModifiers() & holding);
    if (!refused_)
        model_.setFocusShortcut(key.toString(QKeySequence::PortableText));
    // Called directly because a refused key leaves the model untouched, so no signal would bring
    // up the note.
    sync();
}

void FocusShortcutControl::sync() {
    const QKeySequence stored =
        QKeySequence::fromString(model_.preferences().focusShortcut, QKeySequence::PortableText);
    // A refused key stays in the field next to its explanation. Otherwise the field returns to the
    // stored key: after typing Ctrl+K, Ctrl+L only Ctrl+K is passed on, and the second part
    // disappears here.
    if (edit_->keySequence() != stored && !refused_) {
        const QSignalBlocker blocker(edit_);
        edit_->setKeySequence(stored);
    }
    QString note;
    if (refused_) {
        note = tr("Hold Super, Alt or Ctrl with the key.");
    } else {
        switch (model_.focusShortcutState()) {
        case FocusShortcutState::taken:
            note = tr("%1 is used by another program, so it does nothing for now. Choose another "
                      "key, or free it there.")
                       .arg(stored.toString(QKeySequence::NativeText));
            break;
        case FocusShortcutState::unavailable:
            note =
                tr("This desktop keeps global keys to itself: bind \u201Covelin --focus-dock\u201D "
                   "to a key in its keyboard settings.");
            break;
        case FocusShortcutState::held:
        case FocusShortcutState::none:
            break;
        }
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

} // namespace ovelin
