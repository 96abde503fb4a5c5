#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "shell/QuickHelpLine.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

// The caret's pane on the status bar: it shows a long file's numbers whole
// and keeps its width, so that a key never re-lays out the main window.
namespace {

class LayoutRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

class StatusPanesDisplay : public KorvoWindowTest {
protected:
    // The texts of the caret's function, of its position and of the quick-help line, as the status bar shows them.
    QStringList paneTexts() const {
        QStringList texts;
        for (const char* key : {"StatusMain", "Position"}) {
            QString text = QStringLiteral("(not shown)");
            for (const QLabel* pane : main->statusBar()->findChildren<QLabel*>(QLatin1String(key)))
                if (pane->isVisible())
                    text = pane->text();
            texts.append(text);
        }
        texts.append(main->Rtb->isVisible() && main->statusBar()->isAncestorOf(main->Rtb) ? main->Rtb->Text()
                                                                                            : QStringLiteral("(not shown)"));
        return texts;
    }
};

}

TEST_F(StatusPanesDisplay, TheCaretPaneShowsLongNumbersWholeAndTypingNeverRelaysTheWindow) {
    QByteArray text;
    for (int i = 1; i < 51891; ++i)
        text += "x = 1\r\n";
    text += "s$ = \"" + QByteArray(700, 'w') + "\"\r\nx = 2\r\n";
    openDocument(QStringLiteral("long.bb"), text);
    auto* pane = main->statusBar()->findChild<QLabel*>(QStringLiteral("Position"));
    ASSERT_TRUE(pane);
    const long line = 51890;
    const auto start = gActiveDoc->Sci->send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    gActiveDoc->Sci->send(QsciScintillaBase::SCI_GOTOPOS, start + 600);
    ASSERT_TRUE(display::click(*editorViewport(), QPoint(editorViewport()->width() / 2, 10)));
    gActiveDoc->Sci->send(QsciScintillaBase::SCI_GOTOPOS, start + 600);
    ASSERT_TRUE(display::waitFor([pane] { return pane->text() == QLatin1String("L: 51891 C: 601"); }))
        << pane->text().toStdString();
    ASSERT_TRUE(display::waitFor([pane] { return pane->isVisible() && pane->width() >= pane->sizeHint().width(); }));
    EXPECT_TRUE(display::expectWidgetAt(*pane, display::screenPoint(*pane, QPoint(pane->width() - 2, pane->height() / 2))));

    // The first key changes the document's caption and enables Undo, once; the keys after it change the pane only.
    display::typeText(QStringLiteral("ab"));
    ASSERT_TRUE(display::waitFor([pane] { return pane->text() == QLatin1String("L: 51891 C: 603"); }))
        << pane->text().toStdString();
    QApplication::processEvents();
    LayoutRequests requests;
    main->installEventFilter(&requests);
    const int width = pane->width();
    display::typeText(QStringLiteral("c"));
    ASSERT_TRUE(display::waitFor([pane] { return pane->text() == QLatin1String("L: 51891 C: 604"); }))
        << pane->text().toStdString();
    for (int i = 0; i < 5; ++i)
        display::keyChord(QStringLiteral("BackSpace"));
    ASSERT_TRUE(display::waitFor([pane] { return pane->text() == QLatin1String("L: 51891 C: 599"); }))
        << pane->text().toStdString();
    QApplication::processEvents();
    main->removeEventFilter(&requests);
    // Six keys; at most one request that does not come again with more keys (no pane changes its size).
    EXPECT_LE(requests.count, 1) << "the main window was laid out again";
    EXPECT_EQ(pane->width(), width);
    EXPECT_GE(pane->width(), pane->sizeHint().width()) << "the pane cuts its text";
    shot();
}

TEST_F(StatusPanesDisplay, ThePanesKeepTheirTextsThroughALayoutSwitchAndAReset) {
    openDocument(QStringLiteral("panes.bb"), "Function Move(dx)\r\n\tx = dx\r\nEnd Function\r\n\r\nMove(1)\r\n");
    ASSERT_TRUE(display::click(*editorViewport(), QPoint(editorViewport()->width() / 2, 10)));
    display::keyChord(QStringLiteral("ctrl+Home"));
    display::keyChord(QStringLiteral("Down"));
    ASSERT_TRUE(display::waitFor([this] { return paneTexts().mid(0, 2) == QStringList{QStringLiteral("Move"), QStringLiteral("L: 2 C: 1")}; }))
        << paneTexts().join(QStringLiteral(" | ")).toStdString();
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 1"));
    // The layout keeps what the panes showed when it was saved; the panes go on with the caret.
    for (int i = 0; i < 3; ++i)
        display::keyChord(QStringLiteral("Down"));
    ASSERT_TRUE(display::waitFor([this] { return paneTexts().value(1) == QLatin1String("L: 5 C: 1"); }));
    const QStringList shown = paneTexts();
    EXPECT_EQ(shown.value(0), QStringLiteral("*Main Program*"));

    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Switch To Layout 1"));
    EXPECT_TRUE(display::waitFor([this, &shown] { return paneTexts() == shown; }, 10000))
        << "after the switch: " << paneTexts().join(QStringLiteral(" | ")).toStdString();
    shot(QStringLiteral("switched"));
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Reset Layout"));
    EXPECT_TRUE(display::waitFor([this, &shown] { return paneTexts() == shown; }, 10000))
        << "after the reset: " << paneTexts().join(QStringLiteral(" | ")).toStdString();
    shot(QStringLiteral("reset"));
}
