#include "base/Numbers.h"

#include <QString>
#include <cmath>
#include <limits>

namespace tolve {

namespace {

bool isBlank(QChar c)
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
    QChar peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void advance() { ++m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

double readHex(Cursor& cursor)
{
    double value = 0;
    for (int digit = hexDigit(cursor.peek()); digit >= 0; digit = hexDigit(cursor.peek())) {
        value = value * 16 + digit;
        cursor.advance();
    }
    return value;
}

bool isAsciiDigit(QChar c)
{
    return c.isDigit() && c.unicode() < 128;
}

enum class HexPrefix { Absent, Taken, Broken };

// "&h" introduces a hexadecimal number; "&" before anything else is no number.
HexPrefix takeHexPrefix(Cursor& cursor)
{
    if (cursor.peek() != u'&')
        return HexPrefix::Absent;
    cursor.advance();
    const QChar marker = cursor.peek();
    if (marker != u'h' && marker != u'H')
        return HexPrefix::Broken;
    cursor.advance();
    return HexPrefix::Taken;
}

} // namespace

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

double readNumber(QStringView text)
{
    Cursor cursor(text);
    switch (takeHexPrefix(cursor)) {
    case HexPrefix::Broken:
        return 0;
    case HexPrefix::Taken: {
        // Hundreds of digits overflow; such a number reads as 0, as a
        // decimal one that large does.
        const double value = readHex(cursor);
        return std::isfinite(value) ? value : 0;
    }
    case HexPrefix::Absent:
        break;
    }

    double sign = 1;
    if (cursor.peek() == u'-' || cursor.peek() == u'+') {
        sign = cursor.peek() == u'-' ? -1 : 1;
        cursor.advance();
    }
    // Digits are collected as text so the conversion rounds exactly once.
    QString digits;
    while (isAsciiDigit(cursor.peek())) {
        digits += cursor.peek();
        cursor.advance();
    }
    if (cursor.peek() == u'.') {
        cursor.advance();
        QString fraction;
        while (isAsciiDigit(cursor.peek())) {
            fraction += cursor.peek();
            cursor.advance();
        }
        if (!fraction.isEmpty())
            digits += u'.' + fraction;
    }
    if (digits.isEmpty())
        return 0;
    const double value = digits.toDouble();
    return std::isfinite(value) ? sign * value : 0;
}

bool beginsWithNumber(QStringView text)
{
    Cursor cursor(text);
    switch (takeHexPrefix(cursor)) {
    case HexPrefix::Broken:
        return false;
    case HexPrefix::Taken:
        return hexDigit(cursor.peek()) >= 0;
    case HexPrefix::Absent:
        break;
    }
    if (cursor.peek() == u'-' || cursor.peek() == u'+')
        cursor.advance();
    if (isAsciiDigit(cursor.peek()))
        return true;
    if (cursor.peek() != u'.')
        return false;
    cursor.advance();
    return isAsciiDigit(cursor.peek());
}

// Pixels are rounded for every copy of every tile: switching the rounding
// mode of the processor there and back cost more than the rounding.
double roundHalfEven(double value)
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

double pixelsFromTwips(double twips, double twipsPerPixel)
{
    return roundHalfEven(twips / twipsPerPixel);
}

double pixelsFromTwips(float twips, float twipsPerPixel)
{
    return roundHalfEven(twips / twipsPerPixel);
}

float fontPointsFromPixels(double pixels, double twipsPerPixel)
{
    return float(pixels * twipsPerPixel / 1440 * 72);
}

namespace {

template<typename T>
T roundClamped(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

} // namespace

int16_t roundToInt16(double value)
{
    return roundClamped<int16_t>(value);
}

int32_t roundToInt32(double value)
{
    return roundClamped<int32_t>(value);
}

QString formatSingle(double value)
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
