#pragma once

#include <QObject>

class QSocketNotifier;

namespace ovelin {

// Turns SIGTERM, SIGINT and SIGHUP into a main-thread signal. The handler only writes the
// signal's number to a pipe; a socket notifier reads it in the event loop, so everything that
// follows (saving, hiding the bars) runs as ordinary main-thread code. One per process,
// created by main(); the handlers are restored to the default when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return notifier_ != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ovelin
