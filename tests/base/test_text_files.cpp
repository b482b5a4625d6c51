#include "RawNames.h"

#include "base/LineReader.h"
#include "base/TextEncoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tolve {

namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

struct ReadLines final {
    QStringList lines;
    QList<qint64> offsets; // offset of the line after each one
};

ReadLines ReadAll(const QString& path, qint64 from = 1)
{
    ReadLines result;
    LineReader reader;
    EXPECT_TRUE(reader.Open(path, from));
    while (const auto line = reader.ReadLine()) {
        result.lines.append(*line);
        result.offsets.append(reader.NextOffset());
    }
    return result;
}

} // namespace

TEST(TextFiles, LineEndsAndOffsets)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "a.tlv", "ab\r\ncd\ref\ngh");
    const ReadLines all = ReadAll(path);
    EXPECT_EQ(all.lines, (QStringList { "ab", "cd", "ef", "gh" }));
    EXPECT_EQ(all.offsets, (QList<qint64> { 5, 8, 11, 13 }));
    // Reading can start at any line's offset.
    EXPECT_EQ(ReadAll(path, 8).lines, (QStringList { "ef", "gh" }));
    // Beyond the end there is nothing.
    EXPECT_TRUE(ReadAll(path, 500).lines.isEmpty());
}

TEST(TextFiles, OnlyAReadableFileOpens)
{
    QTemporaryDir dir;
    const QString locked = WriteFile(dir, "locked", "x\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions {});
    const bool rootReadsAnything = QFile(locked).open(QIODevice::ReadOnly);
    LineReader reader;
    for (const QString& path : { QString(), dir.filePath("none"), dir.path(), locked }) {
        if (path == locked && rootReadsAnything)
            continue;
        EXPECT_FALSE(reader.Open(path)) << path.toStdString();
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_FALSE(reader.ReadLine());
    }
    // The same reader opens the next file it is given.
    EXPECT_TRUE(reader.Open(WriteFile(dir, "open", "y")));
    EXPECT_EQ(reader.ReadLine(), u"y"_qs);
}

TEST(TextFiles, EmptyLinesAndATrailingLineEnd)
{
    QTemporaryDir dir;
    EXPECT_EQ(ReadAll(WriteFile(dir, "b", "\r\n\r\nx\r\n")).lines, (QStringList { "", "", "x" }));
    EXPECT_TRUE(ReadAll(WriteFile(dir, "c", "")).lines.isEmpty());
}

TEST(TextFiles, EncodingIsDecidedOncePerFile)
{
    QTemporaryDir dir;
    // "日本" in code page 932 and in UTF-8.
    const QByteArray sjis("\x93\xfa\x96\x7b\r\n");
    const QByteArray utf8("\xe6\x97\xa5\xe6\x9c\xac\r\n");
    EXPECT_EQ(DetectFileEncoding(WriteFile(dir, "s", sjis)), TextEncoding::Cp932);
    EXPECT_EQ(DetectFileEncoding(WriteFile(dir, "u", utf8)), TextEncoding::Utf8);
    EXPECT_EQ(DetectFileEncoding(WriteFile(dir, "a", "plain\r\n")), TextEncoding::Cp932);
    EXPECT_EQ(ReadAll(dir.filePath("s")).lines, QStringList { u"日本"_qs });
    EXPECT_EQ(ReadAll(dir.filePath("u")).lines, QStringList { u"日本"_qs });
    // A byte-order mark marks UTF-8 and is not part of the first line.
    EXPECT_EQ(ReadAll(WriteFile(dir, "bom", "\xef\xbb\xbf//\r\nx")).lines, (QStringList { "//", "x" }));
    // cp932's wave dash stays what Windows shows.
    EXPECT_EQ(DecodeText("\x81\x60", TextEncoding::Cp932), u"～"_qs);
}

TEST(TextFiles, CachedDecisionFollowsTheFileWhenItChanges)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "f", "\x93\xfa\x96\x7b");
    EXPECT_EQ(DetectFileEncoding(path), TextEncoding::Cp932);
    WriteFile(dir, "f", "\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5");
    EXPECT_EQ(DetectFileEncoding(path), TextEncoding::Utf8);
}

