#pragma once

#include <QString>

namespace ovelin::DisplayIdentifier {

// Identifier for a screen from its connector name (e.g. "DP-1"), else its model, else "main".
// The Qt-facing overload lives with the screens service; this one is the pure rule.
QString fromNames(const QString& connectorName, const QString& model);

inline const QString mainFallback = QStringLiteral("main");

} // namespace ovelin::DisplayIdentifier
