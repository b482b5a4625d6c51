#include "DialogTestSupport.h"
#include "RawNames.h"
#include "ViewerHarness.h"
#include "app/MenuDialog.h"
#include "app/ViewerWindow.h"
#include "app/ViewerStartup.h"
#include "app/ProgramFiles.h"
#include "base/NativePath.h"
#include "base/Settings.h"
#include "drawing/DesktopScreen.h"
#include "ui/PlaceNearOwner.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

const QString NotFound = QStringLiteral("TOLVE ファイルが見つかりません");

TEST(ViewerCommandTail, JoinsTheWordsWithSingleSpaces)
{
    EXPECT_EQ(commandTail({ QStringLiteral("my"), QStringLiteral("story.tlv") }), QStringLiteral("my story.tlv"));
    EXPECT_EQ(commandTail({ QStringLiteral("my story.tlv") }), QStringLiteral("my story.tlv"));
    EXPECT_EQ(commandTail({}), QString());
    EXPECT_EQ(commandTail({ QStringLiteral("--"), QStringLiteral("--help") }), QStringLiteral("--help"));
    EXPECT_EQ(commandTail({ QStringLiteral("--"), QStringLiteral("-a"), QStringLiteral("b") }), QStringLiteral("-a b"));
    EXPECT_EQ(commandTail({ QStringLiteral("--") }), QString());
    EXPECT_EQ(commandTail({ QStringLiteral("a"), QStringLiteral("--") }), QStringLiteral("a --"));
}

TEST(ViewerRequest, OnlyHelpOrVersionAloneAreOptions)
{
    struct Case final {
        QStringList arguments;
        ViewerRequest request;
    };
    const Case cases[] = {
        { { QStringLiteral("--help") }, ViewerRequest::PrintUsage },
        { { QStringLiteral("--version") }, ViewerRequest::PrintVersion },
        { {}, ViewerRequest::ShowStory },
        { { QStringLiteral("--help"), QStringLiteral("me.tlv") }, ViewerRequest::ShowStory },
        { { QStringLiteral("--"), QStringLiteral("--version") }, ViewerRequest::ShowStory },
        { { QStringLiteral("-h") }, ViewerRequest::ShowStory },
        { { QStringLiteral("--HELP") }, ViewerRequest::ShowStory },
        { { QStringLiteral("--help ") }, ViewerRequest::ShowStory },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        EXPECT_EQ(requestOf(c.arguments), c.request);
    }
}

TEST(ViewerStoryChoice, FollowsCommandTailThenStartFileThenMenu)
{
    const QString folder = QStringLiteral("/opt/tolve/");
    struct Case final {
        const char* tail;
        const char* startFile;
        bool chosen;
        const char* storyPath;
    };
    const Case cases[] = {
        { "a story.tlv", "select", true, "a story.tlv" },
        { "a.tlv", "b.tlv", true, "a.tlv" },
        { "", "select", false, "" },
        { "", "Select", true, "/opt/tolve/Select" },
        { "", "SELECT", true, "/opt/tolve/SELECT" },
        { "", "story.tlv", true, "/opt/tolve/story.tlv" },
        { "", "/home/me/story.tlv", true, "/home/me/story.tlv" },
        { "", "C:\\STORIES\\STORY.TLV", true, "C:\\STORIES\\STORY.TLV" },
        { "", "sub/story.tlv", true, "sub/story.tlv" },
        { "", "", true, "/opt/tolve/" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFile);
        Settings settings;
        settings.startFile = QString::fromUtf8(c.startFile);
        const std::optional<QString> story = chooseStory(settings, QString::fromUtf8(c.tail), folder);
        EXPECT_EQ(story.has_value(), c.chosen);
        EXPECT_EQ(story.value_or(QString()), QString::fromUtf8(c.storyPath));
    }
}

TEST(ViewerProgramFiles, LiveBesideTheProgramUnlessItsFolderIsReadOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("kept.ini"), "[TOLVE]\r\n"));
    EXPECT_EQ(programFilePath(folder, QStringLiteral("tolve.ini"), config, true), folder + QStringLiteral("tolve.ini"));
    EXPECT_EQ(programFilePath(folder, QStringLiteral("tolve.ini"), config, false), config + QStringLiteral("/tolve.ini"));
    EXPECT_EQ(programFilePath(folder, QStringLiteral("kept.ini"), config, false), folder + QStringLiteral("kept.ini"));
}

