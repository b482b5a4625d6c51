/*
 * Checks the --thumbnail option of the renderer, which draws the first page of a story and writes
 * it as one PNG fitted into a square of the given side. The tests put a story and its pictures
 * into a ThumbnailFolder, run the program and then look at the PNG and at what the output folder
 * holds. Three suites run over tables of cases: the sizes, the match with the page drawn in full,
 * and the failures. Status 2 goes with a story that cannot be found or read, status 1 with a
 * thumbnail that cannot be written.
 */
#include "FileBytes.h"
#include "PictureBytes.h"
#include "ProcessRun.h"
#include "RawNames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tolve {

namespace {

ProcessRun render(const QStringList& arguments)
{
    return runProcess(QStringLiteral(TOLVE_RENDER_EXE), arguments);
}

// A folder for one run: the story, the pictures it shows and the folder the
// thumbnail goes to, which holds nothing else, so that a stray file shows.
class ThumbnailFolder final {
public:
    // The output folder is made up front because the renderer does not make it for a thumbnail: a
    // missing one is among the failures below.
    ThumbnailFolder() { QDir(m_dir.path()).mkdir(QStringLiteral("out")); }

    // Returns the full path, ready for the command line. The name may lead into a folder that
    // exists, such as out/thumb.png. It can be const because only the disk changes, and the tests
    // hold their folder as const.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString out() const { return m_dir.filePath(QStringLiteral("out/thumb.png")); }
    QStringList outFolder() const
    {
        // Hidden entries are listed too, so a temporary file whose name begins with a dot would
        // not go unnoticed.
        return QDir(m_dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    // Removes the folder with all it holds when the object goes, so paths taken from it are good
    // only while the object lives.
    QTemporaryDir m_dir;
};

// A page drawn at one size, its thumbnail asked for at another.
struct FittedCase final {
    // Becomes the end of the test's name, for which GoogleTest allows only letters, digits and
    // underscores, and it must differ from row to row.
    const char* name;
    QString windowSize;
    // The bound for both width and height of the thumbnail.
    int side;
    QSize expected;
};

class ThumbnailFitting : public testing::TestWithParam<FittedCase> {};

TEST_P(ThumbnailFitting, KeepsTheAspectAndNeverEnlarges)
{
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "a page\r\n//\r\nanother\r\n");
    const ProcessRun run = render(
        { "--size", GetParam().windowSize, "--thumbnail", QString::number(GetParam().side), story, folder.out() });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Read through a QImageReader, which also tells the format and, on failure, the reason.
    QImageReader reader(folder.out());
    EXPECT_EQ(reader.format(), "png");
    const QImage thumbnail = reader.read();
    ASSERT_FALSE(thumbnail.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(thumbnail.size(), GetParam().expected);
    // The standard asks for 8 bits a channel with alpha.
    EXPECT_TRUE(thumbnail.hasAlphaChannel());
    // Four channels of 8 bits: red, green, blue and alpha.
    EXPECT_EQ(thumbnail.depth(), 32);
    EXPECT_EQ(folder.outFolder(), QStringList { "thumb.png" });
}

// The factor is the smallest of side / width, side / height and 1. 640x480 into 128 gives 0.2 and
// so 128 x 96; 100x400 into 128 gives 0.32 and so 32 x 128; 200x100 into 256 stays as it is. For
// 3000x2 into 128 the height would be 0.09 pixels, and it is kept at 1.
const FittedCase Fitted[] = {
    { "Landscape", "640x480", 128, QSize(128, 96) },
    { "Portrait", "300x600", 256, QSize(128, 256) },
    { "Square", "500x500", 64, QSize(64, 64) },
    { "ExactFit", "256x128", 256, QSize(256, 128) },
    { "SmallerPageKeptAsItIs", "200x100", 256, QSize(200, 100) },
    { "OneSideTooLong", "100x400", 128, QSize(32, 128) },
    { "ThinStripKeepsOnePixel", "3000x2", 128, QSize(128, 1) },
    { "LargeSide", "1920x1080", 1024, QSize(1024, 576) },
};

// The last argument names each test after its row instead of its index, so a single case can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Tools, ThumbnailFitting, testing::ValuesIn(Fitted),
    [](const testing::TestParamInfo<FittedCase>& tested) { return std::string(tested.param.name); });

TEST(Thumbnail, TheWindowSizeComesFromTheSettingsOr640x480)
{
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    ASSERT_EQ(render({ "--thumbnail", "256", story, folder.out() }).status, 0);
    // Without settings the page is 640 x 480: 256 / 640 = 0.4, and 480 x 0.4 = 192.
    EXPECT_EQ(QImage(folder.out()).size(), QSize(256, 192));

    const QString ini = folder.write(QStringLiteral("t.ini"), "[TOLVE]\r\nFRAMEX=300\r\nFRAMEY=600\r\n");
    const ProcessRun run = render({ "--ini", ini, "--thumbnail", "128", story, folder.out() });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The page is now 300 x 600, so the height sets the factor: 600 becomes 128 and 300 becomes
    // 64.
    EXPECT_EQ(QImage(folder.out()).size(), QSize(64, 128));
    // Drawing a thumbnail must leave the settings file as it was, byte for byte.
    EXPECT_EQ(readBytes(ini), "[TOLVE]\r\nFRAMEX=300\r\nFRAMEY=600\r\n");
}

// The first page: a green page with a red picture over its top-left quarter
// and two columns more, half of a thumbnail's pixel.
// The second page, all blue, must not be what the thumbnail shows.
TEST(Thumbnail, ShowsTheFirstPageScaledDown)
{
    const ThumbnailFolder folder;
    folder.write(QStringLiteral("red.bmp"), bitmap(202, 100, qRgb(255, 0, 0)));
    const QString story = folder.write(QStringLiteral("s.tlv"),
        "color=00FF00\r\ncls\r\nvpic=red.bmp,0,0\r\n//\r\ncolor=0000FF\r\ncls\r\n");
    const ProcessRun run = render({ "--size", "400x200", "--thumbnail", "100", story, folder.out() });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage thumbnail(folder.out());
    ASSERT_EQ(thumbnail.size(), QSize(100, 50));
    // A thumbnail pixel stands for 4 x 4 pixels of the page. (12, 12) lies near (48, 48), inside
    // the picture of 202 x 100; (75, 12) lies near (300, 48), to the right of it; (12, 37) lies
    // near (48, 148), below it.
    EXPECT_EQ(thumbnail.pixel(12, 12), qRgb(255, 0, 0));
    EXPECT_EQ(thumbnail.pixel(75, 12), qRgb(0, 255, 0));
    EXPECT_EQ(thumbnail.pixel(12, 37), qRgb(0, 255, 0));
    EXPECT_EQ(thumbnail.pixel(75, 37), qRgb(0, 255, 0));
    // Smooth scaling blends the picture's edge instead of dropping pixels.
    const QRgb edge = thumbnail.pixel(50, 12);
    // Column 50 stands for the page's columns 200 to 203, of which 200 and 201 are red and the
    // other two green, so both colours must be present.
    EXPECT_GT(qRed(edge), 0);
    EXPECT_GT(qGreen(edge), 0);
}

// Ordinary stories, whose pages and pictures are within every bound a
// thumbnail keeps to.
struct OrdinaryCase final {
    const char* name;
    // Given to both runs, so that the page and the thumbnail are drawn with the same window size
    // and colour depth.
    QStringList options;
    QByteArray story;
};

class OrdinaryThumbnail : public testing::TestWithParam<OrdinaryCase> {};

// The thumbnail is the page the renderer draws, shrunk smoothly, pixel for
// pixel.
TEST_P(OrdinaryThumbnail, IsThePageShrunkWhole)
{
    const ThumbnailFolder folder;
    folder.write(QStringLiteral("red.bmp"), bitmap(300, 200, qRgb(255, 0, 0)));
    // Wider than any window used here, so the case that shows it also covers a picture that runs
    // over the page's edge.
    folder.write(QStringLiteral("blue.bmp"), bitmap(2000, 40, qRgb(0, 0, 255)));
    const QString story = folder.write(QStringLiteral("s.tlv"), GetParam().story);
    // Draws the same first page in full, as the model to compare with.
    const ProcessRun page = render(GetParam().options + QStringList { "--turns", "1", "--out", folder.path("pages"), story });
    ASSERT_EQ(page.status, 0) << page.err.toStdString();
    const ProcessRun run = render(GetParam().options + QStringList { "--thumbnail", "128", story, folder.out() });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage drawn(folder.path("pages/turn-0001.png"));
    // The inner call only works out the size, such as 128 x 96 for 640 x 480; the outer one then
    // scales to exactly that. The change to ARGB32 is needed because the thumbnail has an alpha
    // channel and images of different formats do not compare as equal.
    const QImage expected = drawn.scaled(drawn.size().scaled(128, 128, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(QImage(folder.out()) == expected);
}

const OrdinaryCase Ordinary[] = {
    { "Text", {}, "color=000080,FFFF00\r\ncls\r\nひらがなとカタカナ and ASCII\r\n" },
    { "PicturesAndText", {}, "color=00FF00\r\ncls\r\nvpic=red.bmp,10,10\r\nvpic=blue.bmp,0,300\r\nloc=2,3\r\nsome text\r\n" },
    { "LargeWindow", { "--size", "1024x768" }, "vpic=red.bmp,500,400\r\ntext on a large window\r\n" },
    { "EightBitDisplay", { "--depth", "8" }, "color=808000\r\ncls\r\nvpic=red.bmp,0,0\r\n" },
};

INSTANTIATE_TEST_SUITE_P(Tools, OrdinaryThumbnail, testing::ValuesIn(Ordinary),
    [](const testing::TestParamInfo<OrdinaryCase>& tested) { return std::string(tested.param.name); });

TEST(Thumbnail, AnEarlierFileAtOutIsReplacedWhole)
{
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    // Far longer than the new file, as the raw pixels of 64 x 48 take only 12288 bytes, and no
    // picture at all: an image that loads afterwards must come from the new run.
    folder.write(QStringLiteral("out/thumb.png"), QByteArray(100000, 'j'));
    const ProcessRun run = render({ "--thumbnail", "64", story, folder.out() });
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(folder.out()).size(), QSize(64, 48));
    // Neither a temporary file nor a copy of the old one may stay beside the thumbnail.
    EXPECT_EQ(folder.outFolder(), QStringList { "thumb.png" });
}

// A file manager's environment may name its own display, which a sandbox
// cannot reach; the thumbnail is drawn all the same.
TEST(Thumbnail, IsDrawnWithoutTheDisplayTheEnvironmentNames)
{
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The xcb platform needs an X server. With DISPLAY removed as well, a program that followed
    // this setting could not start.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Has to come before start(), which hands the environment to the new process. The environment
    // of the test itself is not touched.
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVE_RENDER_EXE), { "--thumbnail", "32", story, folder.out() });
    // Waits for two minutes at most, so a program that hangs fails the test instead of stopping
    // the whole run.
    ASSERT_TRUE(process.waitForFinished(120000));
    // Checked before the exit code, which means something only after a normal exit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QImage(folder.out()).size(), QSize(32, 24));
}

// What stands where the story or the thumbnail should be, and what the tool
// says about it.
struct FailureCase final {
    const char* name;
    // Called before the run with a good story and a good output path, and changes the one that
    // should fail. A plain function pointer is enough, as the lambdas in the table capture
    // nothing.
    void (*arrange)(const ThumbnailFolder& folder, QString& story, QString& out);
    int status;
    const char* message;
};

class ThumbnailFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ThumbnailFailures, LeaveNoFileAtOut)
{
    const ThumbnailFolder folder;
    QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    QString out = folder.out();
    GetParam().arrange(folder, story, out);
    const ProcessRun run = render({ "--thumbnail", "128", story, out });
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
    // The complaint belongs on standard error; standard output stays empty.
    EXPECT_TRUE(run.out.isEmpty());
    // Looks at the usual place even when the case sends the thumbnail elsewhere, so nothing may
    // turn up there either.
    EXPECT_FALSE(QFileInfo::exists(folder.out()));
    EXPECT_EQ(folder.outFolder(), QStringList());
}

