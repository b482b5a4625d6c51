// Saving the settings and the story list when the write cannot start or
// fails half-way. The tests run as root in CI, where permissions stop no
// write: the faults come from a path under a regular file, a device, and a
// file size limit that cuts the write off part of the way through.
#include "FileBytes.h"

#include "shell/Settings.h"
#include "shell/toolkit/Screen.h"
#include "shell/ViewerState.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Holds the size of any file the process writes to a few bytes while it
// lives, as a full disk would; writes past it fail instead of raising a
// signal.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

bool IsCharacterDevice(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

ViewerState StateSavingTo(const QString& path)
{
    ViewerState state;
    state.IniPath = path;
    state.ListPath = path;
    state.FrameX = 800;
    state.FrameY = 600;
    state.FontName = QStringLiteral("IPAGothic");
    state.FontSize = 16;
    state.StartFile = QStringLiteral("物語/とても長い名前の最初の物語.tlv");
    return state;
}

StoryList LongList()
{
    StoryList list;
    for (int i = 0; i < 20; ++i)
        list.Append(QStringLiteral("物語 %1").arg(i), QStringLiteral("/home/reader/物語/%1.tlv").arg(i));
    return list;
}

struct Saver final {
    const char* what;
    std::function<bool(const ViewerState&)> save;
};

class SavingFaults : public testing::TestWithParam<Saver> {
protected:
    QTemporaryDir m_dir;
    const QByteArray m_old = "[Other]\r\nkept=1\r\n";

    QString OldFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        WriteBytes(path, m_old);
        return path;
    }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_P(SavingFaults, AWriteCutOffHalfWayLeavesTheOldFileWhole)
{
    const QString path = OldFile(QStringLiteral("saved"));
    bool saved = true;
    {
        // Nothing else may write while the limit holds: not even a test
        // failure message could get out.
        const FileSizeLimit limit(40);
        saved = GetParam().save(StateSavingTo(path));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), m_old);
    // The half-written temporary file is gone too.
    EXPECT_EQ(Files(), QStringList { QStringLiteral("saved") });
    // Once there is room again the same save goes through.
    EXPECT_TRUE(GetParam().save(StateSavingTo(path)));
    EXPECT_NE(ReadBytes(path), m_old);
}

TEST_P(SavingFaults, AWriteThatCannotStartChangesNothing)
{
    const QString blocker = OldFile(QStringLiteral("plain-file"));
    EXPECT_FALSE(GetParam().save(StateSavingTo(blocker + QStringLiteral("/saved"))));
    EXPECT_EQ(ReadBytes(blocker), m_old);

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(GetParam().save(StateSavingTo(m_dir.filePath(QStringLiteral("folder")))));
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(Files(), QStringList { QStringLiteral("plain-file") });
}

// A device (or a link to one) is never replaced by a plain file: a save
// renames its new file over the old, which for /dev/full would succeed.
TEST_P(SavingFaults, ADeviceIsNotReplaced)
{
    ASSERT_TRUE(IsCharacterDevice("/dev/full"));
    EXPECT_FALSE(GetParam().save(StateSavingTo(QStringLiteral("/dev/full"))));
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    EXPECT_FALSE(GetParam().save(StateSavingTo(link)));
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
}

INSTANTIATE_TEST_SUITE_P(Faults, SavingFaults,
    testing::Values(Saver { "settings", [](const ViewerState& state) { return SaveSettings(state); } },
        Saver { "storylist", [](const ViewerState& state) { return SaveStoryList(state, LongList()); } }),
    [](const testing::TestParamInfo<Saver>& param) { return std::string(param.param.what); });

// Reading a device gives no list and no settings beyond the defaults, and
// does not hang on a file that never ends.
TEST(Faults, DevicesReadAsNothing)
{
    // As a missing list: nothing read, nothing to report.
    const StoryListLoad device = LoadStoryList(StateSavingTo(QStringLiteral("/dev/zero")));
    EXPECT_EQ(device.List.Count(), 0);
    EXPECT_TRUE(device.Readable);
    ViewerState state;
    state.IniPath = QStringLiteral("/dev/zero");
    LoadSettings(state, FixedScreen(1024, 768, 96), QStringLiteral("tolve"));
    EXPECT_EQ(state.FrameX, 640);
    EXPECT_EQ(state.StartFile, u"tolve.tlv");
}

} // namespace
