/*
 * Hosts the code explorer's frmList in a dock layer of its own. That layer's commands pick the
 * list shown, switch between the whole project and the active file, and open a selected include. A
 * command click first saves the current list's column widths into frmList's statics, then records
 * the new choice, re-checks the list's command and has frmList refill through PuniLista. All list
 * state lives in frmList's statics, so the accessors here only read or write them. The constructor
 * registers this window with setExplorerLists, and the destructor clears that registration only
 * while it still points here.
 */
#include "explorer/frmMainList.h"

#include "editor/ActiveDocument.h"
#include "editor/DocumentWindows.h"
#include "explorer/CodeExplorerLayout.h"
#include "explorer/IncludePath.h"
#include "explorer/frmList.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "language/model/DeclarationKinds.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "platform/dock/DockLayer.h"
#include "vocabulary/SettingsValues.h"
#include "vocabulary/WindowKeys.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kModule = QStringLiteral("frmMainList");

bool helpWindowActive() {
    return platform::host().activeDocumentWindowKey() == kHelpWindowKey;
}

}

frmMainList::frmMainList(QWidget* parent) : QMainWindow(parent), DSList(new dock::DockLayer(*this)), list_(new frmList) {
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("frmMainList"));
    setWindowTitle(QStringLiteral("Code Explorer"));
    DSList->setEvents(this);
    ApplyCodeExplorerLayout(*DSList);
    // frmList asks for the includes' popup through this callback, because the popup command
    // belongs to this window's dock layer.
    list_->showIncludesMenu = [this] { showIncludesMenu(); };
    Form_Load();
    setExplorerLists(this);
}

frmMainList::~frmMainList() {
    // Another frmMainList may have registered since, so only this window's own registration is
    // cleared.
    if (explorerLists() == this)
        setExplorerLists(nullptr);
    // Stops the layer from calling back into a window that is being destroyed.
    DSList->setEvents(nullptr);
}

void frmMainList::Form_Unload() {
    list_->Form_Unload();
}

void frmMainList::Form_Load() {
    // The list form is the layer's single document window; DocumentWindowHiding refuses every
    // attempt to hide it.
    DSList->documents().add(QString(), list_, QString());
    // One window only: its tab would only take room.
    for (QTabWidget* group : DSList->documents().findChildren<QTabWidget*>())
        group->setTabBarAutoHide(true);
    // Project starts checked whatever ShowOnlyFile holds.
    setChecked(frmList::LastConstruct, true);
    setChecked(QStringLiteral("Project"), true);
}

void frmMainList::setChecked(const QString& key, bool checked) {
    DSList->command(key).setChecked(checked ? 1 : 0);
}

// Sets each kind's dirty flag in the active project's model through a pointer to member, so
// PuniLista refills every list. Without an active project it does nothing.
void frmMainList::AllConstructsDirty() {
    if (!gActiveProject)
        return;
    for (const DeclarationKind& kind : kDeclarationKinds)
        gActiveProject->Model.*kind.dirty = true;
}

void frmMainList::CommandClick(dock::Command& command) {
    DSList_CommandClick(command);
}

void frmMainList::DocumentWindowHiding(dock::DocumentWindow&, bool& cancel) {
    // Always cancels, so the list's document window cannot be closed.
    cancel = true;
}

void frmMainList::setScope(bool onlyFile) {
    // Ignored while the help window is the active document. Otherwise every declaration kind is
    // marked dirty so the new scope shows.
    RunIgnoringErrors([&] {
        if (helpWindowActive())
            return;
        frmList::ShowOnlyFile = onlyFile;
        setChecked(QStringLiteral("Project"), !onlyFile);
        setChecked(QStringLiteral("File"), onlyFile);
        AllConstructsDirty();
        // In file scope with gUnsortedFunctions set, clearing the functions list's fill record
        // makes it refill in full instead of partly.
        if (onlyFile && gUnsortedFunctions != 0)
            frmList::FunctionsProjectFullPath.clear();
    });
}

