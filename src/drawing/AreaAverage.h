#pragma once

#include <QImage>
#include <QSize>

namespace tolve {

// The image shrunk to size (no larger than the image), each pixel the mean
// of the pixels its area covers, parts of pixels weighed by how much of
// them it covers; opaque, in Format_RGB32. It is done on the calling thread
// and one row at a time: Qt's smooth scaling hands its work to worker
// threads and waits for them, forever where none can start, and Qt's
// painter first converts a picture of another format whole, which for a
// large picture takes more memory than the picture itself.
QImage areaAverage(const QImage& image, QSize size);

} // namespace tolve
