// The record of a page's printed text, kept for the screen reader: bounded
// by what a page shows, whatever its story prints.
#include "StoryHarness.h"

#include "story/PrintedPage.h"

#include <gtest/gtest.h>

namespace tolve {

TEST(PrintedPage, KeepsTheFirstLinesAndCountsTheRest)
{
    PrintedPage page;
    const qsizetype printed = 2 * (PrintedPage::MaxLines + 10);
    for (qsizetype i = 0; i < printed; ++i)
        page.addText(QString::number(i), i % 2 == 0);
    // Every second text continues its line.
    ASSERT_EQ(page.lines().size(), PrintedPage::MaxLines);
    EXPECT_EQ(page.unkeptLines(), 10);
    EXPECT_EQ(page.lines().front(), "01");
    const qsizetype last = 2 * PrintedPage::MaxLines - 1;
    EXPECT_EQ(page.lines().back(), QString::number(last - 1) + QString::number(last));
    // The texts of the lines not kept, continued ones too, are counted.
    qint64 unkeptCharacters = 0;
    for (qsizetype i = 2 * PrintedPage::MaxLines; i < printed; ++i)
        unkeptCharacters += QString::number(i).size();
    EXPECT_EQ(page.unkeptCharacters(), unkeptCharacters);
}

TEST(PrintedPage, KeepsNoMoreCharactersThanABoundInAll)
{
    PrintedPage page;
    page.addText(QString(PrintedPage::MaxCharacters - 3, u'a'), true);
    page.addText(QStringLiteral("bcdefg"), false);
    page.addLine(QStringLiteral("document line"));
    ASSERT_EQ(page.lines().size(), 2);
    EXPECT_EQ(page.lines().front().size(), PrintedPage::MaxCharacters);
    EXPECT_TRUE(page.lines().front().endsWith(u"abcd"));
    // A line past the characters is still a line, heard as an empty one.
    EXPECT_EQ(page.lines().back(), "");
    EXPECT_EQ(page.unkeptCharacters(), 3 + 13);
    EXPECT_EQ(page.unkeptLines(), 0);
}

TEST(PrintedPage, PicturesAreBoundedLikeLines)
{
    PrintedPage page;
    for (qsizetype i = 0; i < PrintedPage::MaxPictures + 7; ++i)
        page.addPicture(QStringLiteral("/story/PICTURE%1.BMP").arg(i));
    ASSERT_EQ(page.pictures().size(), PrintedPage::MaxPictures);
    EXPECT_EQ(page.pictures().front(), "PICTURE0");
    EXPECT_EQ(page.unkeptPictures(), 7);
}

TEST(PrintedPage, ItsCostFollowsWhatItKeeps)
{
    PrintedPage page;
    const qint64 empty = page.byteCost();
    page.addLine(QString(1000, u'x'));
    EXPECT_GE(page.byteCost() - empty, 2000);
    for (qsizetype i = 0; i < 2 * PrintedPage::MaxLines; ++i)
        page.addLine(QString(100, u'y'));
    const qint64 full = page.byteCost();
    for (qsizetype i = 0; i < 2 * PrintedPage::MaxLines; ++i)
        page.addLine(QString(100, u'z'));
    EXPECT_EQ(page.byteCost(), full);
    EXPECT_LT(full, qint64(PrintedPage::MaxLines) * 100 + qint64(PrintedPage::MaxCharacters) * 2);
    page.clear();
    EXPECT_EQ(page.byteCost(), empty);
}

// A page printing far more lines than it shows draws every one of them, but
// its record holds what a page can show.
TEST(PrintedPage, APageOfManyLinesKeepsItsFirstLines)
{
    StoryHarness story;
    QByteArray bytes;
    const qsizetype printed = PrintedPage::MaxLines + 500;
    for (qsizetype i = 0; i < printed; ++i)
        bytes += "line " + QByteArray::number(i) + (i % 100 == 0 ? "\r\ndoc=note.txt\r\n" : "\r\n");
    story.write(QStringLiteral("note.txt"), "note\r\n");
    story.setStoryBytes(bytes);
    const QStringList texts = StoryHarness::texts(story.turn());
    EXPECT_EQ(texts.size(), printed + (printed + 99) / 100);
    const PrintedPage& record = story.viewer.printedPage();
    ASSERT_EQ(record.lines().size(), PrintedPage::MaxLines);
    EXPECT_EQ(record.lines().mid(0, 3), (QStringList { "line 0", "note", "line 1" }));
    EXPECT_EQ(record.lines(), texts.mid(0, PrintedPage::MaxLines));
    EXPECT_EQ(record.unkeptLines(), texts.size() - PrintedPage::MaxLines);
}

} // namespace tolve
