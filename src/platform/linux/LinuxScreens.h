#pragma once

#include "platform/api/Screens.h"

#include <memory>

namespace ovelin {

// Screens from QGuiApplication; visible frames are the screen minus the struts
// (_NET_WM_STRUT_PARTIAL) of other dock and panel windows on it, read on Qt's xcb connection.
// changed() is emitted once per settled change. Main thread only.
class LinuxScreens : public Screens {
    Q_OBJECT
public:
    explicit LinuxScreens(QObject* parent = nullptr);
    ~LinuxScreens() override;

    QList<ScreenInfo> screens() const override;
    std::optional<ScreenInfo> mainScreen() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
