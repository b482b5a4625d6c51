/*
 * Pins down how numbers are read from text, rounded, narrowed to integers and written back as
 * text. Rounding is checked twice, by chosen values with known results and by comparison with
 * std::nearbyint over a wide spread.
 */
#include "base/Numbers.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace tolve {

TEST(Numbers, ReadsTheNumberAtTheStartOfText)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    // Blanks are skipped even between digits, so " 1 2 " reads as 12. Reading stops at the first
    // character that cannot continue the number, and text without a number at its start gives 0.
    const Case cases[] = {
        { u"12", 12 },
        { u"12px", 12 },
        { u" 1 2 ", 12 },
        { u"-3.5", -3.5 },
        { u"+7", 7 },
        { u".5", 0.5 },
        { u"1.2.3", 1.2 },
        { u"1,5", 1 },
        { u"&hFF", 255 },
        { u"&h 1f", 31 },
        { u"abc", 0 },
        { u"", 0 },
        { u"-", 0 },
        { u"R-10", 0 },
        { u"１２", 0 }, // full-width digits are not digits of the rule
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(640.5), 640);
    EXPECT_EQ(roundHalfEven(641.5), 642);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    // This is the largest double below one half. Adding 0.5 to it already rounds up to 1, so
    // rounding by adding a half and cutting the fraction would fail here.
    EXPECT_EQ(roundHalfEven(0.49999999999999994), 0);
    // The last double with a fraction of one half, just under 2 to the power 52; its even
    // neighbour is above.
    EXPECT_EQ(roundHalfEven(4503599627370495.5), 4503599627370496.0);
    EXPECT_EQ(roundHalfEven(1e300), 1e300);
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
}

// The processor's own rounding to nearest (the mode every program starts
// in) is the rule; every quarter and a spread of awkward values agree.
TEST(Numbers, RoundsAsTheProcessorRoundsToNearest)
{
    std::vector<double> values;
    for (int quarter = -4000; quarter <= 4000; ++quarter)
        values.push_back(quarter / 4.0);
    // Dividing by 15 makes new halves, as 7.5 / 15 = 0.5 and 22.5 / 15 = 1.5.
    for (const double twips : { 7.5, 22.5, 1e-300, 5e-324, 0.5000000000000001, 2.4999999999999996, 1e15 + 0.5, 1e16 })
        values.insert(values.end(), { twips, -twips, twips / 15, twips * 15 });
    for (const double value : values)
        EXPECT_EQ(roundHalfEven(value), std::nearbyint(value)) << value;
}

TEST(Numbers, SixteenBitFieldsClampInsteadOfWrapping)
{
    EXPECT_EQ(roundToInt16(1e9), INT16_MAX);
    EXPECT_EQ(roundToInt16(-1e9), INT16_MIN);
    EXPECT_EQ(roundToInt16(30.5), 30);
    EXPECT_EQ(roundToInt32(1e300), INT32_MAX);
}

TEST(Numbers, FormatsSingleWithSevenSignificantDigits)
{
    EXPECT_EQ(formatSingle(16), u"16");
    EXPECT_EQ(formatSingle(12.5), u"12.5");
    EXPECT_EQ(formatSingle(-3), u"-3");
    // As a double this float is about 0.100000001490; seven digits hide the difference.
    EXPECT_EQ(formatSingle(float(0.1)), u"0.1");
    EXPECT_EQ(formatSingle(1.0 / 3), u"0.3333333");
}

} // namespace tolve
