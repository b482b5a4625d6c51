#include "app/MainFormDesign.h"

#include "drawing/FontSubstitutes.h"

namespace tolve {

QFont mainFormFont()
{
    // Asked for by its legacy name, the form's font would cost Qt a search
    // of fontconfig's fallbacks before the first page is painted.
    QFont font(familyFor(QString::fromUtf16(MainForm.fontName)));
    font.setPointSizeF(MainForm.fontPoints);
    return font;
}

} // namespace tolve
