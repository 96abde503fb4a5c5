/*
 * Starts Korvo as a separate process on Xvfb screens of 1920x1080, 1024x768 and 800x600, and
 * writes main-window frames into layout slot 0 of the settings. It checks that the window comes up
 * normal inside each screen's work area with resident memory below a bound. It also checks that
 * the frame stored at exit is not replaced by one fitted to a smaller screen. KorvoProcess reports
 * the window's frame, state and memory, doubleClickTitleBar maximises or restores as a user does,
 * and storedFrame reads the five keys back after each exit.
 */
#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include "platform/SettingsStore.h"
#include "shell/LayoutSlots.h"

#include <array>
#include <cstdio>
#include <map>

namespace {

// A window of the screen's size needs a few megabytes of pixels; Korvo holds about 50.
constexpr qint64 kNormalMemoryKb = 150 * 1024;

// The main window's frame stored in slot 0, started on screens of other sizes.
class SavedFrameDisplay : public KorvoTest {
protected:
    // The program folder is prepared in home() before any KorvoProcess starts from it.
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
    }

    // A std::map keeps its keys sorted, so two reads compare key by key and print in the same
    // order.
    static std::map<QString, QString> storedFrame() {
        std::map<QString, QString> values;
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight", "MainState"})
            values[QLatin1String(key)] = platform::GetSetting(LayoutSectionName(0), QLatin1String(key));
        return values;
    }

    // Prints as "x,y wxh", for example "500,150 1400x900".
    static std::string text(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    static std::string text(const std::map<QString, QString>& values) {
        std::string joined;
        for (const auto& [key, value] : values)
            joined += (key + QLatin1Char('=') + value + QLatin1Char(' ')).toStdString();
        return joined;
    }

    // The window comes up normal (not maximised) inside the screen's work area, with normal memory.
    static void expectNormalInside(const KorvoProcess& korvo, const std::string& which) {
        EXPECT_TRUE(display::waitFor([&korvo] {
            const QRect frame = korvo.frameGeometry();
            // The frame must be non-empty and lie wholly inside the work area; one reaching past
            // the right or the bottom edge fails contains.
            return !korvo.isMaximised() && !frame.isEmpty() && display::workArea().contains(frame);
        })) << which << ": " << text(korvo.frameGeometry()) << " on " << text(display::workArea());
        // 150 MB is above what a normal window needs, so a window whose pixels were sized from
        // huge stored values goes over it.
        EXPECT_LT(korvo.residentKb(), kNormalMemoryKb) << which;
    }
};

}

TEST_F(SavedFrameDisplay, AFrameSizedOnALargeScreenStartsInsideSmallerOnesAndComesBackOnTheLargeOne) {
    QRect sized;
    {
        OtherScreen large(QStringLiteral("1920x1080"));
        ASSERT_TRUE(large.ready());
        {
            // A fresh start, un-maximised by the user.
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
            // A fresh start comes up maximised; the double click restores it, so the exit stores a
            // normal state.
            ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); }));
            ASSERT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return !korvo.isMaximised(); }));
            ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        }
        // The frame a session stores in which the user moved the window to 500, 150 and sized it to 1400 x 900:
        // on a smaller screen it reaches past the right and the bottom.
        const QString section = LayoutSectionName(0);
        // The stored numbers are 15 per pixel: 7500/15 = 500, 2250/15 = 150, 21000/15 = 1400 and
        // 13500/15 = 900, the frame expected below.
        for (const auto& [key, value] : {std::pair{"MainLeft", 7500}, {"MainTop", 2250}, {"MainWidth", 21000}, {"MainHeight", 13500}})
            platform::SaveSetting(section, QLatin1String(key), QString::number(value));
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.frameGeometry() == QRect(500, 150, 1400, 900); })) << text(korvo.frameGeometry());
        // Kept so the last start on a large screen can be checked against this exact frame.
        sized = korvo.frameGeometry();
        large.saveShot(QStringLiteral("SavedFrameDisplay-sized-at-1920x1080"));
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }
    // Read after the large screen has ended, as Korvo wrote them at its last exit.
    const std::map<QString, QString> stored = storedFrame();
    // A width still at 21000 shows that the exit stored the sized frame unchanged, with state 0
    // for a normal window.
    ASSERT_EQ(stored.at(QStringLiteral("MainWidth")), QStringLiteral("21000"));
    ASSERT_EQ(stored.at(QStringLiteral("MainState")), QStringLiteral("0"));

    for (const QString& size : {QStringLiteral("800x600"), QStringLiteral("1024x768")}) {
        OtherScreen screen(size);
        ASSERT_TRUE(screen.ready()) << size.toStdString();
        {
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
            expectNormalInside(korvo, size.toStdString());
            screen.saveShot(QStringLiteral("SavedFrameDisplay-sized-frame-at-%1").arg(size));
            ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        }
        // The window fitted to this smaller screen for display only; the stored frame must stay
        // the large screen's.
        EXPECT_EQ(storedFrame(), stored) << "the fitted frame replaced the stored one at " << size.toStdString();
        // Maximised by the user, exited, started maximised and restored: the frame fitted again.
        {
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
            // Maximised by a double click, so this exit stores the maximised state.
            ASSERT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return korvo.isMaximised(); })) << size.toStdString();
            ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        }
        {
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
            // The stored state starts it maximised, and restoring must fit the stored frame to
            // this screen again.
            ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); })) << size.toStdString();
            EXPECT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return !korvo.isMaximised(); })) << size.toStdString();
            expectNormalInside(korvo, size.toStdString() + ", restored after a maximised start");
            screen.saveShot(QStringLiteral("SavedFrameDisplay-restored-at-%1").arg(size));
            ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        }
        EXPECT_EQ(storedFrame(), stored) << "after the restored window's exit at " << size.toStdString();
    }

    OtherScreen large(QStringLiteral("1920x1080"));
    ASSERT_TRUE(large.ready());
    KorvoProcess korvo(home());
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    // Back on 1920x1080 the untouched stored frame gives the same 500,150 1400x900 as before.
    EXPECT_TRUE(display::waitFor([&korvo, sized] { return korvo.frameGeometry() == sized; })) << text(korvo.frameGeometry());
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
}

