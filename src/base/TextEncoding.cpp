#include "base/TextEncoding.h"

#include "base/DiskCalls.h"
#include "base/FileCaches.h"
#include "base/FileStamp.h"
#include "base/RegularFile.h"
#include "base/Utf8Scan.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace tolve {

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// A buffer no larger than the part of the file scanned: most stories and
// documents are a few hundred bytes, and fresh pages for a full chunk cost
// more than the scan. Files that report no size (those under /proc) may
// still hold bytes. The size is the caller's stamp, read a moment ago; the
// scan reads to the end or the limit however large the file has become
// since.
qsizetype chunkSizeFor(qint64 fileSize)
{
    constexpr qint64 MaxChunk = 1 << 16;
    constexpr qint64 UnknownSizeChunk = 1 << 12;
    if (fileSize <= 0)
        return UnknownSizeChunk;
    // One byte more than the file holds, so that one read reaches its end.
    return qsizetype(std::min(std::min(fileSize, MaxEncodingScanBytes) + 1, MaxChunk));
}

struct Scan final {
    TextEncoding encoding = TextEncoding::Cp932;
    // False when a read failed: the verdict is of the bytes read before it
    // and is not to be kept.
    bool complete = true;
};

// Reads the file from its start until its end, the scan limit, or a byte
// that cannot be UTF-8. A character cut by the limit counts as valid: the
// rest of it lies beyond what is looked at.
Scan scanFile(int descriptor, qint64 fileSize)
{
    QByteArray chunk(chunkSizeFor(fileSize), Qt::Uninitialized);
    Utf8Scan validator;
    qint64 scanned = 0;
    while (validator.isValid() && scanned < MaxEncodingScanBytes) {
        const size_t wanted = size_t(std::min<qint64>(chunk.size(), MaxEncodingScanBytes - scanned));
        const ssize_t got = currentDiskCalls().read(descriptor, chunk.data(), wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return { validator.isUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp932, false };
        if (got == 0)
            break;
        const QByteArrayView bytes(chunk.constData(), got);
        if (scanned == 0 && bytes.startsWith(QByteArrayView(Utf8Bom)))
            return { TextEncoding::Utf8 };
        scanned += got;
        validator.feed(bytes);
    }
    const bool utf8 = scanned >= MaxEncodingScanBytes ? validator.isValidWithHighByte() : validator.isUtf8();
    return { utf8 ? TextEncoding::Utf8 : TextEncoding::Cp932 };
}

// What needs no scan: a file that is not a regular one, or one the caches
// know while it keeps its stamp.
std::optional<TextEncoding> decidedWithoutScan(const QString& path, const FileStamp& stamp, FileCaches* caches)
{
    if (!stamp.isRegular)
        return TextEncoding::Cp932;
    if (caches)
        return caches->knownEncoding(path, stamp);
    return std::nullopt;
}

// Scans the open file from where its descriptor stands and keeps what a
// whole scan found.
TextEncoding scannedEncoding(int descriptor, const QString& path, const FileStamp& stamp, FileCaches* caches)
{
    const Scan scan = scanFile(descriptor, stamp.size);
    if (caches && scan.complete)
        caches->keepEncoding(path, stamp, scan.encoding);
    return scan.encoding;
}

constexpr char16_t KeptByteBase = 0xDC00;

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool isAscii(unsigned char byte)
{
    return byte < 0x80;
}

enum class Undecodable { Replaced, Kept };

// What stands for a byte no character holds.
QChar undecoded(unsigned char byte, Undecodable undecodable)
{
    if (isAscii(byte))
        return QChar(byte);
    return undecodable == Undecodable::Kept ? keptByte(byte) : QChar(QChar::ReplacementCharacter);
}

// The converter follows IBM's table, which swaps the control codes 1A, 1C
// and 7F, and it marks bytes it cannot map with U+001A. Bytes below 0x80 are
// therefore never given to it, and a control code it returns for the
// others is an unmapped byte, shown as U+FFFD like every undecodable one.
QString decodeNonAscii(QByteArrayView run, Undecodable undecodable)
{
    // One stateless converter serves every call: no half character is
    // carried from one line into the next.
    thread_local QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        QString text;
        for (const char byte : run)
            text += undecoded(static_cast<unsigned char>(byte), undecodable);
        return text;
    }
    const auto isUnmapped = [](QChar c) { return c.unicode() < 0x80 || c == QChar::ReplacementCharacter; };
    QString text = decoder.decode(run);
    const bool complete = std::none_of(text.cbegin(), text.cend(), isUnmapped);
    if (complete || undecodable == Undecodable::Replaced) {
        for (QChar& c : text) {
            if (isUnmapped(c))
                c = QChar::ReplacementCharacter;
        }
        return text;
    }
    // Which bytes the converter could not map shows a character at a time.
    // In the run a lead byte is always followed by its trail byte.
    QString kept;
    for (qsizetype i = 0; i < run.size();) {
        const qsizetype length = isLeadByte(static_cast<unsigned char>(run[i])) ? 2 : 1;
        const QByteArrayView bytes = run.sliced(i, length);
        const QString one = decoder.decode(bytes);
        if (one.size() == 1 && !isUnmapped(one.front())) {
            kept += one;
        } else {
            for (const char byte : bytes)
                kept += undecoded(static_cast<unsigned char>(byte), undecodable);
        }
        i += length;
    }
    return kept;
}

