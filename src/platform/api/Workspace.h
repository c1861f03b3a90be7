#pragma once

#include <QIcon>
#include <QObject>
#include <QSet>
#include <QString>

namespace ovelin {

enum class SystemLocation { home, downloads, trash, calendar, reminders };

// Applications, windows and the desktop's handlers. Paths are desktop entry paths.
class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Desktop entry paths of applications that own normal client windows.
    virtual QSet<QString> runningApplicationPaths() const = 0;
    // Activates the most recently used window of the application at path.
    // False when it has no window (the caller then launches it).
    virtual bool activate(const QString& path) = 0;
    // Launches the entry without a shell. False on failure (including untrusted entries).
    virtual bool launch(const QString& path) = 0;
    // Opens a folder or application behind a shortcut; false when it could not be opened.
    virtual bool openLocation(SystemLocation location) = 0;
    // The desktop's own dock/panel settings; false when there is none.
    virtual bool openSystemDockSettings() = 0;
    // Localised Name= of the entry; the file's base name when it cannot be read.
    virtual QString applicationName(const QString& path) const = 0;
    // The entry's icon; the generic application icon for a missing entry.
    virtual QIcon applicationIcon(const QString& path) const = 0;
    // Whether the desktop asks for reduced motion.
    virtual bool reduceMotion() const = 0;

Q_SIGNALS:
    // The running set may have changed (window list events). Listeners re-read it.
    void runningApplicationsChanged();
};

} // namespace ovelin
