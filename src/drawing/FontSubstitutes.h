#pragma once

#include <QString>

namespace tolve {

// Old stories name the Japanese faces of Windows. Registers those names as
// substitutes for installed Japanese families so the text keeps its look.
// Safe to call more than once.
void registerFontSubstitutes();

// The family a font of this name is asked for in: for a legacy face, the
// first installed one of Qt's substitutes for it, the one that draws it; any
// other name as it is. A legacy face with none installed keeps its name and
// Qt's own search.
QString familyFor(const QString& fontName);

// Whether the font name (in any letter case) is one of the legacy faces
// whose lines are exactly as high as the font's pixel size, with the
// baseline at LegacyAscent of it, whatever family draws them here.
bool keepsCellGrid(const QString& fontName);

// 220 of the 256 units of the legacy faces' em lie above the baseline.
inline constexpr double LegacyAscent = 220.0 / 256.0;

} // namespace tolve