// Bytes below 0x80 are ASCII, as in the code page itself. Runs of the
// others go to the converter whole; a lead byte without its trail byte
// cannot be decoded.
QString decodeCp932(QByteArrayView bytes, Undecodable undecodable)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    const auto flush = [&] {
        if (i > runStart)
            text += decodeNonAscii(bytes.sliced(runStart, i - runStart), undecodable);
    };
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (isAscii(byte)) {
            flush();
            text += QChar(byte);
            runStart = ++i;
            continue;
        }
        if (!isLeadByte(byte)) {
            ++i;
            continue;
        }
        if (i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            i += 2;
            continue;
        }
        flush();
        text += undecoded(byte, undecodable);
        runStart = ++i;
    }
    flush();
    return text;
}

// The inverse: ASCII and kept bytes as they are, everything else through
// the converter.
QByteArray encodeCp932(QStringView text, bool* lossless)
{
    // One converter serves every call. Its error flag is never cleared once
    // set, so it is not asked: the round trip below tells what is lost, both
    // the characters it reports and the "?" it writes for some without.
    thread_local QStringEncoder encoder("windows-31j", QStringEncoder::Flag::Stateless);
    const auto passesAsIs = [](QChar c) { return c.unicode() < 0x80 || keptByteOf(c) >= 0; };
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (passesAsIs(text[i])) {
            const int kept = keptByteOf(text[i]);
            bytes += char(kept >= 0 ? kept : text[i].unicode());
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !passesAsIs(text[end]))
            ++end;
        const QStringView run = text.sliced(i, end - i);
        const QByteArray encoded = encoder.isValid() ? QByteArray(encoder.encode(run)) : QByteArray();
        // Read back as the viewer's own files are read: U+FFFD, which the
        // converter writes as FC FC, would otherwise seem to pass.
        if (lossless && decodeCp932(encoded, Undecodable::Kept) != run)
            *lossless = false;
        bytes += encoded;
        i = end;
    }
    return bytes;
}

// The decoder for UTF-8. The byte-order mark is the file's, taken off by
// whoever reads the file's start; QString::fromUtf8 would also drop a
// U+FEFF that belongs to the text.
QStringDecoder& utf8Decoder()
{
    thread_local QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder;
}

QString decodeUtf8KeepingBytes(QByteArrayView bytes)
{
    QString text;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype valid = utf8SequenceLength(bytes.sliced(i));
        if (valid > 0) {
            i += valid;
            continue;
        }
        text += utf8Decoder().decode(bytes.sliced(runStart, i - runStart));
        text += keptByte(static_cast<unsigned char>(bytes[i]));
        runStart = ++i;
    }
    if (runStart == 0)
        return utf8Decoder().decode(bytes);
    return text + utf8Decoder().decode(bytes.sliced(runStart));
}

