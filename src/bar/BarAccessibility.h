#pragma once

namespace ovelin {

// Gives Qt's accessibility bridge (AT-SPI on Linux) the bar's own accessible objects: each bar a
// tool bar whose children are its items in the order they are drawn, application tiles as
// buttons that can also open their menu, widget tiles with the role of what they are. Safe to
// call more than once; main thread only.
void installBarAccessibility();

} // namespace ovelin
