/*
 * Project-explorer commands that add members to a project: existing files, new empty files and
 * categories. Each command finds its target with addTarget (the selected category or project, or a
 * selected file's parent), checks the name, inserts into the project's sorted collection, marks
 * the project Dirty and rebuilds the tree around the earlier selection key. AddFileToProject
 * accepts a file from outside the project folder only as a copy placed in it, asking once per
 * batch through CopyToProjectAnswer, which cmdAddExisFile_Click resets before each batch.
 */
#include "files/projects/frmProjectEx.h"

#include "files/DiskFiles.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/projects/ProjectNodes.h"
#include "files/projects/ProjectsTree.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "platform/Prompt.h"

#include <QFile>

using namespace projects;

namespace {

const QString kBlitzFilter = QStringLiteral("Blitz Basic File (*.bb)");

void exclamation(const QString& text, const QString& title = QString()) {
    platform::MsgBox(text, platform::vbExclamation, title);
}

// Shows a notice and returns false when no tree item is selected.
bool askSelectProjectFirst(const QTreeWidgetItem* selected) {
    if (selected)
        return true;
    platform::MsgBox(QStringLiteral("     Select a project first     "), platform::vbInformation);
    return false;
}

// Outside the project folder a file may only come in as a copy in the
// folder itself; the question is asked once a batch. False when refused.
bool takeIntoProjectFolder(QString& filename, const ClsProject& project, int& answer) {
    // A plain prefix test, so filename must be in the same form as project.Path. answer 0 means
    // not yet asked; the first reply then applies to the rest of the batch, so three outside files
    // and one No refuse all three with a single question.
    if (filename.startsWith(project.Path))
        return true;
    if (answer == 0)
        answer = platform::MsgBox(QStringLiteral("Project Files must be in the project's (sub)folder !\r\n"
                                                 "Do you want to allow Korvo to copy files to the project's folder now ?"),
                                  platform::vbYesNo | platform::vbQuestion, QStringLiteral("Invalid file location"));
    if (answer != platform::vbYes)
        return false;
    const QString name = GetFileName(filename);
    const QString copy = project.Path + name;
    // An existing file of the same name is never overwritten; the file is refused instead.
    if (PathExists(copy)) {
        exclamation(QStringLiteral("File ") + name + QStringLiteral(" already exists in the project's folder !"));
        return false;
    }
    // A failed copy raises, which AddFileToProject's catch logs before returning false.
    if (!QFile::copy(filename, copy))
        RaiseError(ErrPathFileAccess, QStringLiteral("Path/File access error"));
    // The caller continues with the copy's path.
    filename = copy;
    return true;
}

// True when any document window holds the file, after telling the user to close it.
bool openInAnyWindow(const QString& filename) {
    if (platform::host().documentWindowId(filename).isEmpty())
        return false;
    exclamation(QStringLiteral("This file is already opened in Korvo as single file or as part of another project:\r\n") +
                    filename + QStringLiteral("\r\nClose this file before adding it to the project..."),
                QStringLiteral("File could not be added to the project"));
    return true;
}

}

// A selected file adds to its parent node; otherwise the selection itself is the target, which may
// be null.
QTreeWidgetItem* frmProjectEx::addTarget() const {
    QTreeWidgetItem* selected = tvProjects->currentItem();
    return IsFileNode(selected) ? selected->parent() : selected;
}

// Marks the target open in the model (a category's folder, or else the project), so it shows
// expanded after PopulateTreeView.
void frmProjectEx::expandTarget(QTreeWidgetItem* target, ClsProject& project) {
    if (IsCategoryNode(target)) {
        if (const FolderPtr folder = project.Folders.Item(NodeKey(target)))
            folder->Expanded = true;
    } else {
        project.Expanded = true;
    }
}

