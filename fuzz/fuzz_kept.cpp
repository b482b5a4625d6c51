// A story read twice side by side, one reading keeping its pages, pictures
// and documents, the other keeping nothing, with the story's files changed
// between turns as a reader's files change: rewritten in place at the same
// size and time, renamed over by a copy of the same size and time, their
// time put back, removed and put back, their permissions taken away and
// given back, a picture made a link to another, a folder swapped for a copy;
// and the settings, the screen and the page jumped to changed as a reader
// changes them. After every turn both readings must show and hold the same.
//
// Input: a flags byte (1: an 8-bit display in 256-colour mode, 2: page
// sound, 4: centred), a byte for the number of turns, three bytes each (width,
// height, colour) for the pictures A.BMP, B.BMP and SUB\C.BMP, then the story,
// the document D.TXT and the events, one byte a turn, cut apart by
// PartSeparator. An event byte's last decimal digit is its kind: 0 none,
// 1 to 6 a change of the file its tens pick, 7 to 9 a change of the
// settings, of the screen or of the page jumped to by the value its tens
// give.
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/FileStamp.h"
#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"
#include "headless/ReadingDifference.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <functional>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace tolve {

namespace {

// Every file is dated here, as two pictures exported in one second are.
constexpr time_t FilesTime = 946684800;

// The files events change, by the event byte's target.
enum Target { Story, PictureA, PictureB, Document, Subfolder, Targets };
const char* const Names[Targets] = { "story.tlv", "A.BMP", "B.BMP", "D.TXT", "SUB" };

struct Picture final {
    int width = 1;
    int height = 1;
    uint8_t color = 0;
};

// A 24-bit bitmap of one colour: the decoders have their own target, and
// a bitmap cut short is decoded with whatever its missing rows' memory
// held, which no two readings need share.
QByteArray bitmapOf(const Picture& picture, int variant)
{
    const int row = (picture.width * 3 + 3) & ~3;
    const int pixels = row * picture.height;
    QByteArray bytes(54 + pixels, '\0');
    const auto put = [&bytes](int at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, uint32_t(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(picture.width), 4);
    put(22, uint32_t(picture.height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, uint32_t(pixels), 4);
    const uint8_t shade = uint8_t(picture.color + variant * 77);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int at = 54 + y * row + x * 3;
            bytes[at] = char(shade);
            bytes[at + 1] = char(shade ^ 0x5A);
            bytes[at + 2] = char(255 - shade);
        }
    }
    return bytes;
}

// Bytes of the same size as the first, different where there are any but
// for the first variant, which is the bytes themselves.
QByteArray sameSized(const QByteArray& bytes, int variant)
{
    if (variant == 0)
        return bytes;
    QByteArray changed = bytes;
    for (qsizetype i = variant % qMax<qsizetype>(1, changed.size()); i < changed.size(); i += 7)
        changed[i] = char(changed[i] ^ (1 + variant % 31));
    return changed;
}

// False where the file cannot be written: an event may have left a folder
// or an unwritable file in its place, and the event then changes nothing.
bool writeFile(const QByteArray& path, const QByteArray& bytes)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool written = writeAll(file, bytes);
    const struct timespec times[2] { { FilesTime, 0 }, { FilesTime, 0 } };
    ::futimens(file, times);
    ::close(file);
    return written;
}

// The folder of one input's story and the events made on its files.
class StoryFiles final {
public:
    StoryFiles(const QByteArray& story, const QByteArray& document, const Picture (&pictures)[3])
        : m_folder(QFile::encodeName(fuzzScratchFolder() + QStringLiteral("/kept")))
        , m_pictures { pictures[0], pictures[1], pictures[2] }
    {
        clear();
        ::mkdir(m_folder.constData(), 0755);
        ::mkdir(path(Subfolder).constData(), 0755);
        m_bytes[Story] = story;
        m_bytes[Document] = document;
        for (const Target target : { Story, PictureA, PictureB, Document, Subfolder }) {
            if (!write(target))
                fuzzFailure("cannot write a file of the story");
        }
    }
    ~StoryFiles() { clear(); }
    StoryFiles(const StoryFiles&) = delete;
    StoryFiles& operator=(const StoryFiles&) = delete;

