#include "app/CompositionRoot.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovelin"));
    // No display name: Qt would append it to every window title ("Dock Settings — Ovelin").
    QApplication::setDesktopFileName(QStringLiteral("ovelin"));

    ovelin::CompositionRoot root;
    root.launch();
    return QApplication::exec();
}