// Filename is in and out: it may be replaced by the copy's path, which addAndOpen then opens.
bool frmProjectEx::AddFileToProject(QString& Filename) {
    try {
        QTreeWidgetItem* target = addTarget();
        const ProjectPtr project = projectOf(target);
        if (!project)
            return false;
        // The text after the last '/'; with no '/' the whole string.
        const QString ownName = Filename.mid(Filename.lastIndexOf(QLatin1Char('/')) + 1);
        if (!FitsProjectFile(ownName)) {
            exclamation(QStringLiteral("Invalid file name: ") + ownName);
            return false;
        }
        // The copy is made first, so the open-window check runs against the path actually added.
        if (!takeIntoProjectFolder(Filename, *project, CopyToProjectAnswer) || openInAnyWindow(Filename))
            return false;
        auto file = std::make_shared<clsFile>();
        // mid(Path.size() - 1) keeps Path's trailing separator as the leading one. With Path
        // "C:/p/" (5 characters) and "C:/p/src/a.bb" it yields "/src/a.bb", stored as "\src\a.bb".
        file->AbsPath = Filename.mid(project->Path.size() - 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
        file->Name = GetFileName(Filename);
        DodajFileSorted(file, *project);
        // A nonzero LastError marks a duplicate; it is reset so later inserts start clean.
        if (project->Files.LastError != 0) {
            project->Files.LastError = 0;
            exclamation(QStringLiteral("File ") + file->Name + QStringLiteral(" already exists in this project"));
            return false;
        }
        expandTarget(target, *project);
        file->PrjFolder = CategoryPath(target);
        file->TreeParent = project->FullPath + file->PrjFolder;
        project->Dirty = true;
        return true;
    } catch (...) {
        SetErrorLog(QStringLiteral("AddFileToProject"), QStringLiteral("frmProjectEx"));
        return false;
    }
}

// Takes path by value because AddFileToProject may replace it with the copy's path.
void frmProjectEx::addAndOpen(QString path, const ProjectPtr& project) {
    if (!AddFileToProject(path))
        return;
    OpenProjectsFile(*project, path, false);
    project->Dirty = true;
}

void frmProjectEx::cmdAddExisFile_Click() {
    try {
        QTreeWidgetItem* selected = tvProjects->currentItem();
        if (!askSelectProjectFirst(selected))
            return;
        const ProjectPtr project = projectOf(selected);
        // The file dialog opens in the project's folder.
        const QStringList paths =
            platform::chooseOpenFiles(QStringLiteral("Select file(s) to add to project..."), project->Path, kBlitzFilter);
        if (paths.isEmpty())
            return;
        // Taken before the adds so the rebuilt tree can select the same node again.
        const QString selectedKey = NodeKey(selected);
        CopyToProjectAnswer = 0;
        // Each path is made canonical so the prefix test in takeIntoProjectFolder compares like
        // with like.
        for (const QString& path : paths)
            addAndOpen(CanonicalPath(path), project);
        PopulateTreeView(selectedKey);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdAddExisFile_Click"), QStringLiteral("frmProjectEx"));
    }
}

void frmProjectEx::cmdAddNewFile_Click() {
    try {
        QTreeWidgetItem* selected = tvProjects->currentItem();
        if (!askSelectProjectFirst(selected))
            return;
        const QString name = platform::InputBox(QStringLiteral("Enter name for the new file..."),
                                                QStringLiteral("New project file"), QStringLiteral("New"));
        if (name.isEmpty())
            return;
        const ProjectPtr project = projectOf(selected);
        const QString selectedKey = NodeKey(selected);
        std::optional<QString> path;
        // The save dialog repeats until the path is inside the project folder and not yet on disk;
        // cancelling leaves without any change.
        for (;;) {
            path = platform::chooseSaveFile(QStringLiteral("Save File ..."), project->Path + name, kBlitzFilter);
            if (!path)
                return;
            if (!path->startsWith(project->Path))
                exclamation(QStringLiteral("Project Files must be saved in the project's (sub)folder !"));
            else if (PathExists(*path))
                exclamation(*path + QStringLiteral(" already exists !"));
            else
                break;
        }
        // The empty file is created on disk before it is added and opened.
        if (!CreateEmptyFile(*path))
            return;
        addAndOpen(*path, project);
        PopulateTreeView(selectedKey);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdAddNewFile_Click"), QStringLiteral("frmProjectEx"));
    }
}

void frmProjectEx::cmdCreateFolder_Click() {
    try {
        // The name is asked before the selection is checked, so a missing selection is reported
        // after typing.
        const QString name = platform::InputBox(QStringLiteral("Enter name for the new category..."),
                                                QStringLiteral("Create new category"));
        if (name.isEmpty())
            return;
        if (!tvProjects->currentItem()) {
            platform::MsgBox(QStringLiteral("     Select an item first     "), platform::vbInformation);
            return;
        }
        // A separator in the name would give a category without a parent.
        if (!FitsProjectFile(name) || name.contains(QLatin1Char('/'))) {
            exclamation(QStringLiteral("Invalid category name: ") + name);
            return;
        }
        QTreeWidgetItem* target = addTarget();
        const ProjectPtr project = projectOf(target);
        auto folder = std::make_shared<clsFolder>();
        // The category's AbsPath is its parent's category path plus '\' and the name;
        // SetFolderPaths derives the other paths from it.
        folder->AbsPath = CategoryPath(target) + QLatin1Char('\\') + name;
        SetFolderPaths(*folder, *project);
        DodajFolderSorted(folder, *project);
        // On a duplicate, LastError is reset and the tree is left alone; Dirty is set in both
        // cases.
        if (project->Folders.LastError == 0) {
            expandTarget(target, *project);
            PopulateTreeView(NodeKey(target));
        } else {
            project->Folders.LastError = 0;
            exclamation(QStringLiteral("Folder with this name already exists "));
        }
        project->Dirty = true;
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdCreateFolder_Click"), QStringLiteral("frmProjectEx"));
    }
}