// Each row spoils the story or the output path, not both, so the status and message have a single
// cause. StoryIsAFolder uses the output folder itself, which the constructor has made.
const FailureCase Failures[] = {
    { "MissingStory", [](const ThumbnailFolder& folder, QString& story, QString&) { story = folder.path("none.tlv"); },
        2, "TOLVE ファイルが見つかりません" },
    { "StoryIsAFolder", [](const ThumbnailFolder& folder, QString& story, QString&) { story = folder.path("out"); }, 2,
        "TOLVE ファイルが見つかりません" },
    { "StoryIsAFifo",
        [](const ThumbnailFolder& folder, QString& story, QString&) {
            story = folder.path("pipe");
            makeFifoAt(story);
        },
        2, "TOLVE ファイルが見つかりません" },
    { "OutInAMissingFolder",
        [](const ThumbnailFolder& folder, QString&, QString& out) { out = folder.path("gone/thumb.png"); }, 1,
        "tolve-render: cannot write " },
    { "OutIsAFolder",
        [](const ThumbnailFolder& folder, QString&, QString& out) {
            // Lies beside the output folder and not in it, so that folder still has to be empty at
            // the end.
            out = folder.path("taken");
            QDir().mkpath(out);
        },
        1, "tolve-render: cannot write " },
    // Not even root may make a file there.
    { "OutInProc", [](const ThumbnailFolder&, QString&, QString& out) { out = QStringLiteral("/proc/thumb.png"); }, 1,
        "tolve-render: cannot write /proc/thumb.png" },
    { "OutIsEmpty", [](const ThumbnailFolder&, QString&, QString& out) { out.clear(); }, 1,
        "tolve-render: cannot write " },
};

