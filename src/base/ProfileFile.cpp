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
    for (qsizetype pos = 0; pos < content.size();) {
        const LineBreak lineBreak = findLineBreak(QByteArrayView(content), pos);
        m_lines.append(Line { content.mid(pos, lineBreak.end - pos), content.mid(lineBreak.end, lineBreak.next - lineBreak.end) });
        pos = lineBreak.next;
    }
}

// A byte that is no character of the file's encoding is kept, so that a
// value holding one is written back as it was read.
QString ProfileFile::decoded(const Line& line) const
{
    return decodeKeepingBytes(line.bytes, m_encoding);
}

QByteArray ProfileFile::encoded(const QString& text) const
{
    return encodeText(text, m_encoding);
}

std::optional<QString> ProfileFile::findValue(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (const Line& line : m_lines) {
        const QString text = decoded(line);
        if (const std::optional<QString> name = sectionName(text)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QStringView value;
        if (inSection && isKeyLine(text, key, &value))
            return unquoted(value).toString();
    }
    return std::nullopt;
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
    for (Line& line : m_lines)
        line.bytes = encodeText(decoded(line), TextEncoding::Utf8);
    m_encoding = TextEncoding::Utf8;
}

QByteArray ProfileFile::content() const
{
    QByteArray content;
    if (m_hasBom)
        content += Utf8Bom;
    for (const Line& line : m_lines)
        content += line.bytes + line.ending;
    return content;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A value the file's code page cannot hold turns the file into UTF-8
    // rather than writing it lossily.
    if (m_encoding == TextEncoding::Cp932 && (!canEncodeCp932(value) || !canEncodeCp932(key)))
        convertToUtf8();
    const QByteArray entry = encoded(key + u'=' + quotedWhereNeeded(value));
    const QByteArray ending = m_lines.isEmpty() || m_lines.front().ending.isEmpty() ? QByteArray("\r\n")
                                                                                    : m_lines.front().ending;

    bool inSection = false;
    qsizetype sectionEnd = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString text = decoded(m_lines[i]);
        if (const std::optional<QString> name = sectionName(text)) {
            if (inSection)
                break;
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (isKeyLine(text, key, nullptr)) {
            m_lines[i].bytes = entry;
            return;
        }
        if (!trimmed(text).isEmpty())
            sectionEnd = i + 1;
    }

    // Only the line the new one follows gains a line end, and only when it
    // is the file's last line and has none: every other line stays as it is.
    const auto endLast = [&] {
        if (!m_lines.isEmpty() && m_lines.back().ending.isEmpty())
            m_lines.back().ending = ending;
    };
    if (sectionEnd < 0) {
        endLast();
        m_lines.append(Line { encoded(u'[' + section + u']'), ending });
        sectionEnd = m_lines.size();
    } else if (sectionEnd == m_lines.size()) {
        endLast();
    }
    // The new line ends as the one before it: with mixed line ends, a CR
    // before an empty line ended by LF would read as one CR LF and take
    // that empty line away.
    m_lines.insert(sectionEnd, Line { entry, m_lines[sectionEnd - 1].ending });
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
    return replaceFile(m_path, savedBytes());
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
