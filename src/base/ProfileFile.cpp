#include "base/ProfileFile.h"

#include "base/LineBreaks.h"
#include "base/RegularFile.h"
#include "base/ReplaceFile.h"

#include <algorithm>
#include <climits>

#include <optional>
#include <utility>

namespace tolve {

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// "[name]" gives name; anything else is not a section header.
std::optional<QString> sectionName(QStringView line)
{
    const QStringView text = trimmed(line);
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed(text.sliced(1, close - 1)).toString();
}

bool isKeyLine(QStringView line, const QString& key, QStringView* value)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    if (trimmed(line.first(equals)).compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = trimmed(line.sliced(equals + 1));
    return true;
}

QStringView unquoted(QStringView value)
{
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

// The reader trims blanks and takes off one pair of quotes; a value that
// either would change goes out in quotes, which the reader takes off again.
QString quotedWhereNeeded(const QString& value)
{
    if (value.isEmpty() || (!isBlank(value.front()) && !isBlank(value.back()) && unquoted(value).size() == value.size()))
        return value;
    return u'"' + value + u'"';
}

} // namespace

ProfileFile::ProfileFile(const QString& path)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    WholeFile file = readWholeFile(path, MaxOwnFileBytes);
    // A file that is there but cannot be read whole must not be replaced by
    // one holding only what the viewer sets.
    m_whole = file.status == WholeFile::Status::Read || file.status == WholeFile::Status::Missing;
    if (file.status != WholeFile::Status::Read)
        return;
    parse(std::move(file.bytes));
}

ProfileFile ProfileFile::fromBytes(const QByteArray& content)
{
    ProfileFile profile { QString() };
    profile.parse(content);
    return profile;
}

void ProfileFile::parse(QByteArray content)
{
    m_encoding = detectEncoding(content);
    if (content.startsWith(Utf8Bom)) {
        m_hasBom = true;
        content.remove(0, 3);
    }
    m_content = std::move(content);
}

template <typename Visit>
void ProfileFile::forEachLine(Visit visit) const
{
    const QByteArrayView content(m_content);
    for (qsizetype pos = 0; pos < content.size();) {
        if (content[pos] == '\r' || content[pos] == '\n') {
            ++pos;
            continue;
        }
        const LineBreak lineBreak = findLineBreak(content, pos);
        if (!visit(Line { pos, lineBreak.end, lineBreak.next }))
            return;
        pos = lineBreak.next;
    }
}

// A byte that is no character of the file's encoding is kept, so that a
// value holding one is written back as it was read.
QString ProfileFile::decoded(const Line& line) const
{
    return decodeKeepingBytes(QByteArrayView(m_content).sliced(line.start, line.end - line.start), m_encoding);
}

QByteArray ProfileFile::encoded(const QString& text) const
{
    return encodeText(text, m_encoding);
}

std::optional<QString> ProfileFile::findValue(const QString& section, const QString& key) const
{
    bool inSection = false;
    std::optional<QString> found;
    forEachLine([&](const Line& line) {
        const QString text = decoded(line);
        if (const std::optional<QString> name = sectionName(text)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            return true;
        }
        QStringView value;
        if (inSection && isKeyLine(text, key, &value))
            found = unquoted(value).toString();
        return !found;
    });
    return found;
}

int ProfileFile::readInt(const QString& section, const QString& key, int fallback) const
{
    const std::optional<QString> value = findValue(section, key);
    if (!value)
        return fallback;
    const QStringView text = trimmed(*value);
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative)
        ++i;
    qint64 number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        number = number * 10 + (text[i].unicode() - u'0');
        // Hand-edited files may hold anything; hold the value inside int.
        if (number > INT_MAX)
            number = qint64(INT_MAX) + 1;
    }
    if (negative)
        number = -number;
    return int(std::clamp<qint64>(number, INT_MIN, INT_MAX));
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const QString value = findValue(section, key).value_or(fallback);
    // Cut to the byte budget at a character boundary.
    if (encoded(value).size() <= MaxValueBytes)
        return value;
    QString cut;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < value.size()) {
        const qsizetype length = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const qsizetype size = encoded(value.mid(i, length)).size();
        if (bytes + size > MaxValueBytes)
            break;
        cut += value.mid(i, length);
        bytes += size;
        i += length;
    }
    return cut;
}

