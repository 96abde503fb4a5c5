/*
 * Saves editor documents to disk. SaveDocument writes a document under its own path, after
 * checking for changes made by another program and making a backup. SaveDocumentAs asks for a new
 * path, checks it against open windows and the project's rules, writes the file, then rekeys the
 * window, the project's Sources and its membership. Both write through writeDocument, one atomic
 * write of the text and an optional parameter block, and finish with markSaved. SaveTextToFile
 * writes the current editor's text alone.
 */
#include "files/SaveDocuments.h"

#include "editor/ActiveDocument.h"
#include "editor/DocumentLineEnds.h"
#include "editor/DocumentWindows.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "editor/WaitCursor.h"
#include "files/Backups.h"
#include "files/DefaultExtension.h"
#include "files/FileParameters.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/ProjectTreeHook.h"
#include "files/RecentFilesProjects.h"
#include "files/SaveFailure.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "language/parser/DocumentPasses.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/FileStamp.h"
#include "platform/Host.h"
#include "platform/Prompt.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/SettingsValues.h"

#include <QTimer>

namespace {

// An empty pointer means the document has no project; SaveDocumentAs checks for this before each
// use.
ProjectPtr projectOf(const frmDoc& doc) {
    return gProjects.Item(doc.PrjFullPath);
}

// The text and block of the document, written in one piece.
bool writeDocument(frmDoc& doc, const QString& path, bool withBlock) {
    ScopedCurrentView current(doc);
    const ProjectPtr project = projectOf(doc);
    const QByteArray text = SciGetAllText(doc.SciEdi_WndData);
    // The parameter block is appended after the text, so both land in one atomic write.
    // SaveDocument leaves it out for snippets, while SaveDocumentAs always writes it.
    const QByteArray block = withBlock ? GetFileParameters(project.get(), DocumentLineEnd()) : QByteArray();
    WaitCursorScope hourglass;
    return platform::writeFileBytesAtomically(path, text + block);
}

// Another program wrote the file since Korvo read or wrote it: the user
// chooses between overwriting it, reloading it (later, once the caller is
// done with the document) and not saving, which is what happens when
// nobody answers. A file that is gone is written again without a question.
bool mayOverwrite(frmDoc& doc) {
    const platform::FileStamp now = platform::fileStampOf(doc.FullFilename);
    // No question is asked when the file is gone now, when the document holds no stamp that
    // exists, or when the two stamps are equal. Only a file that exists and carries a different
    // stamp leads to the box.
    if (!now.exists || !doc.DiskStamp.exists || now == doc.DiskStamp)
        return true;
    const int answer = platform::MsgBox(
        QStringLiteral("The file ") + doc.FullFilename +
            QStringLiteral(" has been changed by another program since Korvo loaded or saved it.\r\n\r\n") +
            QStringLiteral("Yes: overwrite it with the text in Korvo.\r\n") +
            QStringLiteral("No: reload it from disk and lose the changes made in Korvo.\r\n") +
            QStringLiteral("Cancel: do not save it now."),
        platform::vbYesNoCancel | platform::vbExclamation | platform::vbDefaultButton3,
        QStringLiteral("File changed on disk"));
    // The reload is queued with the document as context, so it runs after the caller returns. Qt
    // drops it if the document is destroyed first. No and Cancel both return false.
    if (answer == platform::vbNo)
        QTimer::singleShot(0, &doc, [document = &doc] { ReloadDocument(document); });
    return answer == platform::vbYes;
}

void markSaved(frmDoc& doc, const QString& path) {
    // The stamp comes from the file just written, so the next mayOverwrite compares against this
    // save.
    doc.DiskStamp = platform::fileStampOf(path);
    ScopedCurrentView current(doc);
    doc.NewFile = false;
    // Typing on after a save is an undo step of its own: Undo comes back to the saved text.
    if (&doc == gActiveDoc)
        CloseEditUndoGroup();
    // When EmptyUndo is set, a save also clears the undo history; otherwise the history is kept.
    if (EmptyUndo != 0)
        SciEmptyUndoBuffer();
    SciSetSavePoint();
    doc.setDirty(false);
}

// The saving document is excluded, so a Save As to its own path is not refused here.
frmDoc* openDocumentAt(const QString& path, const frmDoc& except) {
    for (const QString& id : platform::host().documentWindowIds())
        if (frmDoc* doc = DocumentOfWindow(id); doc && doc != &except && doc->FullFilename == path)
            return doc;
    return nullptr;
}

std::optional<QString> askNewPath(const frmDoc& doc, const ClsProject* project) {
    // The dialog starts in the project folder for a project member, otherwise in the document's
    // own folder, and proposes the current file name.
    const QString folder = project && !project->SingleFile ? project->Path : GetFolderOfPath(doc.FullFilename, true);
    return platform::chooseSaveFile(QStringLiteral("Save File As"), folder + doc.Filename(),
                                    QStringLiteral("Blitz Basic File (*.bb)"));
}

bool refusedForProject(const ClsProject& project, const QString& newPath, const QString& newName) {
    // This is a plain prefix test against Path, which ends with "/", so a sibling folder whose
    // name begins with the project folder's name fails it.
    if (!newPath.startsWith(project.Path)) {
        platform::MsgBox(QStringLiteral("Project Files must be saved in the project's (sub)folder !"), platform::vbCritical,
                         QStringLiteral("File Not Saved !"));
        return true;
    }
    // Membership is checked by the bare file name, so the same name in another subfolder is
    // refused as well.
    if (project.Files.Exist_Key(newName)) {
        platform::MsgBox(QStringLiteral("File named ") + newName + QStringLiteral(" already exists in this project"),
                         platform::vbCritical, QStringLiteral("Invalid name"));
        return true;
    }
    return false;
}

// A member's AbsPath: its path below the project folder, written with "\".
QString memberAbsPath(const ClsProject& project, const QString& path) {
    // For example, with Path "/p/proj/" and path "/p/proj/src/a.bb", relative becomes "src\a.bb"
    // and the result is "\src\a.bb".
    QString relative = path.mid(project.Path.size());
    relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QLatin1Char('\\') + relative;
}

// A single file's project is keyed by the document's path, so the old key goes before the Add
// under the new one. Clearing IsSnippet makes later saves write the parameter block.
void renameSingleFile(const ProjectPtr& project, frmDoc& doc, const QString& oldKey, const QString& newPath) {
    gProjects.RemoveKey(oldKey);
    project->Name = newPath;
    project->FullPath = newPath;
    doc.PrjName = newPath;
    doc.PrjFullPath = newPath;
    doc.IsSnippet = false;
    gProjects.Add(project, newPath);
    AddRecentFile(newPath);
}

}

