#include "base/TextEncoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// ASCII followed by a tail whose bytes alone decide the encoding, so the
// scan must reach the file's last byte whatever its size next to the
// buffer it reads through.
struct ScanCase final {
    const char* name;
    qsizetype asciiBytes;
    const char* tail;
    TextEncoding expected;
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
};

class EncodingScan : public testing::TestWithParam<ScanCase> { };

TEST_P(EncodingScan, ReachesTheLastByte)
{
    const ScanCase& scan = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.tlv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(scan.asciiBytes, 'a') + QByteArray(scan.tail));
    file.close();
    EXPECT_EQ(DetectFileEncoding(path), scan.expected);
}

INSTANTIATE_TEST_SUITE_P(Text, EncodingScan, testing::ValuesIn(ScanCases),
    [](const testing::TestParamInfo<ScanCase>& param) { return std::string(param.param.name); });

} // namespace
