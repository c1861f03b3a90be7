#pragma once

#include <QLoggingCategory>

// Placement and visibility of the bars; debug output only
// (QT_LOGGING_RULES="ovelin.panels.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcPanels)
