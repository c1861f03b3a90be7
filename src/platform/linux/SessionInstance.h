#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ovelin {

// One Ovelin per user session: the first process owns the session bus name org.ovelin.Ovelin
// (or, without a bus, a lock file in the runtime directory) and serves the commands that later
// starts hand over. Main thread only.
class SessionInstance : public QObject {
    Q_OBJECT
public:
    static QString busName() { return QStringLiteral("org.ovelin.Ovelin"); }

    // A command handed over by a later start: nothing when it succeeded, else the text to show.
    using Handler = std::function<std::optional<QString>(const QString& command)>;

    // lockDirectory holds the lock file used when there is no session bus; displayName tells
    // sessions on different displays apart there.
    SessionInstance(QString lockDirectory, QString displayName, QObject* parent = nullptr);
    ~SessionInstance() override;

    // True when a session bus is configured; a missing one is never started on demand.
    static bool sessionBusConfigured();

    enum class Claim { first, alreadyRunning, failed };
    // Claims the session for this process. `first` also starts serving handed-over commands.
    Claim claim(Handler handler);
    // Gives up the claim (the name or the lock), e.g. when the first start only wanted --quit.
    void release();
    bool viaBus() const { return viaBus_; }

    struct Outcome {
        // False when the command could not reach the running instance.
        bool delivered = false;
        // The failure text: the running instance's, or why it could not be reached.
        std::optional<QString> error;
    };
    // Hands a command to the instance that holds the session and waits for its outcome.
    // For "quit" the outcome is the instance leaving the bus. Needs the bus.
    Outcome forward(const QString& command, int timeoutMs = 10000);

    QString lockFilePath() const { return lockPath_; }

private:
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QObject> service_;
    bool viaBus_ = false;
    bool ownsName_ = false;
};

} // namespace ovelin
