#include "drawing/DeviceResolution.h"

#include "base/Numbers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tolve {

namespace DeviceResolution {

namespace {

// Beyond these a ratio is no screen's: it would only make the image empty or
// huge.
constexpr double MinRatio = 0.25;
constexpr double MaxRatio = 16;

} // namespace

int clampSide(int pixels)
{
    return std::clamp(pixels, 1, MaxSide);
}

int sidePixels(double twips, double twipsPerPixel)
{
    const double pixels = pixelsFromTwips(twips, twipsPerPixel);
    return std::isfinite(pixels) ? int(std::clamp(pixels, 1.0, double(MaxSide))) : 1;
}

void setScreenResolution(QImage& image, double twipsPerPixelX, double twipsPerPixelY)
{
    const auto dotsPerMeter = [](double twipsPerPixel) { return int(std::lround(1440.0 / twipsPerPixel / 0.0254)); };
    image.setDotsPerMeterX(dotsPerMeter(twipsPerPixelX));
    image.setDotsPerMeterY(dotsPerMeter(twipsPerPixelY));
}

double fittingRatio(QSize size, double requested, int maxDeviceSide)
{
    const double asked = std::isfinite(requested) ? std::clamp(requested, MinRatio, MaxRatio) : 1.0;
    const int longest = std::max(size.width(), size.height());
    return std::min(asked, double(maxDeviceSide) / longest);
}

int deviceSide(int logical, double ratio)
{
    // A part of a device pixel still shows a part of the page.
    return clampSide(int(std::ceil(logical * ratio - 1e-9)));
}

bool isWholeRatio(double ratio)
{
    return std::abs(ratio - std::round(ratio)) < 1e-9;
}

void resampleInto(QImage& image, const QImage& old)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform, !isWholeRatio(image.devicePixelRatio() / old.devicePixelRatio()));
    painter.drawImage(QPoint(0, 0), old);
}

} // namespace DeviceResolution

} // namespace tolve
