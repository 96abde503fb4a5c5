/*
 * Starts a configured external tool by caption. The tool is looked up and its command is built
 * from the tool and the macro values of the moment. If the tool asks, the command is shown for
 * confirmation, and then it is started detached. A failed lookup or command build is logged and
 * ends the call. A failed start is shown with the command and its reason.
 */
#include "build/RunExternalTool.h"

#include "build/ExternalTools.h"
#include "build/ToolCommand.h"
#include "editor/CurrentView.h"
#include "editor/frmDoc.h"
#include "editor/ActiveDocument.h"
#include "files/Project.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/DetachedStart.h"
#include "platform/KorvoError.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompt.h"
#include "vocabulary/SettingsValues.h"

namespace {

// The folder with its last character turned into '/'; an empty result stays empty.
QString folderOf(const QString& path) {
    QString folder = GetFolderOfPath(path, true);
    if (!folder.isEmpty())
        folder.back() = QLatin1Char('/');
    return folder;
}

ToolMacroValues currentMacroValues() {
    ToolMacroValues values;
    values.documentActive = !gActiveDoc.isNull();
    if (values.documentActive) {
        values.activeFile = gActiveDoc->FullFilename;
        values.activeFileDir = folderOf(values.activeFile);
        // Document macros are set only while a document is active, and the project folder only
        // when a project is also open; otherwise they stay empty.
        values.projectDir = gActiveProject ? folderOf(gActiveProject->FullPath) : QString();
    }
    values.lastExe = gLastCreatedExe;
    values.korvoDir = platform::programFolder() + QLatin1Char('/');
    return values;
}

bool confirmed(const clsExTool& tool, const QString& commandText) {
    // Only a value of exactly 1 asks; any other value runs without a prompt, and Cancel runs
    // nothing.
    if (tool.AskForConfirmation != 1)
        return true;
    return platform::MsgBox(QStringLiteral("Press OK to run this command:\r\n\r\n") + commandText,
                            platform::vbOKCancel | platform::vbQuestion, tool.Caption)
        == platform::vbOK;
}

}

void RunExternalTool(const QString& caption) {
    ExToolPtr tool;
    platform::ChildProcess command;
    try {
        tool = gExternalTools.Item(caption);
        if (!tool)
            RaiseError(ErrInvalidProcedureCall, QStringLiteral("No external tool named ") + caption);
        command = ToolCommand(*tool, currentMacroValues());
    } catch (...) {
        SetErrorLog(QStringLiteral("RunExternalTool"), QStringLiteral("Mod_Funkcii"));
        return;
    }
    const QString commandText = ToolCommandText(command);
    if (!confirmed(*tool, commandText))
        return;
    platform::StartFailure failure;
    if (!platform::startDetached(command, failure))
        platform::MsgBox(QStringLiteral("An error occurred while running this external tool!\r\n\r\nCommand: ") + commandText
                             + QStringLiteral("\r\n\r\nError: ") + platform::startFailureReason(command.program, failure),
                         platform::vbExclamation | platform::vbOKOnly);
}
