/*
 * Drives the editor's notification handler through real, shown Scintilla views with key presses,
 * margin clicks, emitted signals and repaints, then checks text, markers, styles, undo history,
 * model records and the fake host's panes. The fixture's open parses text into a document, clears
 * its undo history and save point, registers it with the host, shows it, waits for its window, and
 * paints once. The type and press helpers pair each key event with a repaint, because updates and
 * styling requests arrive through painting. Many tests repeat one edit over each line-end kind
 * from WithLineEnds and compare the result with a freshly opened copy.
 */
#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/EditorFixture.h"
#include "editor/EditorSetup.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "aids/SearchEngine.h"
#include "foundation/WindowHelpers.h"
#include "files/SaveDocuments.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "language/colour/ColouringFlags.h"
#include "language/editing/NotificationHandler.h"
#include "language/editing/TypingAids.h"
#include "language/model/DeclarationRecords.h"
#include "language/model/ModelDump.h"
#include "language/parser/ParsedDocuments.h"
#include "language/parser/OwnEdits.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "shell/ShellCommands.h"
#include "support/Corpus.h"
#include "support/FakeHost.h"
#include "support/ParticlesProgram.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"
#include "vocabulary/StyleNumbers.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include <functional>

// The handler on real, shown views: every update, styling request and
// paint comes from painting, as it does for the user.
class NotificationHandler : public ParsedDocumentsTest {
protected:
    frmDoc& open(const QByteArray& text, const QString& name = QStringLiteral("test.bb")) {
        frmDoc& doc = parse(text, name);
        // Emptying the undo buffer and setting the save point after the parse leave no undo
        // history and no unsaved change, so later SciCanUndo and Dirty checks see only what the
        // test does.
        SciEmptyUndoBuffer();
        SciSetSavePoint();
        doc.setDirty(false);
        doc.SubClass();
        // The window ID and the host entry share the file name, so host lookups such as
        // documentWindowCaption("test.bb") find this document.
        doc.m_strDocumentWindowID = name;
        host.windows.append({name, &doc, name});
        // The view gets a fixed size before it is shown, so lines are laid out and painted and
        // positions map to points.
        doc.resize(640, 480);
        doc.show();
        // Polls at most 100 times, processing events for up to 10 ms each, until the platform
        // window exists and is exposed; the loop ends after the last try even if the window is
        // never exposed.
        for (int i = 0; i < 100 && !(doc.windowHandle() && doc.windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        // One paint before returning lets the handler's first update from painting run before the
        // test edits.
        paint(doc);
        return doc;
    }
    // QWidget::repaint paints synchronously, so the notifications that painting raises are handled
    // before paint returns.
    static void paint(frmDoc& doc) { doc.Sci->viewport()->repaint(); }
    // Types each character as a key press, with a paint after each.
    static void type(frmDoc& doc, const QString& text) {
        for (const QChar c : text) {
            // A letter maps to Qt::Key_A plus its offset in the uppercase alphabet, for example
            // 'f' gives 'F' - 'A' = 5, which is Qt::Key_F; any other character uses its Unicode
            // value, which matches Qt's key code for printable ASCII such as space or '('. The
            // character itself is passed as the event's text.
            typeKey(doc.Sci, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), Qt::NoModifier, c);
            paint(doc);
        }
    }
    static void press(frmDoc& doc, int key) {
        typeKey(doc.Sci, key, Qt::NoModifier);
        paint(doc);
    }
    static void clickMarkerMargin(frmDoc& doc, long line, Qt::KeyboardModifiers modifiers) {
        // The click point lies 2 pixels past the width of margin 0 and 2 pixels below the top of
        // the line's first position.
        const QPoint at(int(SciGetMarginWidthN(0) + 2), int(SciPointYFromPosition(SciPositionFromLine(line)) + 2));
        // The press and the release are both delivered synchronously with sendEvent, so the margin
        // click has been handled when this helper returns.
        QMouseEvent down(QEvent::MouseButtonPress, at, doc.Sci->viewport()->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(doc.Sci->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, doc.Sci->viewport()->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, modifiers);
        QApplication::sendEvent(doc.Sci->viewport(), &up);
    }
    // Reads the current view through gSciWndData, so it gives the text of whichever document was
    // opened or made current last.
    static QByteArray text() { return SciGetAllText(gSciWndData); }

    // Collects what the handler reports to the host: registered windows, captions, status pane
    // text and files it opened.
    FakeHost host;
};

TEST_F(NotificationHandler, ATypedFunctionEntersTheModelOnceTheCaretLeavesItsLine) {
    frmDoc& doc = open("x = 1\r\n\r\n");
    SciGotoLine(1);
    type(doc, "Function Foo(a)");
    // While the caret stays on the typed line, the function is not in the model yet.
    EXPECT_FALSE(recordIn<ClsFunkcija>(project().Funkcii, "Foo"));

    // Moving the caret off the line is what gets the line parsed.
    press(doc, Qt::Key_Down);
    const auto foo = recordIn<ClsFunkcija>(project().Funkcii, "Foo");
    ASSERT_TRUE(foo);
    EXPECT_TRUE(recordIn<ClsLocalVar>(*foo->Locals, "a"));
    EXPECT_TRUE(hasMarker(1, MARKER_FUNCTION) && hasMarker(1, MARKER_PARSED) && hasMarker(1, MARKER_FOLDSTART));
    EXPECT_FALSE(hasMarker(1, MARKER_MAINPROGRAM));
}

TEST_F(NotificationHandler, NewLinesAreIndentedAndUndoneWithTheirIndentation) {
    frmDoc& doc = open("For i = 1 To 10\r\nNext");
    SciGotoPos(SciGetLineEndPosition(0));
    // After the For line the new line gets indentation 4, holds only that indentation, and the
    // caret sits at column 4; one Undo removes the line end and the indentation together.
    NewLineInUndo();
    paint(doc);
    EXPECT_EQ(SciGetLineIndentation(1), 4);
    EXPECT_EQ(SciGetLineEndPosition(1), SciGetLineIndentPosition(1));
    EXPECT_EQ(SciLineFromPosition(SciGetCurrentPos()), 1);
    EXPECT_EQ(SciGetColumn(SciGetCurrentPos()), 4);
    SciUndo();
    EXPECT_EQ(text(), "For i = 1 To 10\r\nNext");

    // This setting stays changed for the rest of the test; with it, a new line after an 8-blank
    // line keeps indentation 8 and the caret ends at the indent position.
    AutoIndentType = 1;
    frmDoc& simple = open("        x = 1", QStringLiteral("simple.bb"));
    SciGotoPos(SciGetLength());
    NewLineInUndo();
    paint(simple);
    EXPECT_EQ(SciGetLineIndentation(1), 8);
    EXPECT_EQ(SciGetCurrentPos(), SciGetLineIndentPosition(1));
}

TEST_F(NotificationHandler, CompleteScopeClosesTheBlockOfTheLineLeft) {
    frmDoc& doc = open("While x");
    SciGotoPos(SciGetLength());
    // On a While line a line end and Wend are added, and one Undo removes both; after a line that
    // opens no block only the line end is added.
    InsertBlockEnd();
    paint(doc);
    EXPECT_EQ(lineText(0), "While x\r\n");
    EXPECT_EQ(lineText(1), "Wend\r\n");
    SciUndo();
    EXPECT_EQ(text(), "While x");

    frmDoc& plain = open("Print 1", QStringLiteral("plain.bb"));
    SciGotoPos(SciGetLength());
    InsertBlockEnd();
    paint(plain);
    EXPECT_EQ(text(), "Print 1\r\n");
}

// In insert mode and in overtype alike, over the text and on past its line's end.
TEST_F(NotificationHandler, TypingIsUndoneWordByWord) {
    // Whether the words are parted by a space, a dot or two spaces, one Undo removes the second
    // word with its separator and leaves "ab".
    for (const char* typed : {"ab cd", "ab.cd", "ab  cd"}) {
        frmDoc& doc = open("", QString::fromLatin1(typed) + ".bb");
        type(doc, QString::fromLatin1(typed));
        SciUndo();
        EXPECT_EQ(text(), "ab") << typed;
    }
    int n = 0;
    for (const LineEnds kind : {LineEnds::Lf, LineEnds::CrLf, LineEnds::LoneCr, LineEnds::Mixed, LineEnds::MixedLoneCr}) {
        const QByteArray opened = WithLineEnds("alpha\nPrint 1\n", kind);
        frmDoc& doc = open(opened, QStringLiteral("overtyped%1.bb").arg(++n));
        // The first Insert press turns overtype on and the second turns it off. Typing "ab cdef"
        // over "alpha" overwrites all five characters and inserts the last two before the line
        // end. The first Undo gives back "abpha", taking back " cdef" as one word. The second Undo
        // gives back "alpha". In every case the line end kept its kind.
        press(doc, Qt::Key_Insert);
        type(doc, QStringLiteral("ab cdef"));
        press(doc, Qt::Key_Insert);
        EXPECT_EQ(text(), WithLineEnds("ab cdef\nPrint 1\n", kind)) << LineEndsName(kind);
        SciUndo();
        EXPECT_EQ(text(), WithLineEnds("abpha\nPrint 1\n", kind)) << LineEndsName(kind);
        SciUndo();
        EXPECT_EQ(text(), opened) << LineEndsName(kind);
    }
}

TEST_F(NotificationHandler, TwoSignsAfterANameBecomeAnAssignment) {
    // A name followed by ++ or --, with or without a space, becomes an assignment such as
    // count=count+1. An expression like a+b, a string after a quote, and text after a semicolon
    // are left as typed.
    ReplaceVarPlusPlus = 1;
    const QList<std::pair<QString, QByteArray>> cases = {
        {"count++", "count=count+1"}, {"count ++", "count=count+1"}, {"x$--", "x$=x$-1"},
        {"a+b++", "a+b++"},           {"s$ = \"a++", "s$ = \"a++"},  {"; a++", "; a++"},
    };
    for (const auto& [typed, expected] : cases) {
        frmDoc& doc = open("", typed + ".bb");
        type(doc, typed);
        EXPECT_EQ(text(), expected) << typed.toStdString();
        if (expected != typed.toLatin1()) {
            // After a rewrite the caret sits at the end of the new text, for example at 13 for
            // count=count+1.
            EXPECT_EQ(SciGetCurrentPos(), expected.size()) << typed.toStdString();
        }
    }
}

TEST_F(NotificationHandler, ABackgroundDocumentIsColouredAndTheActiveOneStaysCurrent) {
    frmDoc& background = open("Global g\r\ng = 1\r\n", QStringLiteral("a.bb"));
    const ProjectPtr backgroundProject = gActiveProject;
    frmDoc& active = open("Print 2", QStringLiteral("b.bb"));
    const ProjectPtr activeProject = gActiveProject;
    {
        // Inside this block the background document is the current view; the earlier view is
        // current again when the block ends.
        ScopedCurrentView there(background);
        OwnEdits own;
        SciStartStyling(0, 255);
        SciSetStyling(SciGetLength(), STYLE_Text);
    }
    background.m_oSubclass->RestyleOnNextRequest();
    SendStyleNeeded(background.Sci);

    // Reading through the background view's own window data does not depend on which view is
    // current.
    EXPECT_EQ(SciDirect(background.SciEdi_WndData, QsciScintillaBase::SCI_GETSTYLEAT,
                        SciDirect(background.SciEdi_WndData, QsciScintillaBase::SCI_POSITIONFROMLINE, 1)),
              STYLE_GlobalVar);
    // Colouring the background document leaves the active document, its view data and its project
    // current.
    EXPECT_EQ(gActiveDoc, &active);
    EXPECT_EQ(gSciWndData, active.SciEdi_WndData);
    EXPECT_EQ(gActiveProject, activeProject);
    EXPECT_NE(activeProject, backgroundProject);
}

// Text put into a document in the background by Korvo's own code leaves no
// undo group open there: the update that ends one is the active document's.
TEST_F(NotificationHandler, AnEditOfABackgroundDocumentLeavesNoUndoGroupOpenThere) {
    frmDoc& background = open("Global g\r\n", QStringLiteral("a.bb"));
    frmDoc& active = open("Print 2", QStringLiteral("b.bb"));
    // The text goes straight into the background view, with no change of current view; the paint
    // of the active document then runs the update, after which neither document has an undo group
    // open.
    SciDirect(background.SciEdi_WndData, QsciScintillaBase::SCI_INSERTTEXT, 0,
              reinterpret_cast<sptr_t>("Local l\r\nGlobal h\r\n"));
    paint(active);
    {
        ScopedCurrentView there(background);
        EXPECT_EQ(OpenUndoGroups(), 0);
    }
    EXPECT_EQ(OpenUndoGroups(), 0);
    EXPECT_EQ(gActiveDoc, &active);
}

TEST_F(NotificationHandler, ANewDeclarationRecoloursTheOtherShownDocumentsOfTheProject) {
    frmDoc& first = open("x = 1\r\n\r\n", QStringLiteral("first.bb"));
    // With SingleFile false the second document is parsed into the same project, so a global
    // declared in one document colours uses of it in the other.
    first.SingleFile = false;
    frmDoc& second = parseInProjectOf(first, "h = 1\r\n", QStringLiteral("second.bb"));
    second.SubClass();
    host.windows.append({QStringLiteral("second.bb"), &second, QStringLiteral("second.bb")});
    second.resize(640, 480);
    second.show();
    paint(second);
    const auto styleInSecond = [&] { return SciDirect(second.SciEdi_WndData, QsciScintillaBase::SCI_GETSTYLEAT, 0); };
    // Before the declaration, the h at position 0 of the second document is not coloured as a
    // global.
    EXPECT_NE(styleInSecond(), STYLE_GlobalVar);

    makeCurrent(first);
    SciGotoLine(1);
    type(first, "Global h");
    // Leaving the typed line parses the declaration, which recolours the other shown document of
    // the project while the first stays active.
    press(first, Qt::Key_Down);
    paint(first);
    EXPECT_EQ(styleInSecond(), STYLE_GlobalVar);
    EXPECT_EQ(gActiveDoc, &first);
}

TEST_F(NotificationHandler, AnUndoGroupLeftOpenEndsWithTheDocumentThatOpenedIt) {
    frmDoc& first = open("x = 1", QStringLiteral("first.bb"));
    frmDoc& second = open("y = 2", QStringLiteral("second.bb"));
    makeCurrent(first);
    SciGotoPos(SciGetLength());
    NewLineInUndo();
    // The new line's undo group is still open when the second document is made current and
    // painted.
    makeCurrent(second);
    paint(second);
    makeCurrent(first);
    paint(first);
    // The typed z is a step of its own: the first Undo removes only z, and the second removes the
    // new line.
    type(first, "z");
    SciUndo();
    EXPECT_EQ(text(), "x = 1\r\n");
    SciUndo();
    EXPECT_EQ(text(), "x = 1");
}

TEST_F(NotificationHandler, MarginClicksToggleBookmarksAndBreakpoints) {
    frmDoc& doc = open("x = 1\r\ny = 2\r\n");
    // A Shift click sets a bookmark and marks the document changed, so the caption gains a
    // trailing '*'.
    clickMarkerMargin(doc, 1, Qt::ShiftModifier);
    EXPECT_TRUE(hasMarker(1, MARKER_BOOKMARK));
    EXPECT_EQ(host.documentWindowCaption("test.bb"), "test.bb*");

    // A Control click adds "Stop :" before the line's text with a breakpoint marker, and a second
    // Control click removes both.
    clickMarkerMargin(doc, 0, Qt::ControlModifier);
    EXPECT_EQ(lineText(0), "Stop :x = 1\r\n");
    EXPECT_TRUE(hasMarker(0, MARKER_BREAKPOINT));
    clickMarkerMargin(doc, 0, Qt::ControlModifier);
    EXPECT_EQ(lineText(0), "x = 1\r\n");
    EXPECT_FALSE(hasMarker(0, MARKER_BREAKPOINT));

    // A click without modifiers changes neither the text nor the markers.
    clickMarkerMargin(doc, 0, Qt::NoModifier);
    EXPECT_EQ(lineText(0), "x = 1\r\n");
    EXPECT_FALSE(hasMarker(0, MARKER_BREAKPOINT) || hasMarker(0, MARKER_BOOKMARK));
}

TEST_F(NotificationHandler, ThePanesShowTheCaretAndTheFunctionAroundIt) {
    QByteArray lines;
    for (int i = 0; i < 20; ++i)
        lines += i == 5 ? "Function Foo()\r\n" : "    x = 1\r\n";
    frmDoc& doc = open(lines);
    SciGotoPos(SciPositionFromLine(11) + 4);
    paint(doc);
    EXPECT_EQ(host.statusPaneText("Position"), "L: 12 C: 5");
    EXPECT_EQ(host.statusPaneText("StatusMain").contains("Foo"), true);
}

TEST_F(NotificationHandler, ChangesTheHandlerDoesNotTrackStillMarkTheDocumentChanged) {
    frmDoc& doc = open("x = 1");
    {
        // The indentation change is made under OwnEdits, yet it still marks the document changed,
        // and undoing it returns to the save point.
        OwnEdits own;
        SciSetLineIndentation(0, 4);
    }
    EXPECT_TRUE(doc.Dirty());
    SciUndo();
    EXPECT_FALSE(doc.Dirty());
}

TEST_F(NotificationHandler, AViewHasNoTextAccessibleWithoutAnAssistiveTechnology) {
    frmDoc& doc = open("x = 1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(doc.Sci);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->textInterface(), nullptr);
}

TEST_F(NotificationHandler, DroppedFilesOpenAndDroppedFoldersDoNot) {
    frmDoc& doc = open("x = 1");
    // The folder name is well over 127 characters long.
    const QString path = homeFile(QStringLiteral("a folder with a rather long name that goes on and on and on and on "
                                                 "for well over one hundred and twenty-seven characters/dropped.bb"));
    QDir().mkpath(QFileInfo(path).path());
    writeAll(path, "Print 1");
    // The folder is dropped first and opens nothing; only the file dropped after it reaches the
    // host's opened files.
    emit doc.Sci->SCN_URIDROPPED(QUrl::fromLocalFile(QFileInfo(path).path()));
    emit doc.Sci->SCN_URIDROPPED(QUrl::fromLocalFile(path));
    EXPECT_EQ(host.openedFiles, QStringList({path}));
}

TEST_F(NotificationHandler, AScopeKeywordAtTheCaretShowsItsGuide) {
    frmDoc& doc = open("x = 1\r\n    While x\r\n    Wend\r\n");
    SciGotoPos(SciPositionFromLine(1) + 6);
    paint(doc);
    EXPECT_EQ(SciDirect(gSciWndData, QsciScintillaBase::SCI_GETHIGHLIGHTGUIDE), 4);
    SciGotoPos(2);
    paint(doc);
    EXPECT_EQ(SciDirect(gSciWndData, QsciScintillaBase::SCI_GETHIGHLIGHTGUIDE), 0);
}

TEST_F(NotificationHandler, FocusMarksTheCaretLineOfAnEditorWithoutIt) {
    frmDoc& doc = open("x = 1\r\ny = 2");
    SciGotoLine(1);
    // Losing focus marks the caret line with MARKER_INACTIVELINE, and regaining focus removes the
    // marker.
    emit doc.Sci->SCN_FOCUSOUT();
    EXPECT_TRUE(hasMarker(1, MARKER_INACTIVELINE));
    emit doc.Sci->SCN_FOCUSIN();
    EXPECT_FALSE(hasMarker(1, MARKER_INACTIVELINE));
}

TEST_F(NotificationHandler, LinesPastedIntoAParsedLineAreAllParsedAtTheNextUpdate) {
    frmDoc& doc = open("Global a\r\nx = 1\r\n");
    SciGotoPos(SciPositionFromLine(1) + 2);
    SciReplaceSel("0\r\nGlobal b\r\nGlobal c\r\ny");
    paint(doc);
    EXPECT_TRUE(recordIn<ClsGlobalVar>(project().Globals, "b") && recordIn<ClsGlobalVar>(project().Globals, "c"));
    for (int line = 0; line < 4; ++line)
        EXPECT_TRUE(hasMarker(line, MARKER_PARSED) && !hasMarker(line, MARKER_REPARSE)) << line;
    EXPECT_EQ(errorLog(), "");
}

TEST_F(NotificationHandler, JoiningAnIndentedLineDropsItsBlanksInOneUndoStep) {
    frmDoc& doc = open("x = 1\r\n        y = 2");
    SciGotoPos(SciGetLineEndPosition(0));
    press(doc, Qt::Key_Delete);
    EXPECT_EQ(text(), "x = 1y = 2");
    SciUndo();
    EXPECT_EQ(text(), "x = 1\r\n        y = 2");
}

// The colouring respells a name to the spelling of its declaration elsewhere
// once the caret has left its line; what the line declares takes that
// spelling too, as the code explorer lists it and a fresh parse would make it.
TEST_F(NotificationHandler, ADeclaredNameRespelledAfterTheCaretLeftTakesTheNewSpellingInTheModel) {
    struct Case {
        QByteArray document;
        // Zero-based; the typed line is the one after it.
        int enterAfter;  // Enter at the end of this line, then the typing on the new line
        QString typed;
        QByteArray respelled;
        QStringList declared;  // what DumpModel gives for the new line
    };
    const Case cases[] = {
        {"Global MyVar\r\nFunction Foo(a)\r\n  Print a\r\nEnd Function\r\n", 0, "Global foo", "Global Foo\r\n",
         {"Globals Foo% line=1"}},
        {"Global MyVar\r\nFunction Foo(a)\r\nEnd Function\r\n", 0, "Global myvar", "Global MyVar\r\n",
         {"Globals MyVar% line=1"}},
        {"Function Bar()\r\nEnd Function\r\n", 1, "Function Foo(bar, b$)", "Function Foo(Bar, b$)\r\n",
         {"Funkcii Foo% help=\"Bar, b$\" line=2", "Locals/Foo b$ line=2", "Locals/Foo Bar% line=2"}},
        {"Const Size = 4\r\n", 0, "Dim grid(size) : Local cells[size]", "Dim grid(Size) : Local cells[Size]\r\n",
         {"Locals/*Main Program* cells%[Size] line=1", "Arrays grid%(Size) line=1"}},
        {"Function Bar()\r\nEnd Function\r\n", 1, "Local bar : Local bar", "Local Bar : Local Bar\r\n",
         {"Locals/*Main Program* Bar% line=2", "Locals/*Main Program* Bar% line=2"}},
        {"Function Bar()\r\nEnd Function\r\n", 1, "Function Foo(bar, bar)", "Function Foo(Bar, Bar)\r\n",
         {"Funkcii Foo% help=\"Bar, Bar\" line=2", "Locals/Foo Bar% line=2", "Locals/Foo Bar% line=2"}},
    };
    // With case fixing on, a name typed on the new line is respelled as its declaration elsewhere
    // once the caret moves down.
    FixVariableCase = 1;
    int n = 0;
    for (const Case& c : cases) {
        frmDoc& doc = open(c.document, QStringLiteral("respelled%1.bb").arg(++n));
        SciGotoPos(SciGetLineEndPosition(c.enterAfter));
        NewLineInUndo();
        paint(doc);
        type(doc, c.typed);
        press(doc, Qt::Key_Down);
        paint(doc);
        const int line = c.enterAfter + 1;
        EXPECT_EQ(lineText(line), c.respelled) << n;
        QStringList declared;
        for (const QString& entry : DumpModel(project(), doc))
            if (entry.endsWith(QStringLiteral(" line=%1").arg(line)))
                declared << entry;
        EXPECT_EQ(declared.join('\n').toStdString(), c.declared.join('\n').toStdString()) << n;
    }
    EXPECT_EQ(errorLog(), "");
}

// A Field left without its Type when the Type line goes is coloured as a
// fresh open colours it, the round brackets inside its [...] included.
TEST_F(NotificationHandler, AFieldOrphanedByDeletingItsTypeLineTakesTheColoursOfAFreshOpen) {
    // gStrictModeStyle is a global, so it is reset to the value a fresh program starts with.
    gStrictModeStyle = STYLE_Text;  // as a fresh program starts, whatever a test before left
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray forest = "Print 0" + eol + "Type Forest" + eol + "\tField a" + eol + "\tField b%[(1)]" + eol +
                                  "End Type" + eol;
        // The file name carries the line-end length, 1 or 2, so the LF and CRLF documents do not
        // share a name.
        frmDoc& doc = open(forest, QStringLiteral("forest%1.bb").arg(eol.size()));
        SciSetSel(SciGetLineEndPosition(0), SciGetLineEndPosition(1));
        press(doc, Qt::Key_Delete);
        SciGotoPos(0);
        paint(doc);
        paint(doc);
        const auto styles = [] {
            QList<int> cells;
            for (long position = 0; position < SciGetLength(); ++position)
                cells.append(int(SciGetStyleAt(position)));
            return cells;
        };
        const QList<int> edited = styles();
        const QByteArray left = text();
        ASSERT_EQ(left, "Print 0" + eol + "\tField a" + eol + "\tField b%[(1)]" + eol + "End Type" + eol);

        // The remaining text is opened afresh and coloured so its styles can be compared with the
        // edited document's, position by position.
        frmDoc& fresh = open(left, QStringLiteral("fresh%1.bb").arg(eol.size()));
        SciGotoPos(0);
        paint(fresh);
        paint(fresh);
        EXPECT_EQ(edited, styles()) << "line ends " << eol.size();
    }
}

namespace {

// Replace All from the top, matching case.
void replaceAll(const char* find, const char* with) {
    SearchEngine engine;
    // Replace All starts at the top and matches case; all options are set before OptionsChanged,
    // and ReplaceAll runs after it.
    engine.Options.StartAt = FindOptions::Top;
    engine.Options.MatchCase = true;
    engine.Options.FindText = QString::fromLatin1(find);
    engine.Options.ReplaceText = QString::fromLatin1(with);
    engine.OptionsChanged();
    engine.ReplaceAll();
}

}

// Typing that goes on after a save is undone back to the saved text, which
// counts as saved again.
TEST_F(NotificationHandler, TypingOnAfterASaveIsUndoneToTheSavedText) {
    frmDoc& doc = open("Print 1\r\n", QStringLiteral("saved.bb"));
    SciGotoPos(SciGetLineEndPosition(0));
    type(doc, "23");
    // The save point now falls after "23", so undoing the later typing returns to it and the
    // document no longer counts as modified.
    ASSERT_TRUE(SaveDocument(&doc));
    type(doc, "45");
    UndoCommand();
    paint(doc);
    EXPECT_EQ(text(), "Print 123\r\n");
    EXPECT_FALSE(SciDirect(gSciWndData, QsciScintillaBase::SCI_GETMODIFY));
    UndoCommand();
    paint(doc);
    EXPECT_EQ(text(), "Print 1\r\n");
}

// What Korvo changes by itself after an edit, a respelling or a re-indent, is
// undone and redone with it: one Undo gives back the text shown before the
// edit and one Redo the text shown after it, in every kind of line end, and
// a second file opened then reports nothing.
TEST_F(NotificationHandler, AnEditAndWhatKorvoChangedAfterItAreOneUndoStep) {
    const QString keywords = QStringLiteral(KORVO_CORPUS_DIR "/keywords.txt");
    // The cases need the keyword listing from the corpus directory, loaded with useKeywordFile
    // before any document opens.
    KORVO_NEED_CORPUS(QFileInfo::exists(keywords), "the keyword listing");
    useKeywordFile(keywords);
    FixVariableCase = 1;
    struct Case {
        const char* what;
        QByteArray document;
        std::function<void(frmDoc&)> edit;
    };
    const Case cases[] = {
        {"a Type re-cased", kParticlesProgram, [](frmDoc&) { replaceAll("Particles", "pArticles"); }},
        {"a function re-cased", kParticlesProgram, [](frmDoc&) { replaceAll("CreateParticle", "createparticle"); }},
        {"a variable renamed to a keyword",
         "Function F(txt$, toEnd% = False)\r\n\tIf toEnd% Then Print 1\r\n\tIf Not toEnd% Then Print 2\r\nEnd Function\r\n",
         [](frmDoc&) { replaceAll("End", ""); }},
        {"a line broken in a block", "Local e\r\nIf 1\r\n\tx = 1\r\nEndIf\r\nPrint 2\r\n",
         [this](frmDoc& doc) {
             SciGotoLine(2);
             NewLineInUndo();
             paint(doc);
             press(doc, Qt::Key_Down);
         }},
        {"Tab on three lines at the top level", "Print 1\r\nPrint 2\r\nPrint 3\r\nPrint 4\r\n",
         [this](frmDoc& doc) {
             SciSetSel(0, SciPositionFromLine(3));
             press(doc, Qt::Key_Tab);
         }},
    };
    int n = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + " in " + LineEndsName(kind);
            frmDoc& doc = open(WithLineEnds(c.document, kind), QStringLiteral("edited%1.bb").arg(++n));
            // The document's text as opened is what one Undo must give back.
            const QByteArray opened = text();
            c.edit(doc);
            paint(doc);
            const QByteArray edited = text();
            UndoCommand();
            paint(doc);
            paint(doc);
            // Text as opened and no Undo left prove that the edit and the changes made after it
            // formed a single undo step.
            EXPECT_EQ(text(), opened) << what;
            EXPECT_FALSE(SciCanUndo()) << what;
            SciRedo();
            paint(doc);
            paint(doc);
            EXPECT_EQ(text(), edited) << what;
            // Likewise, one Redo gives the edited text and leaves nothing more to redo.
            EXPECT_FALSE(SciCanRedo()) << what;
            // A second document opened with the same text must log no error.
            open(opened, QStringLiteral("other%1.bb").arg(n));
            EXPECT_EQ(errorLog(), "") << what;
        }
    }
}

