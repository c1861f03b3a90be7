/*
 * Defines the categories with a warning threshold, so info messages as well as debug ones start
 * switched off.
 */
#include "platform/linux/Logging.h"

Q_LOGGING_CATEGORY(lcWorkspace, "ovelin.workspace", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPointer, "ovelin.pointer", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettingsStore, "ovelin.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcInstance, "ovelin.instance", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCalendar, "ovelin.calendar", QtWarningMsg)
