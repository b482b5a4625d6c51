#include "shell/toolkit/LoadSurface.h"

#include <QImageReader>

bool LoadSurface::Load(const QString& path)
{
    m_path = path;
    QImageReader reader(path);
    // Refuse pictures whose pixels alone would take gigabytes.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels) {
        m_image = QImage();
        return false;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        m_image = QImage();
        return false;
    }
    m_image = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

void LoadSurface::SetImage(const QString& path, const QImage& image)
{
    m_path = path;
    m_image = image;
}
