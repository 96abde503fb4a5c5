/*
 * Display tests for the Output and Code Explorer panels floated off the korvo main window, and for
 * the layout slots that store where they go. floatPanels floats both panels in the in-process
 * window. The tests then close that window and start separate korvo processes, often on an
 * OtherScreen of another size. They check that saved floats come back above the maximised main
 * window, stay inside the screen and take Alt menu keys, and that Reset Layout docks them where a
 * fresh start does. LayoutSlotsDisplay seeds slot 0 with a normal frame, measures menu positions
 * in the in-process window and clicks the same points in the separate process.
 */
#include "display/DisplayInput.h"
#include "display/ModalWatch.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"
#include "shell/LayoutSlots.h"
#include "shell/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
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
            // ASSERT in a void helper returns only from the helper; the calling test goes on after
            // the fatal failure.
            ASSERT_TRUE(form);
            dock::DockWindow& window = main->DS->dockWindow(key);
            // The panel leaves the main window at the second press, so the release goes elsewhere.
            const QPoint title = display::screenPoint(window, QPoint(40, form->mapTo(&window, QPoint()).y() / 2));
            // The point must be checked against the window before the pointer moves there and the
            // clicks are sent.
            ASSERT_TRUE(display::expectWidgetAt(window, title));
            display::movePointer(title);
            // xdotool sends a double click of button 1 with 60 ms between the two clicks at the
            // pointer's position; the pointer is moved first because the click command carries no
            // coordinates.
            display::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                              QStringLiteral("60"), QStringLiteral("1")});
            // Floating is not enough on its own: the float's native window must also be exposed
            // before the next panel is handled or the shot is taken.
            ASSERT_TRUE(display::waitFor([&window] { return window.isFloating() && window.windowHandle() && window.windowHandle()->isExposed(); }))
                << key.toStdString() << " did not float";
        }
        shot(QStringLiteral("floated"));
    }

    // A session on the screen in which the user drags the floats to these places of their frames, then exits.
    void moveFloatsAndExit(const OtherScreen& screen, const QList<QPoint>& places) {
        // This session runs in its own process on the current screen, so what its exit stores is
        // what later starts read.
        KorvoProcess korvo(home());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        // It waits until as many tool windows show as places were given; float i is paired with
        // places[i] in the order shownToolWindowIds reports.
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
        // Ten starts are made to catch a stacking fault that shows only on some starts; only the
        // first and the tenth save a shot.
        for (int start = 1; start <= 10; ++start) {
            const std::string which = "saved at " + savedAt.toStdString() + ", start " + std::to_string(start);
            KorvoProcess korvo(home());
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            // EXPECT rather than ASSERT, so a start whose floats come up below the main window
            // still goes on to the click checks.
            EXPECT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised() && floatsAbove(korvo); })) << which;
            const QStringList floats = korvo.shownToolWindowIds();
            ASSERT_EQ(floats.size(), 2) << which;
            // Clicking a float and then the main window is the sequence that could raise the main
            // window over the floats, so floatsAbove is checked again afterwards.
            EXPECT_TRUE(display::clickToActivate(floats[0])) << which << ": the float clicked is not the active window";
            EXPECT_TRUE(display::clickToActivate(korvo.mainWindowId())) << which << ": the main window clicked is not the active window";
            EXPECT_TRUE(floatsAbove(korvo)) << which << ": the click on the main window put it above a float";
            // Every shown float must fit inside the screen's pixels, including floats saved on the
            // 2560x1440 screen.
            for (const QString& window : korvo.shownToolWindowIds())
                EXPECT_TRUE(screen.pixels().contains(KorvoProcess::frameGeometryOf(window))) << which;
            if (start == 1 || start == 10)
                screen.saveShot(QStringLiteral("FloatingPanelsDisplay-saved-at-%1-start-%2").arg(savedAt).arg(start));
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
        }
    }

    // True only with exactly two floats, the main window present in the stacking list, and every
    // float's index above the main window's. A float missing from the list has index -1 and fails,
    // because main is at least 0.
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
    // The floats are made in the in-process window, which is then closed so that its exit stores
    // them; every later start is a separate process.
    floatPanels();
    close();
    {
        OtherScreen large(QStringLiteral("2560x1440"));
        ASSERT_TRUE(large.ready());
        // Both places lie outside a 1024x768 screen (1500 and 2100 exceed 1024), so the later
        // starts must bring the saved floats back inside the smaller screen.
        moveFloatsAndExit(large, {QPoint(1500, 1000), QPoint(2100, 150)});
    }
    OtherScreen screen(QStringLiteral("1024x768"));
    ASSERT_TRUE(screen.ready());
    startTenTimes(screen, QStringLiteral("2560x1440"));
    // The floats are saved again at the small screen's edges, 400,0 and 0,500, and checked over
    // ten more starts.
    moveFloatsAndExit(screen, {QPoint(400, 0), QPoint(0, 500)});
    startTenTimes(screen, QStringLiteral("1024x768"));
}

