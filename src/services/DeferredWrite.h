#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace ovelin {

// Runs a write once a burst of requests has settled: each request restarts the delay, and
// flush() runs a pending write at once (quit, destruction, anything that reads the result back).
// A delay of 0 writes at every request. Main thread only; owned by the object whose state the
// write stores, and flushed by its destructor.
class DeferredWrite : public QObject {
    Q_OBJECT
public:
    explicit DeferredWrite(std::function<void()> write, QObject* parent = nullptr);
    ~DeferredWrite() override;

    void setDelay(int ms);
    int delay() const { return delayMs_; }
    void request();
    void flush();
    bool isPending() const { return timer_.isActive(); }

private:
    std::function<void()> write_;
    QTimer timer_;
    int delayMs_ = 0;
};

} // namespace ovelin
