/*
 * Drives the find-and-replace dialog with real clicks and keys over small documents, then checks
 * the selections, edits, focus order and recent-text lists that result. A test puts the caret into
 * a word with clickIntoWordAt and opens the dialog by a chord with openReplace. It then types and
 * clicks through the dialog and reads Scintilla's selection and the editor text. The fixture opens
 * main.bb first, and some tests open another document over it.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "aids/FindDialog.h"
#include "aids/RecentFindTexts.h"
#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <Qsci/qsciscintillabase.h>

namespace {

class FindDialogDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        openDocument(QStringLiteral("main.bb"), "Global count\r\ncount = count + 1\r\nPrint count\r\n");
    }

    // Clicks inside the word that starts at the position, as a user puts the caret there.
    void clickIntoWordAt(long position) {
        SciView* view = gActiveDoc->Sci;
        // Uses x of position+1 so the click lands inside the word and not on its boundary with the
        // previous one; half a text height puts y on the line's middle.
        const int x = int(view->send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position + 1));
        const int y = int(view->send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position)) +
                      int(view->send(QsciScintillaBase::SCI_TEXTHEIGHT, 0)) / 2;
        ASSERT_TRUE(display::click(*editorViewport(), QPoint(x, y)));
        ASSERT_TRUE(display::waitFor([view, position] {
            const auto caret = view->send(QsciScintillaBase::SCI_GETCURRENTPOS);
            // Accepts the caret at position+1 or position+2, whichever side of the click Scintilla
            // rounds to; a caret still before the word means the click missed.
            return caret > position && caret < position + 3;
        }));
    }

    // Null until frmFind has been loaded, so a wait can poll it before the chord has taken effect.
    static FrmFind* dialog() { return frmFind::Loaded() ? &frmFind::Instance() : nullptr; }
    static bool focusIn(const QComboBox* box) {
        // The boxes are editable, so the focus may be on the line edit inside the box rather than
        // on the box.
        return QApplication::focusWidget() == box || QApplication::focusWidget() == box->lineEdit();
    }
    static std::string focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString() : "nothing";
    }
    // Ctrl+H (or Ctrl+F) in the editor, until the dialog has the keys in its find box.
    void openReplace(const QString& chord = QStringLiteral("ctrl+h")) {
        display::keyChord(chord);
        // Waits for both the active window and the focus, since keys typed before the find box has
        // the focus would go elsewhere.
        ASSERT_TRUE(display::waitFor([] { return dialog() && dialog()->isActiveWindow() && focusIn(dialog()->cboFind); }))
            << "active " << (dialog() && dialog()->isActiveWindow()) << " focus " << focusName();
    }
    static bool selects(long start, long end) {
        SciView* view = gActiveDoc->Sci;
        return display::waitFor([=] {
            return view->send(QsciScintillaBase::SCI_GETSELECTIONSTART) == start &&
                   view->send(QsciScintillaBase::SCI_GETSELECTIONEND) == end;
        });
    }
    static std::string selection() {
        SciView* view = gActiveDoc->Sci;
        return std::to_string(view->send(QsciScintillaBase::SCI_GETSELECTIONSTART)) + "-" +
               std::to_string(view->send(QsciScintillaBase::SCI_GETSELECTIONEND));
    }
    // Clicks into the box and types the text over what it holds.
    static void typeInto(QComboBox* box, const QString& text) {
        ASSERT_TRUE(display::click(*box->lineEdit()));
        display::keyChord(QStringLiteral("ctrl+a"));
        display::typeText(text);
        ASSERT_TRUE(display::waitFor([box, text] { return box->currentText() == text; })) << box->currentText().toStdString();
    }
};

}

// A recent text that differs only in case never takes the place of what the
// user typed: it is what is searched, put in and remembered.
TEST_F(FindDialogDisplay, TypedTextsKeepTheirCaseBesideRecentTextsOfAnother) {
    // Offsets: "Print" 0-5, the lower "print" 11-16 and "lower" 17-22, which are the selections
    // checked below.
    openDocument(QStringLiteral("case.bb"), "Print 1\r\n; print lower\r\n");
    // Recent lists start with "Print", the other case of the text typed later.
    gMRUFind.Add(QStringLiteral("Print"));
    gMRUFind.Save();
    gMRUReplace.Add(QStringLiteral("Print"));
    gMRUReplace.Save();
    clickIntoWordAt(0);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    ASSERT_TRUE(display::click(*find.chkMatchCase));
    ASSERT_TRUE(display::waitFor([&find] { return find.chkMatchCase->isChecked(); }));

    typeInto(find.cboFind, QStringLiteral("print"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(display::click(*find.cmdFind));
    // With match case on, the capital "Print" at 0 is skipped and the lower one at 11-16 is found.
    EXPECT_TRUE(selects(11, 16)) << selection();
    EXPECT_EQ(find.cboFind->currentText(), QStringLiteral("print"));
    // The typed case must be what the recent list records at index 1.
    EXPECT_EQ(gMRUFind.IndexItem(1), QStringLiteral("print"));
    shot(QStringLiteral("found"));

    typeInto(find.cboFind, QStringLiteral("lower"));
    typeInto(find.cboReplace, QStringLiteral("print"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(display::click(*find.cmdFind));
    ASSERT_TRUE(selects(17, 22)) << selection();
    ASSERT_TRUE(display::click(*find.cmdReplace));
    // Replacing "lower" with "print" gives "; print print".
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "Print 1\r\n; print print\r\n"; })) << editorText().toStdString();
    EXPECT_EQ(find.cboReplace->currentText(), QStringLiteral("print"));
    EXPECT_EQ(gMRUReplace.IndexItem(1), QStringLiteral("print"));
    shot(QStringLiteral("replaced"));
}

// Closing with "Close" leaves "&Find" the default: Enter in the find box
// finds each time the dialog comes back.
TEST_F(FindDialogDisplay, AfterCloseEnterInTheFindBoxFinds) {
    openDocument(QStringLiteral("close.bb"), "Print 1\r\n; print lower\r\n");
    // Three rounds check that closing leaves Find the default each time the dialog comes back.
    for (int round = 1; round <= 3; ++round) {
        clickIntoWordAt(0);
        openReplace(QStringLiteral("ctrl+f"));
        if (HasFatalFailure())
            return;
        FrmFind& find = *dialog();
        display::typeText(QStringLiteral("lower"));
        ASSERT_TRUE(display::waitFor([&find] { return find.cboFind->currentText() == QLatin1String("lower"); }))
            << find.cboFind->currentText().toStdString();
        display::keyChord(QStringLiteral("Return"));
        // Only a Find pressed by Enter selects "lower" at 17-22.
        EXPECT_TRUE(selects(17, 22)) << "round " << round << ": " << selection();
        EXPECT_TRUE(find.isVisible()) << "round " << round;
        EXPECT_EQ(gMRUFind.IndexItem(1), QStringLiteral("lower")) << "round " << round;
        if (round == 2)
            shot(QStringLiteral("found"));
        ASSERT_TRUE(display::click(*find.cmdCancel));
        ASSERT_TRUE(display::waitFor([&find] { return !find.isVisible(); }));
    }
}

TEST_F(FindDialogDisplay, ATypedFindTextTabAndATypedReplacementReplaceEveryMatchWithIt) {
    clickIntoWordAt(0);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    // With the caret in "Global" the dialog proposes that word.
    EXPECT_EQ(find.cboFind->currentText(), QStringLiteral("Global"));
    shot(QStringLiteral("proposed"));

    display::typeText(QStringLiteral("count"));
    ASSERT_TRUE(display::waitFor([&find] { return find.cboFind->currentText() == QLatin1String("count"); }))
        << find.cboFind->currentText().toStdString();
    display::keyChord(QStringLiteral("Tab"));
    ASSERT_TRUE(display::waitFor([&find] { return focusIn(find.cboReplace); }))
        << "the focus went to " << focusName();
    display::typeText(QStringLiteral("total"));
    ASSERT_TRUE(display::waitFor([&find] { return find.cboReplace->currentText() == QLatin1String("total"); }))
        << find.cboReplace->currentText().toStdString();
    shot(QStringLiteral("typed"));

    ASSERT_TRUE(display::click(*find.cmdReplaceAll));
    // Every "count" in the text, four in all, becomes "total".
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "Global total\r\ntotal = total + 1\r\nPrint total\r\n"; }))
        << editorText().toStdString();
    shot(QStringLiteral("replaced"));
}

TEST_F(FindDialogDisplay, TabWalksTheTextsThenTheOptionsThenTheButtonsAndEnterPressesTheFocusedOne) {
    clickIntoWordAt(14);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    EXPECT_EQ(find.cboFind->currentText(), QStringLiteral("count"));
    QList<QWidget*> visited;
    // The 20-press limit ends the loop if the focus never reaches Replace All; each press waits up
    // to 5 s for the focus to move.
    while (QApplication::focusWidget() != find.cmdReplaceAll && visited.size() < 20) {
        QWidget* before = QApplication::focusWidget();
        display::keyChord(QStringLiteral("Tab"));
        display::waitFor([before] { return QApplication::focusWidget() != before; }, 5000);
        visited.append(QApplication::focusWidget());
        // The first stop is the replace box, so "n" becomes the replacement.
        if (visited.size() == 1)
            display::typeText(QStringLiteral("n"));
    }
    ASSERT_EQ(visited.value(0), find.cboReplace);
    ASSERT_EQ(visited.last(), find.cmdReplaceAll);
    const auto at = [&visited](QWidget* widget) { return visited.indexOf(widget); };
    EXPECT_GT(at(find.chkMatchCase), 0);
    EXPECT_GT(at(find.chkRegExp), at(find.chkMatchCase));
    EXPECT_GT(at(find.cmdFind), at(find.chkRegExp));
    shot(QStringLiteral("on-replace-all"));

    // Enter presses the focused "Replace All", not the default "&Find".
    display::keyChord(QStringLiteral("Return"));
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "Global n\r\nn = n + 1\r\nPrint n\r\n"; }))
        << editorText().toStdString();
}

TEST_F(FindDialogDisplay, ARegularExpressionThatBacktracksWithoutEndFindsItsMatchOnALongLine) {
    // The line is "; ", 5000 a and then z, so z sits at 5002 and the match ends at 5003.
    openDocument(QStringLiteral("long.bb"), "; " + QByteArray(5000, 'a') + "z\r\nPrint 1\r\n");
    clickIntoWordAt(0);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    // Two .* in a row let the search backtrack through every split of the 5000 letters before it
    // reaches z.
    display::typeText(QStringLiteral(".*.*z"));
    ASSERT_TRUE(display::waitFor([&find] { return find.cboFind->currentText() == QLatin1String(".*.*z"); }))
        << find.cboFind->currentText().toStdString();
    ASSERT_TRUE(display::click(*find.chkRegExp));
    ASSERT_TRUE(display::waitFor([&find] { return find.chkRegExp->isChecked(); }));

    ASSERT_TRUE(display::click(*find.cmdFind));
    SciView* view = gActiveDoc->Sci;
    EXPECT_TRUE(display::waitFor([view] { return view->send(QsciScintillaBase::SCI_GETSELECTIONEND) == 5003; }))
        << view->send(QsciScintillaBase::SCI_GETSELECTIONSTART) << "-" << view->send(QsciScintillaBase::SCI_GETSELECTIONEND);
    shot(QStringLiteral("found"));
}

TEST_F(FindDialogDisplay, ReplaceAllAfterAFindFromTheTopReplacesEachMatchOnce) {
    openDocument(QStringLiteral("rooms.bb"), "UpdateRooms()\r\nx = 1\r\nUpdateRooms()\r\nUpdateRooms()\r\n");
    clickIntoWordAt(0);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    // The caret in the first UpdateRooms proposes that word.
    ASSERT_EQ(find.cboFind->currentText(), QStringLiteral("UpdateRooms"));
    ASSERT_TRUE(display::click(*find.optStartAt[0]));
    ASSERT_TRUE(display::waitFor([&find] { return find.optStartAt[0]->isChecked(); }));
    ASSERT_TRUE(display::click(*find.cmdFind));
    SciView* view = gActiveDoc->Sci;
    // Find from the first start option selects 0-11, the first UpdateRooms.
    ASSERT_TRUE(display::waitFor([view] { return view->send(QsciScintillaBase::SCI_GETSELECTIONEND) == 11; }));
    ASSERT_TRUE(display::click(*find.cboReplace->lineEdit()));
    display::keyChord(QStringLiteral("ctrl+a"));
    display::typeText(QStringLiteral("UpdateRoomsX"));
    ASSERT_TRUE(display::waitFor([&find] { return find.cboReplace->currentText() == QLatin1String("UpdateRoomsX"); }))
        << find.cboReplace->currentText().toStdString();
    shot(QStringLiteral("found"));

    // Cleared so only the message from Replace All is counted.
    prompts.clear();
    ASSERT_TRUE(display::click(*find.cmdReplaceAll));
    EXPECT_TRUE(display::waitFor([this] { return !prompts.isEmpty(); }));
    EXPECT_EQ(editorText(), "UpdateRoomsX()\r\nx = 1\r\nUpdateRoomsX()\r\nUpdateRoomsX()\r\n");
    ASSERT_EQ(prompts.size(), 1);
    // Three matches, one per UpdateRooms: the selected first match must not be replaced twice.
    EXPECT_TRUE(prompts[0].text.endsWith(QLatin1String("\r\n3 replacements were made"))) << prompts[0].text.toStdString();
    shot(QStringLiteral("replaced"));
}

TEST_F(FindDialogDisplay, ShiftF3WithARegularExpressionSelectsThePreviousWholeMatch) {
    openDocument(QStringLiteral("fp.bb"), "Function Alpha()\r\nEnd Function\r\nFunction Bravo()\r\nEnd Function\r\n");
    clickIntoWordAt(0);
    openReplace();
    if (HasFatalFailure())
        return;
    FrmFind& find = *dialog();
    // Focus is set directly so that Ctrl+A and the typing go to the find box without a click.
    find.cboFind->setFocus();
    display::keyChord(QStringLiteral("ctrl+a"));
    display::typeText(QStringLiteral("Function\\s+\\w+"));
    ASSERT_TRUE(display::waitFor([&find] { return find.cboFind->currentText() == QLatin1String("Function\\s+\\w+"); }))
        << find.cboFind->currentText().toStdString();
    ASSERT_TRUE(display::click(*find.chkRegExp));
    ASSERT_TRUE(display::click(*find.optStartAt[0]));
    ASSERT_TRUE(display::waitFor([&find] { return find.chkRegExp->isChecked() && find.optStartAt[0]->isChecked(); }));
    SciView* view = gActiveDoc->Sci;
    const auto selected = [view](long start, long end) {
        return display::waitFor([=] {
            return view->send(QsciScintillaBase::SCI_GETSELECTIONSTART) == start &&
                   view->send(QsciScintillaBase::SCI_GETSELECTIONEND) == end;
        });
    };
    const auto selection = [view] {
        return std::to_string(view->send(QsciScintillaBase::SCI_GETSELECTIONSTART)) + "-" +
               std::to_string(view->send(QsciScintillaBase::SCI_GETSELECTIONEND));
    };
    ASSERT_TRUE(display::click(*find.cmdFind));
    ASSERT_TRUE(selected(0, 14)) << selection();
    ASSERT_TRUE(display::click(*find.cmdFind));
    ASSERT_TRUE(selected(32, 46)) << selection();
    ASSERT_TRUE(display::click(*find.cmdCancel));
    // The focus must be back in the editor before Shift+F3, or the chord would go elsewhere.
    ASSERT_TRUE(display::waitFor([view] { return QApplication::focusWidget() == view; })) << focusName();

    display::keyChord(QStringLiteral("shift+F3"));
    // From the match at 32-46, Shift+F3 must select the whole earlier match, 0-14.
    EXPECT_TRUE(selected(0, 14)) << selection();
    shot(QStringLiteral("previous"));
}
