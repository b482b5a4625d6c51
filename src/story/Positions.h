#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tolve {

// Where the text cursor goes for an x or y argument of "loc=" and "vloc=":
// "C" is the middle plus n units, "R" (x) or "B" (y) the far edge plus n
// units, anything else n units from the near edge. extent is the surface's
// width or height in twips.
float cursorX(const QString& argument, float unit, double extent);
float cursorY(const QString& argument, float unit, double extent);

// The left or top edge of a picture of placed size size: "C" centres it, "L"
// or "T" puts it at the near edge, "R" or "B" puts it against the far edge
// and moves it by n units, anything else is n units from the near edge.
float pictureX(const QString& argument, float unit, double extent, double size);
float pictureY(const QString& argument, float unit, double extent, double size);

// The text a position argument's n is read from by the functions above: the
// rest after a leading letter that takes an offset, the whole argument
// otherwise, or nothing where the letter alone decides the position ("C" for
// a picture, "L" and "T").
enum class PositionUse { CursorX, CursorY, PictureX, PictureY };
std::optional<QStringView> positionNumberText(QStringView argument, PositionUse use);

} // namespace tolve
