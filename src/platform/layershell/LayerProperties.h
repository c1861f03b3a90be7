#pragma once

// What the program tells the layer-shell integration about one of its windows: dynamic
// properties of the QWindow, read when its surface is made (on show) and followed while it
// shows. A window without a role is an ordinary xdg-shell window. Shared by the program's
// Wayland window hints and the integration plugin, which load no code of each other.
namespace ovelin::layer {

// "bar": a bar anchored to its edge; "strip": an edge strip along a whole side; "toast": a
// notice in the top right corner. All on the top layer, never taking the keyboard.
inline constexpr char role[] = "ovelin-layer-role";
// "bottom", "left" or "right".
inline constexpr char edge[] = "ovelin-layer-edge";
// Pixels from the output's edge that the compositor keeps free of other windows, the bar's
// distance from the edge included (0: none, the default). Stays the same while the bar slides.
inline constexpr char reservedDepth[] = "ovelin-layer-reserved-depth";

// True while a bar takes the keyboard (a walk through it): the compositor gives it the
// keyboard, and takes it back when this goes false.
inline constexpr char keyboard[] = "ovelin-layer-keyboard";

inline constexpr char barRole[] = "bar";
inline constexpr char stripRole[] = "strip";
inline constexpr char toastRole[] = "toast";

} // namespace ovelin::layer
