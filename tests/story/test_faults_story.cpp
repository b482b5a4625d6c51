// Files that change under the viewer between two page turns: the story
// itself, its pictures and its documents.
#include "FileStamps.h"
#include "PictureBytes.h"
#include "RawNames.h"
#include "StoryHarness.h"

#include "base/TextEncoding.h"

#include <QDateTime>
#include <QImage>
#include <optional>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// Dates a file an hour back, so that the caches, which distrust stamps of
// the last few seconds, take its size and time as they are.
void settle(const QString& path, int minutesAgo = 60)
{
    setModified(path, QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
}

QByteArray cp932(const QStringList& lines)
{
    return encodeText(lines.join(QStringLiteral("\r\n")), TextEncoding::Cp932);
}

} // namespace

TEST(StoryFaults, AStoryThatShrinksBelowThePagePositionStartsAgain)
{
    StoryHarness story;
    story.setStory({ "first", "//", "second", "//", "third" });
    story.turn();
    story.turn();
    ASSERT_GT(story.session.pagePosition(), 10);
    story.setStoryBytes("x");
    EXPECT_TRUE(StoryHarness::texts(story.turn()).isEmpty());
    EXPECT_EQ(story.session.pagePosition(), 1);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "x" });
}

TEST(StoryFaults, AStoryThatGrowsGoesOnWhereTheNextPageWouldBe)
{
    StoryHarness story;
    story.setStory({ "first", "//", "" });
    story.turn();
    const qint64 next = story.session.pagePosition();
    story.setStory({ "first", "//", "added", "//" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "added" });
    EXPECT_GT(story.session.pagePosition(), next);
}

// A replacement of another encoding is read in its own: the decision is
// cached by size and time, both of which the replacement changes.
TEST(StoryFaults, AStoryReplacedByAnotherIsReadAfresh)
{
    StoryHarness story;
    story.setStoryBytes(cp932({ "一", "//", "二" }));
    settle(story.session.storyPath(), 120);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "一" });

    // The second page now starts on the break line of the new story.
    story.setStoryBytes(QString::fromUtf16(u"さん\r\n//\r\nよん").toUtf8());
    settle(story.session.storyPath());
    EXPECT_TRUE(StoryHarness::texts(story.turn()).isEmpty());
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "よん" });

    // A page position that now falls inside a character shows U+FFFD for
    // the broken half and goes on.
    story.session.setPagePosition(2);
    const QStringList texts = StoryHarness::texts(story.turn());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].endsWith(u"ん"));
    EXPECT_EQ(story.session.pagePosition(), 13);
}

TEST(StoryFaults, AStoryThatGoesAwayOrBecomesAFolderOrAFifoKeepsItsPlaceUntilItIsBack)
{
    StoryHarness story;
    story.setStory({ "a", "//", "b" });
    story.turn();
    const qint64 second = story.session.pagePosition();
    const QString path = story.session.storyPath();

    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_TRUE(story.turn().isEmpty());
    EXPECT_EQ(story.session.pagePosition(), second);

    ASSERT_TRUE(QDir().rmdir(path));
    // A FIFO in its place is no story either, and is not waited on.
    ASSERT_TRUE(makeFifoAt(path));
    EXPECT_TRUE(story.turn().isEmpty());
    EXPECT_EQ(story.session.pagePosition(), second);
    EXPECT_EQ(detectFileEncoding(path), TextEncoding::Cp932);

    ASSERT_TRUE(QFile::remove(path));
    story.setStory({ "a", "//", "b" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "b" });
}

