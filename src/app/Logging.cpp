/*
 * Defines the lcApp category, which drops debug and info messages unless logging rules enable
 * them.
 */
#include "app/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "ovelin.app", QtWarningMsg)