// Each top menu opens from its Alt key in the floating panels of the korvo program.
TEST_F(FloatingPanelsDisplay, EveryMenuOpensFromItsAltKeyInAFloatingPanel) {
    floatPanels();
    close();
    KorvoProcess korvo(home());
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    ASSERT_TRUE(display::waitFor([&korvo] { return korvo.shownToolWindowIds().size() == 2; }));
    // floats numbers the panels, so each panel's File menu shot gets its own name.
    int floats = 0;
    for (const QString& panel : korvo.shownToolWindowIds()) {
        ASSERT_TRUE(display::clickToActivate(panel));
        QList<int> lefts;
        // Nine Alt letters, one for each top menu this test lists; only the f letter saves a shot.
        for (const QChar letter : QStringLiteral("fevicpswh"))
            lefts.append(korvo.menuOpenedBy(QStringLiteral("alt+") + letter,
                                            letter == u'f' ? QStringLiteral("FloatingPanelsDisplay-file-menu-from-float-%1").arg(++floats) : QString()));
        // No letter may give -1, and no two letters may give the same left edge, so nine different
        // menus must open.
        EXPECT_EQ(lefts.count(-1), 0) << ::testing::PrintToString(lefts);
        EXPECT_EQ(QSet<int>(lefts.begin(), lefts.end()).size(), lefts.size()) << ::testing::PrintToString(lefts);
        // After the menus, the float must still be the active window in the window manager.
        EXPECT_EQ(display::activeWindow(), panel.toULongLong());
    }
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
}

namespace {

// Where each panel is: floating or docked, its area, the panels it shares it
// with as tabs, and whether it shows.
QStringList panelPlaces(const frmMain& main) {
    QStringList places;
    // A fixed key order and sorted tab names let two lists be compared with ==, whatever order the
    // dock reports.
    for (const QString& key : {QStringLiteral("Projects"), QStringLiteral("FileExplorer"), QStringLiteral("Output"),
                               QStringLiteral("Snippets"), QStringLiteral("CodeExplorer")}) {
        dock::DockWindow& window = main.DS->dockWindow(key);
        QStringList tabs;
        for (const QDockWidget* other : main.tabifiedDockWidgets(&window))
            tabs.append(other->objectName());
        tabs.sort();
        // The area is the int value of Qt::DockWidgetArea, so a bottom dock reads 8; an entry
        // reads like "Output: docked area 8 with Projects, showing".
        places.append(QStringLiteral("%1: %2 area %3 with %4, %5")
                          .arg(key, window.isFloating() ? QStringLiteral("floating") : QStringLiteral("docked"))
                          .arg(int(main.dockWidgetArea(&window)))
                          .arg(tabs.join(QLatin1Char(' ')), window.visibleRegion().isEmpty() ? QStringLiteral("covered") : QStringLiteral("showing")));
    }
    return places;
}

}