// What Korvo re-indents by itself after Tab on lines, a blank line after a
// lone CR too, leaves the selection Tab made, which a key typed then
// replaces; the re-indent is undone with the Tab.
TEST_F(NotificationHandler, AReindentAfterTabOnLinesKeepsTheirSelection) {
    const QByteArray lines = "If a\r\n    \r\nx = 1\r\nEndIf\r\n";
    int n = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        const std::string what = LineEndsName(kind);
        frmDoc& doc = open(WithLineEnds(lines, kind), QStringLiteral("tabbed%1.bb").arg(++n));
        SciSetSel(1, SciPositionFromLine(2) + 1);
        press(doc, Qt::Key_Tab);
        const QByteArray tabbed = text();
        // Normalising to LF lets one expected string serve every line-end kind.
        EXPECT_EQ(WithLineEnds(tabbed, LineEnds::Lf), "If a\n\t\n\tx = 1\nEndIf\n") << what;
        EXPECT_EQ(SciGetAnchor(), 0) << what;
        EXPECT_EQ(SciGetCurrentPos(), SciPositionFromLine(3)) << what;
        type(doc, "z");
        // The typed z replaces the whole selection Tab left, so only "zEndIf" remains.
        EXPECT_EQ(WithLineEnds(text(), LineEnds::Lf), "zEndIf\n") << what;
        UndoCommand();
        paint(doc);
        EXPECT_EQ(text(), tabbed) << what;
        UndoCommand();
        paint(doc);
        EXPECT_EQ(text(), WithLineEnds(lines, kind)) << what;
        EXPECT_FALSE(SciCanUndo()) << what;
    }
}

