/*
 * Reacts to the dock layer's document-window events: activation, deactivation, hiding and closing.
 * Activating an editor window makes its document current, brings in its project's compiler
 * (reparsing when the document was parsed with another), refreshes the combos, status panes, quick
 * help and command states, and focuses the editor. Activating the help window shows the progress
 * pane instead. Hiding a changed document asks whether to save and can cancel the hide, and
 * closing unloads the hosted form and removes the window.
 */
#include "shell/DocumentActivation.h"

#include "aids/FindDialog.h"
#include "build/ActiveCompiler.h"
#include "editor/CurrentView.h"
#include "editor/EditorSetup.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "explorer/frmList.h"
#include "explorer/frmMainList.h"
#include "editor/ActiveDocument.h"
#include "files/Project.h"
#include "files/OpenDocuments.h"
#include "files/ProjectCompiler.h"
#include "files/SaveDocuments.h"
#include "foundation/errors/ErrorLog.h"
#include "language/complete/CallTips.h"
#include "language/complete/QuickHelp.h"
#include "language/editing/NotificationHandler.h"
#include "language/model/ScopeQueries.h"
#include "language/parser/DocumentPasses.h"
#include "language/parser/ParseState.h"
#include "language/parser/Parser.h"
#include "platform/Prompt.h"
#include "vocabulary/SettingsValues.h"
#include "shell/StatusObjects.h"
#include "shell/frmMain.h"
#include "vocabulary/WindowKeys.h"

#include <utility>

// Both keys change only when an activation finishes without throwing; the previous key takes the
// value the current one held.
QString gActiveDocWindowKey;
QString gPreviousDocWindowKey;

namespace {

// Makes the project active for a scope, and the one before active again when it ends.
class ScopedActiveProject {
public:
    // std::exchange keeps the project that was active, and the destructor restores it even when
    // the guarded call throws; copying is deleted so it is restored once.
    explicit ScopedActiveProject(ProjectPtr project) : saved_(std::exchange(gActiveProject, std::move(project))) {}
    ~ScopedActiveProject() { gActiveProject = saved_; }
    ScopedActiveProject(const ScopedActiveProject&) = delete;
    ScopedActiveProject& operator=(const ScopedActiveProject&) = delete;

private:
    ProjectPtr saved_;
};

frmDoc* hostedDocument(const dock::DocumentWindow& window) {
    return qobject_cast<frmDoc*>(window.form());
}

void setComboText(dock::DockLayer& layer, const char* key, const QString& text) {
    if (dock::Command* combo = layer.findCommand(QLatin1String(key)))
        combo->setText(text);
}

// The position pane and the help browser's progress pane share their place.
void showProgressPane(QuickHelpLine& rtb, bool progress) {
    // Nothing changes when a pane is missing or already in the asked state, so the quick-help line
    // is cleared only on a real switch.
    if (!gStatusProgressBar || !gPositionPane || gStatusProgressBar->visible() == progress)
        return;
    rtb.setText(QString());
    gStatusProgressBar->setVisible(progress);
    gPositionPane->setVisible(!progress);
}

void activateEditorDocument(frmMain& main, frmDoc& doc) {
    ActivateDocument(&doc);
    gCurrentFunction.clear();
    gCurrentType.clear();
    gIgnoreSciModified = false;
    // Without an active project only the document becomes current; combos, status panes and
    // command states are left as they were.
    if (!gActiveProject)
        return;
    // An empty compiler name is given the default before activation, so ActivateCompiler always
    // receives a name.
    if (gActiveProject->Compiler.isEmpty())
        gActiveProject->Compiler = DefaultCompilerName();
    ActivateCompiler(gActiveProject->Compiler);
    if (!gActiveProject->SingleFile) {
        // A document parsed with "A" in a project now using "B" is reparsed and marked "B", so the
        // next activation skips the reparse; single-file projects never reparse here.
        if (doc.CompilerUsed != gActiveProject->Compiler) {
            ReparseFile();
            doc.CompilerUsed = gActiveProject->Compiler;
        }
        if (frmList::ShowOnlyFile)
            frmMainList::AllConstructsDirty();
    }
    setComboText(*main.DS, "cboCompilers", gActiveCompiler ? gActiveCompiler->Name : QString());
    setComboText(*main.DS, "cboCommandLine", gActiveProject->CommandLine);
    // The caret line is read once and used for both the function shown and the help.
    const long line = SciLineFromPosition(SciGetCurrentPos());
    if (ShowCurrentFunction != 0 && gStatusMain)
        gStatusMain->setText(CurrentFunctionForDisplay(int(line)));
    ShowCaretPosition();
    showProgressPane(*main.Rtb, false);
    quickHelp().clear();
    ShowHelp(SciGetCurrentPos(), line);
    // Command states are refreshed after the new document and compiler are in place, and just
    // before the editor takes the focus.
    main.UpdateCommandUI();
    SciGrabFocus();
}

}