TEST(TextFiles, BadBytesAndHugeLinesNeverStopReading)
{
    QTemporaryDir dir;
    const ReadLines bad = ReadAll(WriteFile(dir, "bad", QByteArray("\x81\r\n\xff\xfe\x00z\r\nok", 11)));
    ASSERT_EQ(bad.lines.size(), 3);
    EXPECT_TRUE(bad.lines[0].contains(QChar::ReplacementCharacter));
    EXPECT_EQ(bad.lines[2], u"ok");

    QByteArray huge(3 * LineReader::MaxLineBytes, 'a');
    huge += "\r\nnext";
    const ReadLines cut = ReadAll(WriteFile(dir, "huge", huge));
    ASSERT_EQ(cut.lines.size(), 2);
    EXPECT_EQ(cut.lines[0].size(), LineReader::MaxLineBytes);
    EXPECT_EQ(cut.lines[1], u"next");
    // The offset still counts every byte, so the next page starts right.
    EXPECT_EQ(cut.offsets[0], huge.size() - 4 + 1);
}

TEST(TextFiles, WritingPicksCp932OnlyWhenItHoldsEverything)
{
    EXPECT_EQ(EncodingForWriting({ u"物語"_qs, "/home/a/b.tlv" }), TextEncoding::Cp932);
    EXPECT_EQ(EncodingForWriting({ u"/home/é/b.tlv"_qs }), TextEncoding::Utf8);
    EXPECT_FALSE(CanEncodeCp932(u"😀"_qs));
}

namespace {

// Texts code page 932 cannot hold, each losing its characters another way.
struct UnencodableText final {
    const char* name;
    QString text;
};

const UnencodableText UnencodableTexts[] = {
    { "Emoji", u"😀"_qs },
    { "AccentedLatin", u"é"_qs },
    { "LoneSurrogate", QString(QChar(0xD83D)) },
    { "KanjiBeforeEmoji", u"物😀"_qs },
};

class AfterUnencodableText : public testing::TestWithParam<UnencodableText> { };

} // namespace

// Converting is shared between calls: a text that could not be encoded must
// leave the next one as it would find a fresh converter.
TEST_P(AfterUnencodableText, LaterTextsStillEncode)
{
    EXPECT_FALSE(CanEncodeCp932(GetParam().text));
    EXPECT_TRUE(CanEncodeCp932(u"物語"_qs));
    EXPECT_EQ(EncodeText(u"物語"_qs, TextEncoding::Cp932), QByteArray("\x95\xa8\x8c\xea"));
    EXPECT_EQ(EncodingForWriting({ GetParam().text }), TextEncoding::Utf8);
    EXPECT_EQ(EncodingForWriting({ u"物語"_qs }), TextEncoding::Cp932);
}

INSTANTIATE_TEST_SUITE_P(TextFiles, AfterUnencodableText, testing::ValuesIn(UnencodableTexts),
    [](const testing::TestParamInfo<UnencodableText>& param) { return std::string(param.param.name); });

namespace {

// Bytes no character of the encoding holds, as values read from the
// viewer's own files keep them.
struct KeptBytesCase final {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString kept;
};

const KeptBytesCase KeptBytesCases[] = {
    { "Latin1NameInCp932", "caf\xEA.tlv", TextEncoding::Cp932, u"caf"_qs + KeptBytes({ 0xEA }) + u".tlv"_qs },
    { "LeadByteAtTheEnd", "\x82\xA0\x81", TextEncoding::Cp932, u"あ"_qs + KeptBytes({ 0x81 }) },
    { "BytesNoCharacterHolds", "\x80\xA0\xFD\xFF", TextEncoding::Cp932, KeptBytes({ 0x80, 0xA0, 0xFD, 0xFF }) },
    { "UnmappedPairs", "\x85\x40\x85\xA1z", TextEncoding::Cp932, KeptBytes({ 0x85 }) + u"@"_qs + KeptBytes({ 0x85, 0xA1 }) + u"z"_qs },
    { "StrayByteInUtf8", "caf\xC3\xA9\x81", TextEncoding::Utf8, u"café"_qs + KeptBytes({ 0x81 }) },
    { "CutUtf8Character", "\xE6\x97 \xFF", TextEncoding::Utf8, KeptBytes({ 0xE6, 0x97 }) + u" "_qs + KeptBytes({ 0xFF }) },
};

void PrintTo(const KeptBytesCase& kept, std::ostream* out)
{
    *out << kept.name;
}

class DecodingKeepingBytes : public testing::TestWithParam<KeptBytesCase> { };

} // namespace

