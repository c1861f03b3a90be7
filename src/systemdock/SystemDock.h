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
};

// Stands in until Ovelin knows how to change the desktop's dock settings: every operation fails
// with a plain explanation and changes nothing.
class UnsupportedSystemDock final : public SystemDock {
public:
    static QString description();
    std::optional<QString> suppress() override { return description(); }
    std::optional<QString> restore() override { return description(); }
};

} // namespace ovelin
