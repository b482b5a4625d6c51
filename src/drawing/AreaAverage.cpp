#include "drawing/AreaAverage.h"

#include "drawing/ImageAllocation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tolve {

namespace {

// One row of the image as 0xAARRGGBB values, read straight from the
// formats pictures and pages are decoded in.
void readRow(const QImage& image, int y, std::vector<QRgb>& row)
{
    const uchar* line = image.constScanLine(y);
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        std::memcpy(row.data(), line, row.size() * sizeof(QRgb));
        return;
    case QImage::Format_Grayscale8:
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = qRgb(line[x], line[x], line[x]);
        return;
    case QImage::Format_Indexed8: {
        const QList<QRgb> colors = image.colorTable();
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = line[x] < colors.size() ? colors[line[x]] : 0;
        return;
    }
    default:
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = image.pixel(int(x), y);
    }
}

// How much of source pixel i the span from .. to covers.
double overlap(int i, double from, double to)
{
    return std::min<double>(i + 1, to) - std::max<double>(i, from);
}

struct Channels final {
    double r = 0;
    double g = 0;
    double b = 0;
};

} // namespace

QImage areaAverage(const QImage& image, QSize size)
{
    const int width = image.width();
    const int height = image.height();
    QImage shrunk = allocatedImage(size, QImage::Format_RGB32);
    // Pixels that cannot be had give a null image, as Qt's own do.
    if (shrunk.isNull() || image.isNull() || size.isEmpty())
        return shrunk;
    const double stepX = double(width) / size.width();
    const double stepY = double(height) / size.height();
    std::vector<QRgb> row(std::size_t(width), 0);
    std::vector<Channels> sums(std::size_t(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        std::fill(sums.begin(), sums.end(), Channels {});
        const double top = y * stepY;
        const double bottom = std::min(top + stepY, double(height));
        for (int j = int(top); j < bottom; ++j) {
            const double weightY = overlap(j, top, bottom);
            readRow(image, j, row);
            for (int x = 0; x < size.width(); ++x) {
                const double left = x * stepX;
                const double right = std::min(left + stepX, double(width));
                Channels& sum = sums[std::size_t(x)];
                for (int i = int(left); i < right; ++i) {
                    const double weight = weightY * overlap(i, left, right);
                    const QRgb pixel = row[std::size_t(i)];
                    sum.r += weight * qRed(pixel);
                    sum.g += weight * qGreen(pixel);
                    sum.b += weight * qBlue(pixel);
                }
            }
        }
        const double area = stepX * stepY;
        const auto channel = [area](double value) { return int(std::clamp(std::lround(value / area), 0L, 255L)); };
        auto* const out = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Channels& sum = sums[std::size_t(x)];
            out[x] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
        }
    }
    return shrunk;
}

} // namespace tolve
