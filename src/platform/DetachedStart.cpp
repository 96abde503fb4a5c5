/*
 * Starts detached programs for real through a throwaway QProcess or, once a handler is installed,
 * through that handler alone. A function-local static holds the handler, so a single installation
 * affects every later start.
 */
#include "platform/DetachedStart.h"

#include <QProcess>

namespace platform {
namespace {

DetachedStartHandler& installedHandler() {
    static DetachedStartHandler handler;
    return handler;
}

bool startForReal(const ChildProcess& command, StartFailure& failure) {
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(childEnvironment(command));
    if (process.startDetached())
        return true;
    failure = startFailure(process);
    return false;
}

}

void setDetachedStartHandler(DetachedStartHandler handler) {
    installedHandler() = std::move(handler);
}

bool startDetached(const ChildProcess& command) {
    StartFailure failure;
    return startDetached(command, failure);
}

bool startDetached(const ChildProcess& command, StartFailure& failure) {
    if (!installedHandler())
        return startForReal(command, failure);
    if (installedHandler()(command))
        return true;
    // A handler only answers yes or no, so a refusal gets a fixed text and number stays -1.
    failure.text = QStringLiteral("The program could not be started.");
    return false;
}

}
