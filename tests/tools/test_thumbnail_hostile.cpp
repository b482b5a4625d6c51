// File managers draw a thumbnail of every story a user browses to, one just
// downloaded too, so each story here was made to cost the thumbnailer as
// much as it could or to show what it should not. Each run must end by its
// deadline, within its memory, leaving no file but the thumbnail and
// showing nothing from outside the story's folder.
#include "FileBytes.h"
#include "PictureBytes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageWriter>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tolve {

namespace {

// The sanitizers' own books take memory the cap is not meant for.
#ifdef TOLVE_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

constexpr long MemoryCapKib = 300 * 1024;
// Only guards a hang: the thumbnail's own deadline is far shorter.
constexpr int HangGuardSeconds = 90;

struct BoundedRun final {
    int status = -1; // -1: killed by a signal or by the hang guard
    long peakKib = 0;
    double cpuSeconds = 0;
};

// The thumbnail's own deadline, which the kernel holds it to, and the part
// of a second a process may run past it before the kernel notices.
constexpr double DeadlineCpuSeconds = 5 + 1;

// How the run is confined beyond what the thumbnailer does itself.
enum class Confinement { None, NoNewThreads };

// Runs the thumbnailer, with its peak resident memory, as a file manager
// runs it: in the given environment. Without new threads it runs as a user
// who may own one process only, so that not even Qt can start a thread
// (root is not held to that, so root's test runs it as nobody).
BoundedRun runThumbnailer(const QStringList& arguments, const QStringList& environment, Confinement confinement)
{
    std::vector<QByteArray> argumentBytes { QByteArrayLiteral(TOLVE_RENDER_EXE) };
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toUtf8());
    std::vector<QByteArray> environmentBytes;
    for (const QString& variable : environment)
        environmentBytes.push_back(variable.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        if (confinement == Confinement::NoNewThreads) {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                _exit(126);
            const rlimit one { 1, 1 };
            ::setrlimit(RLIMIT_NPROC, &one);
        }
        ::execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    for (int tick = 0; tick < HangGuardSeconds * 10; ++tick) {
        int status = 0;
        rusage usage {};
        if (::wait4(child, &status, WNOHANG, &usage) == child)
            return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss,
                double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                    + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6 };
        ::usleep(100000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return {};
}

QStringList ownEnvironment()
{
    QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    environment.removeIf([](const QString& variable) { return variable.startsWith(u"QT_QPA_PLATFORM="); });
    return environment;
}

// A story's folder inside a folder of the user's, which holds what no
// thumbnail may show, and an empty folder for the thumbnail.
class HostileFolder final {
public:
    HostileFolder()
    {
        const QDir root(m_dir.path());
        root.mkpath(QStringLiteral("story/sub"));
        root.mkpath(QStringLiteral("out"));
        writeBytes(path("secret.txt"), "SECRET SECRET SECRET SECRET SECRET\r\n");
        // Readable by everyone, for the run as another user.
        for (const QString& folder : { m_dir.path(), path("story"), path("story/sub"), path("out") })
            QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        writeBytes(path(name), bytes);
        QFile::setPermissions(path(name), QFileDevice::Permissions(0x6666));
        return path(name);
    }
    QString out() const { return path(QStringLiteral("out/thumb.png")); }
    // Every entry below the folder, so that a file left anywhere shows.
    QStringList entries() const
    {
        QStringList entries;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(m_dir.path()).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }

private:
    QTemporaryDir m_dir;
};

// A grey picture that is small on disk and as large as any page when
// decoded.
QByteArray hugeGreyPng(int grey)
{
    QImage image(8192, 8192, QImage::Format_Grayscale8);
    image.fill(qRgb(grey, grey, grey));
    return pictureBytes(image, "PNG");
}

// Where each marker segment and scan of a JPEG file starts, in order.
std::vector<qsizetype> jpegSegmentStarts(const QByteArray& jpeg)
{
    std::vector<qsizetype> starts;
    qsizetype at = 2;
    while (at + 2 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        starts.push_back(at);
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xD9 || at + 4 > jpeg.size())
            break;
        at += 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]));
        if (marker != 0xDA)
            continue;
        // The scan's data runs to the next marker that is neither a stuffed
        // byte nor a restart.
        while (at + 1 < jpeg.size()
            && !(uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0 && (uchar(jpeg[at + 1]) & 0xF8) != 0xD0))
            ++at;
    }
    return starts;
}

