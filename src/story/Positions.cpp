/*
 * Turns the text of a position argument into an anchor with an offset, and later into twips.
 * readPosition needs no page, so a command can be read before the surface or picture size is
 * known; cursorAt and pictureAt supply the unit and extent when it is carried out.
 */
#include "story/Positions.h"

#include "base/Numbers.h"

namespace tolve {

namespace {

// from serves twice: the number is read from there, and it is kept as offsetFrom. "R-10" gives
// End, -10 and 1.
Position withOffset(Position::Anchor anchor, QStringView argument, qsizetype from)
{
    return Position { anchor, readNumber(argument.sliced(from)), from };
}

bool isAcross(PositionUse use)
{
    return use == PositionUse::CursorX || use == PositionUse::PictureX;
}

} // namespace

QChar nearLetterOf(PositionUse use)
{
    return isAcross(use) ? u'L' : u'T';
}

Position readPosition(QStringView argument, PositionUse use)
{
    const bool picture = use == PositionUse::PictureX || use == PositionUse::PictureY;
    const QChar nearLetter = nearLetterOf(use);
    const QChar farLetter = isAcross(use) ? u'R' : u'B';
    if (argument.startsWith(u'C')) {
        if (picture)
            return Position { Position::Anchor::Middle, 0, std::nullopt };
        return withOffset(Position::Anchor::Middle, argument, 1);
    }
    if (picture && argument.startsWith(nearLetter))
        return Position { Position::Anchor::Start, 0, std::nullopt };
    if (argument.startsWith(farLetter))
        return withOffset(Position::Anchor::End, argument, 1);
    // A cursor's "L" or "T" is not treated as a letter: it reaches this line and is read as a
    // number from index 0.
    return withOffset(Position::Anchor::Start, argument, 0);
}

float Position::cursorAt(float unit, double extent) const
{
    switch (anchor) {
    case Anchor::Middle:
        return float(extent / 2 + offset * unit);
    case Anchor::End:
        return float(extent + offset * unit);
    case Anchor::Start:
        break;
    }
    return float(offset * unit);
}

float Position::pictureAt(float unit, double extent, double size) const
{
    switch (anchor) {
    case Anchor::Middle:
        return float((extent - size) / 2);
    case Anchor::End:
        // With extent 9000, size 3000, unit 15 and "R-10" this gives 9000 - 3000 - 150 = 5850; a
        // zero offset makes the far edges meet.
        return float(extent - size + offset * unit);
    case Anchor::Start:
        break;
    }
    return offsetFrom ? float(offset * unit) : 0.0f;
}

} // namespace tolve
