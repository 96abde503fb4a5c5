/*
 * Drives the Snippets panel of a running Korvo window with real mouse and key input, then checks
 * what the preview, the editor and the popup menu show. The fixture writes three CRLF snippet
 * files under the home Snippets folder. It then opens an empty main.bb and waits until the tree
 * has a node for hello, so every test starts with a loaded tree. Nodes are looked up by their path
 * without the .bb extension. rowOf turns such a path, relative to Snippets, into a point in the
 * tree's viewport, and the click, drag and right-click helpers aim at that point.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "aids/frmSnippets.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QDir>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <Qsci/qsciscintillabase.h>

#include <cstdlib>

namespace {

class SnippetsPanelDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        // The Loops subfolder gives the tree a folder node whose children are hidden until a test
        // expands it.
        QDir().mkpath(homeFile(QStringLiteral("Snippets/Loops")));
        writeAll(homeFile(QStringLiteral("Snippets/Loops/count.bb")), "For i = 1 To 10\r\nNext\r\n");
        writeAll(homeFile(QStringLiteral("Snippets/hello.bb")), "Print \"hello\"\r\n");
        // The tab on the middle line is what the indentation test expects to arrive in the editor
        // unchanged, byte for byte.
        writeAll(homeFile(QStringLiteral("Snippets/Loops/indented.bb")), "For i = 1 To 10\r\n\tPrint i\r\nNext\r\n");
    }

    void SetUp() override {
        KorvoWindowTest::SetUp();
        // After a fatal failure in the base SetUp there is no window to query, so the panel
        // lookups are skipped and googletest does not run the test body.
        if (HasFatalFailure())
            return;
        openDocument(QStringLiteral("main.bb"), "");
        panel = qobject_cast<frmSnippets*>(showPanel(QStringLiteral("Snippets")));
        ASSERT_TRUE(panel);
        // Waiting for hello's node makes sure that every rowOf call below finds its item, instead
        // of failing while the tree is still being filled.
        ASSERT_TRUE(display::waitFor([this] { return panel->node(homeFile(QStringLiteral("Snippets/hello"))) != nullptr; }));
    }

    // The centre of a node's row in the tree's viewport.
    QPoint rowOf(const QString& relative) const {
        QTreeWidgetItem* item = panel->node(homeFile(QStringLiteral("Snippets/") + relative));
        EXPECT_TRUE(item) << relative.toStdString();
        // A missing node still returns a point, (0,0), so the caller's input goes somewhere
        // harmless while the EXPECT above has already recorded the failure.
        return item ? panel->tvSnippets->visualItemRect(item).center() : QPoint();
    }

    // Item rectangles from visualItemRect are in viewport coordinates, so input must go to the
    // viewport rather than to the tree widget itself.
    QWidget* tree() const { return panel->tvSnippets->viewport(); }

    frmSnippets* panel = nullptr;
};

}

TEST_F(SnippetsPanelDisplay, AClickPreviewsADoubleClickInsertsAndTheRightButtonOpensTheMenu) {
    ASSERT_TRUE(display::click(*tree(), rowOf(QStringLiteral("hello"))));
    EXPECT_TRUE(display::waitFor([this] { return panel->rtfPreview->toPlainText().startsWith(QLatin1String("Print \"hello\"")); }))
        << panel->rtfPreview->toPlainText().toStdString();
    shot(QStringLiteral("preview"));

    ASSERT_TRUE(display::doubleClick(*tree(), rowOf(QStringLiteral("hello"))));
    // main.bb was opened empty, so after a double click the whole document must equal the snippet,
    // CRLF included.
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "Print \"hello\"\r\n"; })) << editorText().toStdString();

    const QStringList menu = popupAfter([this] { display::rightClick(*tree(), rowOf(QStringLiteral("hello"))); });
    EXPECT_TRUE(menu.contains(QStringLiteral("Insert Snippet"))) << menu.join(QLatin1String(", ")).toStdString();
}

TEST_F(SnippetsPanelDisplay, ASnippetDraggedIntoTheEditorIsInserted) {
    // Without expanding Loops, the child rows are not shown and rowOf would have no visible row to
    // aim the drag at.
    panel->node(homeFile(QStringLiteral("Snippets/Loops")))->setExpanded(true);
    ASSERT_TRUE(display::drag(*tree(), rowOf(QStringLiteral("Loops/count")), *editorViewport()));
    EXPECT_TRUE(display::waitFor([this] { return editorText().contains("For i = 1 To 10"); })) << editorText().toStdString();
    shot();
}

TEST_F(SnippetsPanelDisplay, ADroppedSnippetKeepsItsIndentationTheEditorTakesTheKeysAndThePreviewFollowsTheDrag) {
    panel->node(homeFile(QStringLiteral("Snippets/Loops")))->setExpanded(true);
    ASSERT_TRUE(display::click(*tree(), rowOf(QStringLiteral("hello"))));
    ASSERT_TRUE(display::waitFor([this] { return panel->rtfPreview->toPlainText().startsWith(QLatin1String("Print")); }));
    // The preview still shows hello at this point; the check after the drop proves that it
    // switched to the dragged snippet.
    ASSERT_TRUE(display::drag(*tree(), rowOf(QStringLiteral("Loops/indented")), *editorViewport()));
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "For i = 1 To 10\r\n\tPrint i\r\nNext\r\n"; })) << editorText().toStdString();
    EXPECT_TRUE(panel->rtfPreview->toPlainText().startsWith(QLatin1String("For i"))) << panel->rtfPreview->toPlainText().toStdString();
    // Focus must reach the editor's view after the drop, or the keys typed below would go to the
    // tree.
    EXPECT_TRUE(display::waitFor([] { return QApplication::focusWidget() == gActiveDoc->Sci; }))
        << "the keys went to " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    shot();
    // ctrl+End puts the caret after the final CRLF, so x is appended as a new last line. The
    // ctrl+z that follows must remove only the x, which shows that the typed key is its own undo
    // step, separate from the drop.
    display::keyChord(QStringLiteral("ctrl+End"));
    display::typeText(QStringLiteral("x"));
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "For i = 1 To 10\r\n\tPrint i\r\nNext\r\nx"; })) << editorText().toStdString();
    display::keyChord(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(display::waitFor([this] { return editorText() == "For i = 1 To 10\r\n\tPrint i\r\nNext\r\n"; })) << editorText().toStdString();
}

// After a drop the caret and its line's highlight are drawn where the caret
// is, also once keys have moved it on.
TEST_F(SnippetsPanelDisplay, AfterADropTheCaretIsDrawnOnTheLineTheKeysMoveItTo) {
    QByteArray lines;
    // Twenty short lines, "x = 0" to "x = 19", so eight lines below the drop line still exist and
    // the right edge of each line is empty.
    for (int i = 0; i < 20; ++i)
        lines += "x = " + QByteArray::number(i) + "\r\n";
    openDocument(QStringLiteral("lines.bb"), lines);
    SciView* view = gActiveDoc->Sci;
    // Without a visible caret-line highlight, the pixel checks below could not tell one line from
    // another.
    ASSERT_TRUE(view->send(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));
    // lineY gives the middle of a line in viewport pixels: the y of the line's first position plus
    // half the text height.
    const auto lineY = [view](long line) {
        return int(view->send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0,
                              view->send(QsciScintillaBase::SCI_POSITIONFROMLINE, line))) +
               int(view->send(QsciScintillaBase::SCI_TEXTHEIGHT, 0)) / 2;
    };
    ASSERT_TRUE(display::drag(*tree(), rowOf(QStringLiteral("hello")), *editorViewport(), QPoint(80, lineY(3))));
    ASSERT_TRUE(display::waitFor([this] { return editorText().contains("Print \"hello\""); })) << editorText().toStdString();
    ASSERT_TRUE(display::waitFor([view] { return QApplication::focusWidget() == view; }));
    // The caret line just after the drop is the base for the eight Down keys below; no particular
    // value is assumed for it.
    const long dropLine = long(view->send(QsciScintillaBase::SCI_LINEFROMPOSITION, view->send(QsciScintillaBase::SCI_GETCURRENTPOS)));
    for (int down = 0; down < 8; ++down)
        display::keyChord(QStringLiteral("Down"));
    const auto caretLine = [view] {
        return long(view->send(QsciScintillaBase::SCI_LINEFROMPOSITION, view->send(QsciScintillaBase::SCI_GETCURRENTPOS)));
    };
    ASSERT_TRUE(display::waitFor([&] { return caretLine() == dropLine + 8; })) << caretLine();

    // The highlight's colour, far right on a line, where no text is.
    const int back = int(view->send(QsciScintillaBase::SCI_GETCARETLINEBACK));
    // The highlight colour is packed as 0xBBGGRR, so red is in the low byte and blue in the third
    // byte.
    const QColor highlight(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF);
    const auto highlighted = [&](long line) {
        const QImage shown = QImage(display::saveShot(QStringLiteral("AfterADropTheCaretIsDrawn-line%1").arg(line)));
        // Thirty pixels from the right edge of the viewport lies past the end of every short line,
        // so the pixel there shows only the line's background.
        const QPoint at = editorViewport()->mapToGlobal(QPoint(editorViewport()->width() - 30, lineY(line)));
        const QColor c = shown.pixelColor(at);
        // The three channel differences are summed, and a total under 12 still counts as a match,
        // which allows for slight shading.
        return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                   std::abs(c.blue() - highlight.blue()) < 12;
    };
    EXPECT_TRUE(display::waitFor([&] { return highlighted(caretLine()); })) << "the caret's line";
    // The line where the drop left the caret must no longer show the highlight once the caret has
    // moved away.
    EXPECT_FALSE(highlighted(dropLine)) << "the drop line";
}
