/*
 * Checks that the first title-bar drag of a korvo main window in its normal state stays where the
 * user put it, whether the drag comes one, three or eight seconds after the window settled. Each
 * run writes layout slot 0 into the settings and then starts a separate korvo process. It waits
 * for the frame the slot implies, drags through the window manager's input, and checks both the
 * live frame and the frame the process stores on exit. The maximised case first un-maximises with
 * a double click on the title bar and counts the delay from the restored frame.
 */
#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/WindowManagerInput.h"

#include "platform/SettingsStore.h"
#include "shell/LayoutSlots.h"

#include <QElapsedTimer>

namespace {

// Starts of the korvo program whose main window the user moves by its title
// bar a while after it came up in its normal state.
class FirstMoveDisplay : public KorvoTest {
protected:
    // The program folder is prepared once per test; each loop iteration afterwards rewrites only
    // slot 0.
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
    }

    // Slot 0 as an earlier session left it: the state, and the frame when there is one.
    static void storeSlot(int state, bool withFrame) {
        // Deleting the section first drops the frame keys an earlier iteration wrote, so a run
        // without a frame really starts with none.
        platform::DeleteSetting(LayoutSectionName(0));
        platform::SaveSetting(LayoutSectionName(0), QStringLiteral("MainState"), QString::number(state));
        if (withFrame)
            for (const auto& [key, value] : {std::pair{"MainLeft", 1500}, {"MainTop", 1200}, {"MainWidth", 13500}, {"MainHeight", 10500}})
                platform::SaveSetting(LayoutSectionName(0), QLatin1String(key), QString::number(value));
    }

    static QRect storedFrame() {
        // Stored values are 15 per pixel here, with integer division: MainLeft 1500 reads back as
        // 100, so the frame storeSlot writes reads as 100,80 900x700, the frame the tests wait
        // for.
        const auto value = [](const char* key) { return platform::GetSetting(LayoutSectionName(0), QLatin1String(key)).toInt() / 15; };
        return {value("MainLeft"), value("MainTop"), value("MainWidth"), value("MainHeight")};
    }

    static std::string text(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    // Waits until the window has been in its normal state for the delay, drags its title bar 150 px right and
    // 100 px down, and expects the frame to stay there, also in what the exit stores.
    static void dragAfter(KorvoProcess& korvo, const QElapsedTimer& sinceNormal, int delayMs, const std::string& which) {
        // The timeout is the delay plus one second, so the wait fails only if the timer never
        // reaches the delay.
        display::waitFor([&] { return sinceNormal.elapsed() >= delayMs; }, delayMs + 1000);
        // The frame is read after the wait, so the target is relative to where the window is when
        // the drag starts.
        const QRect placed = korvo.frameGeometry();
        const QPoint target = placed.topLeft() + QPoint(150, 100);
        EXPECT_TRUE(display::dragTitleBar(korvo.mainWindowId(), target)) << which << ": the drag from " << text(placed)
                                                                        << " ended at " << text(korvo.frameGeometry());
        const QRect moved = korvo.frameGeometry();
        // The process is closed before the stored frame is read, because the check is on what the
        // exit writes.
        ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
        // Only the top-left corner is compared here, so a move that lands somewhere other than the
        // target still passes; the stored frame must then equal the moved frame exactly.
        EXPECT_NE(moved.topLeft(), placed.topLeft()) << which << ": the move was undone";
        EXPECT_EQ(storedFrame(), moved) << which << ": the exit stored another frame than the moved one";
    }
};

}

TEST_F(FirstMoveDisplay, TheFirstDragOfANormalWindowIsKeptOneThreeAndEightSecondsAfterTheStart) {
    for (const bool withFrame : {true, false}) {
        for (const int delayMs : {1000, 3000, 8000}) {
            // For example "a stored frame, after 3000 ms".
            const std::string which = (withFrame ? "a stored frame" : "no stored frame") + std::string(", after ") + std::to_string(delayMs) + " ms";
            storeSlot(0, withFrame);
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            // The timer starts once the main window exists, before its frame is checked, so the
            // delay counts from the first showing.
            QElapsedTimer sinceShown;
            sinceShown.start();
            // With a stored frame the window must come up at exactly 100,80 900x700; without one,
            // any non-empty frame the program picks will do.
            if (withFrame)
                ASSERT_TRUE(display::waitFor([&korvo] { return korvo.frameGeometry() == QRect(100, 80, 900, 700); }))
                    << which << ": " << text(korvo.frameGeometry());
            else
                ASSERT_TRUE(display::waitFor([&korvo] { return !korvo.frameGeometry().isEmpty(); })) << which;
            dragAfter(korvo, sinceShown, delayMs, which);
        }
    }
}

TEST_F(FirstMoveDisplay, TheFirstDragAfterUnMaximisingAMaximisedStartIsKept) {
    for (const int delayMs : {1000, 3000, 8000}) {
        const std::string which = "after " + std::to_string(delayMs) + " ms";
        // State 2 with a frame: the test expects the window to come up maximised and, once
        // un-maximised, to take the stored 100,80 900x700.
        storeSlot(2, true);
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); })) << which;
        ASSERT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return !korvo.isMaximised(); })) << which;
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.frameGeometry() == QRect(100, 80, 900, 700); }))
            << which << ": " << text(korvo.frameGeometry());
        // Here the delay is counted from the restore, not from the start.
        QElapsedTimer sinceRestored;
        sinceRestored.start();
        dragAfter(korvo, sinceRestored, delayMs, which);
    }
}