INSTANTIATE_TEST_SUITE_P(Tools, ThumbnailFailures, testing::ValuesIn(Failures),
    [](const testing::TestParamInfo<FailureCase>& tested) { return std::string(tested.param.name); });

TEST(Thumbnail, AnUnreadableStoryLeavesNoFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    // The story still exists and is a regular file, so the renderer finds it and fails only when
    // it reads, with another message than for a missing story.
    ASSERT_TRUE(QFile::setPermissions(story, QFileDevice::WriteOwner));
    const ProcessRun run = render({ "--thumbnail", "128", story, folder.out() });
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("tolve-render: cannot read ")) << run.err.toStdString();
    EXPECT_EQ(folder.outFolder(), QStringList());
}

TEST(Thumbnail, AFolderThatCannotBeWrittenLeavesNoFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes in every folder";
    const ThumbnailFolder folder;
    const QString story = folder.write(QStringLiteral("s.tlv"), "x\r\n");
    const QString locked = folder.path("out");
    // The folder can be listed and entered, but no file can be made in it, not even a temporary
    // one.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ProcessRun run = render({ "--thumbnail", "128", story, folder.out() });
    // Write permission is given back right after the run, ahead of the checks, so the folder is an
    // ordinary one again when the temporary folder is cleared away.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("tolve-render: cannot write ")) << run.err.toStdString();
    EXPECT_EQ(folder.outFolder(), QStringList());
}

} // namespace

} // namespace tolve
