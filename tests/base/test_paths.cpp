#include "base/CaseFold.h"
#include "base/NativePath.h"
#include "base/Paths.h"
#include "base/RegularFile.h"

#include "RawNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// Runs with the current directory set to a folder and restores it after.
class CurrentDir final {
public:
    explicit CurrentDir(const QString& path)
        : m_old(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDir() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// In top, a folder and a file beside it named by their code page 932 bytes,
// and a file in the folder: "picture" in the folder, "text" beside it.
void makeRawNames(const QString& top, const QString& folder, const QString& inFolder, const QString& beside)
{
    const QByteArray folderPath = rawPath(top, folder);
    ASSERT_TRUE(makeRawFolder(folderPath));
    ASSERT_TRUE(writeRawFile(folderPath + '/' + cp932Name(inFolder), "picture"));
    ASSERT_TRUE(writeRawFile(rawPath(top, beside), "text"));
}

} // namespace

TEST(Paths, SeparatorsOfBothKinds)
{
    EXPECT_TRUE(hasSeparator(u"a\\b"));
    EXPECT_TRUE(hasSeparator(u"a/b"));
    EXPECT_FALSE(hasSeparator(u"ab.tlv"));
    EXPECT_EQ(storyFolderOf("/x/y/s.tlv"), "/x/y/");
    EXPECT_EQ(storyFolderOf("C:\\st\\s.tlv"), "C:\\st\\");
    EXPECT_EQ(storyFolderOf("s.tlv"), "");
    EXPECT_EQ(withTrailingSeparator("/a"), "/a/");
    EXPECT_EQ(withTrailingSeparator("/"), "/");
}

TEST(Paths, LegacyNamesFindFilesRegardlessOfCase)
{
    QTemporaryDir dir;
    touch(dir.filePath("Pics/story.bmp"));
    const QString expected = dir.filePath("Pics/story.bmp");
    EXPECT_EQ(resolveExistingFile(dir.filePath("PICS\\STORY.BMP")), expected);
    EXPECT_EQ(resolveExistingFile(dir.filePath("pics/Story.Bmp")), expected);
    EXPECT_EQ(resolveExistingFile(dir.filePath("PICS")), ""); // a folder is no file
    EXPECT_EQ(resolveExistingFile(dir.filePath("PICS/NONE.BMP")), "");
    EXPECT_EQ(resolveExistingFile(""), "");
}

TEST(Paths, StoryReferences)
{
    QTemporaryDir dir;
    touch(dir.filePath("story/a.bmp"));
    touch(dir.filePath("story/sub/b.bmp"));
    touch(dir.filePath("cwd/sub/b.bmp"));
    const QString folder = dir.filePath("story/");
    const CurrentDir cwd(dir.filePath("cwd"));

    // Without a separator: the story folder.
    EXPECT_EQ(resolveStoryReference("A.BMP", folder), folder + "a.bmp");
    // With one: the current directory first...
    EXPECT_EQ(QFileInfo(resolveStoryReference("SUB\\B.BMP", folder)).canonicalFilePath(),
        QFileInfo(dir.filePath("cwd/sub/b.bmp")).canonicalFilePath());
    QFile::remove(dir.filePath("cwd/sub/b.bmp"));
    // ...then the story folder.
    EXPECT_EQ(resolveStoryReference("SUB\\B.BMP", folder), folder + "sub/b.bmp");
    EXPECT_EQ(resolveStoryReference("", folder), "");
    EXPECT_EQ(resolveStoryReference("NONE.BMP", folder), "");
}

// Names as a Windows archive unpacked on Linux leaves them: code page 932
// bytes, which are not UTF-8. A story names them in text, so the lookup
// compares the folder's entries by their code page 932 reading and opens the
// match by its own bytes.
TEST(Paths, NamesInCodePage932BytesAreFoundByTheirText)
{
    QTemporaryDir dir;
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    ASSERT_NO_FATAL_FAILURE(
        makeRawNames(dir.path(), QStringLiteral("絵"), QStringLiteral("表紙.bmp"), QStringLiteral("ｶﾞｲﾄﾞ.txt")));

    const QString picture = resolveExistingFile(dir.filePath(QStringLiteral("絵\\表紙.BMP")));
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(readWholeFile(picture, 100).bytes, "picture");
    // Shown and written as text, the path finds the same file again.
    EXPECT_EQ(displayPath(picture), dir.filePath(QStringLiteral("絵/表紙.bmp")));
    EXPECT_EQ(resolveExistingFile(displayPath(picture)), picture);

    const StoryReference guide = locateStoryReference(QStringLiteral("ｶﾞｲﾄﾞ.TXT"), dir.path() + u'/');
    EXPECT_EQ(readWholeFile(guide.path, 100).bytes, "text");
    EXPECT_TRUE(guide.stamp.isRegular);
    EXPECT_TRUE(stampOf(resolveExistingPath(dir.filePath(QStringLiteral("絵")))).isFolder);
    EXPECT_EQ(resolveExistingFile(dir.filePath(QStringLiteral("絵\\裏表紙.BMP"))), "");
}

// Code page 932 bytes that happen to be valid UTF-8 too: "ﾃｽ" is C3 BD,
// "ý" in UTF-8, and "ﾄｳ" is C4 B3, "ĳ". Such an entry is found by either
// reading.
TEST(Paths, NamesInCodePage932BytesThatAreUtf8TooAreFoundByBothReadings)
{
    QTemporaryDir dir;
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    ASSERT_NO_FATAL_FAILURE(
        makeRawNames(dir.path(), QStringLiteral("ﾄｳ"), QStringLiteral("ﾃｽ.bmp"), QStringLiteral("ﾃｽ.txt")));
    const QString storyFolder = dir.path() + u'/';

    const struct {
        const char* written;
        QByteArray contents;
    } cases[] = {
        { "ﾃｽ.txt", "text" },
        { "ý.txt", "text" },
        { "ﾄｳ\\ﾃｽ.bmp", "picture" },
        { "ĳ/ý.bmp", "picture" },
        { "ﾄｳ\\ý.bmp", "picture" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const QString argument = QString::fromUtf8(c.written).toUpper();
        EXPECT_EQ(readWholeFile(resolveStoryReference(argument, storyFolder), 100).bytes, c.contents);
    }
    EXPECT_EQ(resolveStoryReference(QStringLiteral("ﾃｽ.BMP"), storyFolder), "");
}

// A name unpacked from a Windows archive may hold the byte of "\" as the
// second byte of a character ("表" is 95 5C): that byte separates nothing,
// in the story's own path as the command line gives it, in its folder, and
// in the references a story makes from it.
TEST(Paths, ABackslashInsideACodePage932CharacterSeparatesNothing)
{
    QTemporaryDir dir;
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    const QStringList characters = backslashTrailCharacters();
    for (const char* expected : { "ソ", "表", "能", "予", "十" })
        EXPECT_TRUE(characters.contains(QString::fromUtf8(expected))) << expected;
    for (const QString& c : characters) {
        SCOPED_TRACE(c.toStdString());
        [&] {
            const QByteArray folder = rawPath(dir.path(), c);
            ASSERT_TRUE(makeRawFolder(folder));
            ASSERT_TRUE(writeRawFile(folder + '/' + cp932Name(c + QStringLiteral(".tlv")), "story"));
            ASSERT_TRUE(writeRawFile(folder + "/a.txt", "text"));
            const QString story = pathFromNative(folder + '/' + cp932Name(c + QStringLiteral(".tlv")));

            EXPECT_EQ(resolveExistingFile(story), story);
            EXPECT_EQ(storyFolderOf(story), pathFromNative(folder + '/'));
            const QString beside = resolveStoryReference(QStringLiteral("A.TXT"), storyFolderOf(story));
            EXPECT_EQ(readWholeFile(beside, 100).bytes, "text");
            const QString written = c + u'\\' + c + QStringLiteral(".TLV");
            EXPECT_EQ(resolveStoryReference(written, dir.path() + u'/'), story);
            EXPECT_EQ(resolveExistingFile(pathFromNative(folder) + QStringLiteral("\\A.TXT")), beside);
            EXPECT_EQ(displayPath(story), dir.path() + u'/' + c + u'/' + c + QStringLiteral(".tlv"));
        }();
    }
}

// Of a run of lead bytes every other one begins a character: in "亜表" (88 9F
// 95 5C) the 5C ends "表", in "＝" (81 81) followed by 5C it separates.
TEST(Paths, ARunOfLeadBytesIsReadFromItsStart)
{
    const QString folder = pathFromNative(cp932Name(QStringLiteral("＝")) + "\\");
    EXPECT_EQ(storyFolderOf(folder + QStringLiteral("s.tlv")), folder);
    EXPECT_EQ(withSlashes(folder), pathFromNative(cp932Name(QStringLiteral("＝")) + "/"));
    const QString name = pathFromNative(cp932Name(QStringLiteral("亜表")));
    EXPECT_EQ(storyFolderOf(name), "");
    EXPECT_EQ(storyFolderOf(QStringLiteral("x\\") + name), "x\\");
    EXPECT_EQ(withSlashes(QStringLiteral("x\\") + name + u'\\'), QStringLiteral("x/") + name + u'/');
}

// Story arguments are upper-cased, and a capital may be several letters:
// "straße" becomes "STRASSE", which must still find the file.
struct CaseFoldingCase final {
    const char* name;
    const char* onDisk;
    const char* written;
};

class PathsCaseFolding : public testing::TestWithParam<CaseFoldingCase> {};

TEST_P(PathsCaseFolding, FindsTheFileByItsUpperCasedName)
{
    QTemporaryDir dir;
    const QString onDisk = dir.filePath(QString::fromUtf8(GetParam().onDisk));
    touch(onDisk);
    EXPECT_EQ(resolveStoryReference(QString::fromUtf8(GetParam().written).toUpper(), dir.path() + u'/'), onDisk);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathsCaseFolding,
    testing::Values(CaseFoldingCase { "SharpS", "straße.bmp", "straße.bmp" },
        CaseFoldingCase { "SharpSWrittenDouble", "straße.bmp", "STRASSE.BMP" },
        CaseFoldingCase { "DoubleSOnDisk", "strasse.bmp", "straße.bmp" },
        CaseFoldingCase { "Ligature", "ﬁle.bmp", "FILE.BMP" },
        CaseFoldingCase { "Greek", "σοφία.bmp", "ΣΟΦΊΑ.BMP" },
        CaseFoldingCase { "FullWidth", "ａｂｃ.bmp", "ＡＢＣ.BMP" },
        // Capitals shared by several small letters: "ı" and "i" are both "I".
        CaseFoldingCase { "DotlessI", "ı.bmp", "ı.bmp" },
        CaseFoldingCase { "DotlessIWrittenDotted", "ı.bmp", "i.bmp" }),
    [](const testing::TestParamInfo<CaseFoldingCase>& test) { return std::string(test.param.name); });

// Whatever letter a file's name holds, the story that writes the name as
// the file is called, upper-cased as every argument is, finds it: the name
// and its capitals compare alike.
TEST(Paths, EveryNameComparesAlikeWithItsCapitals)
{
    QStringList differing;
    for (char32_t code = 0x80; code <= 0x10FFFF; ++code) {
        if (QChar::isSurrogate(code) || QChar::category(code) == QChar::Other_NotAssigned)
            continue;
        const QString name = u'a' + QString::fromUcs4(&code, 1) + QStringLiteral(".bmp");
        if (foldCase(name) != foldCase(name.toUpper()))
            differing << QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0'));
    }
    EXPECT_EQ(differing.join(u' ').toStdString(), "");
}

TEST(Paths, OnlyARegularFileIsAFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(makeFifoAt(fifo));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(QStringLiteral("to-pipe.bmp"))));
    EXPECT_EQ(resolveExistingFile(fifo), "");
    EXPECT_EQ(resolveExistingFile(dir.filePath(QStringLiteral("TO-PIPE.BMP"))), "");
    EXPECT_EQ(resolveStoryReference(QStringLiteral("PIPE.BMP"), dir.path() + u'/'), "");
    EXPECT_EQ(resolveExistingFile(QStringLiteral("/dev/zero")), "");
    EXPECT_EQ(resolveExistingPath(fifo), fifo);
}

// Of names that differ only in letter case the first in name order is the
// one found, whatever order the folder keeps them in.
TEST(Paths, OfSeveralCaseVariantsTheFirstByNameIsFound)
{
    QTemporaryDir dir;
    const QStringList variants { "ab.bmp", "aB.bmp", "Ab.bmp", "AB.bmp", "ab.Bmp", "ab.bMp", "ab.bmP", "Ab.BMP" };
    for (const QString& variant : variants)
        touch(dir.filePath(variant));
    QStringList sorted = variants;
    sorted.sort();
    EXPECT_EQ(resolveExistingFile(dir.filePath("AB.BmP")), dir.filePath(sorted.front()));
    EXPECT_EQ(entriesMatchingIgnoringCase(dir.path() + u'/', "AB.BmP"), sorted);
}

} // namespace tolve