TEST(ViewerProgramFiles, AreNamedAfterTheRealExecutableBehindALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("real")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString real = dir.filePath(QStringLiteral("real/myviewer"));
    ASSERT_TRUE(writeBytes(real, "#!"));
    const QString link = dir.filePath(QStringLiteral("bin/tolve"));
    ASSERT_TRUE(QFile::link(real, link));

    const ProgramFiles files = locateProgramFiles(link, dir.filePath(QStringLiteral("config")));
    const QString folder = QFileInfo(real).canonicalPath() + u'/';
    EXPECT_EQ(files.folder, folder);
    EXPECT_EQ(files.name, QStringLiteral("myviewer"));
    EXPECT_EQ(files.iniPath, folder + QStringLiteral("myviewer.ini"));
    EXPECT_EQ(files.listPath, folder + QStringLiteral("myviewer.lst"));
}

TEST(ViewerProgramFiles, AreNamedAfterTheWholeFileNameDotsIncluded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath() + u'/';
    for (const QString& name : { QStringLiteral("tolve-1.35"), QStringLiteral("tolve.bin.old"), QStringLiteral("tolve") }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(writeBytes(folder + name, "#!"));
        const ProgramFiles files = locateProgramFiles(folder + name, dir.filePath(QStringLiteral("config")));
        EXPECT_EQ(files.name, name);
        EXPECT_EQ(files.iniPath, folder + name + QStringLiteral(".ini"));
        EXPECT_EQ(files.listPath, folder + name + QStringLiteral(".lst"));
    }
}

// A copy of the viewer under another name, with its settings file beside it.
class ViewerStartup : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QFileInfo(m_dir.path()).canonicalFilePath() + u'/';
        m_executable = m_folder + QStringLiteral("myviewer");
        ASSERT_TRUE(writeBytes(m_executable, "#!"));
    }

    void TearDown() override { m_window.reset(); }

    void writeSettings(const QByteArray& keys)
    {
        ASSERT_TRUE(writeBytes(m_folder + QStringLiteral("myviewer.ini"), "[TOLVE]\r\n" + keys));
    }

    QString writeStory(const QString& name)
    {
        const QString path = m_folder + name;
        EXPECT_TRUE(writeBytes(path, "page one\r\n//\r\npage two\r\n"));
        return path;
    }

    // Runs the start; modal windows that come up are closed as by the reader.
    void start(const QStringList& arguments = {})
    {
        const ModalCloser closer;
        testing::internal::CaptureStderr();
        ViewerStart start = startViewer(arguments, m_executable);
        m_err = QString::fromStdString(testing::internal::GetCapturedStderr());
        m_window = std::move(start.window);
        m_exitStatus = start.exitStatus;
        m_messages = closer.messages();
    }

    StorySession& state() { return m_window->session(); }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_executable;
    std::unique_ptr<ViewerWindow> m_window;
    int m_exitStatus = -1;
    // What the start wrote on standard error.
    QString m_err;
    QStringList m_messages;
};

// The options come before the story's path, which may hold spaces still.
TEST_F(ViewerStartup, OpensAtTheTurnAskedAndFollowsTheStory)
{
    writeSettings("FRAMEX=320\r\nFRAMEY=200\r\nCENTER=0\r\n");
    const QString story = writeStory(QStringLiteral("my story.tlv"));
    const QStringList words = story.split(u' ');
    start(QStringList { QStringLiteral("--watch"), QStringLiteral("--page"), QStringLiteral("2") } + words);
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->shownTurn() == 2; }, 20000));
    EXPECT_EQ(m_window->printedPage().lines(), QStringList { QStringLiteral("page two") });
    // Followed, each page shown is named with where it starts.
    const QString told = QStringLiteral("tolve: turn 2 from line 3 of %1\n").arg(story);
    EXPECT_TRUE(m_err.contains(told)) << m_err.toStdString();
}

