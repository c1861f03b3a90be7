#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace ovelin {

// Runs a job once the first window has painted and that frame has gone out, or after a fallback
// delay when nothing paints (a hidden bar, no display set up). Start-up work the first frame does
// not need waits here. Lives on the main thread; watches the application's events only until
// the job has run.
class AfterFirstFrame : public QObject {
    Q_OBJECT
public:
    AfterFirstFrame(std::function<void()> job, int fallbackMs, QObject* parent = nullptr);
    ~AfterFirstFrame() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    std::function<void()> job_;
    QTimer fallback_;
    bool queued_ = false;
};

} // namespace ovelin
