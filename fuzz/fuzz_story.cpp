// A story and the documents and pictures it names, turned for one to five
// pages on a small headless surface, its documents kept as the viewer keeps
// them; a sample of the inputs through the tracing surface, whose every
// line must be a JSON object.
//
// Input: 4 bytes of the first page position (any value), a flags byte
// (1: an 8-bit display in 256-colour mode, 2: page sound, 4: no picture
// cache, 8: no document cache, 16: a page of 320 x 240 pixels, where a
// background of one-pixel tiles is copied in blocks), a byte for the number
// of turns, then the story and the named files, cut apart by PartSeparator.
//
// The picture cache, the folder listings and the text layouts are kept
// across inputs, as the viewer keeps them across stories. They trust a file
// while it keeps its stamp, so on a sample of the inputs every file must hold
// the input's bytes.
#include "FuzzApp.h"
#include "FuzzInput.h"
#include "PictureClaims.h"

#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <utility>

namespace tolve {

namespace {

// One input in this many is drawn through the tracing surface, and every
// line of its trace is parsed. A traced input costs up to a hundred times an
// untraced one (a page of tiles is thousands of lines), and the inputs the
// corpus keeps are traced more often than the rest, since tracing reaches
// code of its own: at one in 64 they took a quarter of the replay's time.
constexpr int TraceSample = 512;
// On one input in this many, the files are read back.
constexpr int ReadBackSample = 16;

// The names a story refers to as A.BMP, B.TXT, PIC.PNG, C.GIF and SUB\D.BMP:
// on disk in other letter cases, so every reference goes through the
// case-insensitive lookup.
const char* const FileNames[] = { "a.bmp", "b.txt", "Pic.png", "c.gif", "sub/d.bmp" };

// The place in FileNames of the one file in the subfolder.
constexpr int SubfolderFile = 4;

// Which files lie in the folder is all a listing holds, so the folders are
// dated by that alone. Dated in the past, the listings are kept through the
// turns of an input (its viewer's run) instead of read for every file
// reference; the subfolder always exists, so it never changes the outer
// folder either.
QString layOut(const QList<QByteArray>& parts)
{
    static const bool subfolder = QDir(fuzzScratchFolder()).mkpath(QStringLiteral("sub"));
    if (!subfolder)
        fuzzFailure("cannot make the scratch subfolder");
    const QString story = writeScratchFile(QStringLiteral("story.tlv"), parts.value(0));
    int present = 0;
    for (int i = 0; i < int(std::size(FileNames)); ++i) {
        const QString name = QString::fromLatin1(FileNames[i]);
        if (i + 1 < parts.size()) {
            writeScratchFile(name, parts[i + 1]);
            present |= 1 << i;
        } else {
            removeScratchFile(name);
        }
    }
    dateScratchFolder(QString(), present & ~(1 << SubfolderFile));
    dateScratchFolder(QStringLiteral("sub"), present >> SubfolderFile);
    return story;
}

// Pictures that claim many pixels are only slow to decode, several times a
// turn once they pass the cache's budget; an input that holds one is left
// out so that no run times out on it. The refusal of pictures larger than
// a page has a test of its own.
bool claimsManyPixels(const QByteArray& file)
{
    constexpr qint64 MaxFuzzedPixels = qint64(2048) * 2048;
    return claimedPixels(file) > MaxFuzzedPixels;
}

// Most inputs change one file of the last; reading the headers of the
// others again took a twentieth of the time.
bool anyClaimsManyPixels(const QList<QByteArray>& parts)
{
    struct Claim final {
        QByteArray file;
        bool many = false;
    };
    // At first every file is empty, which claims nothing.
    static Claim last[std::size(FileNames)];
    for (qsizetype i = 1; i < parts.size() && i <= qsizetype(std::size(FileNames)); ++i) {
        Claim& claim = last[i - 1];
        if (claim.file != parts[i])
            claim = Claim { parts[i], claimsManyPixels(parts[i]) };
        if (claim.many)
            return true;
    }
    return false;
}

void checkTrace(const QByteArray& trace)
{
    for (const QByteArray& line : trace.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            fuzzFailure("a trace line is not a JSON object");
    }
}

// Decoding the same pictures again for every input took a third of the
// time; the files keep their stamps while their bytes stay the same.
PictureCache& keptPictures()
{
    static PictureCache pictures;
    return pictures;
}

// Listing the folders again for every input took a thirtieth of the time;
// they are dated by the files they hold.
FileCaches& keptFileCaches()
{
    static FileCaches files;
    return files;
}

// Laying the same lines and characters out again for every input took a
// tenth of the time; a layout depends on the font and the text alone. Never
// destroyed, as the application is not: its runs hold Qt's font engines.
TextLayoutCache& keptTextLayouts()
{
    static auto* const layouts = new TextLayoutCache;
    return *layouts;
}

// A cache kept across inputs must never give a picture as its file held it
// before. Each write gets a new stamp, so only a write left out could do
// that; the bytes on disk tell it more cheaply than decoding them again.
void checkReadBack(const QList<QByteArray>& parts)
{
    for (int i = 0; i < int(std::size(FileNames)) && i + 1 < parts.size(); ++i) {
        QFile file(QDir(fuzzScratchFolder()).filePath(QString::fromLatin1(FileNames[i])));
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != parts[i + 1])
            fuzzFailure("a scratch file does not hold the input's bytes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t firstPos = input.int32();
    const uint8_t flags = input.byte();
    // A page may start anywhere, so two turns reach every page and the
    // hand-over from one page to the next; up to five reach a page that comes
    // round again, shown from the kept pages (a story of one or two pages
    // does so on its third turn), as at most two turns never did.
    const int turns = 1 + input.byte() % 5;
    const QList<QByteArray> parts = input.restParts(PartSeparator);
    if (anyClaimsManyPixels(parts))
        return 0;
    const qint64 storySize = parts.value(0).size();

    // Formatting every drawing operation as JSON and parsing it back took
    // most of the time; only a sample of the inputs is traced.
    const bool traced = input.isSampled(TraceSample);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    const bool largePage = (flags & 16) != 0;
    setup.width = largePage ? 320 : 64;
    setup.height = largePage ? 240 : 48;
    setup.colorDepth = flags & 1 ? 8 : 32;
    setup.trace = traced ? &buffer : nullptr;
    setup.caches.keepPictures = !(flags & 4);
    setup.caches.sharedPictures = &keptPictures();
    setup.caches.keepDocuments = !(flags & 8);
    setup.caches.sharedFiles = &keptFileCaches();
    setup.sharedTextLayouts = &keptTextLayouts();

    Settings start = settingsWithoutFile(setup.width, setup.height);
    start.color256 = (flags & 1) != 0;
    start.pageSound = (flags & 2) != 0;
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), start, layOut(parts), setup);
    StorySession& session = viewer.session();
    session.setPagePosition(firstPos);

    for (int turn = 0; turn < turns; ++turn) {
        viewer.turn();
        if (session.pagePosition() < 1 || session.pagePosition() > storySize + 1)
            fuzzFailure("the next page starts outside the story");
        if (session.state().pictureTurn < 0)
            fuzzFailure("a negative picture turn");
    }
    if (traced)
        checkTrace(buffer.data());
    if (input.isSampled(ReadBackSample))
        checkReadBack(parts);
    return 0;
}

} // namespace tolve
