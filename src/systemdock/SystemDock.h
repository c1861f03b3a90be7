#pragma once

#include <QString>
#include <optional>

namespace ovelin {

// Hides the desktop's own dock and later puts the user's earlier settings back.
// Each operation answers nothing on success, else a description of the failure for the user.
class SystemDock {
public:
    virtual ~SystemDock() = default;
    virtual std::optional<QString> suppress() = 0;
    virtual std::optional<QString> restore() = 0;
    // Whether this desktop has a dock these commands can change (asked afresh each time).
    virtual bool isSupported() const = 0;
    // Names the dock these commands change here, for messages ("Xfce panel 2"); empty when
    // there is none.
    virtual QString dockName() const = 0;
};

} // namespace ovelin
