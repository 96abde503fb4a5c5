/*
 * Holds the table of dump modes, prints usage, escapes text and runs the chosen mode. Each
 * DumpCommand adds its option, usage and handler to the table when it is constructed. main sets up
 * Qt, takes the first argument as the mode and prepares private copies of the user's state. It
 * then passes the remaining arguments to the handler.
 */
#include "DumpCommand.h"
#include "../support/PrivateUserState.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {
struct Registered {
    std::string usage;
    DumpHandler handler;
};

std::map<std::string, Registered>& commands() {
    // A function-local static is built on first use, so DumpCommand objects in other files can
    // register during static initialization in any order.
    static std::map<std::string, Registered> all;
    return all;
}

int usage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& [option, command] : commands())
        std::fprintf(stderr, "  korvo-dump %s %s\n", option.c_str(), command.usage.c_str());
    return 2;
}
}

DumpCommand::DumpCommand(const char* option, const char* usageText, DumpHandler handler) {
    // Registering an option again replaces the earlier entry.
    commands()[option] = {usageText, std::move(handler)};
}

QString shownLineEnds(QString text) {
    // Backslashes are doubled first, so a literal backslash-n ("\n" as two characters) prints as
    // \\n and a real newline as \n.
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

int main(int argc, char* argv[]) {
    // Defaults to the offscreen platform so widgets need no display, but keeps a platform the
    // caller chose.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // Qt sees no arguments: its own options would take modes such as --style.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (args.isEmpty())
        return usage();
    const auto found = commands().find(args.takeFirst().toStdString());
    if (found == commands().end())
        return usage();
    // Prepared before the handler runs, so everything it writes lands in the copies, which live
    // until main returns.
    PrivateUserState userState;
    if (!userState.prepare()) {
        std::fprintf(stderr, "korvo-dump: cannot copy the user's settings, program folder and data folder\n");
        return 1;
    }
    const int exitCode = found->second.handler(args);
    // kWrongArguments from a handler prints the usage text and exits with 2.
    return exitCode == kWrongArguments ? usage() : exitCode;
}
