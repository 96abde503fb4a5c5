#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "fuzz/HandlerEditsLineEnds.h"

// A line moved down into a block with Alt+Down is indented as the block's
// lines are, and a block's line that its header's deletion (Ctrl+Shift+L)
// brings up loses its indentation: one Ctrl+Z takes back the command and
// the indentation. Moved up with Alt+Up, the line keeps its indentation
// while the caret is on it, and one Ctrl+Z takes back the move.
namespace {

using LineMoveUndoDisplay = EditedWindowTest;

const QByteArray kProgram = "x = 1\r\nWhile a\r\n    Print a\r\nWend\r\ny = 2\r\n";

// The line's text, without its line end.
QByteArray lineOf(const QByteArray& text, int line) {
    qsizetype start = 0;
    for (int n = 0; n < line; ++n)
        start = platform::lineEndFrom(text, start) + platform::lineBreakLengthAt(text, platform::lineEndFrom(text, start));
    return text.mid(start, platform::lineEndFrom(text, start) - start);
}

TEST_F(LineMoveUndoDisplay, ALineMovedIntoABlockIsIndentedAndOneUndoTakesBackBoth) {
    KORVO_NEED_CORPUS(haveCorpusKeywords(), "no corpus keywords at " << corpusKeywords().toStdString());
    // The command's chord on line `from`, and what line `to` then ends in, indented or not.
    struct Move {
        const char* chord;
        int from;
        int to;
        bool indented;
        const char* lineAfter;
    };
    int file = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::LoneCr}) {
        for (const Move& move : {Move{"alt+Down", 0, 1, true, "x = 1"}, Move{"alt+Up", 4, 3, false, "y = 2"},
                                Move{"ctrl+shift+l", 1, 1, false, "Print a"}}) {
            SCOPED_TRACE(LineEndsName(kind) + " " + move.chord);
            const QByteArray program = WithLineEnds(kProgram, kind);
            openDocument(QStringLiteral("moved%1.bb").arg(++file), program);
            QWidget* view = editorViewport();
            ASSERT_TRUE(display::click(*view, QPoint(view->width() / 2, 4)));
            display::keyChord(QStringLiteral("ctrl+Home"));
            for (int line = 0; line < move.from; ++line)
                display::keyChord(QStringLiteral("Down"));
            const QByteArray moved = move.lineAfter;
            display::keyChord(QLatin1String(move.chord));
            ASSERT_TRUE(display::waitFor([&] {
                const QByteArray line = lineOf(editorText(), move.to);
                return line.endsWith(moved) && (line.size() > moved.size()) == move.indented;
            })) << editorText().toStdString();
            editorViewport()->repaint();
            if (file == 1)
                shot(QStringLiteral("moved"));
            display::keyChord(QStringLiteral("ctrl+z"));
            display::waitFor([&] { return editorText() == program; }, 5000);
            EXPECT_EQ(editorText(), program);
        }
    }
}

}
