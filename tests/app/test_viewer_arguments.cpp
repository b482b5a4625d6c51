#include "FileBytes.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tolve {

namespace {

// Whether something opened the file named name in folder while it watched;
// it stops early once the process ends.
class OpenWatch final {
public:
    explicit OpenWatch(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool valid() const { return m_fd >= 0; }

    bool sawOpen(const QByteArray& name, const QProcess& process, int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            if (readEvents(name))
                return true;
            QThread::msleep(20);
        }
        return readEvents(name);
    }

private:
    bool readEvents(const QByteArray& name)
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return false;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QByteArray(event->name) == name)
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd = -1;
};

struct TailCase final {
    const char* testName;
    QStringList words;
    const char* story;
};

void PrintTo(const TailCase& tail, std::ostream* out)
{
    *out << tail.testName;
}

// The viewer run as a reader starts it, from a folder of its own (its
// settings file would otherwise go beside the built program) with the story
// in the working folder.
class ViewerCommandLine : public testing::TestWithParam<TailCase> { };

TEST_P(ViewerCommandLine, OpensTheStoryNamedLikeAQtOption)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString viewer = dir.filePath(QStringLiteral("tolve"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVE_VIEWER_EXE), viewer));
    const QByteArray story = GetParam().story;
    ASSERT_TRUE(writeBytes(dir.filePath(QString::fromUtf8(story)), "page one\r\n//\r\npage two\r\n"));
    OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.valid());

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(viewer, GetParam().words);
    ASSERT_TRUE(process.waitForStarted(30000));

    // Qt's options would leave no story, and the viewer would look for its
    // start file (and say it is missing) instead.
    EXPECT_TRUE(watch.sawOpen(story, process, 30000)) << process.readAllStandardError().constData();
    process.kill();
    process.waitForFinished(30000);
}

INSTANTIATE_TEST_SUITE_P(QtOptions, ViewerCommandLine,
    testing::Values(TailCase { "Reverse", { QStringLiteral("-reverse") }, "-reverse" },
        TailCase { "Style", { QStringLiteral("-style"), QStringLiteral("Fusion") }, "-style Fusion" },
        TailCase { "Platform", { QStringLiteral("-platform"), QStringLiteral("xcb") }, "-platform xcb" }),
    [](const testing::TestParamInfo<TailCase>& tail) { return std::string(tail.param.testName); });

// "--" ends the options that are not there; "./" names the file as well.
INSTANTIATE_TEST_SUITE_P(DashedNames, ViewerCommandLine,
    testing::Values(TailCase { "AfterTheEndOfOptions", { QStringLiteral("--"), QStringLiteral("--help") }, "--help" },
        TailCase { "WordsAfterTheEndOfOptions", { QStringLiteral("--"), QStringLiteral("-a"), QStringLiteral("b") }, "-a b" },
        TailCase { "InTheWorkingFolder", { QStringLiteral("./-x") }, "-x" }),
    [](const testing::TestParamInfo<TailCase>& tail) { return std::string(tail.param.testName); });

struct PrintCase final {
    const char* testName;
    const char* argument;
    const char* printedStart;
};

void PrintTo(const PrintCase& print, std::ostream* out)
{
    *out << print.testName;
}

// Run where no display can be reached: a viewer that looked for one would
// abort instead of printing.
class ViewerPrintsAndEnds : public testing::TestWithParam<PrintCase> { };

TEST_P(ViewerPrintsAndEnds, WithoutADisplay)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVE_VIEWER_EXE), { QString::fromUtf8(GetParam().argument) });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith(GetParam().printedStart));
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Requests, ViewerPrintsAndEnds,
    testing::Values(PrintCase { "Help", "--help", "usage: tolve [STORY]\n" }, PrintCase { "Version", "--version", "tolve 1." }),
    [](const testing::TestParamInfo<PrintCase>& print) { return std::string(print.param.testName); });

// A page that is no number is refused before a display is looked for.
TEST(ViewerCommandLineErrors, ABadPageEndsWithStatusTwoAndTheUsage)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVE_VIEWER_EXE), { QStringLiteral("--page"), QStringLiteral("two"), QStringLiteral("s.tlv") });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().startsWith("tolve: bad --page value: two\nusage: tolve [STORY]\n"));
}

} // namespace

} // namespace tolve
