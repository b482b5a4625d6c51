// Stories unpacked from Windows archives: names left as code page 932
// bytes, and legacy paths that wander through "." and ".." on their way.
#include "PictureBytes.h"
#include "base/FileStamp.h"
#include "RawNames.h"
#include "StoryHarness.h"

#include "base/FileCaches.h"
#include "base/NativePath.h"
#include "base/Paths.h"

#include <QImage>
#include <gtest/gtest.h>
#include <sys/time.h>

namespace tolve {

namespace {

// Dates a file or folder an hour back, so that the listing cache, which
// distrusts stamps of the last few seconds, keeps what it lists.
void settle(const QByteArray& path)
{
    struct timeval times[2] {};
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimes(path.constData(), times), 0) << path.constData();
}

} // namespace

TEST(LegacyNames, PicturesDocumentsAndTheStoryItselfAreFoundByTheirCodePage932Names)
{
    StoryHarness story;
    const RawNamesRemover remover(QFile::encodeName(story.dir.path()));
    const QByteArray folder = rawPath(story.dir.path(), QStringLiteral("素材"));
    ASSERT_TRUE(makeRawFolder(folder));
    ASSERT_TRUE(writeRawFile(folder + '/' + cp932Name(QStringLiteral("絵.bmp")), bitmap(8, 8, qRgb(0, 0, 255))));
    ASSERT_TRUE(writeRawFile(folder + '/' + cp932Name(QStringLiteral("文書.txt")), "caf\xC3\xA9\r\n"));
    const QByteArray storyBytes = encodeText(
        QStringLiteral("cls\r\nvpic=素材\\絵.BMP,100,100\r\ndoc=素材\\文書.TXT\r\nafter"), TextEncoding::Cp932);
    ASSERT_TRUE(writeRawFile(rawPath(story.dir.path(), QStringLiteral("話.tlv")), storyBytes));

    // As the viewer finds the story its settings name.
    story.session.relocateStory(resolveExistingFile(story.dir.filePath(QStringLiteral("話.TLV"))));
    ASSERT_FALSE(story.session.storyPath().isEmpty());
    const QList<QJsonObject> ops = story.turn();
    EXPECT_EQ(StoryHarness::ops(ops, "copy").size(), 1);
    EXPECT_EQ(story.page.flushedImage().pixel(104, 104), qRgb(0, 0, 255));
    // The document's own encoding is found through its bytes too.
    EXPECT_EQ(StoryHarness::texts(ops), (QStringList { "café", "after" }));
}

// A story in a folder named by a character whose code page 932 bytes end in
// the byte of "\" ("表" is 95 5C), and named by it too, finds what lies
// beside it: the viewer once took that byte for a separator and printed
// nothing of a document there. Every such character, as folder and name.
TEST(LegacyNames, AStoryWhoseNameEndsACharacterInTheByteOfABackslashFindsItsFiles)
{
    StoryHarness story;
    const RawNamesRemover remover(QFile::encodeName(story.dir.path()));
    for (const QString& c : backslashTrailCharacters()) {
        SCOPED_TRACE(c.toStdString());
        [&] {
            const QByteArray folder = rawPath(story.dir.path(), c);
            ASSERT_TRUE(makeRawFolder(folder));
            ASSERT_TRUE(writeRawFile(folder + "/a.txt", "beside\r\n"));
            ASSERT_TRUE(writeRawFile(folder + '/' + cp932Name(c + QStringLiteral(".bmp")), bitmap(8, 8, qRgb(0, 0, 255))));
            const QByteArray path = folder + '/' + cp932Name(c + QStringLiteral(".tlv"));
            ASSERT_TRUE(writeRawFile(path, "cls\r\ndoc=A.TXT\r\nvpic=" + cp932Name(c) + ".BMP,100,100\r\n"));
            story.session.relocateStory(pathFromNative(path));
            story.session.setPagePosition(1);
            const QList<QJsonObject> ops = story.turn();
            EXPECT_EQ(StoryHarness::texts(ops), QStringList { "beside" });
            EXPECT_EQ(StoryHarness::ops(ops, "copy").size(), 1);
        }();
    }
}

// Old stories often name pictures by an extension that is not their format.
TEST(LegacyNames, APictureIsReadByItsContentWhateverItsExtension)
{
    StoryHarness story;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(0, 255, 0));
    ASSERT_TRUE(image.save(story.dir.filePath("green.bmp"), "PNG"));
    story.setStory({ "vpic=GREEN.BMP,10,10" });
    EXPECT_EQ(StoryHarness::ops(story.turn(), "copy").size(), 1);
    EXPECT_EQ(story.page.flushedImage().pixel(14, 14), qRgb(0, 255, 0));
}

