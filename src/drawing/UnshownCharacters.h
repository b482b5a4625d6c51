#pragma once

#include <QString>

namespace tolve {

// The text as a page shows it: control characters (C0 but tab, DEL, C1)
// draw as nothing and take no room. No font has a glyph for them, and
// asking the font engine would search every fallback font once per
// character. Tab stays: it moves the pen to its stop. A text without control
// characters comes back as it is, without a copy.
QString withoutControlCharacters(const QString& text);

} // namespace tolve