// A progressive JPEG whose last scan, with the tables before it, comes
// again and again: every scan is decoded over the whole picture.
QByteArray jpegOfRepeatedScans(int side, int repeats)
{
    // One colour: each scan takes a few bytes, and decoding it no less.
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const std::vector<qsizetype> starts = jpegSegmentStarts(jpeg);
    std::vector<std::size_t> scans;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (uchar(jpeg[starts[i] + 1]) == 0xDA)
            scans.push_back(i);
    }
    // The last scan with the tables written for it: all that follows the
    // scan before it, up to the end of the picture.
    const qsizetype from = starts[scans[scans.size() - 2] + 1];
    const qsizetype end = starts.back();
    const QByteArray repeated = jpeg.mid(from, end - from);
    QByteArray hostile = jpeg.left(end);
    for (int i = 0; i < repeats; ++i)
        hostile += repeated;
    return hostile + QByteArrayLiteral("\xFF\xD9");
}

struct HostileCase final {
    const char* name;
    // Writes the story and what it needs; the story's name under the folder.
    QString (*arrange)(const HostileFolder& folder);
    // The story is to run out of the memory the cap leaves, which the
    // sanitizer build does not set.
    bool pastTheCap = false;
    // What a thumbnail written of it must show, where it is not just drawn:
    // a page that lacks what could not be had is not the story's.
    bool (*showsTheStory)(const QImage& thumbnail) = nullptr;
};

class ThumbnailOfHostileStory : public testing::TestWithParam<HostileCase> {};

TEST_P(ThumbnailOfHostileStory, EndsInTimeWithinItsMemoryAndLeavesNothingElse)
{
    if (Sanitized && GetParam().pastTheCap)
        GTEST_SKIP() << "the sanitizers' build sets no memory cap";
    const HostileFolder folder;
    const QString story = GetParam().arrange(folder);
    const QStringList before = folder.entries();
    const BoundedRun run = runThumbnailer({ "--thumbnail", "256", story, folder.out() }, ownEnvironment(), Confinement::None);
    // A thumbnail past its deadline ends with 1 and no file; either way the
    // run has ended by itself.
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status;
    EXPECT_LE(run.cpuSeconds, DeadlineCpuSeconds);
    if (!Sanitized) {
        EXPECT_LT(run.peakKib, MemoryCapKib);
    }
    QStringList after = before;
    if (run.status == 0)
        after << QStringLiteral("out/thumb.png");
    after.sort();
    EXPECT_EQ(folder.entries(), after);
    if (run.status == 0 && GetParam().showsTheStory) {
        EXPECT_TRUE(GetParam().showsTheStory(QImage(folder.out())));
    }
    std::printf("[ figures  ] %s: status %d, peak %ld KiB, %.2f s of CPU\n", GetParam().name, run.status, run.peakKib,
        run.cpuSeconds);
}

QString colorStory(const HostileFolder& folder)
{
    QByteArray story = "frame=8192,8192\r\n";
    for (int i = 0; i < 2000; ++i)
        story += i % 2 ? "color=FF0000\r\n" : "color=00FF00\r\n";
    return folder.write(QStringLiteral("story/s.tlv"), story);
}

QString endlessDocumentStory(const HostileFolder& folder)
{
    return folder.write(QStringLiteral("story/s.tlv"), "doc=/proc/self/pagemap\r\n");
}

QString repeatedScansStory(const HostileFolder& folder)
{
    folder.write(QStringLiteral("story/scans.jpg"), jpegOfRepeatedScans(4096, 2000));
    return folder.write(QStringLiteral("story/s.tlv"), "vpic=scans.jpg,0,0\r\n");
}

QString hugePicturesStory(const HostileFolder& folder)
{
    QByteArray story = "frame=8192,8192\r\n";
    for (const int grey : { 50, 100, 150 }) {
        const QString name = QStringLiteral("p%1.png").arg(grey);
        folder.write(QStringLiteral("story/") + name, hugeGreyPng(grey));
        story += "vpic=" + name.toUtf8() + ",0,0\r\n";
    }
    return folder.write(QStringLiteral("story/s.tlv"), story);
}

// The folder's own listing is looked through for every name it lacks.
QString missingNamesStory(const HostileFolder& folder)
{
    for (int i = 0; i < 20000; ++i) {
        QFile file(folder.path(QStringLiteral("story/entry%1.txt").arg(i)));
        file.open(QIODevice::WriteOnly);
    }
    QByteArray story;
    for (int i = 0; i < 1000; ++i)
        story += "doc=Missing" + QByteArray::number(i) + ".TXT,0,0\r\n";
    return folder.write(QStringLiteral("story/s.tlv"), story);
}

