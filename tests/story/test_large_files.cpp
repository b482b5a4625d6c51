// Stories and documents larger than the viewer reads at once: sparse files
// of 1 GB, as /proc/self/pagemap claims 256 GB.
#include "FaultyReads.h"
#include "base/FileStamp.h"
#include "StoryHarness.h"

#include "base/LineReader.h"
#include "base/TextEncoding.h"
#include "story/DocumentCache.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tolve {

namespace {

constexpr qint64 Sparse = qint64(1) << 30;

// bytes at the start and at each offset of pieces, zeros between, size in
// all.
void writeSparse(const QString& path, const QByteArray& start, const QList<std::pair<qint64, QByteArray>>& pieces)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(start);
    for (const auto& [offset, bytes] : pieces) {
        ASSERT_TRUE(file.seek(offset));
        file.write(bytes);
    }
    ASSERT_TRUE(file.resize(Sparse));
    // An hour old, so that the caches trust its stamp.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// Through the cache and without it, the document prints its lines before
// the limit, and the limit bounds what is read however large it claims to
// be: the encoding scan and the lines, each no further than the limit.
TEST(LargeFiles, ADocumentIsReadNoFurtherThanItsLimit)
{
    for (const bool keepDocuments : { true, false }) {
        StoryHarness story(SessionCaches { .keepDocuments = keepDocuments });
        // It counts the bytes its turns read.
        story.alsoKeptAndUntraced = false;
        writeSparse(story.dir.filePath(QStringLiteral("huge.txt")), "head\r\n二行目\r\n",
            { { MaxDocumentBytes + 10, "past the limit\r\n" } });
        story.setStory({ "doc=huge.txt" });
        FaultyReads disk;
        EXPECT_EQ(StoryHarness::texts(story.turn()), (QStringList { "head", "二行目" })) << keepDocuments;
        EXPECT_LE(disk.bytesRead, 2 * MaxDocumentBytes + 2 + story.session.storyPath().size() + 64) << keepDocuments;
    }
}

// A story past the scan limit keeps its byte offsets and the encoding its
// first bytes give, scanned once.
TEST(LargeFiles, AStoryPastTheScanLimitTurnsPageByPage)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    StoryHarness story;
    // It counts the bytes its turns read.
    story.alsoKeptAndUntraced = false;
    const qint64 late = MaxEncodingScanBytes + 4096;
    const QByteArray latePage = "\r\n//\r\nよん\r\n//\r\n";
    story.session.relocateStory(story.dir.filePath(QStringLiteral("huge.tlv")));
    writeSparse(story.session.storyPath(), "日本\r\n//\r\n", { { late, latePage } });
    FaultyReads disk;
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "日本" });
    story.session.setPagePosition(late + latePage.indexOf("よ") + 1);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "よん" });
    EXPECT_EQ(story.session.pagePosition(), late + latePage.size() + 1);
    EXPECT_LE(disk.bytesRead, MaxEncodingScanBytes + 2 * 16384);
}

// A sparse story of 100 GB, truncate -s 100G: one line of zeros, which a
// page turn once skipped to its end, a minute a turn. A page now ends where
// the line has taken what a line may span, and the next page goes on inside
// it: each turn reads what it shows.
TEST(LargeFiles, ALineOf100GBTurnsAPageOfItAtATime)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    StoryHarness story;
    // It counts the bytes its turns read.
    story.alsoKeptAndUntraced = false;
    const QString path = story.dir.filePath(QStringLiteral("sparse.tlv"));
    writeSparse(path, {}, {});
    struct stat probe {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &probe), 0);
    if (qint64(probe.st_blocks) * 512 > qint64(1) << 20)
        GTEST_SKIP() << "the test folder's file system has no sparse files";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(qint64(100) << 30));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    story.session.relocateStory(path);
    FaultyReads disk;
    for (int turn = 1; turn <= 2; ++turn) {
        const QStringList texts = StoryHarness::texts(story.turn());
        ASSERT_EQ(texts.size(), 1) << turn;
        EXPECT_EQ(texts.front().size(), LineReader::MaxLineBytes) << turn;
        EXPECT_EQ(story.session.pagePosition(), turn * LineReader::MaxLineSpan + 1) << turn;
    }
    EXPECT_LE(disk.bytesRead, MaxEncodingScanBytes + 2 * LineReader::MaxLineSpan + 2 * 16384);
}

// What follows a line longer than a line may span is still reached, on the
// pages after it.
TEST(LargeFiles, WhatFollowsALineLongerThanItsSpanIsShownAfterIt)
{
    StoryHarness story;
    QByteArray bytes(LineReader::MaxLineSpan + 100, 'a');
    bytes += "\r\nafter\r\n//\r\nnext page";
    story.setStoryBytes(bytes);
    const QStringList first = StoryHarness::texts(story.turn());
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.front().size(), LineReader::MaxLineBytes);
    EXPECT_EQ(StoryHarness::texts(story.turn()), (QStringList { QString(100, u'a'), "after" }));
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "next page" });
    EXPECT_EQ(story.session.pagePosition(), 1);
}

} // namespace

} // namespace tolve
