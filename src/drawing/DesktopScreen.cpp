#include "drawing/DesktopScreen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace tolve {

namespace {

const QScreen* primary()
{
    return QGuiApplication::primaryScreen();
}

double twipsPerPixelFromDpi(double dpi)
{
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace

double DesktopScreen::twipsPerPixelX() const
{
    const QScreen* screen = primary();
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchX() : 96);
}

double DesktopScreen::twipsPerPixelY() const
{
    const QScreen* screen = primary();
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchY() : 96);
}

double DesktopScreen::widthTwips() const
{
    const QScreen* screen = primary();
    return (screen ? screen->geometry().width() : 1024) * twipsPerPixelX();
}

double DesktopScreen::heightTwips() const
{
    const QScreen* screen = primary();
    return (screen ? screen->geometry().height() : 768) * twipsPerPixelY();
}

QStringList DesktopScreen::fontNames() const
{
    return QFontDatabase::families();
}

int DesktopScreen::depth() const
{
    const QScreen* screen = primary();
    return screen ? screen->depth() : 32;
}

} // namespace tolve
