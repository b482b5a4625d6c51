// The story list reader and writer. Any file reads as some list, and every
// list of entries without line breaks survives a save and a load exactly,
// paths with spaces and quotes included. Lists are formatted and parsed in
// memory; a sample of them is also saved and loaded through a scratch file.
//
// Input: a mode byte, then either a list file as it may be found (mode
// even) or entries as UTF-8 text, each path and name cut apart by
// PartSeparator (mode odd).
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/TextEncoding.h"
#include "storylist/StoryList.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QFile>

namespace tolve {

namespace {

// A part as a text the viewer may hold: no line breaks, and bytes that are
// not UTF-8 kept, as a path from the system keeps them. The line breaks go
// before decoding, which must not see the bytes around them joined.
QString textOf(QByteArray part)
{
    part.replace('\r', QByteArray());
    part.replace('\n', QByteArray());
    return decodeKeepingBytes(part, TextEncoding::Utf8);
}

StoryList listFromParts(const QList<QByteArray>& parts)
{
    StoryList list;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        list.append({ .name = textOf(parts[i + 1]), .path = textOf(parts[i]) });
    return list;
}

// One input in this many also goes through a file on disk.
constexpr int DiskSample = 16;

void checkRoundTrip(const StoryList& list, bool onDisk)
{
    if (parseStoryList(formatStoryList(list)) != list)
        fuzzFailure("a list does not read back as formatted");
    if (!onDisk)
        return;

    const QString listPath = QDir(fuzzScratchFolder()).filePath(QStringLiteral("tolve.lst"));
    if (!saveStoryList(listPath, list))
        fuzzFailure("the list could not be saved");
    const StoryListLoad load = loadStoryList(listPath);
    if (!load.readable || load.list != list)
        fuzzFailure("a saved list does not load back as it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t mode = input.byte();
    if (mode & 1) {
        checkRoundTrip(listFromParts(input.restParts(PartSeparator)), input.isSampled(DiskSample));
        return 0;
    }
    const StoryList found = parseStoryList(input.rest());
    for (const StoryEntry& entry : found) {
        for (const QString* text : { &entry.name, &entry.path }) {
            if (text->contains(u'\r') || text->contains(u'\n'))
                fuzzFailure("an entry holds a line break");
        }
    }
    checkRoundTrip(found, input.isSampled(DiskSample));
    return 0;
}

} // namespace tolve
