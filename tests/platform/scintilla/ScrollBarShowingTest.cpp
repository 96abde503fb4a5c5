/*
 * Tests when a SciView shows its scroll bars and which bar repaints when a range changes. The
 * fixture fills the view with CRLF lines through setLines and shows it at 400 by 300. A
 * PaintCounter filter on each bar counts Paint events, and the filters go in after the first
 * settle, so SetUp's own paints are not counted.
 */
#include "platform/scintilla/SciView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

using S = QsciScintillaBase;

// Adds one for each Paint event and returns false, so the bar still paints.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

class ScrollBarShowingTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<SciView>();
        setLines(3);
        view->resize(400, 300);
        view->show();
        settle();
        view->horizontalScrollBar()->installEventFilter(&horizontalPaints);
        view->verticalScrollBar()->installEventFilter(&verticalPaints);
    }
    void settle() {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    }
    void setLines(int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "Line " + QByteArray::number(i) + "\r\n";
        view->send(S::SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.constData()));
        settle();
    }
    // Counts a bar as shown whenever it would be visible with the view shown, not only while it is
    // on screen.
    bool shown(QScrollBar* bar) const { return bar->isVisibleTo(view.get()); }

    std::unique_ptr<SciView> view;
    PaintCounter horizontalPaints;
    PaintCounter verticalPaints;
};

}

TEST_F(ScrollBarShowingTest, ABarAppearsAndGoesWithItsRange) {
    QScrollBar* vertical = view->verticalScrollBar();
    QScrollBar* horizontal = view->horizontalScrollBar();
    // Three lines fit in the 300-pixel view, so there is no vertical bar; 200 lines need one, and
    // 2 lines remove it again.
    EXPECT_FALSE(shown(vertical));
    setLines(200);
    EXPECT_TRUE(shown(vertical));
    setLines(2);
    EXPECT_FALSE(shown(vertical));

    // A scroll width of 50 fits the 400-pixel view, while 3000 does not.
    view->send(S::SCI_SETSCROLLWIDTH, 50);
    settle();
    EXPECT_FALSE(shown(horizontal));
    view->send(S::SCI_SETSCROLLWIDTH, 3000);
    settle();
    EXPECT_TRUE(shown(horizontal));
}

// Typing a line or past the scroll width changes one bar's range: the other
// bar stays as it was drawn.
TEST_F(ScrollBarShowingTest, ARangeChangeThatShowsNoBarRepaintsOnlyItsOwnBar) {
    setLines(200);
    view->send(S::SCI_SETSCROLLWIDTH, 3000);
    settle();
    ASSERT_TRUE(shown(view->verticalScrollBar()));
    ASSERT_TRUE(shown(view->horizontalScrollBar()));

    // The counters are reset once both bars are up, so only the paints caused by each change are
    // counted.
    verticalPaints.count = 0;
    horizontalPaints.count = 0;
    view->send(S::SCI_SETSCROLLWIDTH, 4000);
    settle();
    EXPECT_GT(horizontalPaints.count, 0);
    EXPECT_EQ(verticalPaints.count, 0);

    horizontalPaints.count = 0;
    // Appending a line break changes only the vertical range.
    view->send(S::SCI_APPENDTEXT, 2, reinterpret_cast<sptr_t>("\r\n"));
    settle();
    EXPECT_GT(verticalPaints.count, 0);
    EXPECT_EQ(horizontalPaints.count, 0);
}
