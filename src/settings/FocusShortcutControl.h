#pragma once

#include <QWidget>

class QKeySequenceEdit;
class QLabel;

namespace ovelin {

class DockAppModel;

// The key that takes the keyboard to a bar: a key-sequence field that stores one key with Super,
// Alt or Ctrl held, and a note when that key does not work (another program holds it, or the
// desktop leaves global keys to itself). Reads the model on its change signals.
class FocusShortcutControl : public QWidget {
    Q_OBJECT
public:
    explicit FocusShortcutControl(DockAppModel& model, QWidget* parent = nullptr);

private:
    void sync();
    void chosen();

    DockAppModel& model_;
    QKeySequenceEdit* edit_;
    QLabel* note_;
    bool refused_ = false; // the last key typed had no Super, Alt or Ctrl
};

} // namespace ovelin