void frmMainList::DSList_CommandClick(dock::Command& command) {
    const QString key = command.key();
    const bool scope = key == QLatin1String("File") || key == QLatin1String("Project");
    // The old list's command is unchecked and its widths are saved first, each step swallowing its
    // own errors, so a missing list never stops the switch.
    RunIgnoringErrors([&] { setChecked(frmList::LastConstruct, false); });
    RunIgnoringErrors([&] {
        // ColWidth2 is kept only in project scope.
        frmList::ColWidth1 = ColumnWidth(frmList::LastConstruct, 1);
        if (!frmList::ShowOnlyFile)
            frmList::ColWidth2 = ColumnWidth(frmList::LastConstruct, 2);
    });
    try {
        // A key naming a list becomes LastConstruct, File or Project switches scope, and
        // OpenInclude opens the selected include. Any other key just re-checks and refreshes the
        // current list.
        if (FindExplorerList(key))
            frmList::LastConstruct = key;
        else if (scope)
            setScope(key == QLatin1String("File"));
        else if (key == QLatin1String("OpenInclude"))
            OpenInclude();
        setChecked(frmList::LastConstruct, true);
        list_->PuniLista();
    } catch (...) {
        // Errors from a scope switch are dropped; all others are logged.
        if (!scope)
            SetErrorLog(QStringLiteral("DSList_CommandClick"), kModule);
    }
}

void frmMainList::OpenInclude() {
    // Needs a selected include and a shown project, and does nothing otherwise.
    const CodeListItem* include = list_->list(QStringLiteral("Includes"))->selectedRow();
    const ProjectPtr project = frmList::ShownProject();
    if (!include || !project)
        return;
    // A single-file project resolves the include against its own path. Otherwise the include is
    // resolved against the disk path of the member file it was found in, and an unknown member
    // raises.
    QString holder = project->FullPath;
    if (!project->SingleFile) {
        const FilePtr member = project->Files.Item(include->file());
        if (!member)
            RaiseError(ErrInvalidProcedureCall, QStringLiteral("No member file ") + include->file(), kModule);
        holder = MemberDiskPath(*project, *member);
    }
    // An untitled holder is skipped.
    if (IsUntitledKey(holder))
        return;
    const QString path = IncludedFilePath(holder, include->name());
    if (path.isEmpty())
        return;
    // Sources written on Windows may spell the name in another letter case.
    OpenFile(DiskLetterCase(path));
}

void frmMainList::showIncludesMenu() {
    dock::Command& popup = DSList->command(QStringLiteral("CodeExPopupMenu"));
    // Empties the popup before adding its one entry, so repeated calls never stack entries.
    // deleteControl(1) removes the first control on each pass.
    while (popup.controlCount() > 0)
        popup.deleteControl(1);
    popup.addControl(QStringLiteral("OpenInclude"));
    DSList->showPopup(QStringLiteral("CodeExPopupMenu"));
}

QString frmMainList::LastConstruct() const {
    return frmList::LastConstruct;
}

void frmMainList::SetLastConstruct(const QString& list) {
    frmList::LastConstruct = list;
}

int frmMainList::ColumnWidth(const QString& list, int column) const {
    // Columns are 1-based here, so column 2 reads view column index 1. An unknown list or an
    // out-of-range column raises error 35601.
    const CodeListView* view = list_->list(list);
    if (!view || column < 1 || column > view->columnCount())
        RaiseError(35601, QStringLiteral("Element not found"), kModule);
    return view->columnWidthTwips(column - 1);
}

void frmMainList::SetColWidth1(int width) {
    frmList::ColWidth1 = width;
}

void frmMainList::SetColWidth2(int width) {
    frmList::ColWidth2 = width;
}

bool frmMainList::ShowOnlyFile() const {
    return frmList::ShowOnlyFile;
}

void frmMainList::PuniLista() {
    list_->PuniLista();
}

bool frmMainList::Visible() const {
    // A panel behind another one's tab counts as visible to Qt but shows nothing.
    return list_->isVisible() && !list_->visibleRegion().isEmpty();
}

void frmMainList::FocusList(const QString& list) {
    // Focuses the list only when the name matches one.
    if (CodeListView* view = list_->list(list))
        view->setFocus();
}

void frmMainList::SetListChecked(const QString& list, bool checked) {
    setChecked(list, checked);
}
