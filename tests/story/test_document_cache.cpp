// Documents named by "doc=" are read once while their size and time stay,
// however many lines name them; the cache that keeps them is bounded.
#include "CheckTestFiles.h"
#include "FaultyReads.h"
#include "FileBytes.h"
#include "FileStamps.h"
#include "StoryHarness.h"

#include "base/FileCaches.h"
#include "base/FileStamp.h"
#include "base/TextEncoding.h"
#include "story/DocumentCache.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// An hour back: the cache does not trust a stamp of the last few seconds.
const QDateTime AnHourAgo = QDateTime::currentDateTime().addSecs(-3600);

QByteArray lines(const QStringList& lines)
{
    return encodeText(lines.join(QStringLiteral("\r\n")), TextEncoding::Cp932);
}

QStringList repeated(const QStringList& lines, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += lines;
    return all;
}

} // namespace

TEST(DocumentCache, ADocumentNamedOnManyLinesIsReadOnce)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    StoryHarness story;
    const QString document = story.write(QStringLiteral("d.txt"), lines({ "一", "二" }));
    setModified(document, AnHourAgo);
    story.setStory(repeated({ "doc=D.TXT" }, 3));
    EXPECT_EQ(StoryHarness::texts(story.turn()), repeated({ "一", "二" }, 3));
    EXPECT_EQ(story.documents->count(), 1);

    // Other bytes of the same size under the same time: the change time
    // tells them.
    story.write(QStringLiteral("d.txt"), lines({ "三", "四" }));
    setModified(document, AnHourAgo);
    EXPECT_EQ(StoryHarness::texts(story.turn()), repeated({ "三", "四" }, 3));
}

TEST(DocumentCache, ADocumentChangedBetweenTurnsIsReadAfresh)
{
    struct Change final {
        const char* what;
        QByteArray bytes;
        QDateTime modified;
        QStringList printed;
    };
    const QList<Change> changes {
        { "other lines at another time", lines({ "三", "四" }), AnHourAgo.addSecs(60), { "三", "四" } },
        { "a line more at the same time", lines({ "一", "二", "三" }), AnHourAgo, { "一", "二", "三" } },
        { "emptied", QByteArray(), AnHourAgo.addSecs(60), {} },
        { "just written", lines({ "五", "六" }), QDateTime::currentDateTime(), { "五", "六" } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        [&] {
            StoryHarness story;
            const QString document = story.write(QStringLiteral("d.txt"), lines({ "一", "二" }));
            setModified(document, AnHourAgo);
            story.setStory({ "doc=D.TXT", "after" });
            ASSERT_EQ(StoryHarness::texts(story.turn()), (QStringList { "一", "二", "after" }));

            story.write(QStringLiteral("d.txt"), change.bytes);
            setModified(document, change.modified);
            EXPECT_EQ(StoryHarness::texts(story.turn()), change.printed + QStringList { "after" });
        }();
    }
}

// The story that names itself: each of its lines prints all of them.
TEST(DocumentCache, AStoryThatIsItsOwnDocumentPrintsItselfOnceALine)
{
    StoryHarness story;
    const QStringList lines = repeated({ "doc=STORY.TLV" }, 40);
    story.setStory(lines);
    setModified(story.session.storyPath(), AnHourAgo);
    const QList<QJsonObject> texts = StoryHarness::ops(story.turn(), QStringLiteral("text"));
    EXPECT_EQ(StoryHarness::texts(texts), repeated(lines, 40));
    EXPECT_EQ(story.documents->count(), 1);
}

TEST(DocumentCache, KeepsTheRecentlyUsedWithinItsBudget)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    CheckTestFolder folder;
    const QString line = QString(100, u'x');
    QStringList paths;
    for (const char* name : { "a.txt", "b.txt", "c.txt" }) {
        paths.append(folder.write(QString::fromLatin1(name), lines(repeated({ line }, 10))));
        setModified(paths.back(), AnHourAgo);
    }
    // Room for two documents of ten lines of 100 characters, not three.
    DocumentCache cache(2 * 10 * (200 + qint64(sizeof(QString))));
    for (const QString& path : paths)
        ASSERT_TRUE(cache.lines(path, stampOf(path)).has_value());
    EXPECT_EQ(cache.count(), 2);
    EXPECT_LE(cache.heldBytes(), 2 * 10 * (200 + qint64(sizeof(QString))));

    // The first went; reading it again pushes out the least recently used.
    ASSERT_TRUE(cache.lines(paths[2], stampOf(paths[2])).has_value());
    ASSERT_TRUE(cache.lines(paths[0], stampOf(paths[0])).has_value());
    EXPECT_EQ(cache.count(), 2);
    // A file that can no longer be read shows whether it is held: such a
    // one is not read again.
    FaultyReads disk;
    const struct {
        qsizetype path;
        std::optional<QStringList> lines;
    } reads[] = { { 0, repeated({ line }, 10) }, { 2, repeated({ line }, 10) }, { 1, std::nullopt } };
    for (const auto& read : reads) {
        disk.failFrom(paths[read.path], 0);
        EXPECT_EQ(cache.lines(paths[read.path], stampOf(paths[read.path])), read.lines) << read.path;
    }
}

