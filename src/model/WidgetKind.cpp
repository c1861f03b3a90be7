/*
 * Looks up a widget's translated name or stored key in widgetKinds, and searches that table to
 * turn a key back.
 */
#include "model/WidgetKind.h"

#include <QCoreApplication>

namespace ovelin {

QString widgetName(DockWidget widget) {
    return QCoreApplication::translate("Widget", widgetKind(widget).name);
}

QString toString(DockWidget widget) {
    return QString::fromLatin1(widgetKind(widget).key);
}

std::optional<DockWidget> parseDockWidget(const QString& raw) {
    for (const WidgetKind& kind : widgetKinds) {
        // Case counts: "music" matches, "Music" ends in nullopt.
        if (raw == QLatin1String(kind.key))
            return kind.widget;
    }
    return std::nullopt;
}

} // namespace ovelin
