#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "language/colour/ColouringFlags.h"
#include "vocabulary/StyleNumbers.h"

#include <Qsci/qsciscintillabase.h>

#include <vector>

// Two lines joined with the real Delete key at the end of the first, then
// the caret moved down: the joined line, coloured as the caret line while
// the caret was on it, shows what a fresh open of the text shows once left,
// its malformed numbers in the strict mode's colour.
namespace {

using S = QsciScintillaBase;

class JoinedLineColoursDisplay : public EditedWindowTest {
protected:
    static std::vector<int> firstLineStyles() {
        std::vector<int> styles;
        for (long at = 0; at < send(S::SCI_GETLINEENDPOSITION, 0); ++at)
            styles.push_back(int(send(S::SCI_GETSTYLEAT, at)));
        return styles;
    }
};

TEST_F(JoinedLineColoursDisplay, AJoinedLineLeftShowsAFreshOpensColours) {
    ASSERT_EQ(gStrictModeStyle, STYLE_Bad) << "the default layout turns strict mode on";
    openDocument(QStringLiteral("fresh.bb"), "y = 2x = 1End\r\n\r\nz = 3\r\n");
    // Names take their colours as the view paints them.
    editorViewport()->repaint();
    const std::vector<int> fresh = firstLineStyles();
    ASSERT_EQ(fresh[12], STYLE_Bad);

    openDocument(QStringLiteral("joined.bb"), "y = 2\r\nx = 1End\r\n\r\nz = 3\r\n");
    QWidget* view = editorViewport();
    ASSERT_TRUE(display::click(*view, QPoint(view->width() / 2, 4)));
    for (const char* chord : {"ctrl+Home", "End", "Delete", "Down", "Down"})
        display::keyChord(QString::fromLatin1(chord));
    ASSERT_TRUE(display::waitFor(settled));
    ASSERT_EQ(editorText(), QByteArray("y = 2x = 1End\r\n\r\nz = 3\r\n"));
    editorViewport()->repaint();
    shot();
    EXPECT_EQ(firstLineStyles(), fresh);
}

}
