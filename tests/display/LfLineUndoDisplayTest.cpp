#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

// A file with Linux line ends, as most Blitz sources on Linux are: a word
// typed with real keys at the end of one of its lines goes with one Ctrl+Z.
namespace {

using LfLineUndoDisplay = EditedWindowTest;

const QByteArray kGame =
    "Graphics 640, 480\n"
    "Global score = 0\n"
    "\n"
    "Function AddScore(points)\n"
    "\tIf points > 0 Then\n"
    "\t\tscore = score + points\n"
    "\tEndIf\n"
    "End Function\n";

TEST_F(LfLineUndoDisplay, AWordTypedOnAnLfLineIsUndoneInOneStep) {
    openDocument(QStringLiteral("game.bb"), kGame);
    QWidget* view = editorViewport();
    ASSERT_TRUE(display::click(*view, QPoint(view->width() / 2, 4)));
    display::keyChord(QStringLiteral("ctrl+Home"));
    for (int line = 0; line < 5; ++line)
        display::keyChord(QStringLiteral("Down"));
    display::keyChord(QStringLiteral("End"));
    display::typeText(QStringLiteral("Bonus"));
    ASSERT_TRUE(display::waitFor([this] { return editorText().contains("score + pointsBonus\n"); }));
    editorViewport()->repaint();
    shot(QStringLiteral("typed"));
    display::keyChord(QStringLiteral("ctrl+z"));
    display::waitFor([this] { return editorText() == kGame; }, 5000);
    editorViewport()->repaint();
    shot(QStringLiteral("undone"));
    EXPECT_EQ(editorText(), kGame);
}

}
