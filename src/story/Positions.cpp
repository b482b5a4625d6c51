#include "story/Positions.h"

#include "base/Numbers.h"

namespace tolve {

namespace {

float CursorPosition(const QString& argument, QChar farLetter, float unit, double extent)
{
    if (argument.startsWith(u'C'))
        return float(extent / 2 + ReadNumber(QStringView(argument).sliced(1)) * unit);
    if (argument.startsWith(farLetter))
        return float(extent + ReadNumber(QStringView(argument).sliced(1)) * unit);
    return float(ReadNumber(argument) * unit);
}

float PicturePosition(const QString& argument, QChar nearLetter, QChar farLetter, float unit, double extent,
    double size)
{
    if (argument.startsWith(u'C'))
        return float((extent - size) / 2);
    if (argument.startsWith(nearLetter))
        return 0;
    if (argument.startsWith(farLetter))
        return float(extent - size + ReadNumber(QStringView(argument).sliced(1)) * unit);
    return float(ReadNumber(argument) * unit);
}

} // namespace

float CursorX(const QString& argument, float unit, double extent)
{
    return CursorPosition(argument, u'R', unit, extent);
}

float CursorY(const QString& argument, float unit, double extent)
{
    return CursorPosition(argument, u'B', unit, extent);
}

float PictureX(const QString& argument, float unit, double extent, double size)
{
    return PicturePosition(argument, u'L', u'R', unit, extent, size);
}

float PictureY(const QString& argument, float unit, double extent, double size)
{
    return PicturePosition(argument, u'T', u'B', unit, extent, size);
}

std::optional<QStringView> PositionNumberText(QStringView argument, PositionUse use)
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
