/*
 * Takes the name the test set, else the file name without its last suffix.
 */
#include "fakes/Fakes.h"

#include <QFileInfo>

namespace ovelin {

QString FakeWorkspace::applicationName(const QString& path) const {
    auto it = names.constFind(path);
    return it != names.constEnd() ? *it : QFileInfo(path).completeBaseName();
}

} // namespace ovelin
