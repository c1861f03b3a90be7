#pragma once

#include <QIcon>

namespace ovelin {

// Ovelin's own icon, for the tray and its windows: the light dock symbol inside a dark outline,
// so it reads on dark and light panels alike (a tray cannot tell an icon its background).
QIcon appIcon();

} // namespace ovelin
