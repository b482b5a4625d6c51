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

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView Trimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// "[name]" gives name; anything else is not a section header.
std::optional<QString> SectionName(QStringView line)
{
    const QStringView trimmed = Trimmed(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return Trimmed(trimmed.sliced(1, close - 1)).toString();
}

bool IsKeyLine(QStringView line, const QString& key, QStringView* value)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    if (Trimmed(line.first(equals)).compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = Trimmed(line.sliced(equals + 1));
    return true;
}

QStringView Unquoted(QStringView value)
{
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

// The reader trims blanks and takes off one pair of quotes; a value that
// either would change goes out in quotes, which the reader takes off again.
QString QuotedWhereNeeded(const QString& value)
{
    if (value.isEmpty() || (!IsBlank(value.front()) && !IsBlank(value.back()) && Unquoted(value).size() == value.size()))
        return value;
    return u'"' + value + u'"';
}

} // namespace

ProfileFile::ProfileFile(const QString& path)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    WholeFile file = ReadWholeFile(path, MaxOwnFileBytes);
    // A file that is there but cannot be read whole must not be replaced by
    // one holding only what the viewer sets.
    m_whole = file.status == WholeFile::Status::Read || file.status == WholeFile::Status::Missing;
    if (file.status != WholeFile::Status::Read)
        return;
    Parse(std::move(file.bytes));
}

ProfileFile ProfileFile::FromBytes(const QByteArray& content)
{
    ProfileFile profile { QString() };
    profile.Parse(content);
    return profile;
}

void ProfileFile::Parse(QByteArray content)
{
    m_encoding = DetectEncoding(content);
    if (content.startsWith(Utf8Bom)) {
        m_hasBom = true;
        content.remove(0, 3);
    }
    for (qsizetype pos = 0; pos < content.size();) {
        const LineBreak lineBreak = FindLineBreak(QByteArrayView(content), pos);
        m_lines.append(Line { content.mid(pos, lineBreak.end - pos), content.mid(lineBreak.end, lineBreak.next - lineBreak.end) });
        pos = lineBreak.next;
    }
}

// A byte that is no character of the file's encoding is kept, so that a
// value holding one is written back as it was read.
QString ProfileFile::Decoded(const Line& line) const
{
    return DecodeKeepingBytes(line.bytes, m_encoding);
}

QByteArray ProfileFile::Encoded(const QString& text) const
{
    return EncodeText(text, m_encoding);
}

std::optional<QString> ProfileFile::FindValue(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (const Line& line : m_lines) {
        const QString text = Decoded(line);
        if (const std::optional<QString> name = SectionName(text)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QStringView value;
        if (inSection && IsKeyLine(text, key, &value))
            return Unquoted(value).toString();
    }
    return std::nullopt;
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int fallback) const
{
    const std::optional<QString> value = FindValue(section, key);
    if (!value)
        return fallback;
    const QStringView text = Trimmed(*value);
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

QString ProfileFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const QString value = FindValue(section, key).value_or(fallback);
    // Cut to the byte budget at a character boundary.
    if (Encoded(value).size() <= MaxValueBytes)
        return value;
    QString cut;
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < value.size()) {
        const qsizetype length = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const qsizetype size = Encoded(value.mid(i, length)).size();
        if (bytes + size > MaxValueBytes)
            break;
        cut += value.mid(i, length);
        bytes += size;
        i += length;
    }
    return cut;
}

void ProfileFile::ConvertToUtf8()
{
    if (m_encoding == TextEncoding::Utf8)
        return;
    for (Line& line : m_lines)
        line.bytes = EncodeText(Decoded(line), TextEncoding::Utf8);
    m_encoding = TextEncoding::Utf8;
}

QByteArray ProfileFile::Content() const
{
    QByteArray content;
    if (m_hasBom)
        content += Utf8Bom;
    for (const Line& line : m_lines)
        content += line.bytes + line.ending;
    return content;
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // A value the file's code page cannot hold turns the file into UTF-8
    // rather than writing it lossily.
    if (m_encoding == TextEncoding::Cp932 && (!CanEncodeCp932(value) || !CanEncodeCp932(key)))
        ConvertToUtf8();
    const QByteArray entry = Encoded(key + u'=' + QuotedWhereNeeded(value));
    const QByteArray ending = m_lines.isEmpty() || m_lines.front().ending.isEmpty() ? QByteArray("\r\n")
                                                                                    : m_lines.front().ending;

    bool inSection = false;
    qsizetype sectionEnd = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString text = Decoded(m_lines[i]);
        if (const std::optional<QString> name = SectionName(text)) {
            if (inSection)
                break;
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (IsKeyLine(text, key, nullptr)) {
            m_lines[i].bytes = entry;
            return;
        }
        if (!Trimmed(text).isEmpty())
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
        m_lines.append(Line { Encoded(u'[' + section + u']'), ending });
        sectionEnd = m_lines.size();
    } else if (sectionEnd == m_lines.size()) {
        endLast();
    }
    // The new line ends as the one before it: with mixed line ends, a CR
    // before an empty line ended by LF would read as one CR LF and take
    // that empty line away.
    m_lines.insert(sectionEnd, Line { entry, m_lines[sectionEnd - 1].ending });
}

SaveResult ProfileFile::Save()
{
    // What no save could replace (a link that points nowhere, a folder) is
    // the better reason to give than what could not be read there.
    if (const SaveFailure refusal = ReplaceRefusal(m_path); refusal != SaveFailure::None)
        return { refusal };
    // Writing back only the part that was read would cut the file short.
    if (!m_whole)
        return { SaveFailure::NotReadWhole };
    return ReplaceFile(m_path, SavedBytes());
}

QByteArray ProfileFile::SavedBytes()
{
    if (m_encoding == TextEncoding::Cp932 && ReadsAsUtf8(Content()))
        ConvertToUtf8();
    // Kept bytes leave UTF-8 invalid, and without the mark the file would
    // read back as code page 932.
    if (m_encoding == TextEncoding::Utf8 && !m_hasBom && NeedsByteOrderMark(Content()))
        m_hasBom = true;
    return Content();
}

} // namespace tolve
