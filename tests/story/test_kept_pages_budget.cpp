#include "story/KeptPages.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

// A page of side x side logical pixels at the ratio: 4 bytes a device pixel.
KeptPage pageOf(int side, int ratio = 1)
{
    KeptPage page;
    page.image = QImage(side * ratio, side * ratio, QImage::Format_RGB32);
    page.image.setDevicePixelRatio(ratio);
    return page;
}

const QString Story = QStringLiteral("/stories/s.tlv");

} // namespace

TEST(KeptPagesBudget, TheLeastRecentlyShownPageGoesFirst)
{
    KeptPages pages(100000);
    pages.keep(Story, 1, 0, pageOf(100));
    pages.keep(Story, 50, 0, pageOf(100));
    ASSERT_NE(pages.find(Story, 1, 0), nullptr);
    pages.keep(Story, 90, 0, pageOf(100));
    EXPECT_NE(pages.find(Story, 1, 0), nullptr);
    EXPECT_EQ(pages.find(Story, 50, 0), nullptr);
    EXPECT_NE(pages.find(Story, 90, 0), nullptr);
    EXPECT_EQ(pages.heldBytes(), 80000);
}

// A page at twice the resolution holds four times the pixels and counts so.
TEST(KeptPagesBudget, APageAtTwiceTheResolutionCountsFourTimes)
{
    KeptPages pages(100000);
    pages.keep(Story, 1, 0, pageOf(100, 2));
    EXPECT_EQ(pages.count(), 0);
    pages.keep(Story, 1, 0, pageOf(50, 2));
    EXPECT_EQ(pages.heldBytes(), 40000);
}

// The same offset at another picture turn is another page.
TEST(KeptPagesBudget, EachPictureTurnOfAPageIsKeptApart)
{
    KeptPages pages;
    pages.keep(Story, 1, 0, pageOf(10));
    pages.keep(Story, 1, 1, pageOf(10));
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.find(Story, 1, 2), nullptr);
    EXPECT_EQ(pages.find(QStringLiteral("/stories/other.tlv"), 1, 0), nullptr);
}

} // namespace tolve
