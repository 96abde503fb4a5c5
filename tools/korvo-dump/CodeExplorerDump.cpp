/*
 * Opens source files in a headless main window and prints each code explorer list row by row. For
 * each list kind it selects that list through the panel's DSList and prints each row's name, its
 * file (only when the file column is shown) and the line of its marker. Function rows and type
 * rows are clicked so their locals or fields print beneath them. With --review, the
 * unused-variable review goes to PrintedReview, which activates each reference row and prints
 * where the selection went; the usual review window is restored afterwards.
 */
#include "CodeExplorerDump.h"
#include "DumpCommand.h"
#include "DumpDocument.h"
#include "HeadlessMainWindow.h"

#include "editor/ActiveDocument.h"
#include "editor/SciWrappers.h"
#include "explorer/ExplorerListKinds.h"
#include "explorer/frmList.h"
#include "explorer/frmMainList.h"
#include "explorer/frmReferences.h"
#include "files/CommandLineFiles.h"
#include "platform/dock/DockLayer.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "shell/ExplorerCommands.h"
#include "vocabulary/SettingsValues.h"

#include <QTreeWidget>

#include <cstdio>

namespace {

void printCompanion(const CodeListView& companion) {
    for (int i = 0; i < companion.count(); ++i)
        printLine(QStringLiteral("  ") + companion.at(i)->name());
}

void printList(frmMainList& panel, const ExplorerListKind& kind) {
    // Clicking the kind's command shows its list, so the view read below matches the printed
    // heading.
    panel.DSList->click(panel.DSList->command(kind.name()));
    printLine(QLatin1Char('[') + kind.name() + QLatin1Char(']'));
    frmList& lists = *panel.lists();
    CodeListView& view = *lists.list(kind.name());
    const bool fileShown = !view.isColumnHidden(1);
    for (int i = 0; i < view.count(); ++i) {
        CodeListItem* item = view.at(i);
        // The line is read from the row's marker handle, so it follows the marker in the view.
        const long line = SciMarkerLineFromHandle(item->view, item->key().handle);
        printLine(item->name() + QLatin1Char('\t') + (fileShown ? item->file() : QString()) + QLatin1Char('\t') +
                  QString::number(line));
        if (kind.kind == DeclarationKindId::Function) {
            // Clicking the row fills the companion list, whose names print indented by two spaces
            // under it.
            lists.lvFunctions_ItemClick(item);
            printCompanion(*lists.lvLocals());
        } else if (kind.kind == DeclarationKindId::Type) {
            lists.lvTypes_ItemClick(item);
            printCompanion(*lists.lvFields());
        }
    }
}

// Activates each row in turn and prints where the selection went.
class PrintedReview : public ReviewWindow {
public:
    void ShowModal(QWidget* owner) override {
        frmReferences form(owner);
        QTreeWidget* rows = form.lvReferences();
        for (int i = 0; i < rows->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = rows->topLevelItem(i);
            rows->setCurrentItem(row);
            // After the double-click, the anchor and caret positions show where the row moved the
            // selection.
            form.lvReferences_DblClick();
            printLine(row->text(0) + QLatin1Char('\t') + row->text(1) + QLatin1Char('\t') + row->text(2) + QLatin1Char('\t') +
                      QString::number(SciGetAnchor()) + QLatin1Char(' ') + QString::number(SciGetCurrentPos()));
        }
        // The form is shown only after every row has been printed.
        form.ShowModal();
    }
};

}

int DumpCodeExplorer(QStringList args) {
    bool missing = false;
    const QString keywords = takeOption(args, QStringLiteral("--lng"), &missing);
    const bool fileScope = takeFlag(args, QStringLiteral("--file"));
    const bool unsorted = takeFlag(args, QStringLiteral("--unsorted"));
    const bool review = takeFlag(args, QStringLiteral("--review"));
    if (missing || args.isEmpty())
        return kWrongArguments;
    // The known options have already been taken out of args, so any "--" argument left over is
    // unknown and is refused.
    for (const QString& arg : std::as_const(args))
        if (arg.startsWith(QLatin1String("--")))
            return kWrongArguments;

    HeadlessMainWindow window;
    if (!window.start(keywords))
        return 1;
    // Set before any file opens, so the lists are built unsorted.
    if (unsorted)
        gUnsortedFunctions = 1;
    OpenFilesFromCommand(JoinCommandLine(args));
    auto* panel = dynamic_cast<frmMainList*>(explorerLists());
    // The opened files must yield an explorer panel and an active project; without them the run
    // exits 1.
    if (!panel || !gActiveProject)
        return 1;
    if (fileScope)
        panel->DSList->click(panel->DSList->command(QStringLiteral("File")));
    for (const ExplorerListKind& kind : kExplorerLists)
        printList(*panel, kind);
    if (review) {
        PrintedReview printed;
        setReviewWindow(&printed);
        ListUnusedVars();
        // Restores the usual review window, so nothing keeps pointing at the local printed object
        // once it is gone.
        setReviewWindow(&TheDeclarationReview());
    }
    return 0;
}
