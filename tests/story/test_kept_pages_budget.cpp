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
    EXPECT_GE(pages.heldBytes(), 80000 + 2 * KeptPages::EntryBytes);
    EXPECT_LE(pages.heldBytes(), pages.budget());
}

// A page at twice the resolution holds four times the pixels and counts so.
TEST(KeptPagesBudget, APageAtTwiceTheResolutionCountsFourTimes)
{
    KeptPages pages(100000);
    pages.keep(Story, 1, 0, pageOf(100, 2));
    EXPECT_EQ(pages.count(), 0);
    pages.keep(Story, 1, 0, pageOf(50, 2));
    EXPECT_GE(pages.heldBytes(), 40000 + KeptPages::EntryBytes);
    EXPECT_LT(pages.heldBytes(), 40000 + KeptPages::EntryBytes + 1000);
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

// What a page printed is held with it and counts: 3,000 lines of 100
// characters take 600 kB however small the page's pixels.
TEST(KeptPagesBudget, WhatAPagePrintedCounts)
{
    KeptPages pages(1 << 20);
    KeptPage page = pageOf(1);
    for (int line = 0; line < 3000; ++line)
        page.printed.addLine(QString(100, u'x'));
    pages.keep(Story, 1, 0, page);
    EXPECT_GE(pages.heldBytes(), 3000 * 200);
    EXPECT_LE(pages.heldBytes(), pages.budget());
    pages.keep(Story, 50, 0, page);
    EXPECT_EQ(pages.count(), 1);
}

// Endless pages of one pixel each cost their entries' overhead, so their
// number stays bounded by the budget as well.
TEST(KeptPagesBudget, TinyPagesStayWithinTheBudget)
{
    KeptPages pages(1 << 20);
    for (int offset = 1; offset <= 20000; ++offset)
        pages.keep(Story, offset, 0, pageOf(1));
    EXPECT_LE(pages.heldBytes(), pages.budget());
    EXPECT_LE(pages.count(), pages.budget() / KeptPages::EntryBytes);
    EXPECT_NE(pages.find(Story, 20000, 0), nullptr);
}

// A page that does not clear holds the page before it, the same image that
// page is kept with: it counts once, for as long as either holds it.
TEST(KeptPagesBudget, AnImageTwoPagesShareCountsOnce)
{
    KeptPages pages(1 << 20);
    const KeptPage first = pageOf(100);
    pages.keep(Story, 1, 0, first);
    const qint64 one = pages.heldBytes();
    KeptPage second = pageOf(100);
    second.previous = first.image;
    pages.keep(Story, 50, 0, second);
    // Not three images: their offsets' names differ by a character at most.
    EXPECT_NEAR(double(pages.heldBytes()), 2.0 * double(one), 64);
    pages.forget(Story, 1, 0);
    EXPECT_GE(pages.heldBytes(), 80000 + KeptPages::EntryBytes);
    EXPECT_LT(pages.heldBytes(), 80000 + 2 * KeptPages::EntryBytes);
    pages.forget(Story, 50, 0);
    EXPECT_EQ(pages.heldBytes(), 0);
}

} // namespace tolve
