#include "base/NativePath.h"

#include "base/TextEncoding.h"

namespace {

// Byte b (0x80 to 0xFF) travels as EscapeBase + b.
constexpr char16_t EscapeBase = 0xDC00;

bool IsEscape(char16_t c)
{
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
// Overlong forms, surrogates and code points above U+10FFFF do not count.
qsizetype Utf8SequenceLength(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[i])))
            return 0;
    }
    return length;
}

void AppendUtf8(QByteArray& bytes, char32_t code)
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

} // namespace

bool HoldsForeignBytes(QStringView path)
{
    for (const QChar c : path) {
        if (IsEscape(c.unicode()))
            return true;
    }
    return false;
}

QByteArray NativePath(const QString& path)
{
    if (!HoldsForeignBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size() * 3);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        if (IsEscape(c)) {
            bytes += char(c - EscapeBase);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(c, path[i + 1].unicode()));
            ++i;
            continue;
        }
        AppendUtf8(bytes, QChar::isSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : char32_t(c));
    }
    return bytes;
}

QString PathFromNative(QByteArrayView bytes)
{
    QString path;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype valid = Utf8SequenceLength(bytes.sliced(i));
        if (valid > 0) {
            i += valid;
            continue;
        }
        path += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        path += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    if (runStart == 0)
        return QString::fromUtf8(bytes);
    return path + QString::fromUtf8(bytes.sliced(runStart));
}

QStringList NativeArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    return arguments;
}

QString ReadablePath(const QString& path)
{
    if (!HoldsForeignBytes(path))
        return path;
    QStringList names = path.split(u'/');
    for (QString& name : names) {
        if (HoldsForeignBytes(name))
            name = DecodeText(NativePath(name), TextEncoding::Cp932);
    }
    return names.join(u'/');
}
