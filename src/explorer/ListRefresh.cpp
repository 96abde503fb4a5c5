/*
 * Refreshes the explorer list shown from a project's declaration tables. PuniLista picks the list
 * named by LastConstruct. When that list already holds the project and its table is not dirty,
 * only the companion list of locals or fields is refreshed. Otherwise the list is refilled with
 * its repainting off. refreshList empties the list when the project changed, fills it whole when
 * it is empty, and otherwise changes only the rows whose declarations differ. finish then brings
 * the list's page to the front and sets its column widths on every path.
 */
#include "explorer/frmList.h"

#include "editor/ActiveDocument.h"
#include "files/Project.h"
#include "foundation/errors/ErrorLog.h"
#include "language/model/DeclarationRecords.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/SettingsValues.h"

#include <QStackedWidget>

namespace {

// The list's own repainting off while it changes; the main window's lock is not touched.
class ListUpdatesOff {
public:
    // The earlier state is kept and restored, so a list whose updates were already off stays off.
    explicit ListUpdatesOff(QWidget* list) : list_(list), was_(list->updatesEnabled()) { list_->setUpdatesEnabled(false); }
    ~ListUpdatesOff() { list_->setUpdatesEnabled(was_); }
    ListUpdatesOff(const ListUpdatesOff&) = delete;
    ListUpdatesOff& operator=(const ListUpdatesOff&) = delete;

private:
    QWidget* list_;
    bool was_;
};

bool functionsByLine(const ExplorerListKind& kind) {
    // Functions order by line only when gUnsortedFunctions is set and the lists show a single
    // file.
    return kind.kind == DeclarationKindId::Function && gUnsortedFunctions != 0 && frmList::ShowOnlyFile;
}

QString currentFile() {
    return gActiveDoc ? gActiveDoc->Filename() : QString();
}

// With all files shown, nothing is out of scope.
bool outOfScope(const QString& file, const QString& current) {
    return frmList::ShowOnlyFile && file != current;
}

// A respelling changes a declaration where it stands: its name, or the
// custom type or size that a row of a typed declaration shows.
bool showsAsItIs(CodeRecord& record, const CodeListItem& item, ExplorerTextRule rule) {
    // A row whose tag differs from the record's Ime is out of date. For a typed record showing a
    // custom type or an array size, its text must also equal what ExplorerText gives now.
    if (record.Ime != item.tag)
        return false;
    const TypedRecord* typed = record.AsTyped();
    const bool typeShown = typed && (typed->Tip == TipCustom || !typed->ArraySize().isEmpty());
    return !typeShown || item.text(0) == ExplorerText(record, rule);
}

// A line as six digits, which order as numbers do.
QString lineText(long line) {
    // Six digits padded with zeros make text order follow number order: 42 gives "000042", and -1
    // gives "-000001".
    return line < 0 ? QStringLiteral("-") + QStringLiteral("%1").arg(-line, 6, 10, QLatin1Char('0'))
                    : QStringLiteral("%1").arg(line, 6, 10, QLatin1Char('0'));
}

}

bool frmList::PuniLista() {
    // Answers true whatever the refill did.
    PuniLista(ShownProject());
    return true;
}

void frmList::PuniLista(const ProjectPtr& project) {
    const ExplorerListKind* kind = FindExplorerList(LastConstruct);
    if (!kind)
        return;
    CodeListView* view = list(kind->name());
    // A list that stays as it is is not drawn again: turning its drawing off
    // and on repaints all of it, which a parse of every line would pay.
    if (project && shows(*kind, *project)) {
        try {
            refreshCompanion(*kind, project->Model);
        } catch (...) {
            SetErrorLog(QStringLiteral("PuniLista"), QStringLiteral("frmList"));
        }
        finish(*kind);
        return;
    }
    {
        ListUpdatesOff off(view);
        try {
            if (project) {
                refreshList(*kind, *project);
            } else {
                view->clearRows();
                if (kind->companion)
                    (kind->kind == DeclarationKindId::Function ? lvLocals_ : lvFields_)->clearRows();
            }
        } catch (...) {
            SetErrorLog(QStringLiteral("PuniLista"), QStringLiteral("frmList"));
        }
    }
    finish(*kind);
}

void frmList::refreshList(const ExplorerListKind& kind, ClsProject& project) {
    CodeListView* view = list(kind.name());
    CodeModel& model = project.Model;
    // Per declaration kind, this holds the path of the project whose rows the list holds. A
    // different project clears the rows, and the locals too for functions.
    QString& filled = ListProjectFullPath[static_cast<size_t>(kind.kind)];
    const bool functions = kind.kind == DeclarationKindId::Function;
    if (project.FullPath != filled) {
        view->clearRows();
        if (functions)
            lvLocals_->clearRows();
        filled = project.FullPath;
    }
    if (functions)
        view->setOrderColumn(functionsByLine(kind) ? 2 : 0);
    if (view->count() == 0)
        fillList(kind, project);
    else
        refreshListPartly(kind, project);
    // The dirty flag is cleared only after the rows match the table. An exception while filling
    // skips this line, so the next call refreshes again.
    kind.dirty(model) = false;
    refreshCompanion(kind, model);
}

