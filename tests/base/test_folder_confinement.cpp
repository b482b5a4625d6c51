#include "FileBytes.h"
#include "base/FileStamp.h"
#include "base/FolderConfinement.h"
#include "base/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tolve {

namespace {

// A story in story/, a file beside the story's folder, and links both ways.
class ConfinedStory : public testing::Test {
protected:
    void SetUp() override
    {
        const QDir root(m_dir.path());
        root.mkpath(QStringLiteral("story/sub"));
        root.mkpath(QStringLiteral("story2"));
        for (const char* file : { "story/s.tlv", "story/sub/in.txt", "outside.txt", "story2/f.txt" })
            writeBytes(pathIn(file), "x\r\n");
        QFile::link(pathIn("outside.txt"), pathIn("story/out-link.txt"));
        QFile::link(pathIn("story/sub/in.txt"), pathIn("in-link.txt"));
        QFile::link(pathIn("story/sub"), pathIn("story/sub-link"));
    }
    QString pathIn(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
};

struct Reach final {
    const char* path; // under the temporary folder, or absolute
    bool allowed;
};

TEST_F(ConfinedStory, AllowsOnlyWhatLiesInsideTheStoryFolderTree)
{
    const FolderConfinement confinement = FolderConfinement::aroundStory(pathIn("story/s.tlv"));
    const Reach reaches[] = {
        { "story/s.tlv", true },
        { "story/sub/in.txt", true },
        { "story/sub-link/in.txt", true },
        { "story/sub/../s.tlv", true },
        // A link from outside to inside reads the inside file.
        { "in-link.txt", true },
        { "story/../outside.txt", false },
        { "story/sub/../../outside.txt", false },
        { "story/out-link.txt", false },
        { "outside.txt", false },
        // A folder whose name only begins like the story's.
        { "story2/f.txt", false },
        { "story/none.txt", false },
        { "/proc/self/environ", false },
        { "/etc/hostname", false },
    };
    for (const Reach& reach : reaches) {
        const QString path = reach.path[0] == '/' ? QString::fromUtf8(reach.path) : pathIn(reach.path);
        EXPECT_EQ(confinement.allows(path), reach.allowed) << reach.path;
    }
}

struct LinkedStory final {
    const char* link; // under story/
    const char* target; // as the link holds it
    bool read;
};

// A story that is itself a link is confined to the folder the link lies in:
// it is read only where it leads inside that tree.
TEST_F(ConfinedStory, AStoryThatIsALinkIsReadOnlyWhereItLeadsInsideItsFolderTree)
{
    const LinkedStory stories[] = {
        { "inside.tlv", "sub/in.txt", true },
        { "through-link.tlv", "sub-link/in.txt", true },
        { "key.tlv", "../outside.txt", false },
        { "beside.tlv", "../story2/f.txt", false },
        { "environ.tlv", "/proc/self/environ", false },
        { "passwd.tlv", "/etc/passwd", false },
        { "null.tlv", "/dev/null", false },
        { "dangling.tlv", "none.txt", false },
    };
    for (const LinkedStory& story : stories) {
        const QString path = pathIn("story/") + QString::fromUtf8(story.link);
        EXPECT_TRUE(QFile::link(QString::fromUtf8(story.target), path)) << story.link;
        const FolderConfinement confinement = FolderConfinement::aroundStory(path);
        EXPECT_EQ(confinement.folder(), QFileInfo(pathIn("story")).canonicalFilePath() + u'/') << story.link;
        EXPECT_EQ(confinement.allows(path), story.read) << story.link;
        const FileDescriptor opened(confinement.open(path));
        EXPECT_EQ(opened.get() >= 0, story.read) << story.link;
    }
}

// What open() gives is the file allowed, and only a regular one.
TEST_F(ConfinedStory, OpensOnlyRegularFilesItAllows)
{
    const FolderConfinement confinement = FolderConfinement::aroundStory(pathIn("story/s.tlv"));
    writeBytes(pathIn("story/sub/in.txt"), "inside\r\n");
    FileStamp stamp;
    const FileDescriptor file(confinement.open(pathIn("story/sub-link/in.txt"), &stamp));
    ASSERT_GE(file.get(), 0);
    EXPECT_EQ(stamp.size, 8);
    char bytes[16] = {};
    EXPECT_EQ(::read(file.get(), bytes, sizeof bytes), 8);
    EXPECT_STREQ(bytes, "inside\r\n");
    for (const char* refused : { "story/sub", "story/out-link.txt", "story/none.txt", "outside.txt" })
        EXPECT_LT(FileDescriptor(confinement.open(pathIn(refused))).get(), 0) << refused;
}

// The tree is the folder as it was when the confinement was made: a folder
// put in its place later, reached by the same names, is not the tree.
TEST_F(ConfinedStory, ReadsFromTheFolderItOpenedNotOneLaterPutInItsPlace)
{
    const FolderConfinement confinement = FolderConfinement::aroundStory(pathIn("story/s.tlv"));
    ASSERT_TRUE(QDir().rename(pathIn("story"), pathIn("moved")));
    ASSERT_TRUE(QDir().rename(pathIn("story2"), pathIn("story")));
    writeBytes(pathIn("story/sub-file.txt"), "x\r\n");
    EXPECT_LT(FileDescriptor(confinement.open(pathIn("story/sub-file.txt"))).get(), 0);
}

// The kernel's own files say nothing about a story, even one among them.
TEST(FolderConfinement, RefusesTheKernelsFilesWhereverTheStoryLies)
{
    const FolderConfinement inProc = FolderConfinement::aroundStory(QStringLiteral("/proc/self/status"));
    EXPECT_FALSE(inProc.allows(QStringLiteral("/proc/self/environ")));
    EXPECT_FALSE(inProc.allows(QStringLiteral("/proc/self/status")));
    const FolderConfinement atRoot = FolderConfinement::aroundStory(QStringLiteral("/etc/hostname"));
    EXPECT_FALSE(atRoot.allows(QStringLiteral("/dev/null")));
    EXPECT_FALSE(atRoot.allows(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")));
}

TEST(FolderConfinement, AMissingStoryAllowsNothing)
{
    const FolderConfinement confinement = FolderConfinement::aroundStory(QStringLiteral("/no/such/story.tlv"));
    EXPECT_TRUE(confinement.folder().isEmpty());
    EXPECT_FALSE(confinement.allows(QStringLiteral("/etc/hostname")));
}

} // namespace

} // namespace tolve
