/*
 * Defines the category behind the bars' log output, silent below warnings by default.
 */
#include "panels/Logging.h"

Q_LOGGING_CATEGORY(lcPanels, "ovelin.panels", QtWarningMsg)
