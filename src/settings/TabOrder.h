#pragma once

class QWidget;

namespace ovelin {

// Rows a pane makes again after it was built join the end of Qt's focus chain; this puts the
// controls under rows (those not hidden, in the order they were made) right after `before`, so
// Tab reaches them where they are on screen. Main thread only.
void placeInTabOrder(QWidget* before, QWidget* rows);

} // namespace ovelin
