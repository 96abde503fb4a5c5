/*
 * Handles one document's compiler run, attached once as a child of the document and fed by its
 * shell's signals. begin records the compiler, source and target and marks the run as running.
 * Each output line moves a progress value on by 21, and that value decides whether a line is read
 * as a compile error, which closes the progress window and goes to ParseError. Completion or a
 * start failure ends the run. gRunningBuilds counts the runs that are running across all
 * documents.
 */
#include "build/BuildRun.h"

#include "build/CompilerErrorLine.h"
#include "build/ParseError.h"
#include "build/frmCompiling.h"
#include "build/frmOutput.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "platform/ChildProcess.h"
#include "platform/SettingsStore.h"
#include "vocabulary/SettingsValues.h"

#include <QFileInfo>

namespace {

// Progress steps of a compiler run: 0, 21, 42, 63, 84.
constexpr int kProgressStep = 21;
// Error lines are read only while the value lies between 1 and 77, that is, after at least one
// line and before 84. The first line past that point closes the progress window and resets the
// value.
constexpr int kLastErrorProgress = 77;

// Changed only by setRunning, which adds or removes one per run.
int gRunningBuilds = 0;

bool isStepEcho(const QString& line) {
    return line.left(9) == QStringLiteral("Compiling") || line.left(8) == QStringLiteral("Creating");
}

bool isBanner(const QString& line) {
    return line.startsWith(QStringLiteral("BlitzCC")) || line.startsWith(QStringLiteral("(C)"));
}

}

BuildRun& BuildRun::of(frmDoc& doc) {
    // Looks only among direct children, so each document keeps one handler and its signals are
    // connected only once; a new handler is owned by the document and destroyed with it.
    if (auto* run = doc.findChild<BuildRun*>(QString(), Qt::FindDirectChildrenOnly))
        return *run;
    return *new BuildRun(doc);
}

bool BuildRun::anyRunning() {
    return gRunningBuilds > 0;
}

BuildRun::BuildRun(frmDoc& doc) : QObject(&doc), doc_(doc) {
    platform::StdShell* shell = doc.ShellClass.get();
    connect(shell, &platform::StdShell::ConsoleOutput, this, &BuildRun::ShellClass_ConsoleOutput);
    connect(shell, &platform::StdShell::ConsoleError, this, &BuildRun::ShellClass_ConsoleError);
    connect(shell, &platform::StdShell::ProcessComplete, this, &BuildRun::ShellClass_ProcessComplete);
    connect(shell, &platform::StdShell::Error, this, &BuildRun::ShellClass_Error);
}

BuildRun::~BuildRun() {
    // The document closed under its build, whose completion will never come.
    if (running_)
        CloseCompiling();
    setRunning(false);
}

void BuildRun::begin(const QString& compiler, const QString& source, const QString& executable) {
    compiler_ = compiler;
    source_ = source;
    executable_ = executable;
    progress_ = 0;
    setRunning(true);
}

void BuildRun::setRunning(bool running) {
    // The counter changes only when the state flips, so repeated calls with the same value do not
    // count twice.
    if (running != running_)
        gRunningBuilds += running ? 1 : -1;
    running_ = running;
}

void BuildRun::ShellClass_ConsoleOutput(const QString& Output) {
    if (Output.isEmpty())
        return;
    frmOutput& output = OutputWindow();
    if (isStepEcho(Output)) {
        output.AddText(Output);
        return;
    }
    // v is the progress before this line. The first non-banner line, at v=0, sets 21 but is not
    // checked for an error; the next, at v=21, sets 42 and is checked.
    const int v = progress_;
    if (!isBanner(Output)) {
        if (v > kLastErrorProgress) {
            CloseCompiling();
            progress_ = 0;
        } else {
            progress_ = v + kProgressStep;
            SetCompilingProgress(progress_);
        }
    }
    if (v >= 1 && v <= kLastErrorProgress && ReadCompilerErrorLine(Output)) {
        CloseCompiling();
        ParseError(Output, source_);
        SciGrabFocus();
        return;
    }
    output.AddText(Output);
}

void BuildRun::ShellClass_ConsoleError(const QString& Output) {
    OutputWindow().AddText(Output);
}

void BuildRun::ShellClass_ProcessComplete(int exitCode) {
    CloseCompiling();
    progress_ = 0;
    // The executable is recorded only when the run exited with 0 and the file exists.
    if (!executable_.isEmpty() && exitCode == 0 && QFileInfo(executable_).isFile()) {
        gLastCreatedExe = executable_;
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gLastCreatedExe"), gLastCreatedExe);
    }
    executable_.clear();
    OutputWindow().MoveToEnd();
    setRunning(false);
}

void BuildRun::ShellClass_Error(int ErrorNumber, const QString& ErrorMessage) {
    // Only a start failure is told: no completion follows it.
    if (ErrorNumber == platform::StdShell::kAlreadyRunning || ErrorNumber == platform::StdShell::kNothingToTerminate)
        return;
    CloseCompiling();
    progress_ = 0;
    // A failed read or write leaves the compiler running to its completion;
    // a compiler that did not start is named, with the reason.
    const bool started = doc_.ShellClass->Running();
    OutputWindow().AddText(started ? ErrorMessage : platform::couldNotStartText(compiler_, {ErrorNumber, ErrorMessage}));
    // If the process is still running, it stays counted until its ProcessComplete arrives.
    setRunning(started);
}
