#include "RawNames.h"

#include "base/NativePath.h"
#include "base/Paths.h"
#include "base/TextEncoding.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace tolve {

namespace {

StoryList listOf(std::initializer_list<std::pair<QString, QString>> entries)
{
    StoryList list;
    for (const auto& [path, name] : entries)
        list.append({ name, path });
    return list;
}

struct ParseCase final {
    const char* testName;
    const char* bytes;
    StoryList expected;
};

class StoryListLines : public testing::TestWithParam<ParseCase> { };

TEST_P(StoryListLines, SplitsLinesIntoPathAndName)
{
    EXPECT_EQ(parseStoryList(QByteArray(GetParam().bytes)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryListLines,
    testing::Values(
        ParseCase { "EmptyFile", "", {} },
        ParseCase { "PathAndName", "C:\\TLV\\A.tlv Story A\r\n", listOf({ { "C:\\TLV\\A.tlv", "Story A" } }) },
        ParseCase { "PathOnly", "C:\\TLV\\B.tlv\r\n", listOf({ { "C:\\TLV\\B.tlv", "C:\\TLV\\B.tlv" } }) },
        ParseCase { "NameOnly", " Story A\r\n", listOf({ { "", "Story A" } }) },
        ParseCase { "SingleSpace", " \r\n", listOf({ { "", "" } }) },
        ParseCase { "EmptyLineBetween", "a A\r\n\r\nb B\r\n", listOf({ { "a", "A" }, { "", "" }, { "b", "B" } }) },
        // The last line needs no line end; a CR alone or a LF alone ends a line too.
        ParseCase { "NoLineEndAtTheEnd", "a A\r\nb B", listOf({ { "a", "A" }, { "b", "B" } }) },
        ParseCase { "CrAloneAndLfAlone", "a A\rb B\nc C\r\n", listOf({ { "a", "A" }, { "b", "B" }, { "c", "C" } }) },
        ParseCase { "EmptyLine", "\r\n", listOf({ { "", "" } }) },
        // Only the first space separates.
        ParseCase {
            "OnlyTheFirstSpaceSeparates", "/s/a.tlv  Two  spaces \r\n", listOf({ { "/s/a.tlv", " Two  spaces " } }) },
        // Quoted paths.
        ParseCase {
            "QuotedPathAndName", "\"/my stories/a.tlv\" Story A\r\n", listOf({ { "/my stories/a.tlv", "Story A" } }) },
        ParseCase {
            "QuotedPathOnly", "\"/my stories/a.tlv\"\r\n", listOf({ { "/my stories/a.tlv", "/my stories/a.tlv" } }) },
        ParseCase { "QuotedPathEmptyName", "\"/my stories/a.tlv\" \r\n", listOf({ { "/my stories/a.tlv", "" } }) },
        ParseCase { "DoubledQuoteInPath", "\"say \"\"hi\"\".tlv\" Hi\r\n", listOf({ { "say \"hi\".tlv", "Hi" } }) },
        // A quote that does not close a path before a space reads the old way.
        ParseCase { "UnclosedQuote", "\"open a.tlv Name\r\n", listOf({ { "\"open", "a.tlv Name" } }) },
        ParseCase { "QuoteNotBeforeSpace", "\"a\"b c\r\n", listOf({ { "\"a\"b", "c" } }) }),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.testName); });

TEST(StoryListFormat, WritesPathSpaceNameAndCrLf)
{
    const StoryList list = listOf({ { "/s/a.tlv", "Story A" }, { "", "" }, { "/s/b.tlv", "" }, { "", "Only name" } });
    EXPECT_EQ(formatStoryList(list), QByteArray("/s/a.tlv Story A\r\n \r\n/s/b.tlv \r\n Only name\r\n"));
}

TEST(StoryListFormat, QuotesPathsThatWouldNotReadBack)
{
    const StoryList list = listOf({ { "/my stories/a.tlv", "A" }, { "\"q.tlv", "Q" }, { "x\"y z", "X" } });
    EXPECT_EQ(formatStoryList(list), QByteArray("\"/my stories/a.tlv\" A\r\n\"\"\"q.tlv\" Q\r\n\"x\"\"y z\" X\r\n"));
}

TEST(StoryListFormat, EveryListReadsBackAsWritten)
{
    const StoryList lists[] = {
        {},
        listOf({ { "", "" } }),
        listOf({ { "/s/a.tlv", "name with  spaces " }, { "", "empty path" }, { "/s/b.tlv", "" } }),
        listOf({ { "/my stories/a b.tlv", "A" }, { " lead", "B" }, { "\"", "C" }, { "x\"\" y", "D" } }),
        listOf({ { "/s/ロマンス.tlv", "恋の物語" }, { "/home/é/a.tlv", "é" } }),
        // Code page 932 bytes that happen to be valid UTF-8.
        listOf({ { "ﾃｩ.tlv", "ﾃｩ" } }),
    };
    for (const StoryList& list : lists)
        EXPECT_EQ(parseStoryList(formatStoryList(list)), list) << formatStoryList(list).toStdString();
}

TEST(StoryListFormat, JapaneseGoesOutAsCp932AndOtherTextAsUtf8)
{
    const QByteArray japanese = formatStoryList(listOf({ { "C:\\物語.tlv", "恋の物語" } }));
    EXPECT_EQ(japanese, encodeText(u"C:\\物語.tlv 恋の物語\r\n", TextEncoding::Cp932));

    const QByteArray accented = formatStoryList(listOf({ { "/home/é/a.tlv", "恋" } }));
    EXPECT_EQ(accented, QString::fromUtf16(u"/home/é/a.tlv 恋\r\n").toUtf8());
}

TEST(StoryListParse, ReadsCp932AndUtf8)
{
    EXPECT_EQ(parseStoryList(encodeText(u"a.tlv 恋の物語\r\n", TextEncoding::Cp932)), listOf({ { "a.tlv", "恋の物語" } }));
    EXPECT_EQ(parseStoryList(QByteArray("\xEF\xBB\xBF" "a.tlv A\r\n")), listOf({ { "a.tlv", "A" } }));
    EXPECT_EQ(parseStoryList(QString::fromUtf16(u"/é.tlv é").toUtf8()), listOf({ { "/é.tlv", "é" } }));
}

// Bytes no character of the list's encoding holds, in path and name lines,
// are written back as themselves.
struct KeptBytesList final {
    const char* testName;
    QByteArray file;
    QByteArray saved;
};

void PrintTo(const KeptBytesList& list, std::ostream* out)
{
    *out << list.testName;
}

class StoryListKeptBytes : public testing::TestWithParam<KeptBytesList> { };

TEST_P(StoryListKeptBytes, AreSavedBackAsThemselves)
{
    const StoryList list = parseStoryList(GetParam().file);
    EXPECT_EQ(formatStoryList(list), GetParam().saved);
    EXPECT_EQ(parseStoryList(GetParam().saved), list);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryListKeptBytes,
    testing::Values(KeptBytesList { "Latin1Name", "caf\xEA.tlv caf\xEA\r\n", "caf\xEA.tlv caf\xEA\r\n" },
        KeptBytesList { "StrayBytesAndAPathOnlyLine", "/s/\x81 \x80\xFF\x82\xA0\r\n\xEA", "/s/\x81 \x80\xFF\x82\xA0\r\n\xEA \xEA\r\n" },
        KeptBytesList { "Utf8WithAStrayByte", "\xEF\xBB\xBF/\xC3\xA9\x81.tlv \xE6\x81\x8B\r\n",
            "\xEF\xBB\xBF/\xC3\xA9\x81.tlv \xE6\x81\x8B\r\n" },
        // Bare, the path would open the list with a UTF-8 byte-order mark,
        // and the kept bytes after it would spell U+F000.
        KeptBytesList { "QuotedPathBeginningAsAByteOrderMark", "\"\xEF\xBB\xBF\" \xFF\xEF\x80\x80\r\n",
            "\"\xEF\xBB\xBF\" \xFF\xEF\x80\x80\r\n" },
        // Nothing there needs UTF-8 any more: code page 932, the byte as it was.
        KeptBytesList { "Utf8HoldingOnlyAStrayByte", "\xEF\xBB\xBF" "a\x81 b\r\n", "a\x81 b\r\n" }),
    [](const testing::TestParamInfo<KeptBytesList>& param) { return std::string(param.param.testName); });

// A name typed that code page 932 cannot hold turns the list into UTF-8; the
// kept byte still goes out as itself, behind a byte-order mark that makes
// the list read back as UTF-8.
TEST(StoryListFormat, KeptBytesSurviveATypedNameThatNeedsUtf8)
{
    StoryList list = parseStoryList("caf\xEA.tlv A\r\n");
    list.append({ u"é"_qs, u"/home/é.tlv"_qs });
    EXPECT_EQ(formatStoryList(list), QByteArray("\xEF\xBB\xBF" "caf\xEA.tlv A\r\n/home/\xC3\xA9.tlv \xC3\xA9\r\n"));
    EXPECT_EQ(parseStoryList(formatStoryList(list)), list);
}

class StoryListFileTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    const QString m_listPath = m_dir.filePath(QStringLiteral("tolve.lst"));