// Each printed line is kept for the page's screen reader, so a page of
// millions of them runs out of the memory the cap leaves.
QString printedLinesStory(const HostileFolder& folder)
{
    return folder.write(QStringLiteral("story/s.tlv"), QByteArray("ab\r\n").repeated(10'000'000));
}

QString bigDocumentStory(const HostileFolder& folder)
{
    folder.write(QStringLiteral("story/d.txt"), QByteArray("a\n").repeated(8'000'000));
    return folder.write(QStringLiteral("story/s.tlv"), "doc=d.txt,0,0\r\n");
}

// A picture as large as a page is shrunk to the thumbnail's picture side
// after the lines before it have taken most of the memory: the shrunk
// picture is the allocation that fails, for some number of lines.
constexpr int PictureGrey = 128;

QString pictureAfterLines(const HostileFolder& folder, int lines)
{
    folder.write(QStringLiteral("story/big.png"), hugeGreyPng(PictureGrey));
    return folder.write(
        QStringLiteral("story/s.tlv"), QByteArray("ab\r\n").repeated(lines) + "vpic=big.png,0,0\r\n");
}

// A colour picture as large as a page takes 256 MiB decoded, more than the
// cap leaves: a thumbnail without it would not be the story's.
QString colorPictureStory(const HostileFolder& folder)
{
    QImage image(8192, 8192, QImage::Format_RGB888);
    image.fill(qRgb(PictureGrey, PictureGrey, PictureGrey));
    folder.write(QStringLiteral("story/big.png"), pictureBytes(image, "PNG"));
    return folder.write(QStringLiteral("story/s.tlv"), "vpic=big.png,0,0\r\n");
}

// The picture covers the page, the lines before it too.
bool showsThePicture(const QImage& thumbnail)
{
    return thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2) == qRgb(PictureGrey, PictureGrey, PictureGrey);
}

const HostileCase HostileStories[] = {
    { "ColourChangesOnAHugePage", colorStory },
    { "EndlessDocument", endlessDocumentStory },
    { "ProgressiveJpegOfRepeatedScans", repeatedScansStory },
    { "ThreeHugePicturesOnAHugePage", hugePicturesStory },
    { "MissingNamesInABigFolder", missingNamesStory },
    { "TenMillionPrintedLines", printedLinesStory, true },
    { "DocumentOfEightMillionLines", bigDocumentStory, true },
    { "PictureShrunkAfterAMillionLines", [](const HostileFolder& folder) { return pictureAfterLines(folder, 1'000'000); },
        true, showsThePicture },
    { "PictureShrunkAfter1200000Lines", [](const HostileFolder& folder) { return pictureAfterLines(folder, 1'200'000); },
        true, showsThePicture },
    { "ColourPictureLargerThanTheCapLeaves", colorPictureStory, true, showsThePicture },
    { "PictureShrunkAfter2400000Lines", [](const HostileFolder& folder) { return pictureAfterLines(folder, 2'400'000); },
        true, showsThePicture },
};

INSTANTIATE_TEST_SUITE_P(Tools, ThumbnailOfHostileStory, testing::ValuesIn(HostileStories),
    [](const testing::TestParamInfo<HostileCase>& tested) { return std::string(tested.param.name); });

QImage thumbnailOf(const HostileFolder& folder, const QByteArray& story)
{
    const QString path = folder.write(QStringLiteral("story/s.tlv"), story);
    QFile::remove(folder.out());
    const BoundedRun run = runThumbnailer({ "--thumbnail", "256", path, folder.out() }, ownEnvironment(), Confinement::None);
    EXPECT_EQ(run.status, 0);
    return QImage(folder.out());
}

// Each way out of the story's folder draws what a missing name draws; the
// same file reached from inside it is shown.
TEST(ThumbnailOfHostileStory, ShowsNothingFromOutsideTheStoryFolder)
{
    const HostileFolder folder;
    const QString secret = folder.path("secret.txt");
    ASSERT_TRUE(QFile::link(secret, folder.path("story/sub/link.txt")));
    folder.write(QStringLiteral("story/sub/inside.txt"), "SECRET SECRET SECRET SECRET SECRET\r\n");
    const QByteArray plain = "color=FFFFFF,000000\r\ncls\r\ntext\r\n";
    const QImage without = thumbnailOf(folder, plain + "doc=sub\\none.txt,0,2\r\n");
    const QByteArray ways[] = {
        "doc=..\\secret.txt,0,2\r\n",
        "doc=../secret.txt,0,2\r\n",
        "doc=" + secret.toUtf8() + ",0,2\r\n",
        "doc=sub\\link.txt,0,2\r\n",
        "doc=sub\\..\\..\\secret.txt,0,2\r\n",
        "doc=/proc/self/environ,0,2\r\n",
        "doc=/proc/self/cmdline,0,2\r\n",
    };
    for (const QByteArray& way : ways)
        EXPECT_TRUE(thumbnailOf(folder, plain + way) == without) << way.toStdString();
    EXPECT_FALSE(thumbnailOf(folder, plain + "doc=sub\\inside.txt,0,2\r\n") == without);
}

