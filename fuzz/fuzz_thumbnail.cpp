// A story drawn as a file manager's thumbnailer draws it, through the
// renderer's own thumbnail code: its first page only, read within the
// story's folder tree, every picture decoded afresh at a small side (so
// that pictures of a few dozen pixels are already shrunk by area
// averaging), and the page fitted into the thumbnail's square and written as
// a PNG file. Beside the story's files lie links into its folder and out of
// it, and outside it a file whose text no thumbnail may print.
//
// Input: a byte of the side pictures are decoded at (1 to 64 pixels), a
// byte of the thumbnail's side (1 to 256), a flags byte (1: an 8-bit
// display), then the story and the named files, cut apart by PartSeparator.
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "RenderOptions.h"
#include "Thumbnail.h"
#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <optional>

namespace tolve {

namespace {

// The names a story refers to as A.BMP, B.TXT, PIC.PNG and SUB\D.BMP, in
// other letter cases, inside the story's folder thumb/.
const char* const FileNames[] = { "thumb/a.bmp", "thumb/b.txt", "thumb/Pic.png", "thumb/sub/d.bmp" };

constexpr char Secret[] = "FUZZSECRET";

// The scratch folder lies in /dev/shm where it can, among the kernel's own
// files, where a thumbnail reads nothing: the story's files lie in the
// temporary folder instead.
QString storyRoot()
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tolve-fuzz-thumbnail-XXXXXX"));
    return folder.path();
}

QString pathOf(const char* name)
{
    return storyRoot() + u'/' + QString::fromLatin1(name);
}

// Writes a file unless it holds those bytes already; an empty one stands for
// a file that is not there.
void lay(const char* name, const QByteArray& bytes, bool present)
{
    static QHash<QString, std::optional<QByteArray>> laid;
    const QString path = pathOf(name);
    const std::optional<QByteArray> wanted = present ? std::optional(bytes) : std::nullopt;
    if (laid.contains(path) && laid.value(path) == wanted)
        return;
    laid.insert(path, wanted);
    QFile file(path);
    if (!present) {
        file.remove();
        return;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("cannot write a file of the story's folder");
}

// The links a story may name: IN.TXT and SUB\UP.BMP lead to files of the
// folder, OUT.TXT and UP\ out of it, to the secret beside the folder.
void layOutLinks()
{
    static const bool laidOut = [] {
        QDir().mkpath(pathOf("thumb/sub"));
        lay("secret.txt", QByteArray(Secret) + "\r\n", true);
        return QFile::link(QStringLiteral("b.txt"), pathOf("thumb/in.txt"))
            && QFile::link(QStringLiteral("../secret.txt"), pathOf("thumb/out.txt"))
            && QFile::link(QStringLiteral("../a.bmp"), pathOf("thumb/sub/up.bmp"))
            && QFile::link(QStringLiteral(".."), pathOf("thumb/up"));
    }();
    if (!laidOut)
        fuzzFailure("cannot lay out the links of the story's folder");
}

QString layOut(const QList<QByteArray>& parts)
{
    layOutLinks();
    lay("thumb/story.tlv", parts.value(0), true);
    for (int i = 0; i < int(std::size(FileNames)); ++i)
        lay(FileNames[i], parts.value(i + 1), i + 1 < parts.size());
    return pathOf("thumb/story.tlv");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int pictureSide = 1 + input.byte() % 64;
    const int side = 1 + input.byte();
    const uint8_t flags = input.byte();
    const QList<QByteArray> parts = input.restParts(PartSeparator);

    RenderOptions options;
    options.story = layOut(parts);
    options.thumbnailSize = side;
    // Out of the story's folder, as a file manager's thumbnails are.
    options.thumbnailOut = QDir(fuzzScratchFolder()).filePath(QStringLiteral("thumb.png"));
    HeadlessSetup setup;
    setup.width = 64;
    setup.height = 48;
    setup.colorDepth = flags & 1 ? 8 : 32;
    setup.caches.keepPages = false;
    limitForThumbnail(setup, side);
    setup.maxPictureSide = pictureSide;

    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(64, 48), options.story, setup);
    const int status = writeThumbnail(viewer, options);
    if (status < 0 || status > 2)
        fuzzFailure("a thumbnail ended with a status of its own");
    if (viewer.printedPage().lines().join(u'\n').contains(QLatin1String(Secret)))
        fuzzFailure("a thumbnail printed a file from outside its story's folder");
    const bool written = QFile::exists(options.thumbnailOut);
    if (written != (status == 0))
        fuzzFailure("a thumbnail's file does not match its status");
    QFile::remove(options.thumbnailOut);
    return 0;
}

} // namespace tolve
