/*
 * Checks platform::LockWindowUpdate, which freezes the painting of one widget at a time. Passing a
 * widget turns its updates off, and it returns true only when no other lock is held; passing
 * nullptr releases the lock and turns updates back on. The later tests turn children into windows
 * of their own while the owner is frozen. They check that releasing the lock turns those windows
 * back on too, and leaves alone a window whose updates were off before the lock.
 */
#include "platform/WindowUpdateLock.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowUpdateLock, LocksOneWindowAtATime) {
    QWidget first;
    QWidget second;
    EXPECT_TRUE(platform::LockWindowUpdate(&first));
    EXPECT_FALSE(first.updatesEnabled());
    // A second lock fails while the first is held and leaves the second widget drawing.
    EXPECT_FALSE(platform::LockWindowUpdate(&second));
    EXPECT_TRUE(second.updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
    EXPECT_TRUE(first.updatesEnabled());
    // Once released, the lock can go to another widget. It is released again so the test ends with
    // no lock held.
    EXPECT_TRUE(platform::LockWindowUpdate(&second));
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
}

TEST(WindowUpdateLock, AWindowMadeOfAChildWhileLockedDrawsAgainWithItsOwner) {
    QWidget owner;
    QWidget* floated = new QWidget(&owner);
    QWidget* keptStill = new QWidget(&owner, Qt::Tool);
    // Turned off before locking, so the release must not count it among the windows the lock
    // froze.
    keptStill->setUpdatesEnabled(false);
    ASSERT_TRUE(platform::LockWindowUpdate(&owner));
    // As a dock window floats: the child becomes a window of its own, taking the frozen state.
    floated->setParent(&owner, Qt::Tool);
    EXPECT_FALSE(floated->updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
    EXPECT_TRUE(floated->updatesEnabled());
    EXPECT_FALSE(keptStill->updatesEnabled()) << "a window its owner did not freeze stays as it was set";
}

// Panels float off a shown main window, and off a main window inside it,
// while it is frozen: shown, hidden, and one never shown before.
TEST(WindowUpdateLock, PanelsFloatedWhileTheirWindowIsFrozenDrawAgainWithIt) {
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    auto* inner = new QMainWindow(nullptr, Qt::Widget);
    inner->setCentralWidget(new QWidget);
    auto* holder = new QDockWidget(QStringLiteral("holder"), &main);
    holder->setWidget(inner);
    main.addDockWidget(Qt::RightDockWidgetArea, holder);
    QList<QDockWidget*> panels;
    // main appears twice, so it gets two panels; the inner window gets the third. Index 1 is
    // hidden before locking, so the floated panels are a shown one, a hidden one, one on the inner
    // window, and one never shown.
    for (QMainWindow* window : {&main, &main, inner}) {
        panels.append(new QDockWidget(QStringLiteral("panel"), window));
        window->addDockWidget(Qt::LeftDockWidgetArea, panels.last());
    }
    main.show();
    QApplication::processEvents();
    panels[1]->hide();
    ASSERT_TRUE(platform::LockWindowUpdate(&main));
    auto* neverShown = new QDockWidget(QStringLiteral("new"), &main);
    main.addDockWidget(Qt::LeftDockWidgetArea, neverShown);
    neverShown->hide();
    panels.append(neverShown);
    for (QDockWidget* panel : panels)
        panel->setFloating(true);
    EXPECT_FALSE(panels[0]->updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
    for (QDockWidget* panel : panels)
        EXPECT_TRUE(panel->updatesEnabled()) << panels.indexOf(panel);
}
