/*
 * Checks how file names written in a story are matched to files on disk: cutting a path at its
 * last separator, finding a file whatever the case and slashes of its name, and choosing between
 * the current directory and the story folder. The lookup tests create real files in a temporary
 * folder, ask for them in another spelling and expect the spelling on disk, or an empty string
 * when nothing fits.
 */
#include "shell/Paths.h"

#include "RawNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder is made first, because opening a file for writing does not create its missing
// parents.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// Runs with the current directory set to a folder and restores it after.
class CurrentDir final {
public:
    // The old directory is saved before the body changes it. The whole process shares one current
    // directory, so a test that left it changed would affect the next.
    explicit CurrentDir(const QString& path)
        : m_old(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDir() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

} // namespace

TEST(Paths, SeparatorsOfBothKinds)
{
    EXPECT_TRUE(HasSeparator(u"a\\b"));
    EXPECT_TRUE(HasSeparator(u"a/b"));
    EXPECT_FALSE(HasSeparator(u"ab.tlv"));
    EXPECT_EQ(StoryFolderOf("/x/y/s.tlv"), "/x/y/");
    EXPECT_EQ(StoryFolderOf("C:\\st\\s.tlv"), "C:\\st\\");
    EXPECT_EQ(StoryFolderOf("s.tlv"), "");
    EXPECT_EQ(WithTrailingSeparator("/a"), "/a/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/");
}

TEST(Paths, LegacyNamesFindFilesRegardlessOfCase)
{
    QTemporaryDir dir;
    Touch(dir.filePath("Pics/story.bmp"));
    const QString expected = dir.filePath("Pics/story.bmp");
    EXPECT_EQ(ResolveExistingFile(dir.filePath("PICS\\STORY.BMP")), expected);
    EXPECT_EQ(ResolveExistingFile(dir.filePath("pics/Story.Bmp")), expected);
    EXPECT_EQ(ResolveExistingFile(dir.filePath("PICS")), ""); // a folder is no file
    EXPECT_EQ(ResolveExistingFile(dir.filePath("PICS/NONE.BMP")), "");
    EXPECT_EQ(ResolveExistingFile(""), "");
}

TEST(Paths, StoryReferences)
{
    QTemporaryDir dir;
    Touch(dir.filePath("story/a.bmp"));
    Touch(dir.filePath("story/sub/b.bmp"));
    Touch(dir.filePath("cwd/sub/b.bmp"));
    const QString folder = dir.filePath("story/");
    // Declared after dir and so destroyed before it: the old directory is back before the
    // temporary folder is removed.
    const CurrentDir cwd(dir.filePath("cwd"));

    // Without a separator: the story folder.
    EXPECT_EQ(ResolveStoryReference("A.BMP", folder), folder + "a.bmp");
    // With one: the current directory first...
    EXPECT_EQ(QFileInfo(ResolveStoryReference("SUB\\B.BMP", folder)).canonicalFilePath(),
        QFileInfo(dir.filePath("cwd/sub/b.bmp")).canonicalFilePath());
    QFile::remove(dir.filePath("cwd/sub/b.bmp"));
    // ...then the story folder.
    EXPECT_EQ(ResolveStoryReference("SUB\\B.BMP", folder), folder + "sub/b.bmp");
    EXPECT_EQ(ResolveStoryReference("", folder), "");
    EXPECT_EQ(ResolveStoryReference("NONE.BMP", folder), "");
}

TEST(Paths, OnlyARegularFileIsAFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(MakeFifoAt(fifo));
    // The link is followed to its target, so it must count as a FIFO too.
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(QStringLiteral("to-pipe.bmp"))));
    EXPECT_EQ(ResolveExistingFile(fifo), "");
    EXPECT_EQ(ResolveExistingFile(dir.filePath(QStringLiteral("TO-PIPE.BMP"))), "");
    EXPECT_EQ(ResolveStoryReference(QStringLiteral("PIPE.BMP"), dir.path() + u'/'), "");
    EXPECT_EQ(ResolveExistingFile(QStringLiteral("/dev/zero")), "");
    // ResolveExistingPath takes whatever exists; the demand for a regular file belongs to the file
    // lookups.
    EXPECT_EQ(ResolveExistingPath(fifo), fifo);
}
