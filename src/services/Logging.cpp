/*
 * Defines the settings log category, with warnings and above on by default.
 */
#include "services/Logging.h"

namespace ovelin {

Q_LOGGING_CATEGORY(lcSettingsDocument, "ovelin.settings", QtWarningMsg)

} // namespace ovelin
