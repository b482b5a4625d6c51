#pragma once

#include <QStringView>
#include <optional>

namespace tolve {

// Which argument a position is decides its letters: "R" (x) or "B" (y) is
// the far edge; a picture's "L" or "T" is the near edge, and its "C" takes
// no offset.
enum class PositionUse { CursorX, CursorY, PictureX, PictureY };

// "L" for an x argument, "T" for a y one.
QChar nearLetterOf(PositionUse use);

// A position argument, read once from its text: the middle or the far edge
// plus n units, or n units from the near edge.
struct Position final {
    enum class Anchor { Start, Middle, End };

    Anchor anchor = Anchor::Start;
    // In units; 0 where the letter alone decides.
    double offset = 0;
    // Where in the argument the text of n starts: after a leading letter
    // that takes an offset, at the start without one, nowhere where the
    // letter alone decides ("C" for a picture, "L" and "T").
    std::optional<qsizetype> offsetFrom = 0;

    // Where the text cursor goes for "loc=" and "vloc=". extent is the
    // surface's width or height in twips.
    float cursorAt(float unit, double extent) const;
    // The left or top edge of a picture of placed size size.
    float pictureAt(float unit, double extent, double size) const;

    bool operator==(const Position&) const = default;
};

Position readPosition(QStringView argument, PositionUse use);

} // namespace tolve
