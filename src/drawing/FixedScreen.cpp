#include "drawing/FixedScreen.h"

#include <QFontDatabase>

namespace tolve {

QStringList FixedScreen::FontNames() const
{
    return QFontDatabase::families();
}

} // namespace tolve
