/*
 * Carries out the build-related commands: choosing the compiler in the "cboCompilers" combo,
 * keeping the "cboCommandLine" text, starting the last built program and compiling the active
 * document. Combos are found through the host's dock layer, and each command returns quietly when
 * the layer, the combo, the active project or the active document is absent. Choosing a compiler
 * changes the shared gKeywords, gActiveCompiler and project Compiler in an order that lets a
 * failed keyword load be undone before anything else has changed.
 */
#include "shell/CompilerCommands.h"

#include "build/ActiveCompiler.h"
#include "build/BuildState.h"
#include "build/Compile.h"
#include "build/CompilerList.h"
#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/Navigation.h"
#include "editor/frmDoc.h"
#include "files/Project.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/parser/DocumentPasses.h"
#include "platform/DetachedStart.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "platform/Prompt.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/HostLayer.h"
#include "vocabulary/SettingsValues.h"

namespace {

// Null when there is no host layer, so callers need only check the result.
dock::Command* findCommand(const char* key) {
    dock::DockLayer* layer = dock::hostLayer();
    return layer ? layer->findCommand(QLatin1String(key)) : nullptr;
}

// False, with nothing changed, when no project is active or the name is not a listed compiler; the
// caller then shows the active name again.
bool selectCompiler(const QString& name) {
    if (!gActiveProject || !gCompilers.Exist_Key(name))
        return false;
    // A compiler whose keywords do not load made its empty tables current: the active compiler's come back.
    const KeywordSet activeKeywords = gKeywords;
    if (!gCompilers.Item(name)->SetDefaultKeywords()) {
        gKeywords = activeKeywords;
        return false;
    }
    // gActiveCompiler is looked up by the name just stored, so the project and the active compiler
    // agree.
    gActiveProject->Compiler = name;
    gActiveCompiler = gCompilers.Item(gActiveProject->Compiler);
    // What the document declares depends on the keywords: its declarations are made again.
    if (IsEditorActive())
        ReparseFile();
    // In a project the document records the compiler it was parsed with; activating it later
    // compares this name to decide whether to reparse.
    if (!gActiveProject->SingleFile && gActiveDoc)
        gActiveDoc->CompilerUsed = gActiveProject->Compiler;
    return true;
}

}

void cboCompilers() {
    try {
        dock::Command* combo = findCommand("cboCompilers");
        if (!combo)
            return;
        const QString name = combo->text();
        const QString active = gActiveCompiler ? gActiveCompiler->Name : QString();
        // Picking the active name again does nothing; with "A" active, an unknown or unloadable
        // "X" puts "A" back in the combo.
        if (name != active && !selectCompiler(name))
            combo->setText(active);
        // The focus returns to the editor whether or not the compiler changed.
        FocusEditor();
    } catch (...) {
        SetErrorLog(QStringLiteral("cboCompilers"), QStringLiteral("Mod_MenuCommands"));
    }
}

void ApplyCommandLineCombo() {
    if (!gActiveProject)
        return;
    if (const dock::Command* combo = findCommand("cboCommandLine"))
        gActiveProject->CommandLine = combo->text();
}

void RunLastCreatedExe() {
    // An empty path does nothing, without any message.
    if (gLastCreatedExe.isEmpty())
        return;
    if (!PathExists(gLastCreatedExe)) {
        platform::MsgBox(QStringLiteral("File ") + gLastCreatedExe + QStringLiteral(" not found !"),
                         platform::vbOKOnly | platform::vbExclamation);
        return;
    }
    // A file that cannot run (no execute bit, not a program) is told as a missing one is.
    platform::StartFailure failure;
    if (!platform::startDetached({gLastCreatedExe, {}, {}}, failure))
        platform::MsgBox(platform::couldNotStartText(gLastCreatedExe, failure), platform::vbOKOnly | platform::vbExclamation);
}

void CompileAndRun() {
    if (gActiveDoc)
        Compile(gActiveDoc->FullFilename, false);
}

void DebugCompile() {
    if (gActiveDoc)
        Compile(gActiveDoc->FullFilename, true);
}

void CreateExecutable() {
    if (gActiveDoc)
        CreateExe(gActiveDoc->FullFilename);
}

void CompileAndRunLast() {
    try {
        // A KorvoError from activating the window ends the command without compiling anything.
        platform::host().activateDocumentWindow(gLastCompiledFile);
    } catch (const KorvoError&) {
        return;
    }
    CompileAndRun();
}

void ShowProgramCommandLine() {
    dock::DockLayer* layer = dock::hostLayer();
    if (!layer)
        return;
    // The bar is made visible first, so that its box can take the focus.
    layer->bar(QStringLiteral("Command Line")).setVisible(true);
    if (QWidget* box = layer->firstToolBarWidget(QStringLiteral("Command Line")))
        box->setFocus();
}
