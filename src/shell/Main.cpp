/*
 * Runs one start of the program: it decodes the command line, offers the files to an instance that
 * is already running, and otherwise goes on as a full start. A full start builds the main window
 * through the splash, opens the start files, runs the event loop until the window closes and then
 * removes the style font.
 */
#include "shell/Main.h"

#include "files/CommandLineFiles.h"
#include "files/Workspaces.h"
#include "files/OpenDocuments.h"
#include "foundation/FontHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "settings/UIStyle.h"
#include "vocabulary/SettingsValues.h"
#include "settings/StyleStore.h"
#include "shell/InstanceHandOff.h"
#include "shell/ShutdownSignals.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QApplication>

namespace {

void openStartFiles(const QStringList& arguments) {
    if (!arguments.isEmpty()) {
        OpenFilesFromCommand(JoinCommandLine(arguments));
        return;
    }
    // With no files named, gStartUp picks the start: 1 reopens the last workspace, 2 opens a new
    // file, and any other value opens nothing.
    if (gStartUp == 1)
        LoadWorkSpace(LastWorkspacePath());
    else if (gStartUp == 2)
        NewFile();
}

}

int Main(QApplication& app, const QList<QByteArray>& rawArguments) {
    QStringList unreadable;
    const QStringList arguments = ReadableArguments(rawArguments, unreadable);
    try {
        if (!unreadable.isEmpty())
            platform::MsgBox(UnreadableNamesMessage(unreadable), platform::vbExclamation);
        // A missing or non-numeric setting reads as 0, which turns the single-instance hand-off
        // on.
        MultipleInstances = platform::GetSetting(QStringLiteral("Options"), QStringLiteral("MultipleInstances"), QStringLiteral("0")).toInt();
        InstanceLock lock;
        // A hand-off that nobody takes goes on as a full start rather than drop the files.
        if (MultipleInstances == 0 && lock.previousInstanceRunning()) {
            // A start without arguments sends kActivateMessage, which brings the running window
            // forward; a true result means the running instance has the message, so this start
            // ends with status 0.
            if (HandOffOrTakeOver(arguments.isEmpty() ? QLatin1String(kActivateMessage) : JoinCommandLine(arguments), lock))
                return 0;
            // A false result with the lock taken over falls through to a plain full start; with
            // the other start still holding the lock, this one runs beside it.
            if (lock.previousInstanceRunning())
                StartBesideRunningInstance();
        }
        ApplyVisualStyleSetting();
        {
            frmSplash splash;
            QObject::connect(&splash, &frmSplash::mainWindowCreated, &CloseMainWindowOnSignals);
            // The splash has to leave a main window behind; without one the start ends with status
            // 1. The splash itself goes at the end of the block, before any file opens.
            if (!splash.start() || !MainWindow())
                return 1;
        }
        openStartFiles(arguments);
        const int status = RunUntilMainWindowCloses(app);
        RemoveFont(StyleFontPath());
        return status;
    } catch (...) {
        SetErrorLog(QStringLiteral("Main"), QStringLiteral("Mod_Main"));
        // After an error, a main window that exists still gets its event loop, so the user keeps
        // the window; the style font is then not removed here.
        return MainWindow() ? RunUntilMainWindowCloses(app) : 1;
    }
}
