#pragma once

#include "ui/ControlRow.h"

#include <QFont>

namespace tolve {

// The main window's form as designed; its place and size in twips. The
// viewer window takes it when it is loaded, and the start-up menu's owner,
// which stands in for the window not loaded yet, takes it too.
struct FormProperties final {
    const char16_t* name;
    const char16_t* caption;
    const char16_t* fontName;
    double fontPoints;
    TwipsRect place;
};

inline constexpr FormProperties MainForm { u"fmMain", u"トルヴェ", u"ＭＳ ゴシック", 12, { 3345, 1410, 6900, 4290 } };

// The font of MainForm, in the family that draws it.
QFont mainFormFont();

} // namespace tolve