TEST_F(FloatingPanelsDisplay, ResetLayoutAnsweredYesDocksTheFloatsWhereAFreshStartPutsThem) {
    // Taken before floating, from the test window's fresh start.
    const QStringList fresh = panelPlaces(*main);
    floatPanels();
    // The question shows for real and is answered with a click on Yes.
    platform::setPromptHandler({});
    bool answered = false;
    const display::ModalWatch watch([&](QDialog& box) {
        shot(QStringLiteral("question"));
        // If no &Yes button is found, the box is rejected, so the wait below fails instead of
        // hanging on a modal box.
        answered = display::clickButton(static_cast<QMessageBox&>(box), QStringLiteral("&Yes"));
        if (!answered)
            box.reject();
    });
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Reset Layout"));
    // The test waits for both the click and the end of the modal box before comparing places.
    ASSERT_TRUE(display::waitFor([&answered] { return answered && !QApplication::activeModalWidget(); }));
    // Retried until the lists are equal or the wait times out; the failure message prints both
    // lists.
    EXPECT_TRUE(display::waitFor([this, &fresh] { return panelPlaces(*main) == fresh; }))
        << "after the reset: " << panelPlaces(*main).join(QStringLiteral("; ")).toStdString() << "\nat a fresh start: "
        << fresh.join(QStringLiteral("; ")).toStdString();
    shot();
}

namespace {

// A normal window of 1400 x 900 at 100, 50 on this 1600 x 1000 screen.
class LayoutSlotsDisplay : public FloatingPanelsDisplay {
protected:
    // At 15 per pixel, 1500,750 21000x13500 is a normal window at 100,50 of 1400x900.
    void beforeStart() override {
        for (const auto& [key, value] : {std::pair{"MainState", 0}, {"MainLeft", 1500}, {"MainTop", 750}, {"MainWidth", 21000}, {"MainHeight", 13500}})
            platform::SaveSetting(LayoutSectionName(0), QLatin1String(key), QString::number(value));
    }

    // Where the user clicks in the main window's client area, as this build shows its menus: the View menu's
    // title, then each of its Switch To Layout entries.
    QList<QPoint> switchPoints() {
        QMenuBar* bar = main->menuBar();
        const QPoint client = main->mapToGlobal(QPoint());
        QList<QPoint> points;
        for (QAction* title : bar->actions())
            if (title->text().remove(QLatin1Char('&')) == QLatin1String("View")) {
                // Points are stored relative to the client origin, so they can be reused in a
                // separate process whose window sits elsewhere.
                points.append(bar->mapToGlobal(bar->actionGeometry(title).center()) - client);
                // The View title is clicked to open its popup, so the entries' positions can be
                // read.
                EXPECT_TRUE(display::click(*bar, bar->actionGeometry(title).center()));
            }
        // If no popup opened, the entry loops see no actions and only the title point is kept; the
        // size check then fails.
        QMenu* popup = openPopup();
        for (const QString& entry : {QStringLiteral("Switch To Layout 1"), QStringLiteral("Switch To Layout 2")})
            for (QAction* action : popup ? popup->actions() : QList<QAction*>())
                if (action->text() == entry)
                    points.append(popup->mapToGlobal(popup->actionGeometry(action).center()) - client);
        closePopup();
        // Index 0 is the View title and indexes 1 and 2 are the entries for layouts 1 and 2, which
        // switchTo looks up by slot number.
        EXPECT_EQ(points.size(), 3);
        return points;
    }

    // Chooses View, Switch To Layout N with the pointer.
    static void switchTo(const KorvoProcess& korvo, const QList<QPoint>& points, int slot) {
        const QPoint client = korvo.clientGeometry().topLeft();
        // The count of shown windows before the click tells when the menu popup has appeared as a
        // new window.
        const qsizetype windows = korvo.shownWindows().size();
        display::clickAt(client + points.value(0));
        ASSERT_TRUE(display::waitFor([&korvo, windows] { return korvo.shownWindows().size() > windows; })) << "the View menu did not open";
        // points.value returns a null point for a missing slot, so a short list clicks the client
        // origin instead of failing at this line.
        display::clickAt(client + points.value(slot));
    }