// Shift+Tab on lines, a blank one after a lone CR among them, joins no
// lines: the text and the selection are an LF file's, the line below is
// left as it was, styles, folds and declarations are a fresh open's, and
// one Undo takes the back-tab back.
TEST_F(NotificationHandler, BackTabOnLinesKeepsThemApart) {
    const QByteArray lines = "If a\r\n        \r\nx = 1\r\nEndIf\r\nFunction F()\r\nEnd Function\r\n";
    // A document's model dump, followed by the style of each position and the fold level of each
    // line, compared with a fresh open in one list.
    const auto parsed = [this](frmDoc& doc) {
        QStringList cells = DumpModel(project(), doc);
        for (long position = 0; position < SciGetLength(); ++position)
            cells << QString::number(SciGetStyleAt(position));
        for (long line = 0; line < SciGetLineCount(); ++line)
            cells << QString::number(SciGetFoldLevel(line));
        return cells;
    };
    int n = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        const std::string what = LineEndsName(kind);
        frmDoc& doc = open(WithLineEnds(lines, kind), QStringLiteral("backtab%1.bb").arg(++n));
        SciSetSel(1, SciPositionFromLine(2) + 1);
        typeKey(doc.Sci, Qt::Key_Backtab, Qt::ShiftModifier);
        paint(doc);
        const QByteArray unindented = text();
        // Shift+Tab dedents only the blank line, to a single tab, and joins no lines; the
        // selection matches the one Tab makes above.
        EXPECT_EQ(WithLineEnds(unindented, LineEnds::Lf), "If a\n\t\nx = 1\nEndIf\nFunction F()\nEnd Function\n") << what;
        EXPECT_EQ(SciGetAnchor(), 0) << what;
        EXPECT_EQ(SciGetCurrentPos(), SciPositionFromLine(3)) << what;
        SciGotoPos(0);
        paint(doc);
        const QStringList edited = parsed(doc);
        frmDoc& fresh = open(unindented, QStringLiteral("freshbacktab%1.bb").arg(n));
        SciGotoPos(0);
        paint(fresh);
        EXPECT_EQ(edited, parsed(fresh)) << what;
        // Opening the fresh copy made it current, so the edited document is made current again
        // before Undo.
        makeCurrent(doc);
        UndoCommand();
        paint(doc);
        EXPECT_EQ(text(), WithLineEnds(lines, kind)) << what;
        EXPECT_FALSE(SciCanUndo()) << what;
        SciRedo();
        paint(doc);
        EXPECT_EQ(text(), unindented) << what;
    }
}