// The picture cache trusts a file only while its size and time are those
// it decoded; a replacement, garbage or a cut-off copy, is read again.
TEST(StoryFaults, APictureReplacedBetweenTurnsIsNoticed)
{
    struct Case {
        const char* what;
        QByteArray replacement;
        bool draws;
        std::optional<QRgb> pixel; // none: anything but the old picture
    };
    const QByteArray blue = bitmap(8, 8, qRgb(0, 0, 255));
    const QList<Case> cases {
        { "another picture of the same size", bitmap(8, 8, qRgb(0, 255, 0)), true, qRgb(0, 255, 0) },
        { "garbage", QByteArray(blue.size(), 'g'), false, qRgb(255, 255, 255) },
        // The bitmap reader draws what there is of a cut-off bitmap.
        { "its first half", blue.first(blue.size() / 2), true, std::nullopt },
        { "its header alone", blue.first(54), false, qRgb(255, 255, 255) },
        { "nothing", QByteArray(), false, qRgb(255, 255, 255) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        [&] {
            StoryHarness story;
            // Qt leaves the rows a cut-off bitmap lacks as it found the memory,
            // so two decodings of one differ.
            story.alsoKeptAndUntraced = c.pixel.has_value();
            const QString picture = story.write("p.bmp", blue);
            settle(picture, 120);
            story.setStory({ "cls", "pic=P.BMP" });
            story.turn();
            ASSERT_EQ(story.page.flushedImage().pixel(4, 4), qRgb(0, 0, 255)) << c.what;
            ASSERT_EQ(story.pictures->count(), 1);

            story.write("p.bmp", c.replacement);
            settle(picture);
            const QList<QJsonObject> copies = StoryHarness::ops(story.turn(), "copy");
            EXPECT_EQ(copies.isEmpty(), !c.draws) << c.what;
            if (c.pixel)
                EXPECT_EQ(story.page.flushedImage().pixel(4, 4), *c.pixel) << c.what;
            else
                EXPECT_NE(story.page.flushedImage().pixel(4, 4), qRgb(0, 0, 255)) << c.what;
        }();
    }
}

TEST(StoryFaults, ADocumentThatGoesAwayOrTurnsToGarbagePrintsWhatIsThere)
{
    StoryHarness story;
    const QString doc = story.write("d.txt", cp932({ "一行目", "二行目" }));
    story.setStory({ "doc=D.TXT", "after" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), (QStringList { "一行目", "二行目", "after" }));

    QFile::remove(doc);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "after" });

    story.write("d.txt", QByteArray("\x82\xff\x00\x01\r\n\x81", 7));
    const QStringList texts = StoryHarness::texts(story.turn());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(QChar::ReplacementCharacter));
    EXPECT_EQ(texts[1], QString(QChar::ReplacementCharacter));

    ASSERT_TRUE(QFile::remove(doc) && QDir().mkdir(doc));
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "after" });
}

// A device, FIFO or socket where a document or picture is expected reads as
// a missing file at once: opening a FIFO without a writer would wait
// forever, and /dev/zero never ends.
struct SpecialFileCase final {
    const char* name;
    const char* line;
};

class StorySpecialFiles : public testing::TestWithParam<SpecialFileCase> {};

TEST_P(StorySpecialFiles, ReadAsMissingAtOnce)
{
    StoryHarness story;
    const QString fifo = story.dir.filePath("pipe");
    ASSERT_TRUE(makeFifoAt(fifo));
    ASSERT_TRUE(QFile::link(fifo, story.dir.filePath("to-pipe")));
    story.setStory({ GetParam().line, "after" });
    const QList<QJsonObject> ops = story.turn();
    EXPECT_EQ(StoryHarness::texts(ops), QStringList { "after" });
    EXPECT_TRUE(StoryHarness::ops(ops, "copy").isEmpty());
    EXPECT_EQ(story.pictures->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(StoryFaults, StorySpecialFiles,
    testing::Values(SpecialFileCase { "DocFifo", "doc=PIPE" }, SpecialFileCase { "DocLinkToFifo", "doc=to-pipe" },
        SpecialFileCase { "DocDevZero", "doc=/dev/zero" }, SpecialFileCase { "PicFifo", "pic=PIPE" },
        SpecialFileCase { "VpicLinkToFifo", "vpic=TO-PIPE,0,0" }, SpecialFileCase { "PicDevZero", "pic=/dev/zero" },
        SpecialFileCase { "BackpicFifo", "backpic=pipe" }),
    [](const testing::TestParamInfo<SpecialFileCase>& test) { return std::string(test.param.name); });

} // namespace tolve