TEST_P(DecodingKeepingBytes, AreCarriedAndWrittenBackAsThemselves)
{
    const KeptBytesCase& kept = GetParam();
    EXPECT_EQ(DecodeKeepingBytes(kept.bytes, kept.encoding), kept.kept);
    EXPECT_EQ(EncodeText(kept.kept, kept.encoding), kept.bytes);
    // Written in the encoding they were read in: kept bytes ask for UTF-8
    // only where code page 932 would read them as a character ("E6 97").
    EXPECT_EQ(EncodingForWriting({ kept.kept }), kept.encoding);
    // A story's page shows them as U+FFFD all the same.
    EXPECT_TRUE(DecodeText(kept.bytes, kept.encoding).contains(QChar::ReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(TextFiles, DecodingKeepingBytes, testing::ValuesIn(KeptBytesCases),
    [](const testing::TestParamInfo<KeptBytesCase>& param) { return std::string(param.param.name); });

TEST(TextFiles, KeptBytesNeverAskForUtf8UnlessTheyWouldReadBackAsAnother)
{
    EXPECT_EQ(EncodingForWriting({ u"/s/caf"_qs + KeptBytes({ 0xEA }) + u".tlv 物語"_qs }), TextEncoding::Cp932);
    EXPECT_EQ(EncodingForWriting({ KeptBytes({ 0x81 }) + u"\r\n"_qs }), TextEncoding::Cp932);
    // A lead byte before a trail byte would read back as one character.
    EXPECT_FALSE(CanEncodeCp932(KeptBytes({ 0x81 }) + u"@"_qs));
    // Such UTF-8 is not valid UTF-8 and needs its mark.
    EXPECT_TRUE(NeedsByteOrderMark(EncodeText(u"é"_qs + KeptBytes({ 0xEA }), TextEncoding::Utf8)));
    EXPECT_FALSE(NeedsByteOrderMark(EncodeText(u"é"_qs, TextEncoding::Utf8)));
    EXPECT_FALSE(NeedsByteOrderMark("ascii"));
}

namespace {

// A reader held to the first bytes of a file gives the lines that end
// within them, and the last line whole when the file ends right there.
struct LimitCase final {
    const char* name;
    const char* bytes;
    qint64 limit;
    QStringList lines;
};

const LimitCase LimitCases[] = {
    { "CutsTheLineTheLimitFallsIn", "ab\r\ncd\r\nef", 6, { "ab" } },
    { "KeepsALineWhoseBreakIsTheLastByte", "ab\r\ncd\r\nef", 7, { "ab", "cd" } },
    { "KeepsALastLineTheFileEndsWithAtTheLimit", "ab\r\ncd", 6, { "ab", "cd" } },
    { "ReadsAShorterFileWhole", "ab\ncd\n", 100, { "ab", "cd" } },
    { "GivesNothingAtZero", "ab\r\n", 0, {} },
    { "CutsALongLineWithinTheLimit", "abcdefghij\r\nk", 5, {} },
};

class ReaderLimit : public testing::TestWithParam<LimitCase> { };

TEST_P(ReaderLimit, GivesTheLinesThatEndWithinIt)
{
    const LimitCase& limit = GetParam();
    QTemporaryDir dir;
    LineReader reader;
    ASSERT_TRUE(reader.Open(WriteFile(dir, QStringLiteral("doc.txt"), limit.bytes)));
    reader.StopAfter(limit.limit);
    QStringList lines;
    while (const auto line = reader.ReadLine())
        lines.append(*line);
    EXPECT_EQ(lines, limit.lines);
    EXPECT_FALSE(reader.Failed());
}

INSTANTIATE_TEST_SUITE_P(TextFiles, ReaderLimit, testing::ValuesIn(LimitCases),
    [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

} // namespace

} // namespace tolve
