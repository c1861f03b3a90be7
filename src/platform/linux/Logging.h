#pragma once

#include <QLoggingCategory>

// The platform library's logging categories. Debug output is off unless QT_LOGGING_RULES turns
// it on (e.g. "ovelin.*.debug=true"); warnings are for what a user can act on.
Q_DECLARE_LOGGING_CATEGORY(lcWorkspace)
Q_DECLARE_LOGGING_CATEGORY(lcPointer)
Q_DECLARE_LOGGING_CATEGORY(lcSettingsStore)
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
Q_DECLARE_LOGGING_CATEGORY(lcCalendar)
