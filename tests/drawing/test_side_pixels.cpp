#include "drawing/DeviceResolution.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tolve {

namespace {

struct SideCase final {
    const char* testName;
    double twips;
    double twipsPerPixel;
    int pixels;
};

class SidePixels : public testing::TestWithParam<SideCase> { };

} // namespace

// Every window and page surface takes its sides from here, so a story's
// frame= of any size must come out as a side a surface can have.
TEST_P(SidePixels, AreWholePixelsHeldBetweenOneAndTheLargestSide)
{
    EXPECT_EQ(DeviceResolution::sidePixels(GetParam().twips, GetParam().twipsPerPixel), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(DeviceResolution, SidePixels,
    testing::Values(SideCase { "Whole", 4335, 15, 289 }, SideCase { "HalfToEvenDown", 37.5, 15, 2 },
        SideCase { "HalfToEvenUp", 52.5, 15, 4 }, SideCase { "Zero", 0, 15, 1 }, SideCase { "Negative", -300, 15, 1 },
        SideCase { "LargestSide", 8192 * 15, 15, DeviceResolution::MaxSide },
        SideCase { "PastTheLargestSide", 1.0e12, 15, DeviceResolution::MaxSide },
        SideCase { "Infinite", std::numeric_limits<double>::infinity(), 15, 1 },
        SideCase { "NotANumber", std::nan(""), 15, 1 }, SideCase { "NoTwipsPerPixel", 300, 0, 1 }),
    [](const testing::TestParamInfo<SideCase>& tested) { return std::string(tested.param.testName); });

} // namespace tolve
