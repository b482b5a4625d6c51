#include "story/Positions.h"

#include "shell/Numbers.h"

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
