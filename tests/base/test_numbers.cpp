#include "base/Numbers.h"

#include <QString>
#include <gtest/gtest.h>

TEST(Numbers, ReadsTheNumberAtTheStartOfText)
{
    struct Case {
        const char16_t* text;
        double value;
    };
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
        EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(640.5), 640);
    EXPECT_EQ(RoundHalfEven(641.5), 642);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(Numbers, SixteenBitFieldsClampInsteadOfWrapping)
{
    EXPECT_EQ(RoundToInt16(1e9), INT16_MAX);
    EXPECT_EQ(RoundToInt16(-1e9), INT16_MIN);
    EXPECT_EQ(RoundToInt16(30.5), 30);
    EXPECT_EQ(RoundToInt32(1e300), INT32_MAX);
}

TEST(Numbers, FormatsSingleWithSevenSignificantDigits)
{
    EXPECT_EQ(FormatSingle(16), u"16");
    EXPECT_EQ(FormatSingle(12.5), u"12.5");
    EXPECT_EQ(FormatSingle(-3), u"-3");
    EXPECT_EQ(FormatSingle(float(0.1)), u"0.1");
    EXPECT_EQ(FormatSingle(1.0 / 3), u"0.3333333");
}
