/*
 * Display tests that drive the editor's document tabs with real pointer and key input and check
 * which document gets typed text, focus and Undo after documents are split into new tab groups.
 * SetUp opens three documents, A.bb, B.bb and C.bb, each holding "Print 1\r\n". The helpers look
 * each window up in main->DS->documents(), find the tab widget that holds its form, and click the
 * centre of its tab. chooseFromTabMenu right-clicks a tab, picks a popup entry by its text and
 * waits for the popup to close. Every check on focus, text or the active window polls with
 * waitFor, because the input arrives asynchronously.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "platform/dock/DockLayer.h"
#include "shell/frmMain.h"
#include "vocabulary/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <Qsci/qsciscintillabase.h>

namespace {

class TabGroupsDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        // No documents are opened when the base fixture has already failed fatally.
        if (HasFatalFailure())
            return;
        // Every document starts as the same single line, so each expected text below is "Print
        // 1\r\n" with the typed characters in front of it.
        for (const char* name : {"A.bb", "B.bb", "C.bb"})
            openDocument(QLatin1String(name), "Print 1\r\n");
    }

    // Windows of files are found by the file's full path under the home folder, and the help
    // window by kHelpWindowKey.
    dock::DocumentWindow& window(const char* name) {
        return *main->DS->documents().find(homeFile(QLatin1String(name)));
    }
    dock::DocumentWindow& helpWindow() { return *main->DS->documents().find(kHelpWindowKey); }
    frmDoc* document(const char* name) { return qobject_cast<frmDoc*>(window(name).form()); }
    // An empty string when no window is active, so a comparison with a real key fails and waitFor
    // keeps polling.
    QString activeKey() {
        const dock::DocumentWindow* active = main->DS->documents().active();
        return active ? active->key() : QString();
    }
    QByteArray textOf(const char* name) {
        SciView* view = document(name)->Sci;
        const auto length = view->send(QsciScintillaBase::SCI_GETLENGTH);
        // SCI_GETTEXT writes the text followed by a NUL, so the buffer gets one more byte than the
        // length, and chop(1) drops it; for "Print 1\r\n" the length is 9 and the buffer 10.
        QByteArray text(length + 1, '\0');
        view->send(QsciScintillaBase::SCI_GETTEXT, length + 1, reinterpret_cast<sptr_t>(text.data()));
        text.chop(1);
        return text;
    }

    // The tab bar showing the window, and the centre of its tab there.
    static QTabWidget* groupOf(const dock::DocumentWindow& shown) {
        // A form added to a QTabWidget is parented to the widget's inner stack, so the tab widget
        // is two parents up; qobject_cast gives null when that widget is not a QTabWidget.
        return qobject_cast<QTabWidget*>(shown.form()->parentWidget()->parentWidget());
    }
    QTabBar* barOf(const char* name) {
        QTabWidget* group = groupOf(window(name));
        return group ? group->tabBar() : nullptr;
    }
    QPoint tabOf(const char* name) {
        QTabWidget* group = groupOf(window(name));
        // indexOf gives the form's tab index, and tabRect gives that tab's rectangle in the bar's
        // coordinates.
        return group->tabBar()->tabRect(group->indexOf(window(name).form())).center();
    }
    bool clickTab(const char* name) { return display::click(*barOf(name), tabOf(name)); }
    bool clickHelpTab() {
        QTabWidget* group = groupOf(helpWindow());
        // The same click as clickTab, for the help window's tab.
        return display::click(*group->tabBar(), group->tabBar()->tabRect(group->indexOf(helpWindow().form())).center());
    }
    // The tool bar's button of a command.
    QWidget* toolButton(const char* key) const {
        // The action may be placed on several tool bars, so only a button that is visible counts;
        // null when none shows.
        QAction* action = main->DS->command(QLatin1String(key)).action();
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action); button && button->isVisible())
                return button;
        return nullptr;
    }

    // The entry of the tab's popup menu, chosen with the mouse.
    void chooseFromTabMenu(const char* name, const QString& entry) {
        ASSERT_TRUE(display::rightClick(*barOf(name), tabOf(name)));
        QMenu* menu = openPopup();
        ASSERT_TRUE(menu) << "no popup menu showed";
        // Entries are compared with their mnemonic ampersands removed, so "New &Vertical Tab
        // Group" matches "New Vertical Tab Group"; if several entries match, the last one is
        // chosen.
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == entry)
                chosen = action;
        ASSERT_TRUE(chosen) << entry.toStdString();
        ASSERT_TRUE(display::click(*menu, menu->actionGeometry(chosen).center()));
        // The next click must not land while the menu is still closing.
        ASSERT_TRUE(display::waitFor([] { return !QApplication::activePopupWidget(); }));
    }

    bool keysGoTo(const char* name) {
        // Focus has to reach the document's Scintilla view itself, within 5000 ms, before any keys
        // are typed.
        return display::waitFor([this, name] { return QApplication::focusWidget() == document(name)->Sci; }, 5000);
    }
};

}

TEST_F(TabGroupsDisplay, TypedTextGoesToTheDocumentWhoseTabWasClickedInEitherGroup) {
    ASSERT_TRUE(clickTab("A.bb"));
    ASSERT_TRUE(display::waitFor([this] { return activeKey() == window("A.bb").key(); }));
    // Splitting A off leaves B and C in the first group and A alone in a second group.
    chooseFromTabMenu("A.bb", QStringLiteral("New Vertical Tab Group"));
    ASSERT_EQ(main->DS->documents().groupCount(), 2);
    EXPECT_TRUE(keysGoTo("A.bb")) << "the split-off document lost the keys";
    display::typeText(QStringLiteral("a"));
    EXPECT_TRUE(display::waitFor([this] { return textOf("A.bb") == "aPrint 1\r\n"; })) << textOf("A.bb").toStdString();

    // C is behind B in the first group.
    ASSERT_TRUE(clickTab("C.bb"));
    EXPECT_TRUE(display::waitFor([this] { return activeKey() == window("C.bb").key(); }));
    EXPECT_TRUE(keysGoTo("C.bb"));
    display::typeText(QStringLiteral("c"));
    EXPECT_TRUE(display::waitFor([this] { return textOf("C.bb") == "cPrint 1\r\n"; })) << textOf("C.bb").toStdString();
    // The "c" typed into C must not have reached A.
    EXPECT_EQ(textOf("A.bb"), "aPrint 1\r\n");

    // Back to the one tab of the second group.
    ASSERT_TRUE(clickTab("A.bb"));
    EXPECT_TRUE(keysGoTo("A.bb"));
    // Ctrl+Z goes to A, the focused document, and removes only its "a", while C keeps its "c".
    display::keyChord(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(display::waitFor([this] { return textOf("A.bb") == "Print 1\r\n"; })) << textOf("A.bb").toStdString();
    EXPECT_EQ(textOf("C.bb"), "cPrint 1\r\n");
    shot();
}

// A goes into a new horizontal group and then C into a new vertical group, giving three groups; C
// must stay taller than two thirds of A's height (with A 300 pixels high, more than 200) and wider
// than 200 pixels.
TEST_F(TabGroupsDisplay, AVerticalSplitOfARowKeepsTheRowsHeight) {
    ASSERT_TRUE(clickTab("A.bb"));
    chooseFromTabMenu("A.bb", QStringLiteral("New Horizontal Tab Group"));
    ASSERT_TRUE(clickTab("C.bb"));
    // The tab menu is opened only once C is the active window.
    ASSERT_TRUE(display::waitFor([this] { return activeKey() == window("C.bb").key(); }));
    chooseFromTabMenu("C.bb", QStringLiteral("New Vertical Tab Group"));
    ASSERT_EQ(main->DS->documents().groupCount(), 3);
    EXPECT_TRUE(keysGoTo("C.bb"));
    const int rowHeight = document("A.bb")->height();
    EXPECT_TRUE(display::waitFor([&] { return document("C.bb")->height() > rowHeight * 2 / 3; }))
        << "C " << document("C.bb")->height() << " against A " << rowHeight;
    EXPECT_GT(document("C.bb")->width(), 200);
    shot();
}

TEST_F(TabGroupsDisplay, UndoWithTheHelpWindowActiveUndoesInTheDocumentActiveBeforeItInEitherGroup) {
    ASSERT_TRUE(clickTab("B.bb"));
    ASSERT_TRUE(keysGoTo("B.bb"));
    // "bbb" is typed into B before the split, so B has its own edit to undo later.
    display::typeText(QStringLiteral("bbb"));
    chooseFromTabMenu("B.bb", QStringLiteral("New Vertical Tab Group"));
    ASSERT_EQ(main->DS->documents().groupCount(), 2);
    // The help window has to sit in a different group from B, so the two halves of the test run
    // from the two groups.
    ASSERT_NE(groupOf(helpWindow()), groupOf(window("B.bb")));
    ASSERT_TRUE(clickTab("A.bb"));
    ASSERT_TRUE(keysGoTo("A.bb"));
    display::typeText(QStringLiteral("aaa"));
    ASSERT_TRUE(display::waitFor([this] { return textOf("A.bb") == "aaaPrint 1\r\n"; })) << textOf("A.bb").toStdString();

    ASSERT_TRUE(clickHelpTab());
    ASSERT_TRUE(display::waitFor([this] { return activeKey() == kHelpWindowKey; }));
    // Activating the help window must leave gActiveDoc on A, the document that was active before
    // it.
    EXPECT_EQ(gActiveDoc, document("A.bb")) << "the help window took the active document";
    QWidget* undo = toolButton("Undo");
    ASSERT_TRUE(undo);
    ASSERT_TRUE(display::click(*undo));
    // One click on the tool bar's Undo takes back all three typed characters of A and leaves B as
    // it was.
    EXPECT_TRUE(display::waitFor([this] { return textOf("A.bb") == "Print 1\r\n"; })) << textOf("A.bb").toStdString();
    EXPECT_EQ(textOf("B.bb"), "bbbPrint 1\r\n");
    shot(QStringLiteral("left"));

    // The same from the other group.
    ASSERT_TRUE(clickTab("B.bb"));
    ASSERT_TRUE(keysGoTo("B.bb"));
    ASSERT_TRUE(clickHelpTab());
    ASSERT_TRUE(display::waitFor([this] { return activeKey() == kHelpWindowKey; }));
    ASSERT_TRUE(display::click(*toolButton("Undo")));
    EXPECT_TRUE(display::waitFor([this] { return textOf("B.bb") == "Print 1\r\n"; })) << textOf("B.bb").toStdString();
    // A keeps the text it had after the first Undo.
    EXPECT_EQ(textOf("A.bb"), "Print 1\r\n");
    shot(QStringLiteral("right"));
}

// The document left in the first group is shown again and its editor
// notifies; Undo stays the split-off document's.
TEST_F(TabGroupsDisplay, UndoStaysEnabledForADocumentSplitIntoANewGroup) {
    ASSERT_TRUE(clickTab("B.bb"));
    ASSERT_TRUE(keysGoTo("B.bb"));
    display::typeText(QStringLiteral("bbb"));
    ASSERT_TRUE(display::waitFor([this] { return textOf("B.bb") == "bbbPrint 1\r\n"; })) << textOf("B.bb").toStdString();
    QWidget* undo = toolButton("Undo");
    ASSERT_TRUE(undo);
    ASSERT_TRUE(display::waitFor([undo] { return undo->isEnabled(); }));

    // This time the split comes from the menu bar and acts on the active document, B.
    chooseFromMenuBar(QStringLiteral("Window"), QStringLiteral("New Vertical Tab Group"));
    ASSERT_EQ(main->DS->documents().groupCount(), 2);
    ASSERT_TRUE(keysGoTo("B.bb"));
    // A or C, whichever the first group shows now.
    const auto shown = [this](const char* name) {
        const QWidget* view = document(name)->Sci->viewport();
        return view->isVisible() && !view->visibleRegion().isEmpty();
    };
    ASSERT_TRUE(display::waitFor([&] { return shown("A.bb") || shown("C.bb"); }));
    // Posted events are delivered and the queue is drained, so the reshown editor's notifications
    // have been handled before Undo's state is read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    shot();
    EXPECT_TRUE(undo->isEnabled()) << "Undo is disabled after the split";
    ASSERT_TRUE(display::click(*undo));
    EXPECT_TRUE(display::waitFor([this] { return textOf("B.bb") == "Print 1\r\n"; })) << textOf("B.bb").toStdString();
    EXPECT_EQ(textOf("A.bb"), "Print 1\r\n");
}
