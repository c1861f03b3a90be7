#pragma once

#include <QLoggingCategory>

// Launch and the commands the tray and the command line give.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
