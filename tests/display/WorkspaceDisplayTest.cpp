/*
 * Checks how opening a workspace file from the running main window changes what the user sees. It
 * drives the real File menu, file dialog, keyboard and status bar. Before the window starts, the
 * fixture writes two things: a saved layout in slot 0 that holds a shortcut and a recent project,
 * and an older workspace file that carries its own layout. The tests then check which parts the
 * workspace replaces and which it leaves alone. They check the open documents and the panels, and
 * also the recent lists, the shortcuts, the enabled commands and the caret pane. Dialogs are
 * answered by timers that poll for the active modal widget while a menu command or key chord opens
 * it.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"
#include "display/ModalWatch.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "files/Workspaces.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"
#include "platform/dock/LayoutFile.h"
#include "platform/dock/LayoutText.h"
#include "shell/LayoutSlots.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

namespace {

// Returns a reference so that callers can edit the command inside the layout in place. A missing
// key throws rather than returning a dummy, so a renamed command fails the setup loudly.
dock::CommandData& commandOf(dock::LayoutData& layout, const QString& key) {
    for (dock::CommandData& command : layout.commands)
        if (command.key == key)
            return command;
    throw std::runtime_error("no command " + key.toStdString());
}

// A session that follows one in which the user gave Export To HTML a
// shortcut in Customize UI and opened a project: the exit kept both in
// layout slot 0.
class WorkspaceDisplay : public KorvoWindowTest {
protected:
    // Runs before the main window reads its layout, so slot 0 already holds the shortcut and the
    // recent project when the session starts.
    void beforeStart() override {
        dock::LayoutData previous = *dock::readLayoutFile(QStringLiteral(":/Layout.mp"));
        commandOf(previous, QStringLiteral("Export To HTML")).shortcuts = QStringList{QStringLiteral("Ctrl+Shift+K")};
        commandOf(previous, QStringLiteral("FileRecentProjects")).items = {{QStringLiteral("game.kpf"), homeFile(QStringLiteral("game.kpf"))}};
        // The shortcut and the recent project exist only in slot 0. If either one survives opening
        // the workspace, it must have come from the session and not from the workspace.
        ASSERT_TRUE(dock::writeLayoutFile(LayoutFilePath(0), previous));

        // A workspace an earlier version saved: its whole layout, with its
        // own recent files and no shortcut, the output window closed.
        writeAll(homeFile(QStringLiteral("old.bb")), "Print \"old\"\r\n");
        // This is a second copy of the default layout with its own recent file and no shortcut.
        // Anything the workspace wrongly applied from it would show up in the File menu or in
        // Ctrl+Shift+K.
        dock::LayoutData older = *dock::readLayoutFile(QStringLiteral(":/Layout.mp"));
        commandOf(older, QStringLiteral("FileRecentFiles")).items = {{QStringLiteral("old.bb"), homeFile(QStringLiteral("old.bb"))}};
        // Hides every dock except Output, so a hidden Output window after opening shows that the
        // workspace's panels were applied.
        for (dock::DockData& dock : older.docks)
            dock.visible = dock.key != QLatin1String("Output");
        // The layout text pairs the layout with one window entry for old.bb, and the workspace's
        // Windows value embeds that text.
        const QString windows = dock::layoutToText({older, {{homeFile(QStringLiteral("old.bb")), QStringLiteral("old.bb"), 0, true}}});
        // Writes the workspace with CRLF line ends. Its Projects section names old.bb as a single
        // file, which is the document the first test expects to open.
        writeAll(workspace(), "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"0\"\r\n</Settings>\r\n"
                              "<Workspace>\r\n Windows=\"" + windows.toLatin1() + "\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" +
                                  homeFile(QStringLiteral("old.bb")).toUtf8() + "\" Single=\"True\"\r\n</Projects>\r\n");
    }

    QString workspace() const { return homeFile(QStringLiteral("older.kws")); }

    // The captions of the File menu, opened with the pointer.
    QStringList fileMenu() {
        // Finds the File title by its text with the mnemonic ampersands removed, then clicks the
        // centre of its geometry on the menu bar. It returns the captions of the popup that opens,
        // or an empty list when there is no File title.
        QMenuBar* bar = main->menuBar();
        for (QAction* title : bar->actions())
            if (title->text().remove(QLatin1Char('&')) == QLatin1String("File"))
                return popupAfter([bar, title] { display::click(*bar, bar->actionGeometry(title).center()); });
        return {};
    }

    // File, Open Workspace, the file's path typed into the dialog and Open clicked.
    void openWorkspace(const QString& path) {
        // The prompt handler is emptied first, so the menu command must raise a QFileDialog for
        // the timer below to find.
        platform::setPromptHandler({});
        bool chosen = false;
        QTimer watch;
        // Polls every 50 ms. It waits until the modal dialog is a QFileDialog whose window is
        // exposed, because typing into a dialog that is not yet on screen would be lost.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            watch.stop();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QPushButton* open = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Open"))
                    open = button;
            // The path only counts as typed once the line edit shows it in full.
            chosen = name && open && display::typeAt(*name, path) &&
                     display::waitFor([name, &path] { return name->text() == path; });
            // Typing can leave a popup open over the dialog, so it is closed with Escape before
            // Open is clicked.
            if (QApplication::activePopupWidget())
                display::keyChord(QStringLiteral("Escape"));
            chosen = chosen && display::waitFor([] { return !QApplication::activePopupWidget(); }) && display::click(*open);
            // When any step fails, the dialog is rejected so that no modal stays open for the
            // tests that follow.
            if (!chosen)
                dialog->reject();
        });
        watch.start(50);
        chooseFromMenuBar(QStringLiteral("File"), QStringLiteral("Open Workspace"));
        // Waits for both the choice and the dialog closing, because the workspace only loads after
        // Open takes effect.
        ASSERT_TRUE(display::waitFor([&chosen] { return chosen && !QApplication::activeModalWidget(); }))
            << "the workspace could not be chosen in the dialog";
    }

    // Presses Ctrl+Shift+K and reports whether the dialog it raises is titled "Export to HTML...".
    // The dialog is captured in a screenshot and dismissed with Escape. The result stays false
    // when no modal appears within 10 seconds.
    bool exportDialogShown() {
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            watch.stop();
            shown = dialog->windowTitle() == QLatin1String("Export to HTML...");
            shot(QStringLiteral("export"));
            display::keyChord(QStringLiteral("Escape"));
        });
        watch.start(50);
        display::keyChord(QStringLiteral("ctrl+shift+k"));
        display::waitFor([&shown] { return shown && !QApplication::activeModalWidget(); }, 10000);
        return shown;
    }

    // A command the layout does not know counts as disabled.
    bool enabled(const char* key) const {
        const dock::Command* command = main->DS->findCommand(QLatin1String(key));
        return command && command->enabled();
    }

    // What the caret's pane on the status bar shows; empty when it shows nothing.
    QString positionPane() const {
        // Only a visible label named Position counts, so a hidden pane reads as empty.
        for (const QLabel* pane : main->statusBar()->findChildren<QLabel*>(QStringLiteral("Position")))
            if (pane->isVisible())
                return pane->text();
        return QString();
    }
};

// The commands that act on the active document.
const char* const kDocumentCommands[] = {"Save File", "Save File As", "Save All Files", "Close File", "Cut", "Copy", "Paste",
                                         "Find", "Replace", "Compile and Run", "Check For Errors", "Export To HTML"};

}

TEST_F(WorkspaceDisplay, AnOlderWorkspaceOpensItsFilesAndLeavesTheRecentListsAndTheShortcuts) {
    for (const char* name : {"a.bb", "b.bb", "c.bb"})
        openDocument(QLatin1String(name), "Print 1\r\n");
    // Three open documents plus game.kpf, the recent project from slot 0, must be in the File menu
    // before the workspace loads. Otherwise the comparison afterwards would prove nothing.
    const QStringList before = fileMenu();
    for (const char* name : {"a.bb", "b.bb", "c.bb", "game.kpf"})
        ASSERT_TRUE(std::any_of(before.begin(), before.end(), [name](const QString& entry) { return entry.endsWith(QLatin1String(name)); }))
            << name << " is not in the File menu: " << before.join(QStringLiteral("; ")).toStdString();

    // The workspace must make old.bb the active document and close the three documents opened
    // above.
    openWorkspace(workspace());
    ASSERT_TRUE(display::waitFor([] { return gActiveDoc && gActiveDoc->Filename() == QLatin1String("old.bb") && gActiveDoc->Sci->isVisible(); }))
        << "the workspace's file did not open";
    EXPECT_EQ(editorText(), "Print \"old\"\r\n");
    for (const char* name : {"a.bb", "b.bb", "c.bb"})
        EXPECT_FALSE(main->DS->documents().find(homeFile(QLatin1String(name)))) << name << " stayed open";
    EXPECT_TRUE(main->DS->dockWindow(QStringLiteral("Output")).isHidden()) << "the workspace's panels did not come";
    shot(QStringLiteral("loaded"));

    // Every caption from before must still be there. The workspace's own recent file list must not
    // replace the session's list.
    const QStringList after = fileMenu();
    for (const QString& entry : before)
        EXPECT_TRUE(after.contains(entry)) << entry.toStdString() << " left the File menu: " << after.join(QStringLiteral("; ")).toStdString();
    // Clicking the editor gives it focus, so the shortcut reaches the main window's commands.
    ASSERT_TRUE(display::click(*editorViewport()));
    EXPECT_TRUE(exportDialogShown()) << "Ctrl+Shift+K no longer runs Export To HTML";
}

// Uses a workspace the running window saved itself. It checks that loading it makes its one file
// the active document again, with the document commands enabled and the caret pane showing.
TEST_F(WorkspaceDisplay, AWorkspaceOfOneFileLeavesItActiveWithItsCommandsAndPanes) {
    const QString file = homeFile(QStringLiteral("one.bb"));
    const QString workspace = homeFile(QStringLiteral("one.kws"));
    openDocument(QStringLiteral("one.bb"), "Print 1\r\n");
    ASSERT_TRUE(SaveWorkSpace(workspace));

    // The help window stays open and active: no command acts on a document any more.
    chooseFromMenuBar(QStringLiteral("File"), QStringLiteral("Close All Files"));
    // With every file closed, each command in kDocumentCommands and Undo must be disabled. This is
    // the baseline that the reload must reverse.
    ASSERT_TRUE(display::waitFor([] { return !gActiveDoc; }));
    for (const char* key : kDocumentCommands)
        EXPECT_FALSE(enabled(key)) << key << " is enabled with no document";
    EXPECT_FALSE(enabled("Undo"));

    openWorkspace(workspace);
    ASSERT_TRUE(display::waitFor([] { return gActiveDoc && gActiveDoc->Sci->hasFocus(); })) << "the workspace's file is not active";
    for (const char* key : kDocumentCommands)
        EXPECT_TRUE(enabled(key)) << key << " is disabled after the workspace opened";
    EXPECT_FALSE(enabled("Close Project"));
    // The compiler box shows Blitz for the reopened single file.
    EXPECT_EQ(main->DS->command(QStringLiteral("cboCompilers")).text(), QStringLiteral("Blitz"));
    EXPECT_TRUE(display::waitFor([this] { return positionPane() == QLatin1String("L: 1 C: 1"); })) << positionPane().toStdString();
    display::typeText(QStringLiteral("; typed"));
    display::keyChord(QStringLiteral("Return"));
    display::keyChord(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(display::waitFor([&file] { return readAll(file).startsWith("; typed\r\nPrint 1\r\n"); })) << readAll(file).toStdString();
    shot(QStringLiteral("saved"));

    // Again, into the window with the file open, its caret on the second line.
    ASSERT_TRUE(display::waitFor([this] { return positionPane() == QLatin1String("L: 2 C: 1"); })) << positionPane().toStdString();
    openWorkspace(workspace);
    EXPECT_TRUE(display::waitFor([this] { return positionPane() == QLatin1String("L: 1 C: 1"); })) << positionPane().toStdString();
    EXPECT_TRUE(enabled("Save File"));

    // The default layout's commands are the single file's again.
    bool answered = false;
    // Answers the confirmation of Reset Layout with Yes. The cast assumes the modal is a
    // QMessageBox. Without a Yes button the box is rejected, and the wait below then fails.
    const display::ModalWatch watch([&answered](QDialog& box) {
        answered = display::clickButton(static_cast<QMessageBox&>(box), QStringLiteral("&Yes"));
        if (!answered)
            box.reject();
    });
    // Resetting the layout must keep Close File enabled and Close Project disabled for the open
    // single file.
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Reset Layout"));
    ASSERT_TRUE(display::waitFor([&answered] { return answered && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(enabled("Close Project"));
    EXPECT_TRUE(enabled("Close File"));
}
