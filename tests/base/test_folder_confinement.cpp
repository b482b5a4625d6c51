#include "FileBytes.h"
#include "base/FolderConfinement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