TEST_F(ViewerStartup, ShowsTheStartFileInTheConfiguredWindow)
{
    writeSettings("FRAMEX=320\r\nFRAMEY=200\r\nCENTER=0\r\nTOLVEFILE=story.tlv\r\n");
    const QString story = writeStory(QStringLiteral("story.tlv"));
    start();
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(m_window->programFiles().iniPath, m_folder + QStringLiteral("myviewer.ini"));
    EXPECT_EQ(m_window->programFiles().listPath, m_folder + QStringLiteral("myviewer.lst"));
    EXPECT_EQ(state().storyPath(), story);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->geometry(), QRect(0, 0, 320, 200));
    EXPECT_EQ(m_window->pageSurface().flushedImage().size(), QSize(320, 200));
    // The first resize drew the first page.
    EXPECT_TRUE(m_window->pageShown());
    EXPECT_EQ(state().previousPagePosition(), 1);
    EXPECT_EQ(state().pagePosition(), 15);
    EXPECT_TRUE(hasInk(m_window->pageSurface().flushedImage()));
}

TEST_F(ViewerStartup, ChoosesTheStoryByCommandTailAndStartFile)
{
    writeStory(QStringLiteral("Select"));
    writeStory(QStringLiteral("my story.tlv"));
    ASSERT_TRUE(QDir(m_folder).mkpath(QStringLiteral("other")));
    const QString other = writeStory(QStringLiteral("other/story.tlv"));
    struct Case final {
        QString startFile;
        QStringList arguments;
        QString shown;
    };
    const Case cases[] = {
        { QStringLiteral("select"), { m_folder + QStringLiteral("my"), QStringLiteral("story.tlv") },
            m_folder + QStringLiteral("my story.tlv") },
        { QStringLiteral("Select"), {}, m_folder + QStringLiteral("Select") },
        { other, {}, other },
        { m_folder + QStringLiteral("other\\story.tlv"), {}, other },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFile.toStdString());
        [&] {
            writeSettings("TOLVEFILE=" + c.startFile.toUtf8() + "\r\n");
            start(c.arguments);
            ASSERT_NE(m_window, nullptr);
            EXPECT_TRUE(m_messages.isEmpty());
            EXPECT_EQ(state().storyPath(), c.shown);
            m_window.reset();
        }();
    }
}

TEST_F(ViewerStartup, MissingStoryIsReportedAndEndsTheStart)
{
    writeStory(QStringLiteral("story.tlv"));
    // A device or a FIFO is no story either; reading one would never end
    // or never begin.
    ASSERT_TRUE(makeFifoAt(m_folder + QStringLiteral("pipe.tlv")));
    ASSERT_TRUE(QFile::link(m_folder + QStringLiteral("pipe.tlv"), m_folder + QStringLiteral("to-pipe.tlv")));
    struct Case final {
        QByteArray startFile;
        QStringList arguments;
        QString tried; // the path said on standard error
    };
    const Case cases[] = {
        { "", {}, m_folder },
        { "gone.tlv", {}, m_folder + QStringLiteral("gone.tlv") },
        { "story.tlv", { QStringLiteral("/no/such/story.tlv") }, QStringLiteral("/no/such/story.tlv") },
        { "select", { m_folder }, m_folder },
        { "story.tlv", { QStringLiteral("/dev/zero") }, QStringLiteral("/dev/zero") },
        { "pipe.tlv", {}, m_folder + QStringLiteral("pipe.tlv") },
        { "TO-PIPE.TLV", {}, m_folder + QStringLiteral("TO-PIPE.TLV") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startFile.toStdString());
        writeSettings("TOLVEFILE=" + c.startFile + "\r\n");
        start(c.arguments);
        EXPECT_EQ(m_window, nullptr);
        EXPECT_EQ(m_messages, QStringList { NotFound });
        EXPECT_EQ(m_exitStatus, 1);
        EXPECT_TRUE(m_err.contains(NotFound + u'\n' + c.tried + u'\n')) << m_err.toStdString();
    }
}

