/*
 * Sets up and inspects children started through QProcess. prepareOwnedChild gives the process its
 * program, its arguments and an environment of the system's variables with the command's laid over
 * them, plus a modifier run between fork and exec that makes the child lead its own process group,
 * which is what lets killOwnedChildGroup reach the whole group. After a failed start, startFailure
 * recovers an errno from QProcess's error text for the two message builders.
 */
#include "platform/ChildProcess.h"

#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {
constexpr int kLowestPriority = 19;
constexpr int kLastErrno = 133;
}

QProcessEnvironment childEnvironment(const ChildProcess& command) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A command variable that is already in the system environment replaces its value rather than
    // adding to it.
    for (auto variable = command.variables.cbegin(); variable != command.variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    return environment;
}

void prepareOwnedChild(QProcess& process, const ChildProcess& command) {
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setProcessEnvironment(childEnvironment(command));
    // Read in the parent before the fork, so that the child has a pid to compare its parent's
    // against.
    const pid_t korvo = ::getpid();
    // Runs in the child between fork and exec: async-signal-safe calls only.
    process.setChildProcessModifier([korvo] {
        ::setpgid(0, 0);
        ::setpriority(PRIO_PROCESS, 0, kLowestPriority);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Korvo may have ended before the death signal was asked for.
        if (::getppid() != korvo)
            ::raise(SIGKILL);
    });
}

int killOwnedChildGroup(const QProcess& process) {
    const qint64 leader = process.processId();
    if (leader <= 0)
        return ESRCH;
    // The negated id addresses the whole process group, whose id is the child's pid because of the
    // modifier's setpgid(0, 0).
    return ::kill(-pid_t(leader), SIGKILL) == 0 ? 0 : errno;
}

StartFailure startFailure(const QProcess& process) {
    const QString message = process.errorString();
    const qsizetype colon = message.lastIndexOf(QStringLiteral(": "));
    StartFailure failure;
    failure.text = colon < 0 ? message : message.mid(colon + 2);
    // A text that matches no errno from 1 to kLastErrno leaves number at -1.
    for (int number = 1; number <= kLastErrno; ++number) {
        if (failure.text == QString::fromLocal8Bit(std::strerror(number))) {
            failure.number = number;
            break;
        }
    }
    return failure;
}

QString startFailureReason(const QString& program, const StartFailure& failure) {
    const QFileInfo file(program);
    // EACCES is explained only for an existing file without execute permission; any other EACCES
    // keeps the bare system text.
    if (failure.number == EACCES && file.isFile() && !file.isExecutable())
        return QStringLiteral("the file is not executable (") + failure.text + QLatin1Char(')');
    if (failure.number == ENOEXEC)
        return QStringLiteral("the file is not a program this system can run (") + failure.text + QLatin1Char(')');
    return failure.text;
}

QString couldNotStartText(const QString& program, const StartFailure& failure) {
    return QStringLiteral("Could not start ") + program + QStringLiteral(": ") + startFailureReason(program, failure);
}

int childExitCode(const QProcess& process) {
    // A crash whose exit code is 9 gives 137.
    return process.exitStatus() == QProcess::CrashExit ? 128 + process.exitCode() : process.exitCode();
}

}
