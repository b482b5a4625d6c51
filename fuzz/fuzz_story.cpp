// A story and the documents and pictures it names, turned for a few pages
// on a small headless surface; a sample of the inputs through the tracing
// surface, whose every line must be a JSON object.
//
// Input: 4 bytes of the first page position (any value), a flags byte
// (1: an 8-bit display in 256-colour mode, 2: page sound, 4: no picture
// cache), a byte for the number of turns, then the story and the named
// files, cut apart by PartSeparator.
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/ViewerState.h"
#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <utility>

namespace {

// One input in this many is drawn through the tracing surface, and every
// line of its trace is parsed.
constexpr int TraceSample = 64;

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
QString LayOut(const QList<QByteArray>& parts)
{
    QDir(FuzzScratchFolder()).mkpath(QStringLiteral("sub"));
    const QString story = WriteScratchFile(QStringLiteral("story.tlv"), parts.value(0));
    int present = 0;
    for (int i = 0; i < int(std::size(FileNames)); ++i) {
        const QString name = QString::fromLatin1(FileNames[i]);
        if (i + 1 < parts.size()) {
            WriteScratchFile(name, parts[i + 1]);
            present |= 1 << i;
        } else {
            QFile::remove(QDir(FuzzScratchFolder()).filePath(name));
        }
    }
    DateScratchFolder(QString(), present & ~(1 << SubfolderFile));
    DateScratchFolder(QStringLiteral("sub"), present >> SubfolderFile);
    return story;
}

// Pictures that claim many pixels are only slow to decode, several times a
// turn once they pass the cache's budget; an input that holds one is left
// out so that no run times out on it. The refusal of pictures larger than
// a page has a test of its own.
bool ClaimsManyPixels(const QList<QByteArray>& parts)
{
    constexpr qint64 MaxFuzzedPixels = qint64(2048) * 2048;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QBuffer buffer;
        buffer.setData(parts[i]);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        if (qAbs(qint64(size.width()) * size.height()) > MaxFuzzedPixels)
            return true;
    }
    return false;
}

void CheckTrace(const QByteArray& trace)
{
    for (const QByteArray& line : trace.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            FuzzFailure("a trace line is not a JSON object");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t firstPos = input.Int32();
    const uint8_t flags = input.Byte();
    const int turns = 1 + input.Byte() % 4;
    const QList<QByteArray> parts = input.RestParts(PartSeparator);
    if (ClaimsManyPixels(parts))
        return 0;
    const qint64 storySize = parts.value(0).size();

    // Formatting every drawing operation as JSON and parsing it back took
    // most of the time; only a sample of the inputs is traced.
    const bool traced = input.IsSampled(TraceSample);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    setup.width = 64;
    setup.height = 48;
    setup.colorDepth = flags & 1 ? 8 : 32;
    setup.trace = traced ? &buffer : nullptr;
    setup.keepPictures = !(flags & 4);
    setup.keepDocuments = false;

    ViewerState start = StartWithoutSettings(64, 48);
    start.Color256 = flags & 1 ? 1 : 0;
    start.PageSound = flags & 2 ? 1 : 0;
    start.StoryPath = LayOut(parts);
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), std::move(start), setup);
    ViewerState& state = viewer.State();
    state.PagePos = firstPos;

    for (int turn = 0; turn < turns; ++turn) {
        viewer.Turn();
        if (state.PagePos < 1 || state.PagePos > storySize + 1)
            FuzzFailure("the next page starts outside the story");
        if (state.PictureTurn < 0)
            FuzzFailure("a negative picture turn");
    }
    if (traced)
        CheckTrace(buffer.data());
    return 0;
}