// A session that exited maximised after sizing the window to 1400 x 900 at 500, 150, started on a smaller
// screen and restored there by a double click on the title: the window takes the screen's work area, and
// its exit keeps the frame the user had (KORVO_RESTORED_STARTS starts per screen, 25 by default).
TEST_F(SavedFrameDisplay, AMaximisedStartRestoredOnASmallerScreenKeepsTheUsersFrame) {
    // qEnvironmentVariableIntValue gives 0 for a value that is not a number, and then no starts
    // run.
    const int starts = qEnvironmentVariableIsSet("KORVO_RESTORED_STARTS") ? qEnvironmentVariableIntValue("KORVO_RESTORED_STARTS") : 25;
    const std::map<QString, QString> sized{{QStringLiteral("MainLeft"), QStringLiteral("7500")}, {QStringLiteral("MainTop"), QStringLiteral("2250")},
                                           {QStringLiteral("MainWidth"), QStringLiteral("21000")}, {QStringLiteral("MainHeight"), QStringLiteral("13500")},
                                           {QStringLiteral("MainState"), QStringLiteral("0")}};
    for (const QString& size : {QStringLiteral("800x600"), QStringLiteral("1024x768")}) {
        OtherScreen screen(size);
        ASSERT_TRUE(screen.ready()) << size.toStdString();
        int kept = 0;
        for (int start = 1; start <= starts; ++start) {
            const std::string which = size.toStdString() + ", start " + std::to_string(start);
            for (const auto& [key, value] : sized)
                platform::SaveSetting(LayoutSectionName(0), key, key == QLatin1String("MainState") ? QStringLiteral("2") : value);
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); })) << which;
            ASSERT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return !korvo.isMaximised(); })) << which;
            // On a screen smaller than 1400x900 the restored window takes the whole work area
            // instead of the stored frame.
            EXPECT_TRUE(display::waitFor([&korvo] { return korvo.frameGeometry() == display::workArea(); }))
                << which << ": " << text(korvo.frameGeometry()) << " on " << text(display::workArea());
            if (start == 1)
                screen.saveShot(QStringLiteral("SavedFrameDisplay-restored-maximised-start-at-%1").arg(size));
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
            const std::map<QString, QString> stored = storedFrame();
            // Comparing the texts prints both maps on a failure.
            EXPECT_EQ(text(stored), text(sized)) << which;
            // The bool adds 1 for each start whose stored frame matched; the count is printed per
            // screen.
            kept += stored == sized;
        }
        std::printf("the frame was kept %d of %d times at %s\n", kept, starts, qPrintable(size));
    }
}

TEST_F(SavedFrameDisplay, HandEditedPlacementsStartInsideTheScreenWithNormalMemory) {
    {
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }
    // Left, top, width and height as a user types them into the settings file.
    const std::array<const char*, 4> edits[] = {
        {"1500", "1200", "2147483647", "2147483647"}, {"-30000000", "-30000000", "12000", "9000"},
        {"2147483647", "-2147483648", "12000", "9000"}, {"1500", "1200", "0", "-9000"}, {"1e9", "1200", "wide", ""},
    };
    const char* const keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (const QString& size : {QStringLiteral("800x600"), QStringLiteral("1024x768")}) {
        OtherScreen screen(size);
        ASSERT_TRUE(screen.ready()) << size.toStdString();
        for (const auto& edit : edits) {
            const std::string which = size.toStdString() + ", " + edit[0] + " " + edit[1] + " " + edit[2] + " " + edit[3];
            const QString section = LayoutSectionName(0);
            // MainState 0, so each start comes up normal rather than maximised.
            platform::SaveSetting(section, QStringLiteral("MainState"), QStringLiteral("0"));
            for (int i = 0; i < 4; ++i)
                platform::SaveSetting(section, QLatin1String(keys[i]), QLatin1String(edit[i]));
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            expectNormalInside(korvo, which);
            // std::array compares its contents, so this picks the first edit only.
            if (edit == edits[0])
                screen.saveShot(QStringLiteral("SavedFrameDisplay-largest-size-at-%1").arg(size));
            // Taken while the window is still up, for the check after the exit.
            const QRect area = display::workArea();
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
            // Each value comes back as it was typed, or, where it was not a number, or no size, as the frame the window had.
            std::array<int, 4> written{};
            bool typed = true;
            for (int i = 0; i < 4; ++i) {
                const QString value = platform::GetSetting(section, QLatin1String(keys[i]));
                typed = typed && value == QLatin1String(edit[i]);
                // Stored values are 15 per pixel, for example 1500/15 = 100 and 1200/15 = 80; a
                // value that is not a number, such as "wide" or "1e9", reads as 0.
                written[i] = value.toInt() / 15;
            }
            // Passes when every value came back as typed, or when the values written decode to a
            // rectangle inside the work area.
            EXPECT_TRUE(typed || area.contains(QRect(written[0], written[1], written[2], written[3]))) << which;
        }
    }
}
