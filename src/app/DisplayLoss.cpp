#include "app/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace ovelin {

namespace {

// The message handler is a plain function: it finds its owner here. Set and cleared by the one
// DisplayLoss on the GUI thread; read by whichever thread writes a message.
std::atomic<DisplayLoss*> installed{nullptr};
QtMessageHandler forwardTo = nullptr;
std::function<void()>* beforeExitOf = nullptr;
std::atomic_flag leaving = ATOMIC_FLAG_INIT;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (forwardTo)
        forwardTo(type, context, message);
    if (!installed.load() || !DisplayLoss::isDisplayLossMessage(type, message))
        return;
    // A second report (another thread, or the first report's own clean-up) adds nothing.
    if (leaving.test_and_set())
        std::_Exit(1);
    // The settings belong to the GUI thread; from another thread they stay as last saved.
    const QCoreApplication* app = QCoreApplication::instance();
    if (beforeExitOf && *beforeExitOf && app && QThread::currentThread() == app->thread())
        (*beforeExitOf)();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

DisplayLoss::DisplayLoss(std::function<void()> beforeExit) : beforeExit_(std::move(beforeExit)) {
    DisplayLoss* expected = nullptr;
    if (!installed.compare_exchange_strong(expected, this))
        return;
    beforeExitOf = &beforeExit_;
    forwardTo = qInstallMessageHandler(onMessage);
    previous_ = forwardTo;
}

DisplayLoss::~DisplayLoss() {
    if (installed.load() != this)
        return;
    qInstallMessageHandler(previous_);
    installed.store(nullptr);
    beforeExitOf = nullptr;
    forwardTo = nullptr;
}

bool DisplayLoss::isDisplayLossMessage(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

} // namespace ovelin
