#pragma once

#include "base/Settings.h"

#include <QString>

namespace tolve {

// The settings the viewer's window tests read their pages with: the
// Japanese Gothic face of the stories' own era at 16 points, whose cells
// the tests' page sizes are counted in.
inline Settings withGothicFont(Settings settings = {})
{
    settings.fontName = QStringLiteral("ＭＳ ゴシック");
    settings.fontSize = 16;
    return settings;
}

} // namespace tolve
