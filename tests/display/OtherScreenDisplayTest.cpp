/*
 * Kills the other screen's openbox twice from outside. After the first kill the screen starts it
 * again, and Korvo is still framed and maximised. After the second kill the test expects a
 * nonfatal failure that mentions the window manager. That failure has to come within 30 seconds,
 * and the screen then reports not ready.
 */
#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"

#include <QElapsedTimer>

#include <csignal>

#include <gtest/gtest-spi.h>

namespace {

class OtherScreenDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
    }
};

}

TEST_F(OtherScreenDisplay, AWindowManagerKilledIsStartedAgainOnceAndThenTheTestFailsAtOnceNamingIt) {
    OtherScreen screen(QStringLiteral("1024x768"));
    ASSERT_TRUE(screen.ready());
    const qint64 first = screen.windowManagerProcessId();
    ASSERT_GT(first, 0);
    // SIGKILL gives openbox no chance to clean up, so its root property is left naming a window
    // that is gone.
    ASSERT_EQ(kill(pid_t(first), SIGKILL), 0);
    // A restart gives openbox a new process id, and ready() turns true again only once the restart
    // succeeded.
    ASSERT_TRUE(display::waitFor([&screen, first] { return screen.windowManagerProcessId() != first && screen.ready(); }, 60000));
    {
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        EXPECT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); }, 60000)) << "the window manager started again frames nothing";
        EXPECT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }

    const qint64 second = screen.windowManagerProcessId();
    ASSERT_GT(second, 0);
    QElapsedTimer failed;
    failed.start();
    EXPECT_NONFATAL_FAILURE(
        {
            kill(pid_t(second), SIGKILL);
            KorvoProcess korvo(home());
            // What a test waits for that only a window manager gives.
            display::waitFor([&korvo] { return korvo.waitForMainWindow() && korvo.isMaximised(); }, 60000);
        },
        "window manager");
    // Well under the 60 s wait, so the failure comes from the screen's watch on openbox ending,
    // not from the wait running out.
    EXPECT_LT(failed.elapsed(), 30000);
    EXPECT_FALSE(screen.ready());
}
