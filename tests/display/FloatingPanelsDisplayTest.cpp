#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"
#include "shell/frmMain.h"

#include <QWindow>

#include <algorithm>

namespace {

// Output and Code Explorer floated off the maximised main window by a
// double click on their titles, in a session on the display of the tests.
class FloatingPanelsDisplay : public KorvoWindowTest {
protected:
    void floatPanels() {
        for (const QString& key : {QStringLiteral("Output"), QStringLiteral("CodeExplorer")}) {
            QWidget* form = showPanel(key);
            ASSERT_TRUE(form);
            dock::DockWindow& window = main->DS->dockWindow(key);
            // The panel leaves the main window at the second press, so the release goes elsewhere.
            const QPoint title = display::screenPoint(window, QPoint(40, form->mapTo(&window, QPoint()).y() / 2));
            ASSERT_TRUE(display::expectWidgetAt(window, title));
            display::movePointer(title);
            display::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                              QStringLiteral("60"), QStringLiteral("1")});
            ASSERT_TRUE(display::waitFor([&window] { return window.isFloating() && window.windowHandle() && window.windowHandle()->isExposed(); }))
                << key.toStdString() << " did not float";
        }
        shot(QStringLiteral("floated"));
        close();
    }

    // A session on the screen in which the user drags the floats to these places of their frames, then exits.
    void moveFloatsAndExit(const OtherScreen& screen, const QList<QPoint>& places) {
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        ASSERT_TRUE(display::waitFor([&korvo, &places] { return korvo.shownToolWindowIds().size() == places.size(); }));
        const QStringList floats = korvo.shownToolWindowIds();
        for (qsizetype i = 0; i < floats.size(); ++i)
            EXPECT_TRUE(display::dragWithAlt(floats[i], places[i])) << "float " << i << " stayed at "
                                                                      << KorvoProcess::frameGeometryOf(floats[i]).x() << ","
                                                                      << KorvoProcess::frameGeometryOf(floats[i]).y();
        screen.saveShot(QStringLiteral("FloatingPanelsDisplay-moved-at-%1x%2").arg(screen.pixels().width()).arg(screen.pixels().height()));
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }

    // Starts ten times: each float shown above the maximised main window, also after the user clicked a float and then the main window.
    void startTenTimes(const OtherScreen& screen, const QString& savedAt) {
        for (int start = 1; start <= 10; ++start) {
            const std::string which = "saved at " + savedAt.toStdString() + ", start " + std::to_string(start);
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            EXPECT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised() && floatsAbove(korvo); })) << which;
            const QStringList floats = korvo.shownToolWindowIds();
            ASSERT_EQ(floats.size(), 2) << which;
            display::clickAt(display::exposedPoint(floats[0]));
            EXPECT_TRUE(display::waitFor([&floats] { return display::activeWindow() == floats[0].toULongLong(); })) << which;
            display::clickAt(display::exposedPoint(korvo.mainWindowId()));
            EXPECT_TRUE(display::waitFor([&korvo] { return display::activeWindow() == korvo.mainWindowId().toULongLong(); })) << which;
            EXPECT_TRUE(floatsAbove(korvo)) << which << ": the click on the main window put it above a float";
            for (const QString& window : korvo.shownToolWindowIds())
                EXPECT_TRUE(screen.pixels().contains(KorvoProcess::frameGeometryOf(window))) << which;
            if (start == 1 || start == 10)
                screen.saveShot(QStringLiteral("FloatingPanelsDisplay-saved-at-%1-start-%2").arg(savedAt).arg(start));
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
        }
    }

    static bool floatsAbove(const KorvoProcess& korvo) {
        const QStringList floats = korvo.shownToolWindowIds();
        const QList<quint64> order = display::stackingOrder();
        const qsizetype main = order.indexOf(korvo.mainWindowId().toULongLong());
        return floats.size() == 2 && main >= 0 && std::all_of(floats.begin(), floats.end(), [&order, main](const QString& window) {
                   return order.indexOf(window.toULongLong()) > main;
               });
    }
};

}

TEST_F(FloatingPanelsDisplay, FloatsSavedOnALargerOrTheSameScreenComeBackAboveTheMaximisedWindow) {
    floatPanels();
    {
        OtherScreen large(QStringLiteral("2560x1440"));
        ASSERT_TRUE(large.ready());
        moveFloatsAndExit(large, {QPoint(1500, 1000), QPoint(2100, 150)});
    }
    OtherScreen screen(QStringLiteral("1024x768"));
    ASSERT_TRUE(screen.ready());
    startTenTimes(screen, QStringLiteral("2560x1440"));
    moveFloatsAndExit(screen, {QPoint(400, 0), QPoint(0, 500)});
    startTenTimes(screen, QStringLiteral("1024x768"));
}
