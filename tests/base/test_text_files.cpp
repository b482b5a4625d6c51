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

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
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

ReadLines readAll(const QString& path, qint64 from = 1)
{
    ReadLines result;
    LineReader reader;
    EXPECT_TRUE(reader.open(path, from));
    while (const auto line = reader.readLine()) {
        result.lines.append(*line);
        result.offsets.append(reader.nextOffset());
    }
    return result;
}

} // namespace

TEST(TextFiles, LineEndsAndOffsets)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "a.tlv", "ab\r\ncd\ref\ngh");
    const ReadLines all = readAll(path);
    EXPECT_EQ(all.lines, (QStringList { "ab", "cd", "ef", "gh" }));
    EXPECT_EQ(all.offsets, (QList<qint64> { 5, 8, 11, 13 }));
    // Reading can start at any line's offset.
    EXPECT_EQ(readAll(path, 8).lines, (QStringList { "ef", "gh" }));
    // Beyond the end there is nothing.
    EXPECT_TRUE(readAll(path, 500).lines.isEmpty());
}

TEST(TextFiles, OnlyAReadableFileOpens)
{
    QTemporaryDir dir;
    const QString locked = writeFile(dir, "locked", "x\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions {});
    const bool rootReadsAnything = QFile(locked).open(QIODevice::ReadOnly);
    LineReader reader;
    for (const QString& path : { QString(), dir.filePath("none"), dir.path(), locked }) {
        if (path == locked && rootReadsAnything)
            continue;
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(reader.open(path)) << path.toStdString();
        EXPECT_FALSE(reader.isOpen());
        EXPECT_FALSE(reader.readLine());
    }
    // The same reader opens the next file it is given.
    EXPECT_TRUE(reader.open(writeFile(dir, "open", "y")));
    EXPECT_EQ(reader.readLine(), u"y"_qs);
}

TEST(TextFiles, EmptyLinesAndATrailingLineEnd)
{
    QTemporaryDir dir;
    EXPECT_EQ(readAll(writeFile(dir, "b", "\r\n\r\nx\r\n")).lines, (QStringList { "", "", "x" }));
    EXPECT_TRUE(readAll(writeFile(dir, "c", "")).lines.isEmpty());
}

TEST(TextFiles, EncodingIsDecidedOncePerFile)
{
    QTemporaryDir dir;
    // "日本" in code page 932 and in UTF-8.
    const QByteArray sjis("\x93\xfa\x96\x7b\r\n");
    const QByteArray utf8("\xe6\x97\xa5\xe6\x9c\xac\r\n");
    EXPECT_EQ(detectFileEncoding(writeFile(dir, "s", sjis)), TextEncoding::Cp932);
    EXPECT_EQ(detectFileEncoding(writeFile(dir, "u", utf8)), TextEncoding::Utf8);
    EXPECT_EQ(detectFileEncoding(writeFile(dir, "a", "plain\r\n")), TextEncoding::Cp932);
    EXPECT_EQ(readAll(dir.filePath("s")).lines, QStringList { u"日本"_qs });
    EXPECT_EQ(readAll(dir.filePath("u")).lines, QStringList { u"日本"_qs });
    // A byte-order mark marks UTF-8 and is not part of the first line.
    EXPECT_EQ(readAll(writeFile(dir, "bom", "\xef\xbb\xbf//\r\nx")).lines, (QStringList { "//", "x" }));
    // cp932's wave dash stays what Windows shows.
    EXPECT_EQ(decodeText("\x81\x60", TextEncoding::Cp932), u"～"_qs);
}

TEST(TextFiles, CachedDecisionFollowsTheFileWhenItChanges)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "f", "\x93\xfa\x96\x7b");
    EXPECT_EQ(detectFileEncoding(path), TextEncoding::Cp932);
    writeFile(dir, "f", "\xe6\x97\xa5\xe6\x9c\xac\xe6\x97\xa5");
    EXPECT_EQ(detectFileEncoding(path), TextEncoding::Utf8);
}

TEST(TextFiles, BadBytesAndHugeLinesNeverStopReading)
{
    QTemporaryDir dir;
    const ReadLines bad = readAll(writeFile(dir, "bad", QByteArray("\x81\r\n\xff\xfe\x00z\r\nok", 11)));
    ASSERT_EQ(bad.lines.size(), 3);
    EXPECT_TRUE(bad.lines[0].contains(QChar::ReplacementCharacter));
    EXPECT_EQ(bad.lines[2], u"ok");

    QByteArray huge(3 * LineReader::MaxLineBytes, 'a');
    huge += "\r\nnext";
    const ReadLines cut = readAll(writeFile(dir, "huge", huge));
    ASSERT_EQ(cut.lines.size(), 2);
    EXPECT_EQ(cut.lines[0].size(), LineReader::MaxLineBytes);
    EXPECT_EQ(cut.lines[1], u"next");
    // The offset still counts every byte, so the next page starts right.
    EXPECT_EQ(cut.offsets[0], huge.size() - 4 + 1);
}

