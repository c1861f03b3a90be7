#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;

namespace ovelin {

// A small window with the doctor's lines about something that is missing, opened from a tile
// that cannot work without it. One at a time: a second request brings it up again with the
// new lines. Main thread only.
class HelpWindow {
public:
    HelpWindow() = default;
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    void show(const QString& title, const QStringList& doctorLines);
    // The window while it is open; null otherwise.
    QMessageBox* window() const { return box_; }

private:
    QPointer<QMessageBox> box_;
};

} // namespace ovelin
