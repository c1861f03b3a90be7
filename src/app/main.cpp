#include "app/CompositionRoot.h"
#include "platform/linux/SessionBusAddress.h"

#include <QApplication>

int main(int argc, char** argv) {
    ovelin::SessionBusAddress::preventAutolaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovelin"));
    // No display name: Qt would append it to every window title ("Dock Settings — Ovelin").
    QApplication::setDesktopFileName(QStringLiteral("ovelin"));

    ovelin::CompositionRoot root;
    root.launch();
    return QApplication::exec();
}
