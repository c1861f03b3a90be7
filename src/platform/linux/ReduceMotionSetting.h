#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace ovelin {

// The desktop's "reduce motion" choice, kept in memory so hovering and painting never read a
// file or ask GSettings: GNOME's org.gnome.desktop.interface enable-animations (followed through
// its changed signal) and KDE's [KDE] AnimationDurationFactor = 0 in kdeglobals (followed through
// a file watch on the file and its folder, since KDE replaces the file when it writes it).
// Main thread only (GSettings signals arrive on the main context Qt runs).
class ReduceMotionSetting : public QObject {
    Q_OBJECT
public:
    // interfaceSettings: a GSettings* for org.gnome.desktop.interface with enable-animations,
    // or nullptr; the setting holds its own reference. kdeglobals: the file's path.
    ReduceMotionSetting(void* interfaceSettings, QString kdeglobals, QObject* parent = nullptr);
    ~ReduceMotionSetting() override;

    bool reduceMotion() const { return gnomeOff_ || kdeOff_; }
    // The path the desktop keeps kdeglobals at for this user.
    static QString defaultKdeglobalsPath();

Q_SIGNALS:
    void changed();

private:
    void readGnome();
    void readKde();
    void watchKde();

    void* settings_ = nullptr; // GSettings*
    unsigned long handler_ = 0;
    QString kdeglobals_;
    QFileSystemWatcher watcher_;
    QByteArray kdeStamp_; // size, time and inode last read: the file is read again only when new
    bool gnomeOff_ = false;
    bool kdeOff_ = false;
};

} // namespace ovelin
