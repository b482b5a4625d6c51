#pragma once

#include <QImage>
#include <QSize>

namespace tolve {

// Qt gives a null image where the pixels of a new one cannot be had, and
// draws such a picture or page as nothing. A run bounded in memory (a
// thumbnail) must not take what it then drew for the story's page, so every
// image the drawing makes is made here, and a failure is remembered for the
// rest of the run.

// A new image of size and format, its pixels not set; a null image, and the
// failure noted, when they cannot be had.
QImage allocatedImage(QSize size, QImage::Format format);
// Notes an image that should hold pixels but came back null (a conversion).
// The image, as it is.
const QImage& checkedImage(const QImage& image);

// Whether an image of this run could not be had: what was drawn lacks it.
bool imageAllocationFailed();

} // namespace tolve
