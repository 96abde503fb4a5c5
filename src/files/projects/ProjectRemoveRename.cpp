/*
 * Project-explorer commands that remove categories and files and rename them from the tree's label
 * editor. Removing a file first closes its document window, then drops it from Files (taking the
 * main-file name with it when it matches) and Sources, and deletes its tree node. Renames check
 * the new name; a file rename also changes the file on disk and rekeys the open document, Sources
 * and the model's file names. tvProjects_AfterLabelEdit returns true only when a rename was
 * applied.
 */
#include "files/projects/frmProjectEx.h"

#include "editor/ActiveDocument.h"
#include "editor/DocumentWindows.h"
#include "files/DiskFiles.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/projects/ProjectNodes.h"
#include "files/projects/ProjectsTree.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "language/parser/DocumentPasses.h"
#include "platform/Host.h"
#include "platform/Prompt.h"

#include <QPointer>

using namespace projects;

namespace {

const QString kInvalidName = QStringLiteral("Invalid name");

// Sources is keyed by the member's disk path.
frmDoc* memberDocument(const ClsProject& project, const QString& path) {
    return project.Sources.Item(path);
}

// Takes the document's declarations out of the model and closes its window;
// a save question answered Cancel keeps it open, parsed as before.
bool closeMemberDocument(frmDoc* doc) {
    // No open document means nothing to close, which counts as success.
    if (!doc)
        return true;
    // The guard shows whether hiding the window destroyed the document object.
    QPointer<frmDoc> guard(doc);
    const QString key = doc->FullFilename;
    ActivateDocumentWindow(*doc);
    // Declarations are removed while the document is active. If the user cancels the save question
    // and the window survives, it is made active and parsed again, restoring its declarations, and
    // false is returned.
    UnParseFile();
    if (platform::host().hideDocumentWindow(key) || !guard)
        return true;
    ActivateDocumentWindow(*guard);
    ParseFile();
    platform::host().refreshCodeExplorer();
    return false;
}

// A member leaving its project takes the main file's name with it.
void forgetMember(ClsProject& project, const QString& name) {
    project.Files.RemoveKey(name);
    // The main file matches regardless of letter case.
    if (project.MainFile.compare(name, Qt::CaseInsensitive) == 0)
        project.MainFile.clear();
}

}

// Children are removed first, then the node itself: a category by its node key, a file by its
// label text. Open documents are not closed here.
void frmProjectEx::RecurseDeleteNode(QTreeWidgetItem* item, ClsProject& project) {
    try {
        for (int i = 0; i < item->childCount(); ++i)
            RecurseDeleteNode(item->child(i), project);
        if (IsCategoryNode(item))
            project.Folders.RemoveKey(NodeKey(item));
        else
            forgetMember(project, item->text(0));
    } catch (...) {
        SetErrorLog(QStringLiteral("RecurseDeleteNode"), QStringLiteral("frmProjectEx"));
    }
}

void frmProjectEx::closeEmptiedParent(QTreeWidgetItem* item, ClsProject& project) {
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    // Acts only when item is the last child of a category, so it must run before the item is
    // deleted, while childCount still counts it.
    if (!parent || parent->childCount() != 1 || !IsCategoryNode(parent))
        return;
    // Shows the category closed and stores that in its folder.
    setImage(*parent, QStringLiteral("ClosedFolder"));
    if (const FolderPtr folder = project.Folders.Item(NodeKey(parent)))
        folder->Expanded = false;
}

void frmProjectEx::cmdRemoveCat_Click() {
    try {
        QTreeWidgetItem* item = tvProjects->currentItem();
        const ProjectPtr project = projectOf(item);
        if (!project || !IsCategoryNode(item))
            return;
        // An empty category is removed without asking.
        if (item->childCount() > 0 &&
            platform::MsgBox(QStringLiteral("Are you sure you want to remove all files and subcategories ?"),
                             platform::vbYesNo | platform::vbQuestion, QStringLiteral("Warning")) == platform::vbNo)
            return;
        RecurseDeleteNode(item, *project);
        closeEmptiedParent(item, *project);
        // Deleting the item also removes it and its children from the tree.
        delete item;
        project->Dirty = true;
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdRemoveCat_Click"), QStringLiteral("frmProjectEx"));
    }
}