    void writeRaw(const QByteArray& bytes)
    {
        QFile file(m_listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readRaw() const
    {
        QFile file(m_listPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A path that holds kept bytes opens the file with exactly those bytes, not
// one whose name reads alike.
TEST_F(StoryListFileTest, APathWithKeptBytesNamesTheFileWithThoseBytes)
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const RawNamesRemover remover(folder);
    for (const char* name : { "/caf\xE9.tlv", "/caf\xEA.tlv" })
        ASSERT_TRUE(writeRawFile(folder + name, {}));
    writeRaw(folder + "/caf\xEA.tlv caf\xEA\r\n");
    const StoryListLoad load = loadStoryList(m_listPath);
    ASSERT_EQ(load.list.count(), 1);
    EXPECT_EQ(nativePath(resolveExistingFile(load.list.at(0).path)), folder + "/caf\xEA.tlv");
    ASSERT_TRUE(saveStoryList(m_listPath, load.list));
    EXPECT_EQ(readRaw(), folder + "/caf\xEA.tlv caf\xEA\r\n");
}

TEST_F(StoryListFileTest, MissingAndEmptyFilesGiveEmptyLists)
{
    StoryListLoad missing = loadStoryList(m_listPath);
    EXPECT_TRUE(missing.readable);
    EXPECT_EQ(missing.list.count(), 0);

    writeRaw({});
    StoryListLoad empty = loadStoryList(m_listPath);
    EXPECT_TRUE(empty.readable);
    EXPECT_EQ(empty.list.count(), 0);
}

TEST_F(StoryListFileTest, SavingAnEmptyListLeavesAZeroByteFile)
{
    writeRaw("a A\r\n");
    ASSERT_TRUE(saveStoryList(m_listPath, {}));
    EXPECT_TRUE(QFile::exists(m_listPath));
    EXPECT_EQ(readRaw(), QByteArray());
    EXPECT_EQ(loadStoryList(m_listPath).list.count(), 0);
}

TEST_F(StoryListFileTest, SaveReplacesTheFileAndLoadGivesItBack)
{
    writeRaw("old Old\r\nolder Older\r\n");
    const StoryList list = listOf({ { "/my stories/a.tlv", "Story A" }, { "/s/b.tlv", "" }, { "", "" },
        { "/home/é/恋.tlv", "恋の物語" } });
    ASSERT_TRUE(saveStoryList(m_listPath, list));
    EXPECT_EQ(loadStoryList(m_listPath).list, list);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("tolve.lst") });
}

TEST_F(StoryListFileTest, AFileThatIsNotReadableIsReportedAndAFailedSaveChangesNothing)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("tolve.lst")));
    EXPECT_FALSE(loadStoryList(m_listPath).readable);

    const QString blocker = m_dir.filePath(QStringLiteral("file.txt"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    const QString underAFile = blocker + QStringLiteral("/x.lst");
    EXPECT_FALSE(saveStoryList(underAFile, listOf({ { "a", "A" } })));
    EXPECT_FALSE(saveStoryList(QString(), {}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
}

struct ListSize final {
    const char* testName;
    qint64 bytes;
    bool tooLarge;
};

// Printed by name, so that CTest's names stay the same from build to build.
void PrintTo(const ListSize& size, std::ostream* out)
{
    *out << size.testName;
}

class StoryListFileSize : public StoryListFileTest, public testing::WithParamInterface<ListSize> { };

// Read whole, a list of any size could exhaust memory; one larger than a
// list can sensibly be is reported and left as it is.
TEST_P(StoryListFileSize, AListLargerThanSixteenMebibytesIsNotRead)
{
    QFile file(m_listPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(GetParam().bytes));
    file.close();
    const StoryListLoad load = loadStoryList(m_listPath);
    EXPECT_EQ(load.tooLarge, GetParam().tooLarge);
    EXPECT_EQ(load.readable, !GetParam().tooLarge);
    EXPECT_EQ(load.list.count(), GetParam().tooLarge ? 0 : 1);
    EXPECT_EQ(QFileInfo(m_listPath).size(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryListFileSize,
    testing::Values(ListSize { "AtTheLimit", qint64(16) << 20, false },
        ListSize { "OneByteOver", (qint64(16) << 20) + 1, true },
        ListSize { "SparseThreeGigabytes", qint64(3) << 30, true }),
    [](const testing::TestParamInfo<ListSize>& param) { return std::string(param.param.testName); });

// A device or a FIFO is no list: it reads as a missing file at once, with
// nothing to report, even a FIFO that no one writes to.
TEST_F(StoryListFileTest, DevicesAndFifosReadAsMissing)
{
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.lst"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : { QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), fifo }) {
        const StoryListLoad load = loadStoryList(path);
        EXPECT_TRUE(load.readable) << path.toStdString();
        EXPECT_FALSE(load.tooLarge) << path.toStdString();
        EXPECT_EQ(load.list.count(), 0) << path.toStdString();
    }
}

} // namespace

} // namespace tolve
