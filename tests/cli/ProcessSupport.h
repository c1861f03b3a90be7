/*
 * Starts the built binary as a child process with the given environment, blocks until it ends or
 * is killed at the timeout, and returns its exit code and both output streams.
 */
#pragma once

// Runs the installed-style ovelin binary as a user would and collects what it says.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ovelin::testing {

struct Run {
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

inline Run runOvelin(const QStringList& arguments, const QProcessEnvironment& environment,
                     int timeoutMs = 60000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OVELIN_BINARY), arguments);
    Run run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        // Waits again after the kill, so that the exit status read below is final.
        process.waitForFinished();
    }
    // A crashed or killed process counts as -1, apart from the statuses 0, 1 and 2 that the tests
    // expect.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace ovelin::testing