bool SaveDocument(frmDoc* doc) {
    if (!doc) {
        SetStopErrorLog(99020);
        return false;
    }
    // An untitled document has no path to write to.
    if (IsUntitledKey(doc->FullFilename))
        return SaveDocumentAs(doc);
    if (!mayOverwrite(*doc))
        return false;
    // A failed backup stops the save before the file is touched.
    if (gBackupEnabled != 0 && doc->Dirty() && !BackupFile(doc->FullFilename))
        return false;
    if (!writeDocument(*doc, doc->FullFilename, !doc->IsSnippet)) {
        ShowSaveFailure(doc->FullFilename);
        return false;
    }
    markSaved(*doc, doc->FullFilename);
    return true;
}

bool SaveAllFiles() {
    if (!gActiveDoc)
        return false;
    platform::RedrawLock frozen;
    for (const QString& id : platform::host().documentWindowIds()) {
        frmDoc* doc = DocumentOfWindow(id);
        // Hidden windows and new files are passed over. The first failure stops the loop and
        // leaves the later documents unsaved.
        if (doc && platform::host().documentWindowVisible(id) && doc->Dirty() && !doc->NewFile && !SaveDocument(doc))
            return false;
    }
    return true;
}

bool SaveDocumentAs(frmDoc* doc) {
    if (!doc) {
        // A null document is logged and replaced by the active one.
        SetStopErrorLog(93320);
        doc = gActiveDoc;
        if (!doc)
            return false;
    }
    const QString oldName = doc->Filename();
    const QString oldPath = doc->FullFilename;
    const ProjectPtr project = projectOf(*doc);
    const std::optional<QString> chosen = askNewPath(*doc, project.get());
    if (!chosen)
        return false;
    // The extension is added and the path made canonical before any comparison below.
    const QString newPath = CanonicalPath(WithDefaultExtension(*chosen, QStringLiteral(".bb")));
    const QString newName = GetFileName(newPath);
    if (openDocumentAt(newPath, *doc)) {
        platform::MsgBox(QStringLiteral("This file is already opened in Korvo:\r\n") + newPath, platform::vbCritical,
                         QStringLiteral("File Not Saved !"));
        return false;
    }
    if (project && !project->SingleFile && refusedForProject(*project, newPath, newName))
        return false;
    if (!MayReplaceNamedFile(*chosen, newPath))
        return false;
    if (!writeDocument(*doc, newPath, true)) {
        ShowSaveFailure(newPath);
        return false;
    }

    // The window is looked up by its old key, so it is rekeyed before FullFilename changes.
    platform::host().setDocumentWindowKey(oldPath, newPath);
    doc->setFilename(newName);
    doc->FullFilename = newPath;
    markSaved(*doc, newPath);
    if (project) {
        project->Sources.RemoveKey(oldPath);
        project->Sources.Add(doc, newPath);
        if (project->SingleFile)
            renameSingleFile(project, *doc, oldPath, newPath);
        else
            RenameMember(*project, oldName, memberAbsPath(*project, newPath));
        PopulateTreeView();
    }
    if (doc == gActiveDoc) {
        ActivateDocument(doc);
        // Only the active document updates the variables that hold file names.
        UpdateVarFileNames(oldName, newName);
    }
    platform::host().refreshCodeExplorer();
    return true;
}

bool SaveTextToFile(const QString& path) {
    WaitCursorScope hourglass;
    // The text of gSciWndData is written without a parameter block.
    return platform::writeFileBytesAtomically(path, SciGetAllText(gSciWndData));
}
