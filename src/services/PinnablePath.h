#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace ovelin {

// The one gate every pinned or dropped location passes before it is stored: a local,
// absolute path to a ".desktop" file (extension compared exactly) with no NUL or other control
// character, no over-long name, that is not a directory and not a symbolic-link loop.
// Returns the cleaned absolute path, or nothing when the location is refused.
std::optional<QString> pinnablePath(const QUrl& url);

} // namespace ovelin