    QString storyPath() const { return QFile::decodeName(path(Story)); }

    // One event on a file, by kind.
    void change(Target target, int kind)
    {
        ++m_variant;
        const QByteArray file = path(target);
        switch (kind) {
        case 0: // rewritten in place at the same size, its time put back
            if (target == Subfolder)
                write(Subfolder);
            else
                rewrite(target, file);
            break;
        case 1: // renamed over by a copy of the same size and time
            renameOver(target);
            break;
        case 2: { // its time put back
            const struct timespec times[2] { { FilesTime, 0 }, { FilesTime, 0 } };
            ::utimensat(AT_FDCWD, file.constData(), times, AT_SYMLINK_NOFOLLOW);
            break;
        }
        case 3: // gone, or back
            if (::access(file.constData(), F_OK) == 0)
                ::rename(file.constData(), (m_folder + "/gone").constData());
            else if (target == Subfolder)
                write(Subfolder);
            else
                writeFile(file, current(target));
            break;
        case 4: { // unreadable, or readable again (as root, only its change time)
            struct stat info {};
            if (::stat(file.constData(), &info) == 0)
                ::chmod(file.constData(), (info.st_mode & 0777) == 0 ? (target == Subfolder ? 0755 : 0644) : 0);
            break;
        }
        default: // a picture made a link to the other
            if (target == PictureA || target == PictureB) {
                const QByteArray link = m_folder + "/link";
                ::unlink(link.constData());
                if (::symlink(target == PictureA ? "B.BMP" : "A.BMP", link.constData()) == 0)
                    ::rename(link.constData(), file.constData());
            } else {
                rewrite(target, file);
            }
            break;
        }
        // A change made next gets a later change time than this one, as a
        // reader's changes do.
        struct timespec changed {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &changed);
        for (;;) {
            struct timespec now {};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
            if (now.tv_sec != changed.tv_sec || now.tv_nsec != changed.tv_nsec)
                return;
            const struct timespec pause { 0, 500000 };
            ::nanosleep(&pause, nullptr);
        }
    }

private:
    QByteArray path(Target target) const { return m_folder + '/' + Names[target]; }

    QByteArray current(Target target) const
    {
        if (target == PictureA || target == PictureB)
            return bitmapOf(m_pictures[target - PictureA], m_variant);
        return sameSized(m_bytes[target], m_variant);
    }

    bool write(Target target)
    {
        if (target == Subfolder)
            return writeFile(path(Subfolder) + "/C.BMP", bitmapOf(m_pictures[2], m_variant));
        return writeFile(path(target), current(target));
    }

