/*
 * Checks where placedPosition puts a dialog, given its owner's corner, its own size and the
 * screen's measures. The offset from the owner is added first, the result is then pulled back so
 * that the dialog ends at the right or bottom edge, and neither coordinate goes below zero.
 */
#include "ui/PlaceNearOwner.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

// 1024 x 768 pixels at 15 twips per pixel, caption bars of 18 pixels.
PlacementMetrics desktop()
{
    return { 15, 15, 1024 * 15, 768 * 15, 18 };
}

} // namespace

TEST(DialogPlacement, ThreeCaptionHeightsRightAndBelowTheOwner)
{
    // The offset is 3 x 18 x 15 = 810 twips on both axes, so 1000 becomes 1810.
    EXPECT_EQ(placedPosition(1000, 2000, 6000, 3000, desktop()), (TwipsPoint { 1810, 2810 }));
    EXPECT_EQ(placedPosition(0, 0, 6000, 3000, desktop()), (TwipsPoint { 810, 810 }));
}

TEST(DialogPlacement, ScreenEdges)
{
    struct Case {
        const char* what;
        double ownerLeft, ownerTop, width, height;
        TwipsPoint expected;
    };
    const double screenWidth = 1024 * 15;
    const double screenHeight = 768 * 15;
    // The zero limit wins over the far edge: a dialog 100 twips too wide would need left = -100
    // and gets 0. An owner at -500 still gives -500 + 810 = 310, while -3000 gives -2190 and so 0.
    const Case cases[] = {
        { "right edge flush", 12000, 0, 6000, 3000, { static_cast<int32_t>(screenWidth - 6000), 810 } },
        { "bottom edge flush", 0, 9000, 6000, 3000, { 810, static_cast<int32_t>(screenHeight - 3000) } },
        { "wider than the screen", 0, 0, screenWidth + 100, 3000, { 0, 810 } },
        { "taller than the screen", 0, 0, 6000, screenHeight + 1, { 810, 0 } },
        { "owner off the screen to the left", -3000, 1000, 6000, 3000, { 0, 1810 } },
        { "owner off the screen above", 1000, -900, 6000, 3000, { 1810, 0 } },
        { "owner partly off, position still positive", -500, -500, 6000, 3000, { 310, 310 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedPosition(c.ownerLeft, c.ownerTop, c.width, c.height, desktop()), c.expected) << c.what;
}

TEST(DialogPlacement, FractionalTwipsPerPixelRoundHalfToEven)
{
    // 3 x 18 x 12.5 = 675 exactly; 3 x 17 x 12.5 = 637.5 goes to 638.
    PlacementMetrics metrics { 12.5, 12.5, 20000, 20000, 17 };
    EXPECT_EQ(placedPosition(0, 0, 100, 100, metrics), (TwipsPoint { 638, 638 }));
    metrics.captionPixels = 18;
    EXPECT_EQ(placedPosition(0, 1, 100, 100, metrics), (TwipsPoint { 675, 676 }));
}

} // namespace tolve