// Skipping the rest of a cut line stops too: no line spans more than
// MaxLineSpan bytes of the file, and the next line is read from there.
TEST(TextFiles, ALineLongerThanItsSpanIsTakenUpToIt)
{
    QTemporaryDir dir;
    QByteArray endless(LineReader::MaxLineSpan + 5, 'b');
    endless += "\r\nend";
    LineReader reader;
    ASSERT_TRUE(reader.open(writeFile(dir, "endless", endless)));
    const std::optional<QByteArray> cut = reader.readRawLine();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), LineReader::MaxLineBytes);
    EXPECT_TRUE(reader.lineUnended());
    EXPECT_EQ(reader.nextOffset(), LineReader::MaxLineSpan + 1);
    EXPECT_EQ(reader.readRawLine(), "bbbbb");
    EXPECT_FALSE(reader.lineUnended());
    EXPECT_EQ(reader.readRawLine(), "end");
    EXPECT_FALSE(reader.readRawLine());
}

TEST(TextFiles, WritingPicksCp932OnlyWhenItHoldsEverything)
{
    EXPECT_EQ(encodingForWriting({ u"物語"_qs, "/home/a/b.tlv" }), TextEncoding::Cp932);
    EXPECT_EQ(encodingForWriting({ u"/home/é/b.tlv"_qs }), TextEncoding::Utf8);
    EXPECT_FALSE(canEncodeCp932(u"😀"_qs));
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
    EXPECT_FALSE(canEncodeCp932(GetParam().text));
    EXPECT_TRUE(canEncodeCp932(u"物語"_qs));
    EXPECT_EQ(encodeText(u"物語"_qs, TextEncoding::Cp932), QByteArray("\x95\xa8\x8c\xea"));
    EXPECT_EQ(encodingForWriting({ GetParam().text }), TextEncoding::Utf8);
    EXPECT_EQ(encodingForWriting({ u"物語"_qs }), TextEncoding::Cp932);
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
    { "Latin1NameInCp932", "caf\xEA.tlv", TextEncoding::Cp932, u"caf"_qs + keptBytes({ 0xEA }) + u".tlv"_qs },
    { "LeadByteAtTheEnd", "\x82\xA0\x81", TextEncoding::Cp932, u"あ"_qs + keptBytes({ 0x81 }) },
    { "BytesNoCharacterHolds", "\x80\xA0\xFD\xFF", TextEncoding::Cp932, keptBytes({ 0x80, 0xA0, 0xFD, 0xFF }) },
    { "UnmappedPairs", "\x85\x40\x85\xA1z", TextEncoding::Cp932, keptBytes({ 0x85 }) + u"@"_qs + keptBytes({ 0x85, 0xA1 }) + u"z"_qs },
    { "StrayByteInUtf8", "caf\xC3\xA9\x81", TextEncoding::Utf8, u"café"_qs + keptBytes({ 0x81 }) },
    { "CutUtf8Character", "\xE6\x97 \xFF", TextEncoding::Utf8, keptBytes({ 0xE6, 0x97 }) + u" "_qs + keptBytes({ 0xFF }) },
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
    EXPECT_EQ(decodeKeepingBytes(kept.bytes, kept.encoding), kept.kept);
    EXPECT_EQ(encodeText(kept.kept, kept.encoding), kept.bytes);
    // Written in the encoding they were read in: kept bytes ask for UTF-8
    // only where code page 932 would read them as a character ("E6 97").
    EXPECT_EQ(encodingForWriting({ kept.kept }), kept.encoding);
    // A story's page shows them as U+FFFD all the same.
    EXPECT_TRUE(decodeText(kept.bytes, kept.encoding).contains(QChar::ReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(TextFiles, DecodingKeepingBytes, testing::ValuesIn(KeptBytesCases),
    [](const testing::TestParamInfo<KeptBytesCase>& param) { return std::string(param.param.name); });

TEST(TextFiles, KeptBytesNeverAskForUtf8UnlessTheyWouldReadBackAsAnother)
{
    EXPECT_EQ(encodingForWriting({ u"/s/caf"_qs + keptBytes({ 0xEA }) + u".tlv 物語"_qs }), TextEncoding::Cp932);
    EXPECT_EQ(encodingForWriting({ keptBytes({ 0x81 }) + u"\r\n"_qs }), TextEncoding::Cp932);
    // A lead byte before a trail byte would read back as one character.
    EXPECT_FALSE(canEncodeCp932(keptBytes({ 0x81 }) + u"@"_qs));
    // Such UTF-8 is not valid UTF-8 and needs its mark.
    EXPECT_TRUE(needsByteOrderMark(encodeText(u"é"_qs + keptBytes({ 0xEA }), TextEncoding::Utf8)));
    EXPECT_FALSE(needsByteOrderMark(encodeText(u"é"_qs, TextEncoding::Utf8)));
    EXPECT_FALSE(needsByteOrderMark("ascii"));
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
    ASSERT_TRUE(reader.open(writeFile(dir, QStringLiteral("doc.txt"), limit.bytes)));
    reader.stopAfter(limit.limit);
    QStringList lines;
    while (const auto line = reader.readLine())
        lines.append(*line);
    EXPECT_EQ(lines, limit.lines);
    EXPECT_FALSE(reader.failed());
}

INSTANTIATE_TEST_SUITE_P(TextFiles, ReaderLimit, testing::ValuesIn(LimitCases),
    [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

} // namespace

} // namespace tolve
