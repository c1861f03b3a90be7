/*
 * Picks the first name that is not empty, else a fixed fallback, so the result is never empty.
 */
#include "model/DisplayIdentifier.h"

namespace ovelin::DisplayIdentifier {

QString fromNames(const QString& connectorName, const QString& model) {
    if (!connectorName.isEmpty())
        return connectorName;
    if (!model.isEmpty())
        return model;
    return mainFallback;
}

} // namespace ovelin::DisplayIdentifier
