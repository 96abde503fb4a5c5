/*
 * Parameterised tests of the indent, unindent, comment, block-comment and auto-indent commands,
 * run on the same text with each kind of line end. The fixture's parse rewrites the text with the
 * parameter's line ends, and text() and line() turn the result back to LF, so one expected string
 * serves every kind. Each test checks the text, the indentation or the selection after a command,
 * and usually that one Undo restores the text. LineCommandsLoneCrTest runs one unparameterised
 * case whose own mix of endings is the point.
 */
#include "language/parser/ParsedDocuments.h"

#include "editor/CurrentView.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "editor/SciWrappers.h"
#include "language/editing/AutoIndent.h"
#include "language/editing/LineCommands.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/SettingsValues.h"

// Each case runs on its text with CR LF, with LF, with lone CRs and with mixes.
class LineCommandsTest : public ParsedDocumentsTest, public testing::WithParamInterface<LineEnds> {
protected:
    // This hides the base parse, so every test text takes the parameter's line ends.
    frmDoc& parse(const QByteArray& text) { return ParsedDocumentsTest::parse(WithLineEnds(text, GetParam())); }
    // The results compare with their line ends made LF.
    static QByteArray lf(const QByteArray& text) { return WithLineEnds(text, LineEnds::Lf); }
    QByteArray text() const { return lf(documentText()); }
    QByteArray line(int line) const { return lf(lineText(line)); }
};

// Each instance is named with LineEndsName of its parameter.
INSTANTIATE_TEST_SUITE_P(LineEnds, LineCommandsTest,
                         testing::Values(LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr,
                                         LineEnds::MixedLoneCr),
                         [](const testing::TestParamInfo<LineEnds>& info) { return LineEndsName(info.param); });

using LineCommandsLoneCrTest = ParsedDocumentsTest;

namespace {

// For example, 8 lines run from "x0 = 0" to "x7 = 7", each ending in CR LF, which leaves an empty
// ninth line.
QByteArray numberedLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "x" + QByteArray::number(i) + " = " + QByteArray::number(i) + "\r\n";
    return text;
}

QList<int> indentations() {
    QList<int> columns;
    // The empty line after a final line end is skipped, so numberedLines(8) yields 8 columns.
    for (long line = 0; line + 1 < SciGetLineCount(); ++line)
        columns.append(int(SciGetLineIndentation(line)));
    return columns;
}

}

TEST_P(LineCommandsTest, IndentingTakesWholeLinesUpToALineTheSelectionOnlyTouches) {
    parse(numberedLines(8));
    SciSetSel(SciPositionFromLine(3) + 2, SciPositionFromLine(6));
    IndentSelectedLines();
    EXPECT_EQ(indentations(), QList<int>({0, 0, 0, 4, 4, 4, 0, 0}));
    EXPECT_EQ(SciGetSelectionStart(), SciPositionFromLine(3));
    EXPECT_EQ(SciGetSelectionEnd(), SciGetLineEndPosition(5));

    SciUndo();
    EXPECT_EQ(indentations(), QList<int>(8, 0));

    SciSetSel(SciPositionFromLine(1), SciPositionFromLine(1) + 1);
    // An indentation of 2 is less than one step of 4, so unindenting brings it to 0.
    SciSetLineIndentation(1, 2);
    SciSetSel(SciPositionFromLine(1), SciGetLineEndPosition(1));
    UnindentSelectedLines();
    EXPECT_EQ(SciGetLineIndentation(1), 0);
}

// Blank lines after a lone CR too: a selection's ends go where they go in an
// LF file, from within the blanks to the line's start, and one Undo takes
// the command back.
TEST_P(LineCommandsTest, IndentCommandsLeaveTheSelectionOverTheSameLines) {
    const QByteArray lines = "If a\r\n        \r\nx = 1\r\nEndIf\r\nIf b\r\n     \r\nEndIf\r\n";
    const struct {
        void (*command)();
        QByteArray result;
    } cases[] = {
        {IndentSelectedLines, "If a\r\n\t\t\t\r\n\tx = 1\r\n\tEndIf\r\n\tIf b\r\n\t\t \r\nEndIf\r\n"},
        {UnindentSelectedLines, "If a\r\n\t\r\nx = 1\r\nEndIf\r\nIf b\r\n \r\nEndIf\r\n"},
        {AutoIndentSelection, "If a\r\n\t\r\n\tx = 1\r\nEndIf\r\nIf b\r\n\t\r\nEndIf\r\n"},
    };
    for (const auto& c : cases) {
        parse(lines);
        SciSetSel(SciPositionFromLine(1) + 3, SciPositionFromLine(5) + 2);
        c.command();
        EXPECT_EQ(text(), lf(c.result));
        EXPECT_EQ(SciGetAnchor(), SciPositionFromLine(1));
        EXPECT_EQ(SciGetCurrentPos(), SciPositionFromLine(5));
        SciUndo();
        EXPECT_EQ(text(), lf(lines));
    }
}

