#include "drawing/AreaAverage.h"
#include "drawing/ImageAllocation.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace tolve {

namespace {

struct AverageCase final {
    const char* name;
    QImage::Format format;
};

class AreaAverageOf : public testing::TestWithParam<AverageCase> {};

// A 3 x 2 picture shrunk to 2 x 1: each result pixel covers one and a half
// columns, so the middle column counts half to each.
TEST_P(AreaAverageOf, WeighsEachPixelByTheAreaItCovers)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(200, 0, 0));
    image.setPixel(0, 1, qRgb(100, 0, 0));
    image.setPixel(1, 0, qRgb(0, 90, 0));
    image.setPixel(1, 1, qRgb(0, 90, 0));
    image.setPixel(2, 0, qRgb(0, 0, 60));
    image.setPixel(2, 1, qRgb(0, 0, 60));
    const QImage given = image.convertToFormat(GetParam().format);
    const QImage shrunk = areaAverage(given, QSize(2, 1));
    ASSERT_EQ(shrunk.size(), QSize(2, 1));
    EXPECT_EQ(shrunk.format(), QImage::Format_RGB32);
    // An outer column counts whole, the middle one half, each row alike.
    const auto columnMean = [&](int x, int (*channel)(QRgb)) {
        return (channel(given.pixel(x, 0)) + channel(given.pixel(x, 1))) / 2.0;
    };
    const auto expected = [&](int outer) {
        const auto mix = [&](int (*channel)(QRgb)) {
            return int(std::lround((columnMean(outer, channel) + 0.5 * columnMean(1, channel)) / 1.5));
        };
        return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
    };
    EXPECT_EQ(shrunk.pixel(0, 0), expected(0));
    EXPECT_EQ(shrunk.pixel(1, 0), expected(2));
}

// The sanitizers refuse so large an allocation outright instead of
// answering it with nothing.
#ifndef TOLVE_SANITIZED
// A result whose pixels cannot be had (here more than any address space
// holds) is a null image, as Qt gives, and is remembered for the run.
TEST(AreaAverage, GivesANullImageWhereItsPixelsCannotBeHad)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    EXPECT_TRUE(areaAverage(image, QSize(1 << 24, 1 << 24)).isNull());
    EXPECT_TRUE(imageAllocationFailed());
}
#endif

const AverageCase Formats[] = {
    { "Rgb32", QImage::Format_RGB32 },
    { "Grayscale8", QImage::Format_Grayscale8 },
    { "Indexed8", QImage::Format_Indexed8 },
    { "Rgb888", QImage::Format_RGB888 },
};

INSTANTIATE_TEST_SUITE_P(Drawing, AreaAverageOf, testing::ValuesIn(Formats),
    [](const testing::TestParamInfo<AverageCase>& tested) { return std::string(tested.param.name); });

} // namespace

} // namespace tolve