// Replace All opens an undo group of its own: the typing before it stays a step apart.
TEST_F(NotificationHandler, OneUndoAfterTypingAndReplaceAllTakesBackTheReplacementsAlone) {
    frmDoc& doc = open("Print 1\r\nPrint 2\r\n", QStringLiteral("ra.bb"));
    SciGotoPos(SciGetLineEndPosition(0));
    type(doc, "23");
    // Replace All opens its own undo group, so one Undo removes the replacements and leaves the
    // typed "23".
    replaceAll("Print", "Write");
    paint(doc);
    UndoCommand();
    paint(doc);
    EXPECT_EQ(text(), "Print 123\r\nPrint 2\r\n");
}

// An Undo shows at once the colours a fresh open gives the text it leaves:
// on its own line when no declaration comes, goes or changes its type, and
// on every line shown when one does, in every kind of line end.
TEST_F(NotificationHandler, AnUndoShowsTheColoursOfAFreshOpenAtOnce) {
    // Styles of a line's characters, without its line end.
    const auto styles = [](long line) {
        std::vector<int> cells;
        for (long at = SciPositionFromLine(line); at < SciGetLineEndPosition(line); ++at)
            cells.push_back(int(SciGetStyleAt(at)));
        return cells;
    };
    int n = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        // The typed lines differ in what they declare: nothing, a global, a global with a value,
        // and a global with the # suffix.
        for (const char* typed : {"y = q + 1", "Global q", "Global q = 1 + 2", "Global q#"}) {
            const std::string what = std::string(typed) + " in " + LineEndsName(kind);
            frmDoc& doc = open(WithLineEnds("x = q\r\nPrint 2\r\n\r\n", kind), QStringLiteral("undone%1.bb").arg(++n));
            SciGotoLine(2);
            type(doc, QString::fromLatin1(typed));
            // Moving up leaves the typed line, so it is parsed before Undo removes it.
            press(doc, Qt::Key_Up);
            UndoCommand();
            paint(doc);
            const std::vector<int> used = styles(0);
            const std::vector<int> undone = styles(2);
            // The fresh copy becomes current, so these styles(0) and styles(2) calls read the
            // fresh document and compare them with the undone one.
            open(text(), QStringLiteral("fresh%1.bb").arg(n));
            EXPECT_EQ(used, styles(0)) << what;
            EXPECT_EQ(undone, styles(2)) << what;
        }
    }
}
