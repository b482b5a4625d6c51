#include "base/Numbers.h"

#include <QString>
#include <cmath>
#include <limits>

namespace tolve {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Walks the text skipping blanks, the way the rule ignores them anywhere.
class Cursor final {
public:
    explicit Cursor(QStringView text)
        : m_text(text)
    {
    }
    QChar Peek()
    {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void Advance() { ++m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

double ReadHex(Cursor& cursor)
{
    double value = 0;
    for (int digit = HexDigit(cursor.Peek()); digit >= 0; digit = HexDigit(cursor.Peek())) {
        value = value * 16 + digit;
        cursor.Advance();
    }
    return value;
}

bool IsAsciiDigit(QChar c)
{
    return c.isDigit() && c.unicode() < 128;
}

enum class HexPrefix { Absent, Taken, Broken };

// "&h" introduces a hexadecimal number; "&" before anything else is no number.
HexPrefix TakeHexPrefix(Cursor& cursor)
{
    if (cursor.Peek() != u'&')
        return HexPrefix::Absent;
    cursor.Advance();
    const QChar marker = cursor.Peek();
    if (marker != u'h' && marker != u'H')
        return HexPrefix::Broken;
    cursor.Advance();
    return HexPrefix::Taken;
}

} // namespace

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

double ReadNumber(QStringView text)
{
    Cursor cursor(text);
    switch (TakeHexPrefix(cursor)) {
    case HexPrefix::Broken:
        return 0;
    case HexPrefix::Taken: {
        // Hundreds of digits overflow; such a number reads as 0, as a
        // decimal one that large does.
        const double value = ReadHex(cursor);
        return std::isfinite(value) ? value : 0;
    }
    case HexPrefix::Absent:
        break;
    }

    double sign = 1;
    if (cursor.Peek() == u'-' || cursor.Peek() == u'+') {
        sign = cursor.Peek() == u'-' ? -1 : 1;
        cursor.Advance();
    }
    // Digits are collected as text so the conversion rounds exactly once.
    QString digits;
    while (IsAsciiDigit(cursor.Peek())) {
        digits += cursor.Peek();
        cursor.Advance();
    }
    if (cursor.Peek() == u'.') {
        cursor.Advance();
        QString fraction;
        while (IsAsciiDigit(cursor.Peek())) {
            fraction += cursor.Peek();
            cursor.Advance();
        }
        if (!fraction.isEmpty())
            digits += u'.' + fraction;
    }
    if (digits.isEmpty())
        return 0;
    const double value = digits.toDouble();
    return std::isfinite(value) ? sign * value : 0;
}

bool BeginsWithNumber(QStringView text)
{
    Cursor cursor(text);
    switch (TakeHexPrefix(cursor)) {
    case HexPrefix::Broken:
        return false;
    case HexPrefix::Taken:
        return HexDigit(cursor.Peek()) >= 0;
    case HexPrefix::Absent:
        break;
    }
    if (cursor.Peek() == u'-' || cursor.Peek() == u'+')
        cursor.Advance();
    if (IsAsciiDigit(cursor.Peek()))
        return true;
    if (cursor.Peek() != u'.')
        return false;
    cursor.Advance();
    return IsAsciiDigit(cursor.Peek());
}

// Pixels are rounded for every copy of every tile: switching the rounding
// mode of the processor there and back cost more than the rounding.
double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double awayFromZero = std::round(value);
    // Only an exact half can round the other way; the difference is exact
    // for every double that has a fraction at all.
    if (std::abs(value - std::trunc(value)) != 0.5)
        return awayFromZero;
    return 2 * std::round(value / 2);
}

double PixelsFromTwips(double twips, double twipsPerPixel)
{
    return RoundHalfEven(twips / twipsPerPixel);
}

double PixelsFromTwips(float twips, float twipsPerPixel)
{
    return RoundHalfEven(twips / twipsPerPixel);
}

namespace {

template<typename T>
T RoundClamped(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

} // namespace

int16_t RoundToInt16(double value)
{
    return RoundClamped<int16_t>(value);
}

int32_t RoundToInt32(double value)
{
    return RoundClamped<int32_t>(value);
}

QString FormatSingle(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 7);
    if (text.contains(u'e')) {
        // Very large or small sizes: plain digits are still readable back.
        text = QString::number(value, 'f', 7);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    return text;
}

} // namespace tolve
