#include "drawing/DesktopScreen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace tolve {

namespace {

const QScreen* Primary()
{
    return QGuiApplication::primaryScreen();
}

double TwipsPerPixelFromDpi(double dpi)
{
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace

double DesktopScreen::TwipsPerPixelX() const
{
    const QScreen* screen = Primary();
    return TwipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchX() : 96);
}

double DesktopScreen::TwipsPerPixelY() const
{
    const QScreen* screen = Primary();
    return TwipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchY() : 96);
}

double DesktopScreen::WidthTwips() const
{
    const QScreen* screen = Primary();
    return (screen ? screen->geometry().width() : 1024) * TwipsPerPixelX();
}

double DesktopScreen::HeightTwips() const
{
    const QScreen* screen = Primary();
    return (screen ? screen->geometry().height() : 768) * TwipsPerPixelY();
}

QStringList DesktopScreen::FontNames() const
{
    return QFontDatabase::families();
}

int DesktopScreen::Depth() const
{
    const QScreen* screen = Primary();
    return screen ? screen->depth() : 32;
}

} // namespace tolve
