#include "drawing/ImageAllocation.h"

#include <atomic>

namespace tolve {

namespace {

// Images are made on the page's thread and by Qt's workers alike.
std::atomic<bool> failed = false;

} // namespace

QImage allocatedImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (image.isNull() && !size.isEmpty())
        failed.store(true, std::memory_order_relaxed);
    return image;
}

const QImage& checkedImage(const QImage& image)
{
    if (image.isNull())
        failed.store(true, std::memory_order_relaxed);
    return image;
}

bool imageAllocationFailed()
{
    return failed.load(std::memory_order_relaxed);
}

} // namespace tolve
