#pragma once

#include <QImage>
#include <QSize>

namespace tolve {

// How many device pixels a page of some logical size gets, and how a page
// drawn at one ratio is carried over to another.
namespace DeviceResolution {

// Each side of a page is kept between 1 and this many pixels, whatever is
// asked.
inline constexpr int MaxSide = 8192;

int clampSide(int pixels);

// A side of a window or a page, given in twips, as pixels of twipsPerPixel
// twips each, kept between 1 and MaxSide; a side of no finite size is one
// pixel.
int sidePixels(double twips, double twipsPerPixel);

// Gives image the resolution of a screen whose pixel is twipsPerPixelX by
// twipsPerPixelY twips, so that point sizes turn into the same pixel sizes on
// it as on that screen.
void setScreenResolution(QImage& image, double twipsPerPixelX, double twipsPerPixelY);

// The ratio an image of this logical size can have: the one asked for,
// unless the image would grow past maxDeviceSide.
double fittingRatio(QSize size, double requested, int maxDeviceSide);

// The device pixels a logical side takes at ratio.
int deviceSide(int logical, double ratio);

// At a whole ratio every logical pixel is a square of device pixels, and a
// picture scaled by it keeps its hard edges; otherwise nearest-neighbour
// scaling would make some pixels wider than others.
bool isWholeRatio(double ratio);

// Draws what old shows over the whole of image, scaled from old's ratio to
// image's: what is already drawn is resampled, not drawn again.
void resampleInto(QImage& image, const QImage& old);

} // namespace DeviceResolution

} // namespace tolve
