#include "FaultyReads.h"

#include "base/TextEncoding.h"

#include "base/FileCaches.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace tolve {

namespace {

// ASCII followed by a tail whose bytes alone decide the encoding, so the
// scan must reach the file's last byte whatever its size next to the
// buffer it reads through, up to its limit.
struct ScanCase final {
    const char* name;
    qsizetype asciiBytes;
    const char* tail;
    TextEncoding expected;
    // Before the ASCII.
    const char* head = "";
};

constexpr char Utf8Nihon[] = "\xe6\x97\xa5\xe6\x9c\xac";
constexpr char Cp932Nihon[] = "\x93\xfa\x96\x7b";
// A UTF-8 character cut off by the end of the file.
constexpr char Utf8CutOff[] = "\xe6\x97\xa5\xe6\x9c";

const ScanCase ScanCases[] = {
    { "Utf8Alone", 0, Utf8Nihon, TextEncoding::Utf8 },
    { "Cp932Alone", 0, Cp932Nihon, TextEncoding::Cp932 },
    { "Utf8AfterAPage", 4095, Utf8Nihon, TextEncoding::Utf8 },
    { "Utf8AcrossAChunk", 65533, Utf8Nihon, TextEncoding::Utf8 },
    { "Cp932AcrossAChunk", 65535, Cp932Nihon, TextEncoding::Cp932 },
    { "Cp932AfterSeveralChunks", 200000, Cp932Nihon, TextEncoding::Cp932 },
    { "CutOffUtf8AtTheEnd", 65536, Utf8CutOff, TextEncoding::Cp932 },
    { "AsciiOnly", 70000, "", TextEncoding::Cp932 },
    // Only the first MaxEncodingScanBytes decide.
    { "Cp932PastTheLimitAfterUtf8", MaxEncodingScanBytes, Cp932Nihon, TextEncoding::Utf8, Utf8Nihon },
    { "Utf8PastTheLimitAlone", MaxEncodingScanBytes, Utf8Nihon, TextEncoding::Cp932 },
    { "Utf8CutByTheLimit", MaxEncodingScanBytes - 1, Utf8Nihon, TextEncoding::Utf8 },
};

class EncodingScan : public testing::TestWithParam<ScanCase> { };

TEST_P(EncodingScan, ReachesTheLastByte)
{
    const ScanCase& scan = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.tlv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(scan.head) + QByteArray(scan.asciiBytes, 'a') + QByteArray(scan.tail));
    file.close();
    EXPECT_EQ(detectFileEncoding(path), scan.expected);
}

INSTANTIATE_TEST_SUITE_P(Text, EncodingScan, testing::ValuesIn(ScanCases),
    [](const testing::TestParamInfo<ScanCase>& param) { return std::string(param.param.name); });

// A sparse file of 1 GB, as /proc/self/pagemap claims 256 GB: read to its
// limit only.
TEST(EncodingScanLimit, ReadsNoFurtherThanTheLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.tlv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Utf8Nihon);
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    file.close();
    FaultyReads disk;
    EXPECT_EQ(detectFileEncoding(path), TextEncoding::Utf8);
    EXPECT_LE(disk.bytesRead, MaxEncodingScanBytes);
}

// A scan cut short by a failing disk decides from what it read, and is not
// kept for the next opening, which reads the file again.
TEST(EncodingScanLimit, AFailedScanIsNotKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.tlv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("ascii ") + Utf8Nihon);
    file.close();
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    FileCaches caches;
    FaultyReads disk;
    disk.failFrom(path, 3);
    EXPECT_EQ(detectFileEncoding(path, &caches), TextEncoding::Cp932);
    disk.heal();
    EXPECT_EQ(detectFileEncoding(path, &caches), TextEncoding::Utf8);
}

} // namespace

} // namespace tolve
