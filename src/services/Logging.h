/*
 * Declares the settings log category for the sources that use it.
 */
#pragma once

#include <QLoggingCategory>

namespace ovelin {

Q_DECLARE_LOGGING_CATEGORY(lcSettingsDocument)

} // namespace ovelin