TEST_P(LineCommandsTest, IndentingWithoutASelectionTypesATab) {
    parse("abc\r\n");
    SciGotoPos(1);
    IndentSelectedLines();
    // With an empty selection the tab goes in at the caret, column 1.
    EXPECT_EQ(line(0), lf("a\tbc\r\n"));
}

TEST_P(LineCommandsTest, UncommentingTakesOneLeadingSemicolonOnly) {
    parse(";;x\r\nx ;y\r\n  ;z\r\n");
    SciSetSel(0, SciGetLength());
    UncommentSelectedLines();
    // Only a semicolon that comes first after the blanks is removed, and only one, so a line
    // starting ";;x" becomes ";x" and "x ;y" is unchanged.
    EXPECT_EQ(text(), lf(";x\r\nx ;y\r\n  z\r\n"));

    SciSetSel(0, SciGetLineEndPosition(1));
    CommentSelectedLines();
    EXPECT_EQ(text(), lf(";;x\r\n;x ;y\r\n  z\r\n"));
    SciUndo();
    EXPECT_EQ(text(), lf(";x\r\nx ;y\r\n  z\r\n"));
}

TEST_P(LineCommandsTest, CommentingACollapsedFunctionCommentsItsHiddenBody) {
    parse("Function F()\r\nx = 1\r\nEnd Function\r\ny = 2\r\n");
    SciToggleFold(0);
    ASSERT_FALSE(SciGetLineVisible(1));
    SciGotoPos(0);
    // With the caret on a folded header, the hidden lines up to "End Function" are commented too.
    CommentSelectedLines();
    EXPECT_EQ(text(), lf(";Function F()\r\n;x = 1\r\n;End Function\r\ny = 2\r\n"));
}

TEST_P(LineCommandsTest, ABlockFromSelectionIsOneUndoAction) {
    parse(numberedLines(16));
    SciSetSel(SciPositionFromLine(10), SciGetLineEndPosition(12));
    InsertBlockComment();
    EXPECT_EQ(line(10), lf(";[Block]\r\n"));
    EXPECT_EQ(line(11), lf("x10 = 10\r\n"));
    EXPECT_EQ(line(14), lf(";[End Block]\r\n"));
    EXPECT_EQ(SciLineFromPosition(SciGetCurrentPos()), 15);

    SciUndo();
    EXPECT_EQ(text(), lf(numberedLines(16)));
}

TEST_P(LineCommandsTest, ABlockEndingOnTheLastLineClosesOnALineOfItsOwn) {
    parse("a = 1\r\nb = 2");
    SciSetSel(SciPositionFromLine(1), SciGetLength());
    InsertBlockComment();
    // The last line has no line end, so one is added before the closing marker, and the marker
    // itself ends the document without one.
    EXPECT_EQ(text(), lf("a = 1\r\n;[Block]\r\nb = 2\r\n;[End Block]"));
}

TEST_P(LineCommandsTest, AutoIndentFollowsTheScopeKeywords) {
    parse("Select a\r\nCase 1\r\nx = 1\r\nDefault\r\ny = 2\r\nEnd Select\r\n");
    SciSetSel(0, SciGetLength());
    AutoIndentSelection();
    EXPECT_EQ(indentations(), QList<int>({0, 4, 8, 4, 8, 0}));

    SciUndo();
    EXPECT_EQ(indentations(), QList<int>(6, 0));
}

TEST_P(LineCommandsTest, AutoIndentLeavesCommentLinesAndKeepsTheCaret) {
    parse("If a Then\r\n  ; note\r\nx = 1\r\nEndIf\r\nFunction F()\r\ny = 1\r\nEnd Function\r\n");
    SciGotoPos(SciPositionFromLine(2) + 3);
    AutoindentCurrentFunction();
    // Only the part of the main program around the caret is indented: the comment line keeps its 2
    // blanks, and F is untouched.
    EXPECT_EQ(indentations(), QList<int>({0, 2, 4, 0, 0, 0, 0}));
    EXPECT_EQ(SciGetCurrentPos(), SciPositionFromLine(2) + 3);

    SciGotoPos(SciPositionFromLine(5));
    AutoindentCurrentFunction();
    EXPECT_EQ(indentations(), QList<int>({0, 2, 4, 0, 0, 4, 0}));
}

// A CR and an LF that meet make one line end: blanks alone between a lone
// CR and an LF must never all be taken out at once.
TEST_F(LineCommandsLoneCrTest, ShiftingBlanksAloneBetweenALoneCrAndAnLfKeepsTheirLine) {
    const QByteArray text = "Global a\r   \nGlobal b\r\n";
    parse(text);
    SciSetSel(0, SciGetLength());
    UnindentSelectedLines();
    EXPECT_EQ(SciGetAllText(gSciWndData), text);

    SciSetSel(0, SciGetLength());
    IndentSelectedLines();
    EXPECT_EQ(SciGetLineCount(), 4);
    // The three blanks grow by one step of 4 to 7, and the line count shows that the CR and the LF
    // never join into one line end.
    EXPECT_EQ(SciGetLineIndentation(1), 7);
    SciUndo();
    EXPECT_EQ(SciGetAllText(gSciWndData), text);
}
