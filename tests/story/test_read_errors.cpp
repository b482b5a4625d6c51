// A story whose disk fails in the middle of a page: what was read is drawn,
// the place is kept, the reader is told once, and the page is read again at
// the next turn.
#include "FaultyReads.h"
#include "StoryHarness.h"

#include "base/Paths.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

const QByteArray Story = "first\r\n//\r\none\r\ntwo\r\nthree\r\n//\r\nlast\r\n";

qint64 pagePosOf(const char* line)
{
    return Story.indexOf(line) + 1;
}

TEST(ReadErrors, KeepThePageDrawWhatWasReadAndAreToldOnceUntilAPageReadsWhole)
{
    StoryHarness story;
    story.setStoryBytes(Story);
    FaultyReads disk;
    story.turn();
    ASSERT_EQ(story.session.pagePosition(), pagePosOf("one"));

    // In the middle of "three": the line it cuts is not drawn.
    disk.failFrom(story.session.storyPath(), pagePosOf("three") + 1);
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(StoryHarness::texts(story.turn()), (QStringList { "one", "two" })) << turn;
        EXPECT_EQ(story.session.pagePosition(), pagePosOf("one")) << turn;
        EXPECT_EQ(story.session.previousPagePosition(), pagePosOf("one")) << turn;
    }
    EXPECT_EQ(story.told, QStringList { QStringLiteral("ストーリーファイルを読み込めませんでした。 ") + displayPath(story.session.storyPath()) });

    disk.heal();
    EXPECT_EQ(StoryHarness::texts(story.turn()), (QStringList { "one", "two", "three" }));
    EXPECT_EQ(story.session.pagePosition(), pagePosOf("last"));
    EXPECT_EQ(story.told.size(), 1);

    // Once a page has been read whole, a new failure is told again; one on
    // the page's first line draws nothing and keeps the place as well.
    disk.failFrom(story.session.storyPath(), pagePosOf("last") - 1);
    EXPECT_TRUE(StoryHarness::texts(story.turn()).isEmpty());
    EXPECT_EQ(story.session.pagePosition(), pagePosOf("last"));
    EXPECT_EQ(story.told.size(), 2);
}

} // namespace

} // namespace tolve
