#include "platform/FramePlacement.h"

#include <gtest/gtest.h>

TEST(FramePlacementTest, AFrameIsMovedAndShrunkOnlyAsFarAsTheAreaNeeds) {
    // A work area that does not start at the screen's corner, as beside a panel.
    const QRect area(0, 30, 800, 570);
    EXPECT_EQ(platform::FitInto(QRect(100, 80, 400, 300), area), QRect(100, 80, 400, 300)) << "a frame that fits stays";
    EXPECT_EQ(platform::FitInto(QRect(600, 500, 300, 200), area), QRect(500, 400, 300, 200)) << "moved in from the far edges";
    EXPECT_EQ(platform::FitInto(QRect(-50, 0, 300, 200), area), QRect(0, 30, 300, 200)) << "moved in from the near edges";
    EXPECT_EQ(platform::FitInto(QRect(100, 50, 1400, 900), area), area) << "larger than the area";
    EXPECT_EQ(platform::FitInto(QRect(100, 50, 0, 0), area), QRect(100, 50, 1, 1)) << "no size";
}