void ProfileFile::convertToUtf8()
{
    if (m_encoding == TextEncoding::Utf8)
        return;
    // Line ends are no part of any character, so the whole content converts
    // as its lines would one by one.
    m_content = encodeText(decodeKeepingBytes(m_content, m_encoding), TextEncoding::Utf8);
    m_encoding = TextEncoding::Utf8;
}

QByteArray ProfileFile::content() const
{
    return m_hasBom ? Utf8Bom + m_content : m_content;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A value the file's code page cannot hold turns the file into UTF-8
    // rather than writing it lossily.
    if (m_encoding == TextEncoding::Cp932 && (!canEncodeCp932(value) || !canEncodeCp932(key)))
        convertToUtf8();
    const QByteArray entry = encoded(key + u'=' + quotedWhereNeeded(value));
    const LineBreak first = findLineBreak(QByteArrayView(m_content), 0);
    const QByteArray ending
        = first.next == first.end ? QByteArray("\r\n") : m_content.sliced(first.end, first.next - first.end);

    bool inSection = false;
    std::optional<Line> sectionEnd;
    std::optional<Line> replaced;
    forEachLine([&](const Line& line) {
        const QString text = decoded(line);
        if (const std::optional<QString> name = sectionName(text)) {
            if (inSection)
                return false;
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = line;
            return true;
        }
        if (!inSection)
            return true;
        if (isKeyLine(text, key, nullptr)) {
            replaced = line;
            return false;
        }
        if (!trimmed(text).isEmpty())
            sectionEnd = line;
        return true;
    });
    if (replaced) {
        m_content.replace(replaced->start, replaced->end - replaced->start, entry);
        return;
    }

    // Only the line the new one follows gains a line end, and only when it
    // is the file's last line and has none: every other line stays as it is.
    const bool lastLineOpen = !m_content.isEmpty() && !m_content.endsWith('\r') && !m_content.endsWith('\n');
    if (!sectionEnd) {
        if (lastLineOpen)
            m_content += ending;
        m_content += encoded(u'[' + section + u']') + ending + entry + ending;
        return;
    }
    qsizetype insertAt = sectionEnd->next;
    if (insertAt == m_content.size() && lastLineOpen) {
        m_content += ending;
        insertAt = m_content.size();
    }
    // The new line ends as the one before it: with mixed line ends, a CR
    // before an empty line ended by LF would read as one CR LF and take
    // that empty line away.
    const QByteArray before = m_content.sliced(sectionEnd->end, insertAt - sectionEnd->end);
    m_content.insert(insertAt, entry + before);
}

SaveResult ProfileFile::save()
{
    // What no save could replace (a link that points nowhere, a folder) is
    // the better reason to give than what could not be read there.
    if (const SaveFailure refusal = replaceRefusal(m_path); refusal != SaveFailure::None)
        return { refusal };
    // Writing back only the part that was read would cut the file short.
    if (!m_whole)
        return { SaveFailure::NotReadWhole };
    return replaceOwnFile(m_path, savedBytes());
}

QByteArray ProfileFile::savedBytes()
{
    if (m_encoding == TextEncoding::Cp932 && readsAsUtf8(content()))
        convertToUtf8();
    // Kept bytes leave UTF-8 invalid, and without the mark the file would
    // read back as code page 932.
    if (m_encoding == TextEncoding::Utf8 && !m_hasBom && needsByteOrderMark(content()))
        m_hasBom = true;
    return content();
}

} // namespace tolve