bool frmList::shows(const ExplorerListKind& kind, ClsProject& project) const {
    return project.FullPath == ListProjectFullPath[static_cast<size_t>(kind.kind)] && !kind.dirty(project.Model);
}

// The locals or fields of the selected row, anew when declarations of their kind changed.
void frmList::refreshCompanion(const ExplorerListKind& kind, const CodeModel& model) {
    CodeListItem* selected = list(kind.name())->selectedRow();
    if (!selected)
        return;
    if (kind.kind == DeclarationKindId::Function && model.LocalsDirty)
        lvFunctions_ItemClick(selected);
    else if (kind.kind == DeclarationKindId::Type && model.FieldsDirty)
        lvTypes_ItemClick(selected);
}

CodeListItem* frmList::newItem(const ExplorerListKind& kind, const CodeRecord& record, bool withLine) const {
    QStringList texts{ExplorerText(record, kind.rule), record.File};
    if (withLine)
        texts.append(lineText(SciMarkerLineFromHandle(record.SciWndData, record.Handle)));
    CodeListItem* item = list(kind.name())->newRow(texts);
    item->setKey(ExplorerKey::of(record));
    item->tag = record.Ime;
    item->view = record.SciWndData;
    return item;
}

void frmList::fillList(const ExplorerListKind& kind, ClsProject& project) {
    clsHash& table = kind.table(project.Model);
    // An empty table adds nothing, so the list stays empty.
    if (table.Count() == 0)
        return;
    const QString current = currentFile();
    const bool withLine = functionsByLine(kind);
    QList<CodeListItem*> items;
    items.reserve(table.Count());
    for (const CodeRecordPtr& record : table.Items())
        if (!outOfScope(record->File, current))
            items.append(newItem(kind, *record, withLine));
    CodeListView* view = list(kind.name());
    view->addRows(items);
    view->clearSelection();
}

// Only the items whose declarations went, came or changed their spelling
// change; the others stay the same objects, selection included. When every
// item still shows its declaration, no item needs looking at.
void frmList::refreshListPartly(const ExplorerListKind& kind, ClsProject& project) {
    CodeListView* view = list(kind.name());
    const QString current = currentFile();
    const QList<CodeRecordPtr> records = kind.table(project.Model).Items();
    int listed = 0;
    QList<const CodeRecord*> missing;
    for (const CodeRecordPtr& record : records) {
        if (outOfScope(record->File, current))
            continue;
        const CodeListItem* item = view->find(ExplorerKey::of(*record));
        // listed counts records whose row is present and current; missing collects those whose row
        // is absent or stale.
        if (item && showsAsItIs(*record, *item, kind.rule))
            ++listed;
        else
            missing.append(record.get());
    }
    // When every row matched a record, no row can be stale, and the removal pass is skipped.
    if (listed != view->count()) {
        QHash<ExplorerKey, CodeRecord*> declared;
        declared.reserve(records.size());
        for (const CodeRecordPtr& record : records)
            declared.insert(ExplorerKey::of(*record), record.get());
        // The walk goes backwards, so removing a row does not shift the rows still to visit.
        for (int i = view->count() - 1; i >= 0; --i) {
            CodeListItem* item = view->at(i);
            CodeRecord* record = declared.value(item->key());
            // A row goes when its key is no longer declared, when it shows an old spelling, or
            // when its file fell out of scope.
            if (!record || !showsAsItIs(*record, *item, kind.rule) || outOfScope(item->file(), current))
                view->removeRow(item);
        }
    }
    const bool withLine = functionsByLine(kind);
    for (const CodeRecord* record : std::as_const(missing))
        if (!view->find(ExplorerKey::of(*record)))
            view->insertRow(newItem(kind, *record, withLine));
    // With no row selected, the companion list is emptied so it shows nothing of a row that went.
    if (kind.companion && !view->selectedRow())
        (kind.kind == DeclarationKindId::Function ? lvLocals_ : lvFields_)->clearRows();
}

void frmList::finish(const ExplorerListKind& kind) {
    QWidget* page = pageByName_.value(kind.name());
    if (page && pages_->currentWidget() != page)
        pages_->setCurrentWidget(page);
    CodeListView* view = list(kind.name());
    // Column 2, the line column, is hidden for functions.
    if (kind.kind == DeclarationKindId::Function)
        view->setColumnWidthTwips(2, 0);
    // A width of 200 twips or less is never applied, and an equal width is not set again.
    if (ColWidth1 > 200 && view->columnWidthTwips(0) != ColWidth1)
        view->setColumnWidthTwips(0, ColWidth1);
    // Column 1 is hidden when only one file is shown.
    view->setColumnWidthTwips(1, ShowOnlyFile ? 0 : ColWidth2);
}
