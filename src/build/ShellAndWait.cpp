/*
 * Runs a command with its output and errors redirected to files. It waits in a local event loop
 * that a timer bounds, and kills the command's group if the timer fires first.
 */
#include "build/ShellAndWait.h"

#include "editor/WaitCursor.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

WaitedRun ShellAndWait(const platform::ChildProcess& command, const QString& outputPath, const QString& errorPath,
                       int timeoutMs) {
    WaitCursorScope waitCursor;
    QProcess process;
    platform::prepareOwnedChild(process, command);
    process.setStandardOutputFile(outputPath);
    process.setStandardErrorFile(errorPath);
    process.start();
    WaitedRun run;
    if (!process.waitForStarted()) {
        run.startFailure = platform::couldNotStartText(command.program, platform::startFailure(process));
        return run;
    }

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // A command that ended before the connections were made would never signal, so the loop is
    // entered only while it still runs.
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    if (process.state() != QProcess::NotRunning) {
        // Timed out: endedInTime stays false and exitCode stays -1, and waitForFinished waits for
        // the killed child to end.
        platform::killOwnedChildGroup(process);
        process.waitForFinished();
        return run;
    }
    run.endedInTime = true;
    run.exitCode = platform::childExitCode(process);
    return run;
}
