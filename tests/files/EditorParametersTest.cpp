/*
 * Checks the block of editor parameters kept as comment lines after a program's text. The block
 * holds collapsed folds, bookmarks, the command line and the compiler name. FormatEditorParameters
 * writes the block. FindEditorParameters locates the last header at a line start and returns where
 * the block starts and ends along with the parsed values. CompilerLineName reads only the compiler
 * line, and LineEndOf picks the line end the block should use. Line numbers are written in hex,
 * twenty to a line, and lists that pass their limits give no block at all.
 */
#include "files/EditorParameters.h"
#include "fuzz/HandlerEditsLineEnds.h"

#include <gtest/gtest.h>

namespace {

// Returns the line numbers 0 to count-1.
QList<long> range(long count) {
    QList<long> lines;
    for (long i = 0; i < count; ++i)
        lines.append(i);
    return lines;
}

}

TEST(EditorParameters, FormatsFoldsBookmarksCommandLineAndCompilerJoinedByCrLf) {
    EditorParameters p;
    p.collapsedFolds = {5, 26};
    p.bookmarks = {0, 3, 255};
    p.commandLine = QStringLiteral("-w 640");
    p.compiler = QStringLiteral("BlitzCC");
    EXPECT_EQ(FormatEditorParameters(p),
              "\r\n;~Korvo Editor Parameters:\r\n;~F#5#1A\r\n;~B#0#3#FF\r\n;~L#-w 640\r\n;~C#BlitzCC");

    // Default parameters give an empty block. An empty compiler name that was assigned still
    // writes a bare ;~C# line.
    EXPECT_EQ(FormatEditorParameters({}), "");
    EditorParameters emptyCompiler;
    emptyCompiler.compiler = QString();
    EXPECT_EQ(FormatEditorParameters(emptyCompiler), "\r\n;~Korvo Editor Parameters:\r\n;~C#");
}

// The CRLF at the end of the command line would split the block if written as is. The block must
// still parse as a whole and reach the end of the text.
TEST(EditorParameters, ACommandLinePastedWithALineEndStaysInTheBlock) {
    EditorParameters p;
    p.commandLine = QStringLiteral("-w 640\r\n");
    p.compiler = QStringLiteral("BlitzCC");
    const QByteArray text = "Print 1" + FormatEditorParameters(p);
    const std::optional<EditorParametersBlock> block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->end, text.size()) << text.constData();
    EXPECT_EQ(block->parameters.compiler, QStringLiteral("BlitzCC"));
}

TEST(EditorParameters, TwentyEntriesALineAndNoBlockPastTheLimits) {
    EditorParameters p;
    p.bookmarks = range(21);
    const QByteArray block = FormatEditorParameters(p);
    // The 21 bookmarks 0 to 20 fill one line with 0 to 13 in hex, which is twenty entries. The
    // second ;~B line holds only 14, which is 20 in hex.
    EXPECT_TRUE(block.endsWith("#12#13\r\n;~B#14")) << block.constData();
    EXPECT_EQ(block.count(";~B"), 2);

    p.bookmarks = range(kMaxBookmarkEntries);
    p.compiler = QStringLiteral("BlitzCC");
    // At the limit the bookmarks fill 100 lines. One entry more, or one fold more than the fold
    // limit, gives no block at all.
    EXPECT_EQ(FormatEditorParameters(p).count(";~B"), 100);
    p.bookmarks = range(kMaxBookmarkEntries + 1);
    EXPECT_EQ(FormatEditorParameters(p), "");

    EditorParameters folds;
    folds.collapsedFolds = range(kMaxFoldEntries + 1);
    EXPECT_EQ(FormatEditorParameters(folds), "");
}

TEST(EditorParameters, FindsTheBlockAtALineStartAndWhatItCovers) {
    const QByteArray text = "Print 1\r\n;~Korvo Editor Parameters:\r\n;~F#5#1A\r\n;~B#0#3\r\n;~L#a b\r\n;~C#BlitzCC";
    const auto block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    // The block starts at the CRLF right after "Print 1", which is offset 7. Its end includes the
    // last line, which has no line end.
    EXPECT_EQ(block->first, 7);
    EXPECT_EQ(block->end, text.size());
    EXPECT_EQ(block->parameters.collapsedFolds, (QList<long>{5, 26}));
    EXPECT_EQ(block->parameters.bookmarks, (QList<long>{0, 3}));
    EXPECT_EQ(block->parameters.commandLine, QStringLiteral("a b"));
    EXPECT_EQ(block->parameters.compiler, QStringLiteral("BlitzCC"));
    EXPECT_EQ(CompilerLineName(text), QStringLiteral("BlitzCC"));
}