    static void maximise(const KorvoProcess& korvo) {
        ASSERT_TRUE(display::doubleClickTitleBar(korvo.mainWindowId(), [&korvo] { return korvo.isMaximised(); }));
    }

    // The main window normal, and every window of the process, floats too, inside the screen's work area.
    static bool insideTheScreen(const KorvoProcess& korvo, int floats) {
        const QRect area = display::workArea();
        const QStringList tools = korvo.shownToolWindowIds();
        // tools.size() == floats also rules out extra tool windows; with 0 floats, all_of over the
        // empty list is true.
        return !korvo.isMaximised() && area.contains(korvo.frameGeometry()) && tools.size() == floats &&
               std::all_of(tools.begin(), tools.end(), [&area](const QString& window) { return area.contains(KorvoProcess::frameGeometryOf(window)); });
    }

    static std::string where(const KorvoProcess& korvo) {
        std::string text;
        // The main window comes first, then the floats, each written as " x,y wxh".
        for (const QString& window : QStringList{korvo.mainWindowId()} + korvo.shownToolWindowIds()) {
            const QRect r = KorvoProcess::frameGeometryOf(window);
            text += QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        }
        return text;
    }
};

}

TEST_F(LayoutSlotsDisplay, SlotsSavedOnALargerScreenAreSwitchedToInsideASmallerOneFromAMaximisedWindow) {
    // Points are measured now, while the in-process window has its menus laid out, before any
    // layout is saved.
    const QList<QPoint> points = switchPoints();
    // Layout 2 is saved before the panels float, so it holds them docked; switching to it later
    // expects no floats.
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 2"));
    // As saved with the window at 300, 200 and 700 x 500.
    for (const auto& [key, value] : {std::pair{"MainLeft", 4500}, {"MainTop", 3000}, {"MainWidth", 10500}, {"MainHeight", 7500}})
        platform::SaveSetting(LayoutSectionName(2), QLatin1String(key), QString::number(value));
    floatPanels();
    // The floats dragged towards the far corner of this screen.
    const QPoint places[] = {{1150, 720}, {1250, 300}};
    for (int i = 0; i < 2; ++i) {
        const QWidget& window = main->DS->dockWindow(i == 0 ? QStringLiteral("Output") : QStringLiteral("CodeExplorer"));
        // The decimal form of winId is the id form dragWithAlt takes here.
        EXPECT_TRUE(display::dragWithAlt(QString::number(window.winId()), places[i]));
    }
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 1"));
    shot(QStringLiteral("saved"));
    close();

    // A panel takes the screen's bottom 60 px.
    OtherScreen screen(QStringLiteral("800x600"), 60);
    ASSERT_TRUE(screen.ready());
    KorvoProcess korvo(home());
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    // The first start restores slot 0: its 1400x900 frame and both floats must be brought inside
    // the smaller work area.
    ASSERT_TRUE(display::waitFor([&korvo] { return insideTheScreen(korvo, 2); })) << where(korvo);
    // Layout 2 is switched to first and then layout 1, each time from a maximised window.
    for (const int slot : {2, 1}) {
        maximise(korvo);
        switchTo(korvo, points, slot);
        // Layout 2's frame fits the work area once moved in from its far edges.
        EXPECT_TRUE(display::waitFor([&korvo, slot] {
            // Layout 2's 700x500 frame at 300,200 would reach x 1000 and y 700, past the 800 px
            // width and the 540 px work area. It must end at 100,40, where the right edge is 800
            // and the bottom is 540.
            return insideTheScreen(korvo, slot == 1 ? 2 : 0) && (slot == 1 || korvo.frameGeometry() == QRect(100, 40, 700, 500));
        })) << "layout " << slot << ":" << where(korvo);
        screen.saveShot(QStringLiteral("LayoutSlotsDisplay-switched-to-%1-at-800x600").arg(slot));
    }
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
}