void frmMain::DS_DocumentWindowActivate(dock::DocumentWindow& window) {
    try {
        // Windows that are not documents, or host no form, are ignored and leave the window keys
        // unchanged.
        if (window.nonDocument() || !window.form())
            return;
        if (window.key() != kHelpWindowKey) {
            if (frmDoc* doc = hostedDocument(window))
                activateEditorDocument(*this, *doc);
        } else {
            showProgressPane(*Rtb, true);
            if (frmFind::Loaded())
                frmFind::Hide();
            UpdateCommandUI();
        }
        gPreviousDocWindowKey = gActiveDocWindowKey;
        gActiveDocWindowKey = window.key();
    } catch (...) {
        SetErrorLog(QStringLiteral("DS_DocumentWindowActivate"), QStringLiteral("frmMain"));
    }
}

void frmMain::DocumentWindowActivate(dock::DocumentWindow& window) {
    DS_DocumentWindowActivate(window);
}

void frmMain::DocumentWindowDeactivate(dock::DocumentWindow& window) {
    if (window.nonDocument() || window.key() == kHelpWindowKey)
        return;
    if (frmDoc* doc = hostedDocument(window)) {
        // The document leaving parses what it held back while it and its
        // project are current: a document opened may be active already.
        ScopedCurrentView leaving(*doc);
        const ScopedActiveProject project(gProjects.Item(doc->PrjFullPath));
        doc->m_oSubclass->DeactivateCheck();
    }
}

void frmMain::DocumentWindowHiding(dock::DocumentWindow& window, bool& cancel) {
    try {
        frmDoc* doc = hostedDocument(window);
        // Only a changed document in a document window asks; every other window hides without a
        // question.
        if (window.nonDocument() || !doc || window.key() == kHelpWindowKey || !doc->Dirty())
            return;
        // Activating the window and showing the box can run events; if the document is deleted
        // meanwhile, the guard is null and the hide is cancelled instead of saving.
        QPointer<frmDoc> guard(doc);
        DS->documents().activate(window);
        // Cancel is offered only outside a project; within one the answer is Yes or No, and No
        // lets the hide go on unsaved.
        const bool singleFile = !gActiveProject || gActiveProject->SingleFile;
        const int answer = platform::MsgBox(QStringLiteral("The text in the file '") + doc->Filename() +
                                                QStringLiteral("' has changed.\r\n\r\nDo you want to save the changes ?"),
                                            (singleFile ? platform::vbYesNoCancel : platform::vbYesNo) | platform::vbQuestion);
        if (answer == platform::vbCancel)
            cancel = true;
        else if (answer == platform::vbYes)
            cancel = !guard || !SaveDocument(guard);
    } catch (...) {
        SetErrorLog(QStringLiteral("DS_DocumentWindowHiding"), QStringLiteral("frmMain"));
    }
}

void frmMain::DocumentWindowClosed(dock::DocumentWindow& window) {
    if (window.nonDocument())
        SetStopErrorLog(22593);
    else if (QWidget* form = window.form()) {
        // The form is detached from the window before it is unloaded or deleted, so the window
        // keeps no pointer to it.
        DS->documents().setForm(window, nullptr);
        if (auto* doc = qobject_cast<frmDoc*>(form))
            UnloadDocument(doc);
        else
            delete form;
    }
    // The window is removed in every case, non-document windows included.
    DS->documents().remove(window);
    // With no document active, no function is the caret's.
    if (!gActiveDoc && gStatusMain)
        gStatusMain->setText(QString());
    // The window that became active when this one closed was activated
    // while this document was still loaded: the help window then found an
    // editor active, and nothing since has told the commands it is gone.
    if (DS->documents().windowCount() == 0 || !IsEditorActive())
        UpdateCommandUI();
}

// Only a current document is cleared, so repeated calls do nothing.
void frmMain::NoActiveDocument() {
    if (gActiveDoc)
        ActivateDocument(nullptr);
}