void appendUtf8(QByteArray& bytes, char32_t code)
{
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += char(0xC0 | (code >> 6));
        bytes += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += char(0xE0 | (code >> 12));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    } else {
        bytes += char(0xF0 | (code >> 18));
        bytes += char(0x80 | ((code >> 12) & 0x3F));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    }
}

// A surrogate that is neither half of a pair nor a kept byte goes out as
// U+FFFD.
QByteArray encodeUtf8KeepingBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (const int kept = keptByteOf(text[i]); kept >= 0) {
            bytes += char(kept);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
            continue;
        }
        appendUtf8(bytes, QChar::isSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : char32_t(c));
    }
    return bytes;
}

} // namespace

TextEncoding detectEncoding(QByteArrayView content)
{
    if (content.startsWith(QByteArrayView(Utf8Bom)))
        return TextEncoding::Utf8;
    Utf8Scan validator;
    validator.feed(content);
    return validator.isUtf8() ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

TextEncoding detectFileEncoding(const QString& path, FileCaches* caches)
{
    return detectFileEncoding(path, stampOf(path), caches);
}

TextEncoding detectFileEncoding(const QString& path, const FileStamp& stamp, FileCaches* caches)
{
    if (const std::optional<TextEncoding> decided = decidedWithoutScan(path, stamp, caches))
        return *decided;
    const FileDescriptor file(openRegularFile(path));
    if (file.get() < 0)
        return TextEncoding::Cp932;
    return scannedEncoding(file.get(), path, stamp, caches);
}

TextEncoding detectOpenFileEncoding(int descriptor, const QString& path, const FileStamp& stamp, FileCaches* caches)
{
    if (const std::optional<TextEncoding> decided = decidedWithoutScan(path, stamp, caches))
        return *decided;
    const TextEncoding encoding = scannedEncoding(descriptor, path, stamp, caches);
    ::lseek(descriptor, 0, SEEK_SET);
    return encoding;
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return utf8Decoder().decode(bytes);
    return decodeCp932(bytes, Undecodable::Replaced);
}

QChar keptByte(unsigned char byte)
{
    return QChar(char16_t(KeptByteBase + byte));
}

int keptByteOf(QChar c)
{
    if (c.unicode() < KeptByteBase + 0x80 || c.unicode() > KeptByteBase + 0xFF)
        return -1;
    return c.unicode() - KeptByteBase;
}

bool holdsKeptBytes(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return keptByteOf(c) >= 0; });
}

QString decodeKeepingBytes(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return decodeUtf8KeepingBytes(bytes);
    return decodeCp932(bytes, Undecodable::Kept);
}

bool canEncodeCp932(QStringView text)
{
    bool lossless = true;
    const QByteArray bytes = encodeCp932(text, &lossless);
    // A kept lead byte followed by a trail byte would read back as one
    // character.
    return lossless && (!holdsKeptBytes(text) || decodeCp932(bytes, Undecodable::Kept) == text);
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Cp932)
        return encodeCp932(text, nullptr);
    if (!holdsKeptBytes(text))
        return text.toUtf8();
    return encodeUtf8KeepingBytes(text);
}

TextEncoding encodingForWriting(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts) {
        if (!canEncodeCp932(text))
            return TextEncoding::Utf8;
        bytes += encodeCp932(text, nullptr);
    }
    return readsAsUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

bool needsByteOrderMark(QByteArrayView utf8Bytes)
{
    const bool holdsHighBytes
        = std::any_of(utf8Bytes.cbegin(), utf8Bytes.cend(), [](char byte) { return !isAscii(static_cast<unsigned char>(byte)); });
    return holdsHighBytes && detectEncoding(utf8Bytes) != TextEncoding::Utf8;
}

bool readsAsUtf8(QByteArrayView cp932Bytes)
{
    return detectEncoding(cp932Bytes) == TextEncoding::Utf8;
}

} // namespace tolve
