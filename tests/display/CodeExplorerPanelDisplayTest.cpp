/*
 * Drives the real main window to check the code explorer panel against main.bb, which includes
 * lib.bb and defines Alpha and Beta(count) with a Local. SetUp writes both files and shows the
 * panel. The helpers find a list by its object name, a top-level row by the start of its text, a
 * click point on that row, a tool bar button by its action caption, and the main window's tab bar
 * that holds both the Code Explorer and Snippets Manager tabs. Each test acts through real input
 * and waits for the result with display::waitFor.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include <Qsci/qsciscintillabase.h>

namespace {

class CodeExplorerPanelDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        // Stops here after a fatal failure in the base fixture, so no later step runs.
        if (HasFatalFailure())
            return;
        // lib.bb is written before main.bb opens, so the file named by main.bb's Include already
        // exists.
        writeAll(homeFile(QStringLiteral("lib.bb")), "Function Helper()\r\nEnd Function\r\n");
        // Zero-based lines of main.bb: 0 Include, 1 Function Alpha, 2 End Function, 3 blank, 4
        // Function Beta(count), 5 Local total, 6 End Function.
        openDocument(QStringLiteral("main.bb"),
                     "Include \"lib.bb\"\r\nFunction Alpha()\r\nEnd Function\r\n\r\nFunction Beta(count)\r\n  Local total\r\nEnd Function\r\n");
        panel = showPanel(QStringLiteral("CodeExplorer"));
        ASSERT_TRUE(panel);
    }

    QTreeWidget* list(const char* name) const { return panel->findChild<QTreeWidget*>(QLatin1String(name)); }
    // Returns the first top-level item whose first column starts with name, or nullptr if there is
    // none; child items are not searched.
    static QTreeWidgetItem* row(const QTreeWidget* view, const QString& name) {
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            if (view->topLevelItem(i)->text(0).startsWith(name))
                return view->topLevelItem(i);
        return nullptr;
    }
    static QPoint rowPoint(const QTreeWidget* view, const QString& name) {
        // Callers wait until the row exists before asking for its point.
        const QRect rect = view->visualItemRect(row(view, name));
        // Picks a point 20 pixels in from the row's left edge, at its vertical centre.
        return QPoint(rect.left() + 20, rect.center().y());
    }
    // The tool button of a list of the explorer's tool bar.
    QWidget* toolButton(const QString& caption) const {
        for (QToolBar* bar : panel->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == caption)
                    return bar->widgetForAction(action);
        return nullptr;
    }
    // The main window's tab bar of the docks tabbed with the explorer, and the index of a tab's caption.
    QTabBar* explorerTabs() const {
        // Looks only at direct children of the main window and returns nullptr unless one tab bar
        // carries both captions.
        for (QTabBar* tabs : main->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
            if (tabIndex(tabs, QStringLiteral("Code Explorer")) >= 0 && tabIndex(tabs, QStringLiteral("Snippets Manager")) >= 0)
                return tabs;
        return nullptr;
    }
    // Matches the caption exactly and returns -1 when no tab has it.
    static int tabIndex(const QTabBar* tabs, const QString& caption) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption)
                return i;
        return -1;
    }
    // A panel behind another tab of its dock has an empty visible region, so this is false while
    // it is hidden.
    bool panelShows() const { return panel->isVisible() && !panel->visibleRegion().isEmpty(); }
    // Whether the screen shows the panel as the panel draws itself.
    bool panelPainted() const {
        const QPoint at = panel->mapToGlobal(QPoint(0, 0));
        const QImage shown =
            QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), panel->width(), panel->height()).toImage();
        // Both images are converted to RGB32 so that a difference in format alone does not count
        // as a mismatch.
        return shown.convertToFormat(QImage::Format_RGB32) == panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static int caretLine() {
        const auto position = gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETCURRENTPOS);
        return int(gActiveDoc->Sci->send(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
    }

    QWidget* panel = nullptr;
};

}

TEST_F(CodeExplorerPanelDisplay, AClickShowsAFunctionsLocalsAndADoubleClickGoesToIt) {
    QTreeWidget* functions = list("lvFunctions");
    ASSERT_TRUE(functions);
    shot(QStringLiteral("start"));
    ASSERT_TRUE(display::waitFor([functions] { return row(functions, QStringLiteral("Beta")) != nullptr; }));
    ASSERT_TRUE(display::click(*functions->viewport(), rowPoint(functions, QStringLiteral("Beta"))));
    QTreeWidget* locals = list("lvLocals");
    ASSERT_TRUE(locals);
    EXPECT_TRUE(display::waitFor([locals] { return row(locals, QStringLiteral("total")) != nullptr; }));

    ASSERT_TRUE(display::doubleClick(*functions->viewport(), rowPoint(functions, QStringLiteral("Beta"))));
    EXPECT_TRUE(display::waitFor([] { return caretLine() == 4; })) << caretLine();
    shot();
}

TEST_F(CodeExplorerPanelDisplay, TheIncludesListOffersToOpenAnIncludeWithTheRightButton) {
    QWidget* includesButton = toolButton(QStringLiteral("Includes"));
    ASSERT_TRUE(includesButton);
    ASSERT_TRUE(display::click(*includesButton));
    QTreeWidget* includes = list("lvIncludes");
    ASSERT_TRUE(includes);
    ASSERT_TRUE(display::waitFor([includes] { return includes->isVisible() && row(includes, QStringLiteral("lib.bb")) != nullptr; }));
    ASSERT_TRUE(display::click(*includes->viewport(), rowPoint(includes, QStringLiteral("lib.bb"))));
    // The left click selects lib.bb first, and the right-click then opens the menu whose captions
    // popupAfter returns.
    const QStringList menu = popupAfter([&] { display::rightClick(*includes->viewport(), rowPoint(includes, QStringLiteral("lib.bb"))); });
    EXPECT_EQ(menu, QStringList{QStringLiteral("Open in Korvo")});
}

TEST_F(CodeExplorerPanelDisplay, DeletingTheWholeTextEmptiesTheFunctionsList) {
    QTreeWidget* functions = list("lvFunctions");
    ASSERT_TRUE(functions);
    ASSERT_TRUE(display::waitFor([functions] { return row(functions, QStringLiteral("Beta")) != nullptr; }));
    ASSERT_TRUE(display::click(*gActiveDoc->Sci->viewport()));
    display::keyChord(QStringLiteral("ctrl+a"));
    display::keyChord(QStringLiteral("Delete"));
    // Waits for an empty document before checking the list, so the check runs after the deletion
    // has happened.
    ASSERT_TRUE(display::waitFor([] { return gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETLENGTH) == 0; }));
    EXPECT_TRUE(display::waitFor([functions] { return !row(functions, QStringLiteral("Alpha")) && !row(functions, QStringLiteral("Beta")); }));
    shot();
}

TEST_F(CodeExplorerPanelDisplay, EachListCommandBringsTheExplorerFromBehindTheSnippetsTab) {
    QTabBar* tabs = explorerTabs();
    ASSERT_TRUE(tabs) << "the explorer is not tabbed with the Snippets Manager";
    // For each list command, the Snippets Manager tab is brought to the front first, so each
    // command has to bring the explorer back.
    for (const QString name : {"Functions", "Types", "Arrays", "Globals", "Constants", "Labels"}) {
        const int snippets = tabIndex(tabs, QStringLiteral("Snippets Manager"));
        ASSERT_TRUE(display::click(*tabs, tabs->tabRect(snippets).center()));
        ASSERT_TRUE(display::waitFor([this] { return !panelShows(); })) << "the Snippets Manager tab did not come to the front";

        chooseFromMenuBar(QStringLiteral("View"), name);
        // Each list's object name is "lv" followed by its menu caption, for example lvTypes.
        QTreeWidget* view = list(qPrintable(QStringLiteral("lv") + name));
        ASSERT_TRUE(view);
        EXPECT_TRUE(display::waitFor([this, tabs, view] {
            return panelShows() && tabs->tabText(tabs->currentIndex()) == QLatin1String("Code Explorer") &&
                   view->isVisible() && QApplication::focusWidget() == view;
        })) << name.toStdString() << " left the explorer behind its tab";
        // Allows up to 10000 ms for the screen to match the panel's own drawing.
        EXPECT_TRUE(display::waitFor([this] { return panelPainted(); }, 10000)) << name.toStdString() << ": the screen does not show the explorer";
        if (name == QLatin1String("Types"))
            shot(name);
    }
}
