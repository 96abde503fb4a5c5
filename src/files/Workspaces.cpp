#include "files/Workspaces.h"

#include "editor/ActiveDocument.h"
#include "editor/DocumentWindows.h"
#include "editor/SciWrappers.h"
#include "files/Attributes.h"
#include "files/DefaultExtension.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/ProjectLoading.h"
#include "files/WorkspaceFile.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "foundation/errors/WriteFailure.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompt.h"
#include "platform/dock/LayoutText.h"
#include "vocabulary/WindowKeys.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

const QString kFilter = QStringLiteral("Workspaces (*.kws);;All Files (*)");

// A workspace that names itself, or one that names it back, would load
// without end; none ever names another, so none opens while one loads.
bool gLoadingWorkspace = false;

WorkspaceContent currentWorkspace() {
    WorkspaceContent content;
    content.windows = platform::host().layoutText();
    content.caretPosition = IsEditorActive() ? long(SciGetCurrentPos()) : 0;
    for (const ProjectPtr& project : gProjects.NewEnum())
        if (!IsUntitledKey(project->FullPath))
            content.projects.append({project->FullPath, project->SingleFile});
    return content;
}

// The workspace file this session could not read: the user was told then,
// so the exit does not name it again when it cannot write it either.
QString gToldUnreadable;

void reportUnreadableWorkspace(const QString& path) {
    gToldUnreadable = path;
    platform::MsgBox(QStringLiteral("Could not open the workspace:\r\n") + platform::fileReadFailure(path),
                     platform::vbExclamation, QStringLiteral("Workspace Could Not Be Loaded"));
}

bool writeWorkspace(const QString& path) {
    QDir().mkpath(GetFolderOfPath(path, false));
    return platform::writeFileBytesAtomically(path, EncodeAttributeLines(WorkspaceFileLines(currentWorkspace())));
}

// Windows of the layout whose document was not reopened go, and so does a
// help window that this session has no help browser for; a caption
// saved with the changed mark loses it, since the document was just read.
void tidyDocumentWindows() {
    platform::Host& host = platform::host();
    const QStringList keys = host.documentWindowKeys();
    const QStringList ids = host.documentWindowIds();
    for (qsizetype i = 0; i < ids.size() && i < keys.size(); ++i) {
        if (!host.documentWindow(ids[i])) {
            host.closeDocumentWindow(ids[i]);
            continue;
        }
        if (keys[i] == kHelpWindowKey)
            continue;
        const QString caption = host.documentWindowCaption(ids[i]);
        if (caption.endsWith(QLatin1Char('*')))
            host.setDocumentWindowCaption(ids[i], caption.chopped(1));
    }
}

void restoreActiveWindow(const QString& key, long caretPosition) {
    if (key.isEmpty() || platform::host().documentWindowId(key).isEmpty())
        return;
    platform::host().activateDocumentWindow(key);
    if (IsEditorActive() && caretPosition >= 0 && caretPosition < SciGetLength())
        SciGotoPos(caretPosition);
}

void openWorkspace(const QString& path, const WorkspaceContent& content) {
    // A layout that does not decode (one saved on Windows, or a damaged one)
    // is passed over: the documents then get new windows and the last one
    // opened stays active.
    const bool restored = platform::host().loadLayoutText(content.windows);
    const QString layoutActiveKey = restored ? platform::host().activeDocumentWindowKey() : QString();
    for (const WorkspaceProject& project : content.projects) {
        if (project.single)
            OpenFile(project.path, true);
        else
            LoadProject(project.path, true);
    }
    tidyDocumentWindows();
    restoreActiveWindow(restored ? layoutActiveKey : platform::host().activeDocumentWindowKey(), content.caretPosition);
    // The file stays as it is; each opening passes its layout over again.
    if (!restored && dock::isKorvoLayoutText(content.windows))
        platform::MsgBox(QStringLiteral("The window layout saved in the workspace ") + path +
                             QStringLiteral(" is damaged and was not used."),
                         platform::vbExclamation);
}

}

bool SaveWorkSpace(const QString& path) {
    try {
        if (!writeWorkspace(path)) {
            ReportWriteFailure(path, QStringLiteral("SaveWorkSpace"), QStringLiteral("Mod_File"));
            return false;
        }
        return true;
    } catch (...) {
        SetErrorLog(QStringLiteral("SaveWorkSpace"), QStringLiteral("Mod_File"));
        return false;
    }
}

QString LastWorkspacePath() {
    return FixDoubleBackslash(platform::programSubfolder(QStringLiteral("conf/LastWorkspace.kws")));
}

void SaveLastWorkspace() {
    const QString path = LastWorkspacePath();
    if (path != gToldUnreadable) {
        SaveWorkSpace(path);
        return;
    }
    try {
        if (!writeWorkspace(path))
            LogWriteFailure(path, QStringLiteral("SaveWorkSpace"), QStringLiteral("Mod_File"));
    } catch (...) {
        SetErrorLog(QStringLiteral("SaveWorkSpace"), QStringLiteral("Mod_File"));
    }
}

void SaveWorkSpaceAs() {
    try {
        const std::optional<QString> chosen =
            platform::chooseSaveFile(QStringLiteral("Save Workspace As"), QString(), kFilter);
        if (!chosen)
            return;
        const QString path = WithDefaultExtension(*chosen, QStringLiteral(".kws"));
        if (MayReplaceNamedFile(*chosen, path))
            SaveWorkSpace(path);
    } catch (...) {
        SetErrorLog(QStringLiteral("SaveWorkSpaceAs"), QStringLiteral("Mod_File"));
    }
}

void OpenWorkspace() {
    try {
        const std::optional<QString> path = platform::chooseOpenFile(QStringLiteral("Open Workspace"), QString(), kFilter);
        if (path)
            LoadWorkSpace(*path);
    } catch (...) {
        SetErrorLog(QStringLiteral("OpenWorkspace"), QStringLiteral("Mod_File"));
    }
}

bool LoadWorkSpace(const QString& path) {
    try {
        if (gLoadingWorkspace) {
            platform::MsgBox(QStringLiteral("A workspace cannot open another workspace:\r\n") + path,
                             platform::vbExclamation);
            return false;
        }
        if (!PathExists(path)) {
            platform::MsgBox(QStringLiteral("No valid workspace file found !"), platform::vbExclamation);
            return false;
        }
        QByteArray bytes;
        if (!platform::readFileBytes(path, bytes)) {
            reportUnreadableWorkspace(path);
            return false;
        }
        if (path == gToldUnreadable)
            gToldUnreadable.clear();
        const std::optional<WorkspaceContent> content = ReadWorkspaceFile(DecodeAttributeLines(bytes));
        if (!content) {
            platform::MsgBox(QStringLiteral("Invalid workspace file !"), platform::vbCritical);
            return false;
        }
        if (!platform::host().closeAllDocuments())
            return false;
        const QScopedValueRollback loading(gLoadingWorkspace, true);
        openWorkspace(path, *content);
        return true;
    } catch (...) {
        SetErrorLog(QStringLiteral("LoadWorkSpace"), QStringLiteral("Mod_File"));
        return false;
    }
}
