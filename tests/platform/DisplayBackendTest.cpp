/*
 * Checks which display backend is chosen for a session, and what the user is told about it. Every
 * case starts from the same working Wayland setup, changes a few inputs, and passes the result to
 * chooseBackend. The backend, the XWayland flag and the notice are then compared, so a fallback
 * has to be both correct and explained where an explanation is expected.
 */
#include "platform/linux/DisplayBackend.h"

#include <functional>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

TEST(DisplayBackend, RunsOnTheSessionsServerWhereItCanPlaceBars) {
    // A Wayland session whose compositor has the layer shell, and an integration that fits.
    const auto sway = [] {
        BackendInputs in;
        in.waylandSession = in.layerShell = in.x11Display = in.pluginFound = true;
        // All three versions start out equal, so a row that changes just one of them creates
        // exactly one mismatch.
        in.qtVersion = in.waylandClientVersion = in.pluginBuiltFor = "6.4.2";
        return in;
    };
    struct Case {
        const char* name;
        std::function<void(BackendInputs&)> change;
        DisplayBackend backend;
        bool throughXWayland;
        const char* notice; // a part of it; "" when there is none
    };
    const Case cases[] = {
        {"layer shell", [](BackendInputs&) {}, DisplayBackend::wayland, false, ""},
        {"X11 session", [](BackendInputs& in) { in.waylandSession = in.layerShell = false; },
         DisplayBackend::x11, false, ""},
        {"no layer shell (GNOME)", [](BackendInputs& in) { in.layerShell = false; },
         DisplayBackend::x11, true, "no layer shell"},
        {"no layer shell, no XWayland",
         [](BackendInputs& in) { in.layerShell = in.x11Display = false; }, DisplayBackend::none,
         false, "no layer shell"},
        {"another Qt", [](BackendInputs& in) { in.qtVersion = "6.5.0"; }, DisplayBackend::x11, true,
         "built for Qt 6.4.2, but Qt 6.5.0"},
        {"another Wayland client library",
         [](BackendInputs& in) { in.waylandClientVersion = "6.4.3"; }, DisplayBackend::x11, true,
         "Wayland client 6.4.3"},
        {"integration not installed", [](BackendInputs& in) { in.pluginFound = false; },
         DisplayBackend::x11, true, "not installed"},
        {"user asks for X11", [](BackendInputs& in) { in.qpaPlatform = "xcb"; },
         DisplayBackend::x11, true, ""},
        {"user asks for Wayland in an X11 session",
         [](BackendInputs& in) {
             // Here X11 is the session's own server, so the fallback must not be reported as
             // running through XWayland, though the unmet request still earns a notice.
             in.qpaPlatform = "wayland";
             in.waylandSession = in.layerShell = false;
         },
         DisplayBackend::x11, false, "no Wayland compositor"},
        {"user asks for Wayland with options",
         [](BackendInputs& in) { in.qpaPlatform = "wayland:foo"; }, DisplayBackend::wayland, false,
         ""},
        {"nothing to draw on",
         [](BackendInputs& in) { in.waylandSession = in.layerShell = in.x11Display = false; },
         DisplayBackend::none, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, because change edits it in place and must not affect later
        // rows.
        BackendInputs in = sway();
        c.change(in);
        const BackendChoice choice = chooseBackend(in);
        EXPECT_EQ(choice.backend, c.backend);
        EXPECT_EQ(choice.throughXWayland, c.throughXWayland);
        // Tests the first character: an empty string demands that there is no notice at all, while
        // any other text only has to occur somewhere in it.
        if (*c.notice)
            EXPECT_TRUE(choice.notice.contains(c.notice)) << choice.notice.toStdString();
        else
            EXPECT_TRUE(choice.notice.isEmpty()) << choice.notice.toStdString();
    }
}

} // namespace
} // namespace ovelin