// A folder is one folder however its path is spelt: "/x/./", "/x/././" and
// "/x/qt6/../" share one listing, and no page can make the kept listings
// grow past their bounds.
TEST(LegacyNames, APathThatWandersThroughDotsKeepsOneListingPerFolder)
{
    FileCaches caches(8, qint64(1) << 20);
    const FolderListings& listings = caches.folders();
    StoryHarness story(SessionCaches { .sharedFiles = &caches });
    const QByteArray top = QFile::encodeName(story.dir.path());
    const QByteArray wide = top + "/WIDE";
    ASSERT_TRUE(makeRawFolder(wide) && makeRawFolder(wide + "/QT6"));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(writeRawFile(wide + "/entry-" + QByteArray::number(i), {}));
    settle(wide);
    settle(wide + "/QT6");

    // Twenty lines of 4 KB, each a long way round to a name that is not
    // there, then twenty spellings of a folder that exists as written.
    QStringList lines(20,
        QStringLiteral("vpic=WIDE/") + QStringLiteral("./").repeated(40) + QStringLiteral("QT6/../").repeated(570)
            + QStringLiteral("NOPE"));
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("vpic=WIDE/%1QT6/../NOPE").arg(QStringLiteral("./").repeated(i));
    lines << QStringLiteral("done");
    story.setStory(lines);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "done" });
    // At most the current directory, "WIDE" and "WIDE/QT6".
    EXPECT_LE(listings.count(), 3);
    EXPECT_LE(listings.heldBytes(), qint64(1) << 20);
}

TEST(LegacyNames, KeptListingsStayWithinTheirBounds)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    FileCaches caches(4, 64 * 1024);
    const FolderListings& listings = caches.folders();
    for (int i = 0; i < 10; ++i) {
        const QByteArray folder = top + "/f" + QByteArray::number(i);
        ASSERT_TRUE(makeRawFolder(folder) && writeRawFile(folder + "/name", {}));
        settle(folder);
        EXPECT_FALSE(resolveExistingFile(dir.filePath(QStringLiteral("f%1/NAME").arg(i)), &caches).isEmpty());
        EXPECT_LE(listings.count(), 4);
    }
    EXPECT_EQ(listings.count(), 4);

    // A folder larger than the whole budget is listed for its lookup, not kept.
    const QByteArray huge = top + "/huge";
    ASSERT_TRUE(makeRawFolder(huge));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(writeRawFile(huge + "/a-rather-long-entry-name-" + QByteArray::number(i), {}));
    settle(huge);
    EXPECT_FALSE(resolveExistingFile(dir.filePath(QStringLiteral("huge/A-RATHER-LONG-ENTRY-NAME-999")), &caches).isEmpty());
    EXPECT_LE(listings.heldBytes(), 64 * 1024);
}

// A folder too large for the kept listings, and a page of names it does not
// hold: the folder is listed once for the page, not once a name, and the
// listing is let go of when the turn ends.
TEST(LegacyNames, AFolderTooLargeToKeepIsListedOncePerTurn)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    constexpr qint64 Budget = 16 * 1024;
    FileCaches caches(8, Budget);
    const FolderListings& listings = caches.folders();
    StoryHarness story(SessionCaches { .sharedFiles = &caches });
    const QByteArray folder = QFile::encodeName(story.dir.path());
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(writeRawFile(folder + "/entry-" + QByteArray::number(i), {}));
    QStringList lines;
    for (int i = 0; i < 50; ++i)
        lines << QStringLiteral("pic=MISSING-%1.BMP").arg(i);
    lines << QStringLiteral("done");
    story.setStory(lines);
    settle(folder);

    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "done" });
    EXPECT_EQ(listings.reads(), 1);
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "done" });
    EXPECT_EQ(listings.reads(), 2);
    EXPECT_EQ(listings.count(), 0);
    EXPECT_LE(listings.heldBytes(), Budget);
}

// Every byte of a name survives the way through text and back, whatever it
// is: UTF-8, code page 932, or neither.
TEST(LegacyNames, NameBytesSurviveTheirTextForm)
{
    const struct {
        QByteArray native;
        QString readable;
    } cases[] = {
        { "plain.bmp", QStringLiteral("plain.bmp") },
        { "caf\xC3\xA9", QStringLiteral("café") },
        { cp932Name(QStringLiteral("絵本/表紙.bmp")), QStringLiteral("絵本/表紙.bmp") },
        { cp932Name(QStringLiteral("ｶﾞｲﾄﾞ")), QStringLiteral("ｶﾞｲﾄﾞ") },
        // An overlong form and a surrogate are no UTF-8.
        { "\xC0\x80", QString() },
        { "\xED\xA0\x80", QString() },
        { "\xFF/\xC3\xA9", QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.native.toHex().toStdString());
        const QString path = pathFromNative(c.native);
        EXPECT_EQ(nativePath(path), c.native);
        if (!c.readable.isEmpty()) {
            EXPECT_EQ(readablePath(path), c.readable);
        }
        EXPECT_FALSE(readablePath(path).isEmpty());
    }
}

} // namespace tolve
