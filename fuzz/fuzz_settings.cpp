// The settings file reader and writer. Any file is read; one key is set
// through the profile file, or all eight through SaveSettings; then the
// key reads back as written and every other line of the file is as it was.
//
// Input: a mode byte (bits 0-2: which key; bits 3-5: which other key must
// keep its value, since reading all of them for every input would take most
// of the time; 0x80: on a sample, SaveSettings with the value as font name
// and start file), then the old file and the value, cut apart by
// PartSeparator. The value is UTF-8, or code page 932 with 0x40.
//
// One key is set and read back in memory; a sample of those inputs also goes
// through a scratch file, which must then hold the bytes memory gave.
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "base/TextEncoding.h"
#include "drawing/FixedScreen.h"

#include <QFile>
#include <cmath>

namespace tolve {

namespace {

const char* const Keys[] = { "FRAMEX", "FRAMEY", "CENTER", "COLOR256", "PAGESOUND", "FONTNAME", "FONTSIZE",
    "TOLVEFILE" };
static_assert(std::size(Keys) == 8, "three bits of the mode byte pick a key");
const QString Section = QString::fromUtf16(SettingsSection);
// One input in this many also goes through a file on disk.
constexpr int DiskSample = 32;
// SaveSettings only writes to disk: of the inputs that ask for it, one in
// this many goes through it, the others set their one key in memory.
constexpr int SaveSettingsSample = 4;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzFailure("the saved file cannot be read");
    return file.readAll();
}

// The lines of a file as a reader sees them, as views into its text: a
// string for each line was an allocation apiece, which the sanitizer makes
// dear.
QList<QStringView> textLines(const QString& text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(QStringView(text).sliced(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// The text of a file as a reader decodes it.
QString fileText(const QByteArray& bytes, TextEncoding encoding)
{
    // The byte-order mark is the file's, not part of its first line.
    const QByteArrayView content = QByteArrayView(bytes).startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3)
                                                                                      : QByteArrayView(bytes);
    return decodeKeepingBytes(content, encoding);
}

bool isEntryOf(QStringView line, const QString& key)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 && line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Whether the new lines are the old ones with the key's entry replaced in
// place, or added, perhaps under a new section header.
bool onlyEntryChanged(const QList<QStringView>& before, const QList<QStringView>& after, const QString& key)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
        && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QList<QStringView> removed = before.mid(head, before.size() - head - tail);
    const QList<QStringView> added = after.mid(head, after.size() - head - tail);
    if (removed.size() > 1 || added.size() > 2)
        return false;
    if (removed.size() == 1 && !isEntryOf(removed[0], key))
        return false;
    if (added.isEmpty())
        return removed.isEmpty(); // the same value again
    if (!isEntryOf(added.back(), key))
        return false;
    return added.size() == 1 || (removed.isEmpty() && added[0].compare(u'[' + Section + u']', Qt::CaseInsensitive) == 0);
}

// Bytes no character holds are kept, as in the values the viewer reads.
QString valueFrom(QByteArray bytes, bool cp932)
{
    // No text the viewer holds has a line break in it. They go before
    // decoding, which must not see the bytes around them joined.
    bytes.replace('\r', QByteArray());
    bytes.replace('\n', QByteArray());
    return decodeKeepingBytes(bytes, cp932 ? TextEncoding::Cp932 : TextEncoding::Utf8);
}

// Kept bytes go out as themselves; in a file turned into UTF-8 a few of them
// in a row can spell a character, which is what then reads back.
bool readsBackAsItself(const QString& value, TextEncoding encoding)
{
    return !holdsKeptBytes(value) || decodeKeepingBytes(encodeText(value, encoding), encoding) == value;
}

// What a text of the old file reads as once the save has turned the file
// into another encoding. Its kept bytes go out as themselves, as every
// line's do; where a few in a row spell a character of the new encoding,
// the reader sees that character, and no encoding could keep both those
// bytes and the typed text that asked for the change.
QString asReencoded(const QString& text, TextEncoding encoding)
{
    return readsBackAsItself(text, encoding) ? text : decodeKeepingBytes(encodeText(text, encoding), encoding);
}

// Values are cut to a budget of bytes in the file's encoding; when a save
// turns the file into UTF-8, a value longer than that is cut elsewhere.
bool sameValue(const QString& before, const QString& after, bool reencoded)
{
    if (before == after)
        return true;
    return reencoded && (before.startsWith(after) || after.startsWith(before));
}

// The key set in memory; what a save would write.
QByteArray checkOneKey(const QByteArray& before, const QString& key, const QString& other, const QString& value)
{
    const ProfileFile old = ProfileFile::fromBytes(before);
    // A copy, not a second parse: parsing is most of what an input costs.
    ProfileFile profile = old;
    profile.writeString(Section, key, value);
    const QByteArray after = profile.savedBytes();
    const TextEncoding beforeEncoding = detectEncoding(before);
    const TextEncoding afterEncoding = detectEncoding(after);
    const ProfileFile saved = ProfileFile::fromBytes(after);
    const QString read = saved.readString(Section, key, QStringLiteral("\x01"));
    if (!readsBackAsItself(value, afterEncoding)) {
        // What the bytes spell, checked no further.
    } else if (encodeText(value, afterEncoding).size() <= ProfileFile::MaxValueBytes) {
        if (read != value)
            fuzzFailure("the key does not read back as written");
    } else if (!value.startsWith(read)) {
        fuzzFailure("a long value does not read back as its start");
    }
    const bool reencoded = beforeEncoding != afterEncoding;
    const auto asSaved = [&](const QString& text) { return reencoded ? asReencoded(text, afterEncoding) : text; };
    if (other.compare(key, Qt::CaseInsensitive) != 0
        && !sameValue(asSaved(old.readString(Section, other, QStringLiteral("\x01"))),
            saved.readString(Section, other, QStringLiteral("\x01")), reencoded))
        fuzzFailure("another key changed");
    const QString beforeText = asSaved(fileText(before, beforeEncoding));
    const QString afterText = fileText(after, afterEncoding);
    if (!onlyEntryChanged(textLines(beforeText), textLines(afterText), key))
        fuzzFailure("a line other than the key's changed");
    return after;
}

// The same change through a file on disk writes what memory said it would.
void checkOneKeyOnDisk(const QByteArray& before, const QString& key, const QString& value, const QByteArray& after)
{
    const QString path = writeScratchFile(QStringLiteral("tolve.ini"), before);
    ProfileFile profile(path);
    profile.writeString(Section, key, value);
    if (!profile.save())
        fuzzFailure("the settings file could not be saved");
    if (readAll(path) != after)
        fuzzFailure("the saved file differs from what a save in memory gives");
    if (ProfileFile(path).readString(Section, key, {}) != ProfileFile::fromBytes(after).readString(Section, key, {}))
        fuzzFailure("the saved file reads otherwise than its bytes in memory");
}

void checkAllSettings(const QString& path, const QString& value, FuzzInput& input)
{
    const FixedScreen screen(1024, 768, 96);
    Settings state;
    const int width = int16_t(input.int32());
    const int height = int16_t(input.int32());
    state.frame = QSize(width, height);
    state.centered = (input.byte() & 1) != 0;
    state.color256 = (input.byte() & 1) != 0;
    state.pageSound = (input.byte() & 1) != 0;
    state.fontName = value;
    const float size = float(input.int32()) / 256;
    state.fontSize = std::isfinite(size) ? size : 16;
    state.startFile = value + QStringLiteral(".tlv");
    if (!saveSettings(state, path))
        fuzzFailure("the settings could not be saved");

    const Settings read = loadSettings(path, screen, QStringLiteral("tolve"));
    if (read.frame != state.frame || read.centered != state.centered || read.color256 != state.color256
        || read.pageSound != state.pageSound)
        fuzzFailure("a number setting does not read back as written");
    if (std::abs(read.fontSize - state.fontSize) > std::abs(state.fontSize) * 1e-6f)
        fuzzFailure("the font size does not read back as written");
    const auto fits = [](const QString& text) { return text.toUtf8().size() <= ProfileFile::MaxValueBytes / 3; };
    // As for one key: kept bytes that spell a character of the saved file's
    // encoding read back as that character.
    const bool keptBytesReadBack = readsBackAsItself(value, detectEncoding(readAll(path)));
    if (fits(state.startFile) && keptBytesReadBack
        && (read.fontName != state.fontName || read.startFile != state.startFile))
        fuzzFailure("a text setting does not read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t mode = input.byte();
    const QList<QByteArray> parts = input.restParts(PartSeparator);
    const QByteArray before = parts.value(0);
    const QString value = valueFrom(parts.value(1), mode & 0x40);
    if (mode & 0x80 && input.isSampled(SaveSettingsSample)) {
        FuzzInput numbers(reinterpret_cast<const uint8_t*>(parts.value(2).constData()), size_t(parts.value(2).size()));
        checkAllSettings(writeScratchFile(QStringLiteral("tolve.ini"), before), value, numbers);
        return 0;
    }
    const QString key = QString::fromLatin1(Keys[mode & 7]);
    const QString other = QString::fromLatin1(Keys[(mode >> 3) & 7]);
    const QByteArray after = checkOneKey(before, key, other, value);
    if (input.isSampled(DiskSample))
        checkOneKeyOnDisk(before, key, value, after);
    return 0;
}

} // namespace tolve
