/*
 * Supplies the fixed message for desktops whose dock settings are unsupported.
 */
#include "systemdock/SystemDock.h"

namespace ovelin {

QString UnsupportedSystemDock::description() {
    return QStringLiteral("The desktop's dock settings are not supported yet.");
}

} // namespace ovelin