void frmProjectEx::cmdRemoveFile_Click() {
    try {
        QTreeWidgetItem* item = tvProjects->currentItem();
        const ProjectPtr project = projectOf(item);
        if (!project || !IsFileNode(item))
            return;
        const QString name = item->text(0);
        const FilePtr file = project->Files.Item(name);
        if (!file)
            return;
        const QString path = MemberDiskPath(*project, *file);
        const QString key = NodeKey(item);
        // The document window closes first; a Cancel at its save question stops the whole removal.
        if (!closeMemberDocument(memberDocument(*project, path)))
            return;
        forgetMember(*project, name);
        project->Sources.RemoveKey(path);
        // The item is not used after the close; the node is looked up again by key, and nothing is
        // deleted if it has gone.
        if (QTreeWidgetItem* still = node(key)) {
            closeEmptiedParent(still, *project);
            delete still;
        }
        project->Dirty = true;
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdRemoveFile_Click"), QStringLiteral("frmProjectEx"));
    }
}

void frmProjectEx::cmdRenameFile_Click() {
    tvProjects->editLabel(tvProjects->currentItem());
}

bool frmProjectEx::tvProjects_AfterLabelEdit(QTreeWidgetItem* item, const QString& newText) {
    try {
        // Empty, unchanged and project-node edits are refused.
        if (!item || newText.isEmpty() || newText == item->text(0))
            return false;
        const ProjectPtr project = projectOf(item);
        if (!project || IsProjectNode(item))
            return false;
        // Dirty is set before the rename runs, so even a refused rename marks the project.
        project->Dirty = true;
        return IsCategoryNode(item) ? renameCategory(item, newText, *project) : renameFile(item, newText, *project);
    } catch (...) {
        SetErrorLog(QStringLiteral("tvProjects_AfterLabelEdit"), QStringLiteral("frmProjectEx"));
        return false;
    }
}

bool frmProjectEx::renameCategory(QTreeWidgetItem* item, const QString& newText, ClsProject& project) {
    if (!FitsProjectFile(newText) || newText.contains(QLatin1Char('/'))) {
        platform::MsgBox(QStringLiteral("Invalid category name: ") + newText, platform::vbExclamation);
        return false;
    }
    // The new key is the parent's key plus '\' and the new text; it must not already exist in
    // Folders.
    const QString newKey = NodeKey(item->parent()) + QLatin1Char('\\') + newText;
    if (project.Folders.Exist_Key(newKey)) {
        platform::MsgBox(QStringLiteral("Folder named ") + newText + QStringLiteral(" already exists in this category"),
                         platform::vbCritical, kInvalidName);
        return false;
    }
    // Cutting the FullPath length off both keys gives category paths within the project: with
    // FullPath "X.kpf", "X.kpf\src" becomes "\src".
    const qsizetype n = project.FullPath.size();
    RecurseRenameNode(item, newKey.mid(n), NodeKey(item).mid(n), project);
    // Rebuilt with no key to select.
    PopulateTreeView(QString());
    return true;
}

bool frmProjectEx::renameFile(QTreeWidgetItem* item, const QString& newText, ClsProject& project) {
    // The duplicate check comes before the name check.
    if (project.Files.Exist_Key(newText)) {
        platform::MsgBox(QStringLiteral("File named ") + newText + QStringLiteral(" already exists in this project"),
                         platform::vbCritical, kInvalidName);
        return false;
    }
    if (!FitsProjectFile(newText)) {
        platform::MsgBox(QStringLiteral("Invalid file name: ") + newText, platform::vbExclamation);
        return false;
    }
    const QString oldName = item->text(0);
    const FilePtr file = project.Files.Item(oldName);
    if (!file)
        return false;
    const QString oldPath = MemberDiskPath(project, *file);
    // The renamed file stays in the same folder as the old one.
    const QString newPath = GetFolderOfPath(oldPath, true) + newText;
    // The disk rename comes first; if it fails, the project is left as it was.
    if (!RenameDiskFile(oldPath, newText))
        return false;
    // Keeps AbsPath's folder part through the last '\': "\src\a.bb" renamed to "b.bb" becomes
    // "\src\b.bb".
    RenameMember(project, oldName, file->AbsPath.left(file->AbsPath.lastIndexOf(QLatin1Char('\\')) + 1) + newText);
    // An open document is rekeyed everywhere: the window key, its names and its Sources entry.
    if (frmDoc* doc = memberDocument(project, oldPath)) {
        platform::host().setDocumentWindowKey(oldPath, newPath);
        doc->FullFilename = newPath;
        doc->setFilename(newText);
        project.Sources.RemoveKey(oldPath);
        project.Sources.Add(doc, newPath);
    }
    // Declarations in the model that name the old file are switched to the new name.
    UpdateVarFileNames(project.Model, oldName, newText);
    platform::host().refreshCodeExplorer();
    return true;
}
