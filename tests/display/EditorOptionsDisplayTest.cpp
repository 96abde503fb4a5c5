/*
 * Types into the Editor options dialog with real keys to check that its SpinText boxes keep a
 * typed number and pull an out-of-range one back only when left. The steps run from a 20 ms timer
 * rather than after the menu call, since the timer is served while the dialog is up. The test
 * reads what the timer's slot recorded once the dialog has closed, and checks that OK stored the
 * typed period in CursorPeriod.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "foundation/controls/SpinText.h"
#include "vocabulary/SettingsValues.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

class EditorOptionsDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        // A fatal failure in the base setup stops here, so no window is shown for a test that will
        // not run.
        if (HasFatalFailure())
            return;
        showForReal(QStringLiteral("Editor options"));
    }
};

}

// A number is typed as it stands, and only leaving the box or OK pulls one
// outside the range into it.
TEST_F(EditorOptionsDisplay, ABlinkingPeriodTypedWithinTheRangeIsKept) {
    QString typed;
    QString afterLeaving;
    bool started = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // started makes the slot act only once, though the timer keeps firing; waiting for
        // exposure keeps clicks off an unmapped window.
        if (started || !dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        started = true;
        SpinText* period = dialog->findChild<SpinText*>(QStringLiteral("txtCursorPeriod"));
        SpinText* tab = dialog->findChild<SpinText*>(QStringLiteral("txtTabValue"));
        // Clicking the tab box first and then the period box makes focus move into the period box.
        // Rejecting on failure closes the dialog, so the outer wait ends and the checks fail.
        if (!period || !tab || !display::click(*tab->TextBox()) || !display::click(*period->TextBox())) {
            dialog->reject();
            return;
        }
        display::keyChord(QStringLiteral("ctrl+a"));
        display::typeText(QStringLiteral("8"));
        // The number is typed in two parts, so the text is seen to stay as "8" and then "800",
        // unchanged by any range.
        display::waitFor([period] { return period->Text() == QLatin1String("8"); }, 5000);
        display::typeText(QStringLiteral("00"));
        display::waitFor([period] { return period->Text() == QLatin1String("800"); }, 5000);
        typed = period->Text();
        // Tab back and forth: a number above the range is pulled in on leaving.
        display::click(*tab->TextBox());
        display::keyChord(QStringLiteral("ctrl+a"));
        display::typeText(QStringLiteral("45"));
        display::waitFor([tab] { return tab->Text() == QLatin1String("45"); }, 5000);
        display::click(*period->TextBox());
        // Leaving the tab box by a click is what pulls 45 back to 30.
        display::waitFor([tab] { return tab->Text() == QLatin1String("30"); }, 5000);
        afterLeaving = tab->Text();
        shot(QStringLiteral("typed"));
        // OK must store the period; the test then expects CursorPeriod to be 800.
        display::click(*dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    });
    watcher.start(20);
    chooseFromMenuBar(QStringLiteral("Settings"), QStringLiteral("Editor Settings"));
    ASSERT_TRUE(display::waitFor([&] { return started && !QApplication::activeModalWidget(); }, 30000))
        << "the Editor options dialog did not show and close";
    EXPECT_EQ(typed, "800");
    EXPECT_EQ(afterLeaving, "30");
    EXPECT_EQ(CursorPeriod, 800);
}
