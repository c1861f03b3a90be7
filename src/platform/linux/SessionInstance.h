#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ovelin {

// One Ovelin per user session: the first process owns the session bus name org.ovelin.Ovelin
// (or, without a bus, a lock file in a folder private to the user) and serves the commands that
// later starts hand over. Main thread only.
class SessionInstance : public QObject {
    Q_OBJECT
public:
    static QString busName() { return QStringLiteral("org.ovelin.Ovelin"); }

    // What a handed-over command did: the failure text, else what to tell the user (may be
    // empty).
    struct Reply {
        std::optional<QString> error;
        QString report;
    };
    // Runs a command handed over by a later start.
    using Handler = std::function<Reply(const QString& command)>;

    // Without a session bus the lock file lives in runtimeDirectory ($XDG_RUNTIME_DIR) when that
    // is private to this user, else in tempDirectory/ovelin-UID, made private; displayName tells
    // sessions on different displays apart there.
    SessionInstance(QString runtimeDirectory, QString displayName, QString tempDirectory,
                    QObject* parent = nullptr);
    ~SessionInstance() override;

    // True when a session bus is configured; a missing one is never started on demand.
    static bool sessionBusConfigured();

    enum class Claim { first, alreadyRunning, failed };
    // Claims the session for this process. `first` also starts serving handed-over commands;
    // `failed` means no claim could be made (failureReason() says why) and the caller must not
    // run as the session's Ovelin.
    Claim claim(Handler handler);
    QString failureReason() const { return failureReason_; }
    // Gives up the claim (the name or the lock), e.g. when the first start only wanted --quit.
    void release();
    bool viaBus() const { return viaBus_; }

    struct Outcome {
        // False when the command could not reach the running instance.
        bool delivered = false;
        // The failure text: the running instance's, or why it could not be reached.
        std::optional<QString> error;
        // What the running instance reports of a command that worked.
        QString report;
    };
    // Hands a command to the instance that holds the session and waits for its outcome.
    // For "quit" the outcome is the instance leaving the bus. Needs the bus.
    Outcome forward(const QString& command, int timeoutMs = 10000);

    // Where the lock file is, once claim() has chosen a private folder for it.
    QString lockFilePath() const { return lockPath_; }

    // Empty when path is a folder (not a link) owned by this user that no one else may enter;
    // otherwise the reason it cannot hold the lock.
    static QString privacyProblem(const QString& path);

private:
    bool chooseLockPath();

    QString runtimeDirectory_;
    QString tempDirectory_;
    QString lockName_;
    QString lockPath_;
    QString failureReason_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QObject> service_;
    bool viaBus_ = false;
    bool ownsName_ = false;
};

} // namespace ovelin
