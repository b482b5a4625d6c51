#include "app/WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <array>

namespace {

// One character a pixel, a hexadecimal index into the 16 colours below;
// "." leaves the pixel transparent.
constexpr std::array<const char*, 32> Art = {
    "...11111111111111111111111111...",
    "..1111111111111111111111111111..",
    ".111111111111111111111111111111.",
    "11111111111111111111111111111111",
    "111111E11111111111111CC111111111",
    "11111EEE1111111111111CC111111111",
    "111F11E11111111111111CC11111F111",
    "111FFFFFFF11111111111CCFFFFFF111",
    "111FFFFFFFFFFF1771FFFCCFFFFFF111",
    "111FFFFFFFFFFF1771FFFCCFFFFFF111",
    "111FFFFFFFFFFFF77FFFFCCFFFFFF111",
    "111FFFFFFFFFFFF77FFFFCCFFFFFF111",
    "111FF88888888FF77FF88CC8888FF111",
    "111FFFFFFFFFFFF77FFFFCCFFFFFF111",
    "111FFFFFFFFFFFF77FFFFCFFFFFFF111",
    "111FF88888888FF77FF88888888FF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FF88888888FF77FF88888888FF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FF888888FFFF77FF88888888FF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FFFFFFFFFFFF77FFFFFFFFFFFF111",
    "111FFFFFFFFFFF8888FFFFFFFFFFF111",
    "11188888888888111188888888888111",
    "11111111111111111111111111111111",
    "11111111111111111111111111111111",
    ".111111111111111111111111111111.",
    "..1111111111111111111111111111..",
    "...11111111111111111111111111...",
};

// The sixteen colours of the classic desktop palette.
constexpr std::array<QRgb, 16> Palette = {
    0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080, 0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
    0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF,
};

int IndexOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QImage PaintIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int index = IndexOf(Art[std::size_t(y)][x]);
            image.setPixel(x, y, index < 0 ? qRgba(0, 0, 0, 0) : Palette[std::size_t(index)]);
        }
    }
    return image;
}

} // namespace

QIcon ViewerIcon()
{
    // Painting the icon pixel by pixel costs about as much as showing a bare
    // window, so every window after the first shares the first one's.
    // The image, not the icon, is kept: it needs no application to go away.
    static const QImage image = PaintIcon();
    return QIcon(QPixmap::fromImage(image));
}
