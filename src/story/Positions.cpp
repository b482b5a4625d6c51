/*
 * Turns position arguments into twips along one side of the page. The public functions pick the
 * letters of their axis and share one rule for the cursor and one for pictures. Letters are
 * matched as capitals, so arguments must arrive upper-cased.
 */
#include "story/Positions.h"

#include "base/Numbers.h"

namespace tolve {

namespace {

// With unit 120 and extent 9600, "R-2" gives 9600 - 240 = 9360 and "C+1" gives 4800 + 120 = 4920.
float cursorPosition(const QString& argument, QChar farLetter, float unit, double extent)
{
    if (argument.startsWith(u'C'))
        return float(extent / 2 + readNumber(QStringView(argument).sliced(1)) * unit);
    if (argument.startsWith(farLetter))
        return float(extent + readNumber(QStringView(argument).sliced(1)) * unit);
    return float(readNumber(argument) * unit);
}

float picturePosition(const QString& argument, QChar nearLetter, QChar farLetter, float unit, double extent,
    double size)
{
    // Whatever follows "C" is ignored here, unlike for the cursor.
    if (argument.startsWith(u'C'))
        return float((extent - size) / 2);
    if (argument.startsWith(nearLetter))
        return 0;
    // Size is taken off so that the far edges meet: extent 9600, size 2400 and unit 120 put "R-1"
    // at 7080.
    if (argument.startsWith(farLetter))
        return float(extent - size + readNumber(QStringView(argument).sliced(1)) * unit);
    return float(readNumber(argument) * unit);
}

} // namespace

float cursorX(const QString& argument, float unit, double extent)
{
    return cursorPosition(argument, u'R', unit, extent);
}

float cursorY(const QString& argument, float unit, double extent)
{
    return cursorPosition(argument, u'B', unit, extent);
}

float pictureX(const QString& argument, float unit, double extent, double size)
{
    return picturePosition(argument, u'L', u'R', unit, extent, size);
}

float pictureY(const QString& argument, float unit, double extent, double size)
{
    return picturePosition(argument, u'T', u'B', unit, extent, size);
}

// Has to follow the same letter tests as the two functions above. The result is a view into
// argument and must not outlive its characters.
std::optional<QStringView> positionNumberText(QStringView argument, PositionUse use)
{
    const bool picture = use == PositionUse::PictureX || use == PositionUse::PictureY;
    const bool across = use == PositionUse::CursorX || use == PositionUse::PictureX;
    const QChar nearLetter = across ? u'L' : u'T';
    const QChar farLetter = across ? u'R' : u'B';
    if (argument.startsWith(u'C'))
        return picture ? std::nullopt : std::optional(argument.sliced(1));
    if (picture && argument.startsWith(nearLetter))
        return std::nullopt;
    if (argument.startsWith(farLetter))
        return argument.sliced(1);
    return argument;
}

} // namespace tolve
