#pragma once

#include "platform/api/SystemServices.h"

#include <QString>

namespace ovelin {

// Launch at login through an XDG autostart entry, written whole and atomically.
class XdgAutostart final : public Autostart {
public:
    // autostartDir: where the entry goes; executable: the absolute path it starts.
    XdgAutostart(QString autostartDir, QString executable);

    // $XDG_CONFIG_HOME/autostart
    static QString defaultAutostartDir();
    // The running program's absolute path.
    static QString currentExecutable();
    // What the entry should start: the installed program when one exists (a build tree may be
    // gone by the next login), else the running one.
    static QString preferredExecutable(const QString& running, const QString& installed);
    // Where an installation puts the program.
    static QString installedExecutable();

    std::optional<QString> registerLaunchAtLogin() override;
    bool isRegistered() const override;
    std::optional<QString> unregisterLaunchAtLogin() override;
    QString program() const override { return executable_; }

    QString entryPath() const;
    // The argument quoted for an Exec line: double quotes, with ", `, $ and \ escaped and
    // % doubled so no field code is formed.
    static QString quotedExecArgument(const QString& argument);

private:
    QString autostartDir_;
    QString executable_;
};

} // namespace ovelin
