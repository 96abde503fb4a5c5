#include "platform/WindowUpdateLock.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowUpdateLock, LocksOneWindowAtATime) {
    QWidget first;
    QWidget second;
    EXPECT_TRUE(platform::LockWindowUpdate(&first));
    EXPECT_FALSE(first.updatesEnabled());
    EXPECT_FALSE(platform::LockWindowUpdate(&second));
    EXPECT_TRUE(second.updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
    EXPECT_TRUE(first.updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(&second));
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
}

TEST(WindowUpdateLock, AWindowMadeOfAChildWhileLockedDrawsAgainWithItsOwner) {
    QWidget owner;
    QWidget* floated = new QWidget(&owner);
    QWidget* keptStill = new QWidget(&owner, Qt::Tool);
    keptStill->setUpdatesEnabled(false);
    ASSERT_TRUE(platform::LockWindowUpdate(&owner));
    // As a dock window floats: the child becomes a window of its own, taking the frozen state.
    floated->setParent(&owner, Qt::Tool);
    EXPECT_FALSE(floated->updatesEnabled());
    EXPECT_TRUE(platform::LockWindowUpdate(nullptr));
    EXPECT_TRUE(floated->updatesEnabled());
    EXPECT_FALSE(keptStill->updatesEnabled()) << "a window its owner did not freeze stays as it was set";
}