// The block as Korvo writes it after the text's lines, in each kind of line
// end, and blocks whose line ends differ from line to line.
TEST(EditorParameters, FindsTheBlockInEveryKindOfLineEnd) {
    const QByteArray program = "Global a\r\nPrint 1";
    const QByteArray written = program + "\r\n;~Korvo Editor Parameters:\r\n;~F#0#1\r\n;~B#3\r\n;~C#Blitz3D";
    // For each kind, the text before the block must come back exactly as that kind writes the
    // program. The values must parse the same way each time.
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray text = WithLineEnds(written, kind);
        const auto block = FindEditorParameters(text);
        ASSERT_TRUE(block);
        EXPECT_EQ(text.left(block->first), WithLineEnds(program, kind));
        EXPECT_EQ(block->end, text.size());
        EXPECT_EQ(block->parameters.collapsedFolds, (QList<long>{0, 1}));
        EXPECT_EQ(block->parameters.bookmarks, (QList<long>{3}));
        EXPECT_EQ(block->parameters.compiler, QStringLiteral("Blitz3D"));
        EXPECT_EQ(CompilerLineName(text), QStringLiteral("Blitz3D"));
    }
    // Blocks whose own lines mix CR, LF and CRLF must still be found. A trailing CR belongs to the
    // block.
    for (const QByteArray& text : {QByteArray("Print 1\r;~Korvo Editor Parameters:\r;~F#0\n;~C#Blitz3D\r"),
                                  QByteArray("Print 1\r\n;~Korvo Editor Parameters:\r;~F#0\r\n;~C#Blitz3D")}) {
        const auto block = FindEditorParameters(text);
        ASSERT_TRUE(block);
        EXPECT_EQ(text.left(block->first), "Print 1");
        EXPECT_EQ(block->end, text.size());
        EXPECT_EQ(block->parameters.collapsedFolds, (QList<long>{0}));
        EXPECT_EQ(CompilerLineName(text), QStringLiteral("Blitz3D"));
    }
    // The last line end in the text decides, so "a\r\nb\r" gives CR. A text with no line end
    // defaults to CRLF.
    EXPECT_EQ(LineEndOf("a\r\nb\r"), "\r");
    EXPECT_EQ(LineEndOf("a\rb\n"), "\n");
    EXPECT_EQ(LineEndOf("a\nb\r\nc"), "\r\n");
    EXPECT_EQ(LineEndOf("a"), "\r\n");
}

TEST(EditorParameters, EdgesOfTheBlock) {
    // A trailing line end goes with the block, and the compiler is found behind it.
    QByteArray text = "Print 1\n;~korvo editor parameters:\n;~B#2\n;~C#X\n";
    auto block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    EXPECT_EQ(text.left(block->first), "Print 1");
    EXPECT_EQ(block->end, text.size());
    EXPECT_EQ(CompilerLineName(text), QStringLiteral("X"));

    // Text after the block stays, and then no compiler line ends the text.
    text = "A\r\n;~Korvo Editor Parameters:\r\n;~C#X\r\n; other\r\nB";
    block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    // Removing the span from first to end leaves the text after the block. Because the compiler
    // line is no longer last, CompilerLineName finds nothing.
    EXPECT_EQ(text.left(block->first) + text.mid(block->end), "A\r\n; other\r\nB");
    EXPECT_FALSE(CompilerLineName(text));

    // A header inside a line does not count; the last one at a line start does.
    text = "Print \";~Korvo Editor Parameters:\"\r\n;~Korvo Editor Parameters:\r\n;~B#ZZ#1";
    block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->first, text.indexOf("\r\n;~Korvo"));
    EXPECT_EQ(block->parameters.bookmarks, (QList<long>{0, 1}));
    EXPECT_FALSE(FindEditorParameters("Print \";~Korvo Editor Parameters:\""));
    // A cut-off header, or one with an underscore in place of the space, is not a header.
    EXPECT_FALSE(FindEditorParameters("Print 1\n;~Korvo Editor Param"));
    EXPECT_FALSE(FindEditorParameters("Print 1\n;~Korvo_Editor Parameters:"));

    // A text ending in a lone CR after LF lines keeps it before an LF block.
    text = QByteArray("Global a\nGlobal b\r") + "\n;~Korvo Editor Parameters:\n;~C#X";
    block = FindEditorParameters(text);
    ASSERT_TRUE(block);
    EXPECT_EQ(text.left(block->first), "Global a\nGlobal b\r");

    // At the very start of the text, with no line end before it.
    block = FindEditorParameters(";~Korvo Editor Parameters:\r\n;~C#X");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->first, 0);
    EXPECT_FALSE(CompilerLineName(""));
}