    void rewrite(Target target, const QByteArray& file)
    {
        const int descriptor = ::open(file.constData(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        const QByteArray bytes = current(target);
        if (::pwrite(descriptor, bytes.constData(), size_t(bytes.size()), 0) >= 0) {
            const struct timespec times[2] { { FilesTime, 0 }, { FilesTime, 0 } };
            ::futimens(descriptor, times);
        }
        ::close(descriptor);
    }

    void renameOver(Target target)
    {
        const QByteArray copy = m_folder + "/copy";
        if (target == Subfolder) {
            const QByteArray swapped = m_folder + "/swapped";
            removeTree(QFile::decodeName(swapped));
            ::mkdir(copy.constData(), 0755);
            writeFile(copy + "/C.BMP", bitmapOf(m_pictures[2], m_variant));
            ::rename(path(Subfolder).constData(), swapped.constData());
            ::rename(copy.constData(), path(Subfolder).constData());
            return;
        }
        if (writeFile(copy, current(target)))
            ::rename(copy.constData(), path(target).constData());
    }

    static void removeTree(const QString& folder)
    {
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QDir(folder).removeRecursively();
    }

    void clear() const
    {
        const QString folder = QFile::decodeName(m_folder);
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        for (const QString& name : entries)
            ::chmod(QFile::encodeName(folder + u'/' + name).constData(), 0755);
        removeTree(folder);
    }

    QByteArray m_folder;
    Picture m_pictures[3];
    QByteArray m_bytes[Targets];
    int m_variant = 0;
};

Picture pictureOf(FuzzInput& input)
{
    Picture picture;
    picture.width = 1 + input.byte() % 24;
    picture.height = 1 + input.byte() % 24;
    picture.color = input.byte();
    return picture;
}

HeadlessSetup setupOf(bool keep, int colorDepth, QStringList& told)
{
    HeadlessSetup setup;
    setup.width = 64;
    setup.height = 48;
    setup.colorDepth = colorDepth;
    // A "frame=" may ask for any size; the page stays small.
    setup.maxDeviceSide = 256;
    setup.caches.keepPages = keep;
    setup.caches.keepPictures = keep;
    setup.caches.keepDocuments = keep;
    setup.tell = [&told](const QString& line) { told.append(line); };
    return setup;
}

// Both readings, changed alike.
struct Readings final {
    Readings(const Settings& settings, const QString& story, int colorDepth)
        : kept(FixedScreen(1024, 768, 96), settings, story, setupOf(true, colorDepth, keptTold))
        , drawn(FixedScreen(1024, 768, 96), settings, story, setupOf(false, colorDepth, drawnTold))
    {
    }

    void forBoth(const std::function<void(HeadlessViewer&)>& change)
    {
        change(kept);
        change(drawn);
    }

    QStringList keptTold;
    QStringList drawnTold;
    HeadlessViewer kept;
    HeadlessViewer drawn;
};

// An event that is no file's: the settings confirmed in the options
// dialog, the desktop's resolution, a page jumped to from the menu.
void changeReading(Readings& readings, int kind, int value, qint64 storySize)
{
    switch (kind) {
    case 0:
        readings.forBoth([value](HeadlessViewer& viewer) {
            Settings settings = viewer.session().settings();
            settings.fontName = value % 2 ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック");
            settings.pageSound = value % 3 == 0;
            settings.centered = value % 5 == 0;
            viewer.session().takeSettings(settings);
        });
        break;
    case 1:
        readings.forBoth([value](HeadlessViewer& viewer) {
            viewer.screen().resize(value % 2 ? 1920 : 1024, value % 2 ? 1080 : 768);
        });
        break;
    default:
        readings.forBoth([value, storySize](HeadlessViewer& viewer) {
            viewer.session().setPagePosition(1 + value % (storySize + 1));
        });
        break;
    }
}

void compare(Readings& readings, bool keptTurned, bool drawnTurned)
{
    if (keptTurned != drawnTurned)
        fuzzFailure("one reading opened the story and the other did not");
    const QString difference = readingDifference(readings.kept, readings.drawn);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "the readings differ in %s\n", qPrintable(difference));
        fuzzFailure("a kept page is not the page drawn afresh");
    }
    if (readings.kept.window().beeps() != readings.drawn.window().beeps())
        fuzzFailure("the readings beeped apart");
    if (readings.keptTold != readings.drawnTold)
        fuzzFailure("the readings told apart");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The stamps are trusted at once (see LLVMFuzzerInitialize): the files
    // are changed only in later ticks of the clock than the reads before.
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    const int turns = 1 + input.byte() % 12;
    const Picture pictures[3] = { pictureOf(input), pictureOf(input), pictureOf(input) };
    const QList<QByteArray> parts = input.restParts(PartSeparator);
    const QByteArray story = parts.value(0);
    const QByteArray events = parts.value(2);

    StoryFiles files(story, parts.value(1), pictures);
    Settings settings = settingsWithoutFile(64, 48);
    settings.color256 = (flags & 1) != 0;
    settings.pageSound = (flags & 2) != 0;
    settings.centered = (flags & 4) != 0;
    Readings readings(settings, files.storyPath(), flags & 1 ? 8 : 32);

    for (int turn = 0; turn < turns; ++turn) {
        const bool keptTurned = readings.kept.turn();
        const bool drawnTurned = readings.drawn.turn();
        compare(readings, keptTurned, drawnTurned);
        const uint8_t event = turn < events.size() ? uint8_t(events[turn]) : 0;
        const int kind = event % 10;
        if (kind == 0)
            continue;
        if (kind <= 6)
            files.change(Target(event / 10 % Targets), kind - 1);
        else
            changeReading(readings, kind - 7, event / 10, story.size());
    }
    return 0;
}

} // namespace tolve