TEST(DocumentCache, ADocumentLargerThanTheBudgetIsNotHeldButPrintedWhole)
{
    DocumentCache small(1000);
    StoryHarness story(SessionCaches { .sharedDocuments = &small });
    const QStringList document = repeated({ QString(100, u'y') }, 50);
    setModified(story.write(QStringLiteral("big.txt"), lines(document)), AnHourAgo);
    story.setStory({ "doc=BIG.TXT", "doc=BIG.TXT" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), repeated(document, 2));
    EXPECT_EQ(small.count(), 0);
    EXPECT_EQ(small.heldBytes(), 0);
}

TEST(DocumentCache, NothingIsKeptForAFileThatCannotBeRead)
{
    CheckTestFolder folder;
    DocumentCache cache;
    const QString missing = folder.path(QStringLiteral("missing.txt"));
    EXPECT_FALSE(cache.lines(missing, stampOf(missing)).has_value());
    EXPECT_FALSE(cache.lines(folder.path(QString()), stampOf(folder.path(QString()))).has_value());
    EXPECT_EQ(cache.count(), 0);
}

// A page naming a missing or an empty document on every line once looked
// it up and read it again for each line: ten million such lines took 39 s
// against 1.3 s of text. Within a turn it is looked up and read once, in a
// folder too young for its listing to be kept and with the cache of
// documents on and off, and an empty document still moves the print
// position as it did.
TEST(DocumentCache, AMissingOrEmptyDocumentIsLookedUpOnceAPage)
{
    for (const bool keepDocuments : { true, false }) {
        SCOPED_TRACE(keepDocuments);
        FileCaches files;
        StoryHarness story(SessionCaches { .keepDocuments = keepDocuments, .sharedFiles = &files });
        // It counts the reads its turn makes.
        story.alsoKeptAndUntraced = false;
        story.write(QStringLiteral("empty.txt"), {});
        QStringList page;
        for (int i = 0; i < 500; ++i)
            page << QStringLiteral("doc=MISSING.TXT") << QStringLiteral("doc=empty.txt,0,5");
        page << QStringLiteral("a") << QStringLiteral("doc=empty.txt,0,7");
        story.setStory(page);
        const qint64 listingsBefore = files.folders().reads();
        FaultyReads disk;
        EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "a" });
        // Seven cells of 16 pixels of 15 twips down.
        EXPECT_EQ(story.page.printY(), 7 * 16 * 15);
        EXPECT_LE(files.folders().reads() - listingsBefore, 2);
        EXPECT_LE(disk.readCalls, 16);
    }
}

} // namespace tolve
