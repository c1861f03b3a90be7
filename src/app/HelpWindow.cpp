/*
 * Builds a parentless message box on the first request and reuses it until closing deletes it,
 * which clears the QPointer so that the next request builds a new one.
 */
#include "app/HelpWindow.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ovelin {

HelpWindow::~HelpWindow() {
    // Without a parent, a box still open is deleted only here; after a close the pointer is null
    // and this does nothing.
    delete box_;
}

void HelpWindow::show(const QString& title, const QStringList& doctorLines) {
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Information, title, QString(), QMessageBox::Close);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setModal(false);
        box_->setInformativeText(QCoreApplication::translate(
            "HelpWindow", "Run \"ovelin --doctor\" in a terminal to check "
                          "everything Ovelin uses."));
        box_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    box_->setWindowTitle(title);
    box_->setText(doctorLines.join(QLatin1Char('\n')));
    box_->show();
    box_->raise();
    box_->activateWindow();
}

} // namespace ovelin
