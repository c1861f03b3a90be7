#include "platform/linux/LinuxWorkspace.h"

#include <QFileInfo>

namespace ovelin {

struct LinuxWorkspace::Private {};

LinuxWorkspace::LinuxWorkspace(QObject* parent)
    : Workspace(parent), d(std::make_unique<Private>()) {}

LinuxWorkspace::~LinuxWorkspace() = default;

QSet<QString> LinuxWorkspace::runningApplicationPaths() const {
    return {};
}
bool LinuxWorkspace::activate(const QString&) {
    return false;
}
bool LinuxWorkspace::launch(const QString&) {
    return false;
}
bool LinuxWorkspace::openLocation(SystemLocation) {
    return false;
}
bool LinuxWorkspace::openSystemDockSettings() {
    return false;
}
QString LinuxWorkspace::applicationName(const QString& path) const {
    return QFileInfo(path).completeBaseName();
}
QIcon LinuxWorkspace::applicationIcon(const QString&) const {
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}
bool LinuxWorkspace::reduceMotion() const {
    return false;
}

} // namespace ovelin
