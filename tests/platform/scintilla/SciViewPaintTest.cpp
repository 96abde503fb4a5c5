/*
 * Tests painting of a SciView whose container lexer styles text in a SCN_STYLENEEDED handler. The
 * fixture loads 60 lines and colours style 1 red. Two flags let the handler flip the first line's
 * style or repaint from inside styling. paintLine forces a synchronous repaint of one line's
 * strip, and firstLineShowsRed reads the screen's pixels back. With these, the tests check which
 * paints draw which changes, that nested paints are put off and counted by
 * platform::reentrantPaints, and how margins, selection colour and a drop caret appear on screen.
 */
#include "platform/scintilla/PaintGuard.h"
#include "platform/scintilla/SciView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using S = QsciScintillaBase;

// A shown view of 60 lines whose styling request, while asked to, also
// restyles the first line, as a parse that recolours a block above the
// caret does.
class SciViewPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<SciView>();
        // With the container lexer, all styling comes from the SCN_STYLENEEDED handler below.
        view->send(S::SCI_SETLEXER, S::SCLEX_CONTAINER);
        QByteArray text;
        for (int i = 0; i < 60; ++i)
            text += "MMMMMMMM " + QByteArray::number(i) + "\r\n";
        view->send(S::SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.constData()));
        // Scintilla colours are 0xBBGGRR, so 0x0000FF makes style 1 pure red, the colour
        // firstLineShowsRed looks for.
        view->send(S::SCI_STYLESETFORE, 1, 0x0000FF);
        QObject::connect(view.get(), &S::SCN_STYLENEEDED, view.get(), [this](int position) {
            styledTo = position;
            const sptr_t firstLineEnd = view->send(S::SCI_GETLINEENDPOSITION, 0);
            if (restyleFirstLine)
                firstLineStyle = 1 - firstLineStyle;
            // Restarts styling at position 0 with mask 0x1f, so both SETSTYLING calls run from the
            // start of the text.
            view->send(S::SCI_STARTSTYLING, 0, 0x1f);
            view->send(S::SCI_SETSTYLING, firstLineEnd, firstLineStyle);
            // The max stops the length going negative when the request ends inside the first line,
            // e.g. position 5 with a first line ending at 10 gives 0.
            view->send(S::SCI_SETSTYLING, std::max<sptr_t>(0, position - firstLineEnd), 0);
            // A repaint while the styling request runs is a paint inside a paint, which the second
            // test expects to be put off.
            if (repaintInsideStyling)
                view->viewport()->repaint();
        });
        view->resize(400, 300);
        view->show();
        // Every Paint event reaching the viewport adds to paints, SetUp's own settle included, so
        // tests compare against a snapshot.
        view->viewport()->installEventFilter(&paintCounter);
        settle();
    }
    // Ten rounds of event processing let queued updates, styling and repaints finish before a
    // check.
    void settle() {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    }
    // Has the viewport paint the rectangle of one line there and then.
    void paintLine(int line) {
        const int height = int(view->send(S::SCI_TEXTHEIGHT, line));
        // Resetting the styled end to 0 makes the paint ask for styling again, so the handler runs
        // during this repaint.
        view->send(S::SCI_STARTSTYLING, 0, 0x1f);
        view->viewport()->repaint(0, line * height, view->viewport()->width(), height);
    }
    // Whether the first line shows in the colour of style 1 on the screen
    // (the window's backing store, not a fresh rendering).
    bool firstLineShowsRed() {
        // Grabs the screen, so the check sees what was last painted rather than a fresh render.
        const QImage shown = view->screen()->grabWindow(view->winId()).toImage();
        const int height = int(view->send(S::SCI_TEXTHEIGHT, 0));
        // Scans only the first line's strip from the viewport's origin, given in view coordinates
        // to match the grab.
        const QPoint origin = view->viewport()->mapTo(view.get(), QPoint(0, 0));
        for (int y = origin.y(); y < origin.y() + height && y < shown.height(); ++y)
            for (int x = origin.x(); x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // A pixel counts as red only with strong red and weak green and blue, so
                // anti-aliased dark text does not match.
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                    return true;
            }
        return false;
    }

    std::unique_ptr<SciView> view;
    int paints = 0;
    int firstLineStyle = 0;
    sptr_t styledTo = 0;
    bool restyleFirstLine = false;
    bool repaintInsideStyling = false;