TEST_F(ViewerStartup, MenuLeftWithoutAStoryEndsSilently)
{
    writeStory(QStringLiteral("myviewer.tlv"));
    writeSettings("TOLVEFILE=select\r\n");
    start();
    EXPECT_EQ(m_window, nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(m_exitStatus, 0);
    EXPECT_EQ(m_window, nullptr);
}

// No window is shown before a story is chosen: the menu stands where it
// would beside a main window at the screen's corner, three caption heights
// right of and below it.
TEST_F(ViewerStartup, MenuStandsBesideTheScreensCorner)
{
    writeSettings("TOLVEFILE=select\r\n");
    std::optional<TwipsRect> place;
    PlacementMetrics metrics;
    bool ownerShown = true;
    whenModal([&](QWidget& modal) {
        auto* menu = qobject_cast<MenuDialog*>(&modal);
        ASSERT_NE(menu, nullptr);
        place = menu->form().place;
        metrics = placementMetricsOf(*menu);
        ownerShown = menu->parentWidget()->isVisible();
    });
    start();
    ASSERT_TRUE(place);
    ASSERT_GT(metrics.captionPixels, 0);
    EXPECT_EQ(place->left, qRound(3 * metrics.captionPixels * metrics.twipsPerPixelX));
    EXPECT_EQ(place->top, qRound(3 * metrics.captionPixels * metrics.twipsPerPixelY));
    EXPECT_FALSE(ownerShown);
    EXPECT_EQ(m_window, nullptr);
}

TEST_F(ViewerStartup, DeepDisplaySwitchesColor256OffInMemoryOnly)
{
    ASSERT_GT(DesktopScreen().depth(), 8);
    writeSettings("COLOR256=1\r\nTOLVEFILE=story.tlv\r\n");
    writeStory(QStringLiteral("story.tlv"));
    start();
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(state().colorDepth(), DesktopScreen().depth());
    EXPECT_EQ(state().look().color256, false);
    QFile ini(m_folder + QStringLiteral("myviewer.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("COLOR256=1"));
}

TEST_F(ViewerStartup, BaseFontPointsComeFromThePixelSize)
{
    writeSettings("FONTSIZE=16\r\nTOLVEFILE=story.tlv\r\n");
    writeStory(QStringLiteral("story.tlv"));
    start();
    ASSERT_NE(m_window, nullptr);
    const double twipsPerPixelX = DesktopScreen().twipsPerPixelX();
    EXPECT_FLOAT_EQ(state().state().fontPoints, float(16 * twipsPerPixelX / 1440 * 72));
    if (twipsPerPixelX == 15) {
        EXPECT_EQ(state().state().fontPoints, 12.0f);
    }
}

TEST_F(ViewerStartup, CenteredWindowLargerThanTheScreenHasItsMiddleAtTheScreensMiddle)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int width = screen.width() + 200;
    const int height = screen.height() + 100;
    writeSettings("FRAMEX=" + QByteArray::number(width) + "\r\nFRAMEY=" + QByteArray::number(height)
        + "\r\nCENTER=1\r\nTOLVEFILE=story.tlv\r\n");
    writeStory(QStringLiteral("story.tlv"));
    start();
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(m_window->geometry(), QRect(-100, -50, width, height));
}

} // namespace

// Unpacked from a Windows archive, a story and its folder keep their code
// page 932 names; the settings name them in text, as the user reads them.
TEST_F(ViewerStartup, FindsAStartFileNamedInCodePage932Bytes)
{
    const QByteArray folder = rawPath(QDir(m_folder).absolutePath(), QStringLiteral("物語"));
    const RawNamesRemover remover(QFile::encodeName(m_folder));
    ASSERT_TRUE(makeRawFolder(folder));
    ASSERT_TRUE(writeRawFile(folder + '/' + cp932Name(QStringLiteral("絵本.tlv")), "page one\r\n//\r\npage two\r\n"));
    writeSettings("TOLVEFILE=" + cp932Name(m_folder + QStringLiteral("物語\\絵本.TLV")) + "\r\n");
    start();
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(state().pagePosition(), 15);
    EXPECT_TRUE(hasInk(m_window->pageSurface().flushedImage()));
}

// A story named on the command line by a character whose code page 932
// bytes end in the byte of "\" ("表" is 95 5C), in a folder of that name,
// opens and prints the document beside it: the viewer found the story but
// took that byte for a separator, and printed nothing of the document.
TEST_F(ViewerStartup, OpensAStoryNamedByCharactersEndingInTheByteOfABackslash)
{
    const RawNamesRemover remover(QFile::encodeName(m_folder));
    for (const QString& c : backslashTrailCharacters()) {
        SCOPED_TRACE(c.toStdString());
        [&] {
            const QByteArray folder = rawPath(QDir(m_folder).absolutePath(), c);
            ASSERT_TRUE(makeRawFolder(folder));
            ASSERT_TRUE(writeRawFile(folder + "/a.txt", "beside\r\n"));
            const QByteArray story = folder + '/' + cp932Name(c + QStringLiteral(".tlv"));
            ASSERT_TRUE(writeRawFile(story, "doc=A.TXT\r\n"));
            start({ pathFromNative(story) });
            ASSERT_NE(m_window, nullptr);
            EXPECT_TRUE(m_messages.isEmpty());
            EXPECT_EQ(m_window->printedPage().lines(), QStringList { "beside" });
        }();
    }
}

// A copy of the viewer unpacked into a folder named in code page 932 bytes,
// started through a link, finds the settings, the list and the start file
// beside its real executable.
TEST_F(ViewerStartup, FindsItsFilesBesideAnExecutableInAFolderNamedInCodePage932Bytes)
{
    const QByteArray folder = rawPath(QDir(m_folder).absolutePath(), QStringLiteral("物語"));
    const RawNamesRemover remover(QFile::encodeName(m_folder));
    ASSERT_TRUE(makeRawFolder(folder));
    ASSERT_TRUE(writeRawFile(folder + "/myviewer", "#!"));
    ASSERT_TRUE(writeRawFile(folder + "/myviewer.ini", "[TOLVE]\r\nFRAMEX=320\r\nTOLVEFILE=story.tlv\r\n"));
    ASSERT_TRUE(writeRawFile(folder + "/story.tlv", "page one\r\n//\r\npage two\r\n"));
    ASSERT_TRUE(QFile::remove(m_executable));
    ASSERT_EQ(::symlink((folder + "/myviewer").constData(), QFile::encodeName(m_executable).constData()), 0);
    start();
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(nativePath(m_window->programFiles().iniPath), folder + "/myviewer.ini");
    EXPECT_EQ(nativePath(m_window->programFiles().listPath), folder + "/myviewer.lst");
    EXPECT_EQ(nativePath(state().storyPath()), folder + "/story.tlv");
    EXPECT_EQ(state().settings().frame.width(), 320);
}

namespace {

// Set in the copy of this test program that the test below runs.
constexpr char PrintExecutableVariable[] = "TOLVE_TEST_PRINT_EXECUTABLE";
constexpr char ExecutableLine[] = "executable=";

} // namespace

// The program folder comes from the running executable as the system names
// it: Qt's own idea of it has U+FFFD in the place of each byte that is not
// UTF-8. A copy of this test program in such a folder tells where it is.
TEST(ViewerProgramFiles, TheRunningExecutableIsNamedByItsBytes)
{
    if (qEnvironmentVariableIsSet(PrintExecutableVariable)) {
        std::printf("%s%s\n", ExecutableLine, nativePath(runningExecutablePath()).toHex().constData());
        return;
    }
    // Beside the build, so that the copy can be a hard link to the program.
    QTemporaryDir dir(QStringLiteral(TOLVE_BINARY_DIR "/executable-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const RawNamesRemover remover(QFile::encodeName(dir.path()));
    const QByteArray folder = rawPath(dir.path(), QStringLiteral("物語"));
    ASSERT_TRUE(makeRawFolder(folder));
    const QByteArray copy = folder + "/viewer-tests";
    const QByteArray self = nativePath(runningExecutablePath());
    if (::link(self.constData(), copy.constData()) != 0) {
        ASSERT_TRUE(writeRawFile(copy, readBytes(QString::fromUtf8(self))));
        ASSERT_EQ(::chmod(copy.constData(), 0700), 0);
    }
    QString octal;
    for (const char byte : copy)
        octal += QStringLiteral("\\0%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PrintExecutableVariable), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("exec \"$(printf '%b' \"$0\")\" \"$@\""), octal,
            QStringLiteral("--gtest_filter=ViewerProgramFiles.TheRunningExecutableIsNamedByItsBytes") });
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QByteArray printed;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        if (line.startsWith(ExecutableLine))
            printed = QByteArray::fromHex(line.sliced(qstrlen(ExecutableLine)));
    }
    EXPECT_EQ(printed, copy);
}

} // namespace tolve
