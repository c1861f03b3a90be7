/*
 * Links the Tab-focusable, non-hidden descendants of a container into one focus chain, each behind
 * the last, starting at a given widget.
 */
#include "settings/TabOrder.h"

#include <QWidget>

namespace ovelin {

void placeInTabOrder(QWidget* before, QWidget* rows) {
    QWidget* last = before;
    for (QWidget* w : rows->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(rows)) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
    }
}

} // namespace ovelin