private:
    // Holds a reference to paints, which is declared earlier and so is set up before this member.
    struct PaintCounter : QObject {
        explicit PaintCounter(int& count) : count(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            // Returning false lets the paint still reach the viewport.
            return false;
        }
        int& count;
    } paintCounter{paints};
};

}

TEST_F(SciViewPaintTest, AChangeOutsideAPartialPaintIsDrawnByALaterPaint) {
    ASSERT_FALSE(firstLineShowsRed());
    const int before = platform::reentrantPaints();
    for (int i = 0; i < 3; ++i) {
        restyleFirstLine = true;
        paintLine(20);
        restyleFirstLine = false;
        settle();
        EXPECT_EQ(view->send(S::SCI_GETSTYLEAT, 0), firstLineStyle);
        EXPECT_EQ(firstLineShowsRed(), firstLineStyle == 1) << "after paint " << i;
    }
    // None of these paints may nest.
    EXPECT_EQ(platform::reentrantPaints(), before);
}

TEST_F(SciViewPaintTest, APaintAskedForInsideAPaintIsPutOffAndCounted) {
    const int before = platform::reentrantPaints();
    repaintInsideStyling = true;
    paintLine(12);
    repaintInsideStyling = false;
    settle();
    // The repaint asked for inside styling must raise the count of put-off nested paints.
    EXPECT_GT(platform::reentrantPaints(), before);
}

TEST_F(SciViewPaintTest, APartialPaintAsksForTheStylingOfTheLinesItDrawsOnly) {
    paintLine(2);
    EXPECT_GT(styledTo, view->send(S::SCI_POSITIONFROMLINE, 2));
    EXPECT_LT(styledTo, view->send(S::SCI_POSITIONFROMLINE, 6));
    settle();
    view->send(S::SCI_STARTSTYLING, 0, 0x1f);
    view->viewport()->repaint();
    EXPECT_GT(styledTo, view->send(S::SCI_POSITIONFROMLINE, 15));
}

// A colour message has the component lay out every shown line again, all of
// a line however long. The selection's colour, sent at every change of
// focus, reaches it only when it changes.
TEST_F(SciViewPaintTest, ASelectionColourReachesTheComponentOnlyWhenItChanges) {
    constexpr sptr_t red = 0x0000FF;
    // A caret period of 0 stops blinking, so caret blinks add no paints to the counts.
    view->send(S::SCI_SETCARETPERIOD, 0);
    view->send(S::SCI_SETSEL, 0, 8);
    view->send(S::SCI_SETSELBACK, 1, red);
    settle();
    ASSERT_TRUE(firstLineShowsRed());
    const int before = paints;
    view->send(S::SCI_SETSELBACK, 1, red);
    settle();
    // Sending the same colour again must cause no paint.
    EXPECT_EQ(paints, before);

    view->send(S::SCI_SETSELBACK, 1, 0x00FF00);
    settle();
    EXPECT_GT(paints, before);
    EXPECT_FALSE(firstLineShowsRed());
    view->send(S::SCI_SETSELBACK, 1, red);
    settle();
    EXPECT_TRUE(firstLineShowsRed());
}

