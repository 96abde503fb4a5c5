/*
 * Drives the Insert Scancode dialog with real keys and clicks, checking the key it captures and
 * the code it inserts into the editor. Opening the dialog from the menu blocks in its modal loop,
 * so a timer polls every 20 ms for the dialog and runs the key sequence once it is exposed.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "aids/FrmScancode.h"
#include "editor/SciWrappers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

class InsertScancodeDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        showForReal(QStringLiteral("Insert ScanCode..."));
        openDocument(QStringLiteral("keys.bb"), "If  Then End\r\n");
    }
};

}

// Enter pressed while the dialog waits is the key it captures; once a key
// is captured the focus is on Insert, and Enter there inserts the code.
TEST_F(InsertScancodeDisplay, EnterOnTheFocusedInsertButtonInsertsTheCapturedCode) {
    // Position 3 lies between the two blanks of "If  Then", so the inserted 200 yields "If 200
    // Then".
    SciGotoPos(3);
    QString enterCaptured;
    QTimer watcher;
    bool started = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* form = qobject_cast<FrmScancode*>(QApplication::activeModalWidget());
        // The started flag keeps the sequence to one run; keys sent before the window is exposed
        // would not reach it.
        if (started || !form || !form->windowHandle() || !form->windowHandle()->isExposed())
            return;
        started = true;
        display::keyChord(QStringLiteral("Return"));
        display::waitFor([form] { return !form->waiting(); }, 5000);
        enterCaptured = form->txtScancode->text() + QLatin1Char('|') + form->lblKey->text();
        shot(QStringLiteral("captured"));
        if (!display::click(*form->cmdReset) || !display::waitFor([form] { return form->waiting(); }, 5000))
            return form->reject();
        display::xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
        if (!display::waitFor([form] { return !form->isVisible(); }, 10000)) {
            shot(QStringLiteral("left-open"));
            form->reject();
        }
    });
    watcher.start(20);
    chooseFromMenuBar(QStringLiteral("Insert"), QStringLiteral("Insert Scancode"));
    ASSERT_TRUE(display::waitFor([&] { return started && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not show and close";
    EXPECT_EQ(enterCaptured, "28|Pressed key: Return");
    EXPECT_EQ(editorText(), "If 200 Then End\r\n");
}
