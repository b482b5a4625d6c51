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
            WriteBytes(Path(file), "x\r\n");
        QFile::link(Path("outside.txt"), Path("story/out-link.txt"));
        QFile::link(Path("story/sub/in.txt"), Path("in-link.txt"));
        QFile::link(Path("story/sub"), Path("story/sub-link"));
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
};

struct Reach final {
    const char* path; // under the temporary folder, or absolute
    bool allowed;
};

TEST_F(ConfinedStory, AllowsOnlyWhatLiesInsideTheStoryFolderTree)
{
    const FolderConfinement confinement = FolderConfinement::AroundStory(Path("story/s.tlv"));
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
        const QString path = reach.path[0] == '/' ? QString::fromUtf8(reach.path) : Path(reach.path);
        EXPECT_EQ(confinement.Allows(path), reach.allowed) << reach.path;
    }
}

// The kernel's own files say nothing about a story, even one among them.
TEST(FolderConfinement, RefusesTheKernelsFilesWhereverTheStoryLies)
{
    const FolderConfinement inProc = FolderConfinement::AroundStory(QStringLiteral("/proc/self/status"));
    EXPECT_FALSE(inProc.Allows(QStringLiteral("/proc/self/environ")));
    EXPECT_FALSE(inProc.Allows(QStringLiteral("/proc/self/status")));
    const FolderConfinement atRoot = FolderConfinement::AroundStory(QStringLiteral("/etc/hostname"));
    EXPECT_FALSE(atRoot.Allows(QStringLiteral("/dev/null")));
    EXPECT_FALSE(atRoot.Allows(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")));
}

TEST(FolderConfinement, AMissingStoryAllowsNothing)
{
    const FolderConfinement confinement = FolderConfinement::AroundStory(QStringLiteral("/no/such/story.tlv"));
    EXPECT_TRUE(confinement.Folder().isEmpty());
    EXPECT_FALSE(confinement.Allows(QStringLiteral("/etc/hostname")));
}

} // namespace

} // namespace tolve