// A story that is itself a link is read only where it leads inside the
// folder the link lies in: one leading anywhere else is not a story to draw,
// and leaves no thumbnail.
TEST(ThumbnailOfHostileStory, ReadsAStoryThatIsALinkOnlyInsideItsFolder)
{
    const HostileFolder folder;
    folder.write(QStringLiteral("story/sub/real.tlv"), "inside\r\n");
    const struct {
        const char* link;
        QString target;
        int status;
    } links[] = {
        { "inside.tlv", QStringLiteral("sub/real.tlv"), 0 },
        { "key.tlv", QStringLiteral("../secret.txt"), 2 },
        { "absolute.tlv", folder.path("secret.txt"), 2 },
        { "environ.tlv", QStringLiteral("/proc/self/environ"), 2 },
        { "passwd.tlv", QStringLiteral("/etc/passwd"), 2 },
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.link);
        const QString story = folder.path(QStringLiteral("story/") + QString::fromUtf8(link.link));
        EXPECT_TRUE(QFile::link(link.target, story)) << link.link;
        const BoundedRun run = runThumbnailer({ "--thumbnail", "64", story, folder.out() }, ownEnvironment(), Confinement::None);
        EXPECT_EQ(run.status, link.status) << link.link;
        EXPECT_EQ(QFileInfo::exists(folder.out()), link.status == 0) << link.link;
        QFile::remove(folder.out());
    }
}

// A file manager's sandbox may leave the runtime folder unset or name one
// that is not there, and give its own output folder as the temporary one.
TEST(ThumbnailOfHostileStory, LeavesTheTemporaryFolderEmpty)
{
    const HostileFolder folder;
    const QString story = folder.write(QStringLiteral("story/s.tlv"), "some text\r\n");
    const QString temporary = folder.path("out");
    QStringList environment = ownEnvironment();
    environment.removeIf([](const QString& variable) {
        return variable.startsWith(u"XDG_RUNTIME_DIR=") || variable.startsWith(u"TMPDIR=");
    });
    environment << QStringLiteral("TMPDIR=") + temporary;
    for (const QString& runtime : { QString(), QStringLiteral("XDG_RUNTIME_DIR=") + folder.path("gone"),
             QStringLiteral("XDG_RUNTIME_DIR=") + folder.path("story") }) {
        SCOPED_TRACE(runtime.toStdString());
        const QString out = folder.path("story/thumb.png");
        const BoundedRun run = runThumbnailer(
            { "--thumbnail", "64", story, out }, runtime.isEmpty() ? environment : environment + QStringList { runtime },
            Confinement::None);
        EXPECT_EQ(run.status, 0) << runtime.toStdString();
        EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << runtime.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.path("gone")));
        QFile::remove(out);
    }
}

// Qt's image work hands parts to worker threads and waits for them; where
// none can start, the thumbnail is drawn all the same.
TEST(ThumbnailOfHostileStory, IsDrawnWhereNoThreadCanStart)
{
    const HostileFolder folder;
    QImage picture(700, 500, QImage::Format_RGB888);
    picture.fill(qRgb(10, 200, 30));
    folder.write(QStringLiteral("story/p.bmp"), pictureBytes(picture, "BMP"));
    const QString story = folder.write(QStringLiteral("story/s.tlv"), "color=0000FF\r\ncls\r\nvpic=p.bmp,0,0\r\ntext\r\n");
    QStringList environment = ownEnvironment();
    // The leak check at exit needs a thread of its own.
    if (Sanitized)
        environment << QStringLiteral("ASAN_OPTIONS=detect_leaks=0");
    const BoundedRun run = runThumbnailer({ "--thumbnail", "256", story, folder.out() }, environment, Confinement::NoNewThreads);
    ASSERT_EQ(run.status, 0);
    const QImage thumbnail(folder.out());
    ASSERT_EQ(thumbnail.size(), QSize(256, 192));
    EXPECT_EQ(thumbnail.pixel(100, 100), qRgb(10, 200, 30));
}

} // namespace

} // namespace tolve
