#include "base/FileCaches.h"
#include "base/FileStamp.h"
#include "base/Paths.h"
#include "base/TextEncoding.h"

#include "FaultyReads.h"
#include "FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tolve {

namespace {

// The same time long past at every call, as old files on disk have: caches
// do not trust a stamp of the last few seconds.
void dateLongAgo(const QString& path)
{
    constexpr time_t StartOf2020 = 1577836800;
    const timespec times[2] { { StartOf2020, 0 }, { StartOf2020, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A folder dated long ago that holds "Name.bmp".
void makeFolderWithName(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("/Name.bmp"), {}));
    dateLongAgo(folder);
}

// "Name.bmp" becomes "nAME.bmp" and its folder keeps its time.
void changeLetterCaseOfName(const QString& folder)
{
    ASSERT_TRUE(QDir(folder).rename(QStringLiteral("Name.bmp"), QStringLiteral("nAME.bmp")));
    dateLongAgo(folder);
}

} // namespace

// A decision is kept while its owner lives: the file is not read for it
// again. Other bytes of the same size at the same modification time are
// another file all the same, by their change time.
TEST(FileCaches, AnEncodingIsKeptWhileItsOwnerLivesAndNoLonger)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.tlv"));
    ASSERT_TRUE(writeBytes(path, "\x93\xfa\x96\x7b"));
    dateLongAgo(path);
    {
        FileCaches caches;
        EXPECT_EQ(detectFileEncoding(path, &caches), TextEncoding::Cp932);
        {
            FaultyReads disk;
            EXPECT_EQ(detectFileEncoding(path, &caches), TextEncoding::Cp932);
            EXPECT_EQ(disk.bytesRead, 0);
        }
        ASSERT_TRUE(writeBytes(path, "\xc3\xa9" "ab"));
        dateLongAgo(path);
        EXPECT_EQ(detectFileEncoding(path, &caches), TextEncoding::Utf8);
    }
    FaultyReads disk;
    EXPECT_EQ(detectFileEncoding(path), TextEncoding::Utf8);
    EXPECT_GT(disk.bytesRead, 0);
}

// A story may name a new file on every line; what is kept of them stays
// bounded, the latest decisions first.
TEST(FileCaches, EncodingDecisionsAreBounded)
{
    FileCaches caches;
    FileStamp stamp;
    stamp.exists = stamp.isRegular = true;
    stamp.size = 4;
    stamp.modifiedNs = qint64(1577836800) * 1'000'000'000;
    for (int i = 0; i < 100'000; ++i)
        caches.keepEncoding(QStringLiteral("/s/%1.tlv").arg(i), stamp, TextEncoding::Utf8);
    EXPECT_EQ(caches.knownEncoding(QStringLiteral("/s/99999.tlv"), stamp), TextEncoding::Utf8);
    EXPECT_EQ(caches.knownEncoding(QStringLiteral("/s/0.tlv"), stamp), std::nullopt);
}

// A name changes its letter case while its folder keeps its time: a listing
// kept from before would name a file that is gone.
TEST(FileCaches, WithoutAnOwnerNoListingIsKept)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sub"));
    ASSERT_NO_FATAL_FAILURE(makeFolderWithName(folder));
    EXPECT_EQ(resolveExistingFile(folder + QStringLiteral("/NAME.BMP")), folder + QStringLiteral("/Name.bmp"));

    ASSERT_NO_FATAL_FAILURE(changeLetterCaseOfName(folder));
    EXPECT_EQ(resolveExistingFile(folder + QStringLiteral("/NAME.BMP")), folder + QStringLiteral("/nAME.bmp"));
}

TEST(FileCaches, TheOwnerGivenKeepsTheListings)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("Name.bmp")), {}));
    dateLongAgo(dir.path());
    FileCaches older;
    {
        FileCaches newer;
        EXPECT_FALSE(resolveExistingFile(dir.filePath(QStringLiteral("NAME.BMP")), &newer).isEmpty());
        EXPECT_EQ(newer.folders().count(), 1);
        EXPECT_EQ(older.folders().count(), 0);
    }
    EXPECT_FALSE(resolveExistingFile(dir.filePath(QStringLiteral("NAME.BMP")), &older).isEmpty());
    EXPECT_EQ(older.folders().count(), 1);
}

// Two runs at once (a window and the check tool, two headless viewers): a
// name's letter case changes while its folder keeps its time. The run that
// listed the folder before may keep its listing; the other one, which never
// listed it, finds the file as it is now.
TEST(FileCaches, TwoOwnersAliveKeepTheirListingsApart)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sub"));
    ASSERT_NO_FATAL_FAILURE(makeFolderWithName(folder));
    FileCaches first;
    FileCaches second;
    EXPECT_EQ(resolveExistingFile(folder + QStringLiteral("/NAME.BMP"), &first), folder + QStringLiteral("/Name.bmp"));
    EXPECT_EQ(first.folders().count(), 1);
    EXPECT_EQ(second.folders().count(), 0);

    ASSERT_NO_FATAL_FAILURE(changeLetterCaseOfName(folder));
    EXPECT_EQ(resolveExistingFile(folder + QStringLiteral("/NAME.BMP"), &second), folder + QStringLiteral("/nAME.bmp"));
    EXPECT_EQ(second.folders().count(), 1);
    EXPECT_EQ(first.folders().count(), 1);
}

} // namespace tolve
