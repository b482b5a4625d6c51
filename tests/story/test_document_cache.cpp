// Documents named by "doc=" are read once while their size and time stay,
// however many lines name them; the cache that keeps them is bounded.
#include "CheckTestFiles.h"
#include "FileBytes.h"
#include "StoryHarness.h"

#include "base/FileStamp.h"
#include "base/TextEncoding.h"
#include "story/DocumentCache.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// An hour back: the cache does not trust a stamp of the last few seconds.
const QDateTime AnHourAgo = QDateTime::currentDateTime().addSecs(-3600);

void SetModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QByteArray Lines(const QStringList& lines)
{
    return EncodeText(lines.join(QStringLiteral("\r\n")), TextEncoding::Cp932);
}

QStringList Repeated(const QStringList& lines, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += lines;
    return all;
}

} // namespace

TEST(DocumentCache, ADocumentNamedOnManyLinesIsReadOnce)
{
    StoryHarness story;
    const QString document = story.Write(QStringLiteral("d.txt"), Lines({ "一", "二" }));
    SetModified(document, AnHourAgo);
    story.SetStory(Repeated({ "doc=D.TXT" }, 3));
    EXPECT_EQ(StoryHarness::Texts(story.Turn()), Repeated({ "一", "二" }, 3));
    EXPECT_EQ(story.documents->Count(), 1);

    // Other bytes of the same size under the same time: only a read of the
    // file would see them, and the stamp says nothing changed.
    story.Write(QStringLiteral("d.txt"), Lines({ "三", "四" }));
    SetModified(document, AnHourAgo);
    EXPECT_EQ(StoryHarness::Texts(story.Turn()), Repeated({ "一", "二" }, 3));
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
        { "other lines at another time", Lines({ "三", "四" }), AnHourAgo.addSecs(60), { "三", "四" } },
        { "a line more at the same time", Lines({ "一", "二", "三" }), AnHourAgo, { "一", "二", "三" } },
        { "emptied", QByteArray(), AnHourAgo.addSecs(60), {} },
        { "just written", Lines({ "五", "六" }), QDateTime::currentDateTime(), { "五", "六" } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        StoryHarness story;
        const QString document = story.Write(QStringLiteral("d.txt"), Lines({ "一", "二" }));
        SetModified(document, AnHourAgo);
        story.SetStory({ "doc=D.TXT", "after" });
        ASSERT_EQ(StoryHarness::Texts(story.Turn()), (QStringList { "一", "二", "after" }));

        story.Write(QStringLiteral("d.txt"), change.bytes);
        SetModified(document, change.modified);
        EXPECT_EQ(StoryHarness::Texts(story.Turn()), change.printed + QStringList { "after" });
    }
}

// The story that names itself: each of its lines prints all of them.
TEST(DocumentCache, AStoryThatIsItsOwnDocumentPrintsItselfOnceALine)
{
    StoryHarness story;
    const QStringList lines = Repeated({ "doc=STORY.TLV" }, 40);
    story.SetStory(lines);
    SetModified(story.session.storyPath(), AnHourAgo);
    const QList<QJsonObject> texts = StoryHarness::Ops(story.Turn(), QStringLiteral("text"));
    EXPECT_EQ(StoryHarness::Texts(texts), Repeated(lines, 40));
    EXPECT_EQ(story.documents->Count(), 1);
}

TEST(DocumentCache, KeepsTheRecentlyUsedWithinItsBudget)
{
    CheckTestFolder folder;
    const QString line = QString(100, u'x');
    QStringList paths;
    for (const char* name : { "a.txt", "b.txt", "c.txt" }) {
        paths.append(folder.Write(QString::fromLatin1(name), Lines(Repeated({ line }, 10))));
        SetModified(paths.back(), AnHourAgo);
    }
    // Room for two documents of ten lines of 100 characters, not three.
    DocumentCache cache(2 * 10 * (200 + qint64(sizeof(QString))));
    for (const QString& path : paths)
        ASSERT_TRUE(cache.Lines(path, StampOf(path)).has_value());
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_LE(cache.HeldBytes(), 2 * 10 * (200 + qint64(sizeof(QString))));

    // The first went; reading it again pushes out the least recently used.
    ASSERT_TRUE(cache.Lines(paths[2], StampOf(paths[2])).has_value());
    ASSERT_TRUE(cache.Lines(paths[0], StampOf(paths[0])).has_value());
    EXPECT_EQ(cache.Count(), 2);
    // Bytes of the same size under the same time show which are held.
    const QString other = QString(100, u'z');
    for (const QString& path : paths) {
        WriteBytes(path, Lines(Repeated({ other }, 10)));
        SetModified(path, AnHourAgo);
    }
    EXPECT_EQ(cache.Lines(paths[0], StampOf(paths[0])), Repeated({ line }, 10));
    EXPECT_EQ(cache.Lines(paths[2], StampOf(paths[2])), Repeated({ line }, 10));
    EXPECT_EQ(cache.Lines(paths[1], StampOf(paths[1])), Repeated({ other }, 10));
}

TEST(DocumentCache, ADocumentLargerThanTheBudgetIsNotHeldButPrintedWhole)
{
    DocumentCache small(1000);
    StoryHarness story(SessionCaches { .sharedDocuments = &small });
    const QStringList document = Repeated({ QString(100, u'y') }, 50);
    SetModified(story.Write(QStringLiteral("big.txt"), Lines(document)), AnHourAgo);
    story.SetStory({ "doc=BIG.TXT", "doc=BIG.TXT" });
    EXPECT_EQ(StoryHarness::Texts(story.Turn()), Repeated(document, 2));
    EXPECT_EQ(small.Count(), 0);
    EXPECT_EQ(small.HeldBytes(), 0);
}

TEST(DocumentCache, NothingIsKeptForAFileThatCannotBeRead)
{
    CheckTestFolder folder;
    DocumentCache cache;
    const QString missing = folder.Path(QStringLiteral("missing.txt"));
    EXPECT_FALSE(cache.Lines(missing, StampOf(missing)).has_value());
    EXPECT_FALSE(cache.Lines(folder.Path(QString()), StampOf(folder.Path(QString()))).has_value());
    EXPECT_EQ(cache.Count(), 0);
}

} // namespace tolve
