/*
 * Decides whether bytes are UTF-8 or code page 932 and converts text both ways. A byte order mark,
 * or complete multi-byte sequences with no malformed byte, means UTF-8; everything else, plain
 * ASCII included, counts as Cp932. Decisions about files are kept by path in one static table
 * without a lock, so calls to DetectFileEncoding must not overlap between threads.
 */
#include "shell/TextEncoding.h"

#include "shell/FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// Validates UTF-8 incrementally so a file need not be held in memory whole.
class Utf8Validator final {
public:
    // The count of continuation bytes still due outlives the call, so a character may be split
    // between chunks: E3 81 leaves one pending, and 82 at the head of the next chunk completes it.
    void Feed(QByteArrayView bytes)
    {
        for (const char ch : bytes) {
            const auto byte = static_cast<unsigned char>(ch);
            if (m_pending > 0) {
                if ((byte & 0xC0) != 0x80) {
                    m_valid = false;
                    return;
                }
                --m_pending;
                continue;
            }
            if (byte < 0x80)
                continue;
            m_sawHighByte = true;
            // C0 and C1 could only begin overlong forms of ASCII, and F5 and up would lie beyond
            // U+10FFFF, so neither is taken as a first byte.
            if (byte >= 0xC2 && byte <= 0xDF)
                m_pending = 1;
            else if (byte >= 0xE0 && byte <= 0xEF)
                m_pending = 2;
            else if (byte >= 0xF0 && byte <= 0xF4)
                m_pending = 3;
            else {
                m_valid = false;
                return;
            }
        }
    }
    bool IsValid() const { return m_valid; }
    // A character cut off at the end refuses the whole text, so this is asked only after the last
    // chunk.
    bool IsUtf8() const { return m_valid && m_pending == 0 && m_sawHighByte; }

private:
    int m_pending = 0;
    bool m_valid = true;
    bool m_sawHighByte = false;
};

struct CachedDecision final {
    FileStamp stamp;
    TextEncoding encoding = TextEncoding::Cp932;
};

QHash<QString, CachedDecision>& DecisionCache()
{
    static QHash<QString, CachedDecision> cache;
    return cache;
}

TextEncoding ScanFile(QFile& file)
{
    // Peeking leaves the position at 0, so the scan below still sees the first three bytes.
    const QByteArray head = file.peek(3);
    if (head == Utf8Bom)
        return TextEncoding::Utf8;
    Utf8Validator validator;
    constexpr qint64 ChunkSize = 1 << 16;
    while (validator.IsValid()) {
        const QByteArray chunk = file.read(ChunkSize);
        if (chunk.isEmpty())
            break;
        validator.Feed(chunk);
    }
    return validator.IsUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

// The gap from A1 to DF holds the half-width katakana, which are whole characters of one byte.
bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Trail bytes overlap ASCII, so bytes must be paired from the start of the text: 83 5C is one
// character, not a lead byte and a backslash.
bool IsTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The converter marks bytes it cannot map with U+001A; the reader is shown
// U+FFFD instead, as for every other undecodable byte.
QString DecodeWellFormed(QByteArrayView run)
{
    // One stateless converter serves every call: no half character is
    // carried from one line into the next.
    thread_local QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(run);
    QString text = decoder.decode(run);
    // When the run itself holds a 1A byte, the converter's marks cannot be told from it, and all
    // are left as they are.
    if (text.contains(QChar(0x1A)) && !run.contains('\x1a'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}

// Splits the bytes into well-formed runs for the converter and gives U+FFFD
// for a lead byte without its trail byte.
QString DecodeCp932(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!IsLeadByte(byte)) {
            ++i;
            continue;
        }
        if (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            i += 2;
            continue;
        }
        // Only the lead byte is given up; the byte after it starts the next run. 41 81 20 42 gives
        // A, U+FFFD, a space and B.
        text += DecodeWellFormed(bytes.sliced(runStart, i - runStart));
        text += QChar::ReplacementCharacter;
        ++i;
        runStart = i;
    }
    text += DecodeWellFormed(bytes.sliced(runStart));
    return text;
}

} // namespace

TextEncoding DetectEncoding(QByteArrayView content)
{
    if (content.startsWith(QByteArrayView(Utf8Bom)))
        return TextEncoding::Utf8;
    Utf8Validator validator;
    validator.Feed(content);
    return validator.IsUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

TextEncoding DetectFileEncoding(const QString& path)
{
    // The stamp is taken before the file is read: a change during the scan then leaves an older
    // stamp in the table, and the next call scans again.
    const FileStamp stamp = StampOf(path);
    if (!stamp.exists || stamp.isFolder)
        return TextEncoding::Cp932;
    auto& cache = DecisionCache();
    const auto found = cache.constFind(path);
    // A matching stamp that still counts as recent is not enough; the file is scanned again.
    if (found != cache.cend() && found->stamp == stamp && !stamp.IsRecent())
        return found->encoding;

    QFile file(path);
    // This answer is not kept, so the next call tries the file again.
    if (!file.open(QIODevice::ReadOnly))
        return TextEncoding::Cp932;
    const TextEncoding encoding = ScanFile(file);
    cache.insert(path, CachedDecision { stamp, encoding });
    return encoding;
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        if (bytes.startsWith(QByteArrayView(Utf8Bom)))
            bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    }
    return DecodeCp932(bytes);
}

bool CanEncodeCp932(QStringView text)
{
    QStringEncoder encoder("windows-31j");
    // Without a converter nothing counts as encodable, which makes EncodingForWriting choose
    // UTF-8.
    if (!encoder.isValid())
        return false;
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    // The encoder maps some characters it cannot hold to "?" without
    // reporting it; a round trip catches those.
    QStringDecoder decoder("windows-31j");
    return QString(decoder.decode(bytes)) == text;
}

// Characters lost in Cp932 are not reported here, so the encoding should come from
// EncodingForWriting over the same text. UTF-8 is written without a mark.
QByteArray EncodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QStringEncoder encoder("windows-31j");
    return encoder.encode(text);
}

// One text that does not fit turns the whole set to UTF-8, since they share one encoding; an empty
// list gives Cp932.
TextEncoding EncodingForWriting(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (!CanEncodeCp932(text))
            return TextEncoding::Utf8;
    }
    return TextEncoding::Cp932;
}
