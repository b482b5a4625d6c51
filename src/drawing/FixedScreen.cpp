#include "drawing/FixedScreen.h"

#include <QFontDatabase>

namespace tolve {

QStringList FixedScreen::fontNames() const
{
    return QFontDatabase::families();
}

} // namespace tolve
