#include "drawing/FixedScreen.h"

#include <QFontDatabase>

QStringList FixedScreen::FontNames() const
{
    return QFontDatabase::families();
}
