#include "storylist/StoryListFile.h"

#include "base/LineBreaks.h"
#include "base/RegularFile.h"
#include "base/ReplaceFile.h"
#include "base/TextEncoding.h"

#include <QFileInfo>
#include <optional>

namespace tolve {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Space = u' ';
constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// A quoted path ends at the first single quote; two quotes stand for one.
// The closing quote must be followed by the separating space or the line
// end, otherwise the line is not a quoted one and reads the old way.
std::optional<StoryEntry> parseQuotedLine(QStringView line)
{
    QString path;
    qsizetype i = 1;
    for (;;) {
        if (i >= line.size())
            return std::nullopt;
        if (line[i] != Quote) {
            path += line[i++];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == Quote) {
            path += Quote;
            i += 2;
            continue;
        }
        break;
    }
    const qsizetype afterQuote = i + 1;
    if (afterQuote == line.size())
        return StoryEntry { .name = path, .path = path };
    if (line[afterQuote] != Space)
        return std::nullopt;
    return StoryEntry { .name = line.sliced(afterQuote + 1).toString(), .path = path };
}

StoryEntry parseLine(QStringView line)
{
    if (line.startsWith(Quote)) {
        if (std::optional<StoryEntry> quoted = parseQuotedLine(line))
            return *quoted;
    }
    const qsizetype space = line.indexOf(Space);
    if (space < 0)
        return StoryEntry { .name = line.toString(), .path = line.toString() };
    return StoryEntry { .name = line.sliced(space + 1).toString(), .path = line.first(space).toString() };
}

// A path in quotes reads back as it is; bare ones are shorter and read as
// lists always have.
QString formatPath(const QString& path, bool quoted)
{
    if (!quoted && !path.contains(Space) && !path.startsWith(Quote))
        return path;
    QString doubled = path;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
}

// Whether content holds more lines than a list is read with, counted
// before anything is decoded.
bool holdsTooManyEntries(QByteArrayView content)
{
    qsizetype lines = 0;
    for (qsizetype start = 0; start < content.size(); start = findLineBreak(content, start).next) {
        if (++lines > MaxStoryListEntries)
            return true;
    }
    return false;
}

} // namespace

StoryList parseStoryList(QByteArrayView content)
{
    const TextEncoding encoding = detectEncoding(content);
    if (encoding == TextEncoding::Utf8 && content.startsWith(Utf8Bom))
        content = content.sliced(3);
    // Bytes no character holds are kept: a path holding them names the
    // file with exactly those bytes, and a save writes them back.
    const QString text = decodeKeepingBytes(content, encoding);
    StoryList list;
    for (qsizetype start = 0; start < text.size();) {
        const LineBreak lineBreak = findLineBreak(QStringView(text), start);
        list.append(parseLine(QStringView(text).sliced(start, lineBreak.end - start)));
        start = lineBreak.next;
    }
    return list;
}

QByteArray formatStoryList(const StoryList& list)
{
    QString text;
    for (const StoryEntry& entry : list) {
        // A first path whose code page 932 bytes begin as a byte-order mark
        // would, bare, make the list read as UTF-8: the file would turn
        // UTF-8 with nothing typed needing it, and kept bytes could then
        // spell other characters. In quotes it stays code page 932.
        const bool quoted = text.isEmpty() && encodeText(entry.path, TextEncoding::Cp932).startsWith(Utf8Bom);
        text += formatPath(entry.path, quoted) + Space + entry.name + QStringLiteral("\r\n");
    }
    const TextEncoding encoding = encodingForWriting(QStringList { text });
    QByteArray bytes = encodeText(text, encoding);
    // A list that begins with U+FEFF would lose it to the reader, which
    // takes it for a byte-order mark, and one holding kept bytes would read
    // as code page 932; a real mark in front keeps both.
    if (encoding == TextEncoding::Utf8 && (text.startsWith(QChar(0xFEFF)) || needsByteOrderMark(bytes)))
        bytes.prepend(Utf8Bom);
    return bytes;
}

StoryListLoad loadStoryList(const QString& listPath)
{
    // A folder in the list's place is there all the same, and cannot be
    // replaced by a list: the user is told, as for a file that cannot be read.
    if (QFileInfo(listPath).isDir())
        return StoryListLoad { {}, false };
    const WholeFile file = readWholeFile(listPath, MaxOwnFileBytes);
    switch (file.status) {
    case WholeFile::Status::Read:
        if (holdsTooManyEntries(file.bytes))
            return StoryListLoad { {}, false, true };
        return StoryListLoad { parseStoryList(file.bytes), true };
    case WholeFile::Status::Missing:
        return {};
    case WholeFile::Status::Unreadable:
        return StoryListLoad { {}, false };
    case WholeFile::Status::TooLarge:
        return StoryListLoad { {}, false, true };
    }
    return StoryListLoad { {}, false };
}

SaveResult saveStoryList(const QString& listPath, const StoryList& list)
{
    // A list the user has made read-only is not to be replaced behind their
    // back, which renaming over it would do.
    const QFileInfo info(listPath);
    if (info.exists() && !info.isWritable())
        return { SaveFailure::ReadOnly };
    if (list.count() > MaxStoryListEntries)
        return { SaveFailure::TooLarge };
    return replaceOwnFile(listPath, formatStoryList(list));
}

} // namespace tolve
