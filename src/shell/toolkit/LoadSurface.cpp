#include "shell/toolkit/LoadSurface.h"

#include <QImageReader>

bool LoadSurface::Load(const QString& path)
{
    m_path = path;
    QImageReader reader(path);
    // Refuse pictures whose pixels alone would take gigabytes; the reader
    // checks the header before it allocates anything.
    reader.setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull()) {
        m_image = QImage();
        return false;
    }
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    m_image = std::move(image);
    return true;
}

void LoadSurface::SetImage(const QString& path, const QImage& image)
{
    m_path = path;
    m_image = image;
}