// A paint of the whole view draws its margins in bands; what it shows is what
// paints of one line at a time show.
TEST_F(SciViewPaintTest, AWholeViewPaintShowsWhatLineByLinePaintsShow) {
    // A line-number margin, a 12-pixel margin and a 16-pixel fold-symbol margin with box, line and
    // corner markers give every band varied margin content.
    view->send(S::SCI_SETMARGINTYPEN, 0, S::SC_MARGIN_NUMBER);
    view->send(S::SCI_SETMARGINWIDTHN, 0, 40);
    view->send(S::SCI_SETMARGINWIDTHN, 1, 12);
    view->send(S::SCI_SETMARGINTYPEN, 2, S::SC_MARGIN_SYMBOL);
    view->send(S::SCI_SETMARGINMASKN, 2, static_cast<sptr_t>(S::SC_MASK_FOLDERS));
    view->send(S::SCI_SETMARGINWIDTHN, 2, 16);
    view->send(S::SCI_MARKERDEFINE, S::SC_MARKNUM_FOLDEROPEN, S::SC_MARK_BOXMINUS);
    view->send(S::SCI_MARKERDEFINE, S::SC_MARKNUM_FOLDERSUB, S::SC_MARK_VLINE);
    view->send(S::SCI_MARKERDEFINE, S::SC_MARKNUM_FOLDERTAIL, S::SC_MARK_LCORNER);
    view->send(S::SCI_MARKERADD, 3, 1);
    for (int line = 0; line < 60; ++line) {
        const int level = line % 10 == 0 ? S::SC_FOLDLEVELBASE | S::SC_FOLDLEVELHEADERFLAG : S::SC_FOLDLEVELBASE + 1;
        view->send(S::SCI_SETFOLDLEVEL, static_cast<uptr_t>(line), level);
    }
    settle();
    auto shown = [&] { return view->screen()->grabWindow(view->winId()).toImage(); };
    // The whole-view repaint is grabbed first, then line-high strips from the top repaint the
    // screen, and the final grab must match it pixel for pixel.
    view->viewport()->repaint();
    const QImage whole = shown();
    view->viewport()->update();
    settle();
    const int height = int(view->send(S::SCI_TEXTHEIGHT, 0));
    ASSERT_GT(view->viewport()->height(), 2 * 96);
    for (int top = 0; top < view->viewport()->height(); top += height) {
        // Styling is reset before each strip, so each strip's paint asks for styling as the whole
        // paint did.
        view->send(S::SCI_STARTSTYLING, 0, 0x1f);
        view->viewport()->repaint(0, top, view->viewport()->width(), height);
    }
    EXPECT_EQ(shown(), whole);
}

// Text dropped from another widget leaves no drop caret behind: the caret
// and its line's highlight are drawn where the caret is once it moves on.
TEST_F(SciViewPaintTest, AfterADropTheCaretIsDrawnWhereTheCaretIs) {
    // A green caret-line highlight and a 3-pixel non-blinking caret, blue in BGR as 0xFF0000, make
    // both easy to find by pixel colour.
    view->send(S::SCI_SETCARETLINEVISIBLE, 1);
    view->send(S::SCI_SETCARETLINEVISIBLEALWAYS, 1);
    view->send(S::SCI_SETCARETLINEBACK, 0x00FF00);
    view->send(S::SCI_SETCARETFORE, 0xFF0000);
    view->send(S::SCI_SETCARETWIDTH, 3);
    view->send(S::SCI_SETCARETPERIOD, 0);
    const int height = int(view->send(S::SCI_TEXTHEIGHT, 0));
    const QPoint at(60, 2 * height + height / 2);
    QMimeData snippet;
    snippet.setText(QStringLiteral("For i = 1 To 10\r\nNext\r\n"));
    // Enter, move and drop events go straight to the viewport, as a drag from another widget would
    // deliver them.
    QDragEnterEvent enter(at, Qt::CopyAction, &snippet, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &snippet, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &snippet, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    for (int down = 0; down < 6; ++down)
        view->send(S::SCI_LINEDOWN);
    const long caretLine = long(view->send(S::SCI_LINEFROMPOSITION, view->send(S::SCI_GETCURRENTPOS)));
    ASSERT_GE(caretLine, 8);

    // Per line on the screen: whether its highlight shows, and whether the caret does.
    const QImage shown = view->viewport()->grab().toImage();
    const auto lineShows = [&](long line, const std::function<bool(const QColor&)>& colour) {
        // Samples one pixel row at the vertical middle of the line, found from the line's first
        // position.
        const int y = int(view->send(S::SCI_POINTYFROMPOSITION, 0, view->send(S::SCI_POSITIONFROMLINE, line))) + height / 2;
        for (int x = 0; x < shown.width(); ++x)
            if (colour(shown.pixelColor(x, y)))
                return true;
        return false;
    };
    // Green marks the caret-line highlight and blue marks the caret.
    const auto highlight = [](const QColor& c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
    const auto caret = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    EXPECT_TRUE(lineShows(caretLine, highlight));
    EXPECT_TRUE(lineShows(caretLine, caret));
    EXPECT_FALSE(lineShows(2, highlight));
    EXPECT_FALSE(lineShows(2, caret));
}
