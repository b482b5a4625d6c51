#include "shell/toolkit/LoadSurface.h"

#include "shell/RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <unistd.h>

bool LoadSurface::Load(const QString& path)
{
    m_path = path;
    m_image = QImage();
    // The file is opened by its own bytes and only when it is a regular
    // file: a name that is not UTF-8 is beyond Qt's own file names, and a
    // FIFO would keep the reader waiting.
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0)
        return false;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    // The content decides the format, so a picture whose extension belies
    // it (a PNG named .bmp) is still read.
    QImageReader reader(&file);
    // Refuse pictures whose pixels alone would take gigabytes; the reader
    // checks the header before it allocates anything.
    reader.setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull())
        return false;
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

void LoadSurface::Repeat(int timesX, int timesY, int cellWidth, int cellHeight, int maxWidth, int maxHeight)
{
    if (m_image.isNull() || timesX < 1 || timesY < 1 || cellWidth < 1 || cellHeight < 1)
        return;
    const int width = int(std::min<qint64>(qint64(cellWidth) * timesX, std::max(maxWidth, 1)));
    const int height = int(std::min<qint64>(qint64(cellHeight) * timesY, std::max(maxHeight, 1)));
    QImage block(width, height, QImage::Format_RGB32);
    QPainter painter(&block);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < timesY && y * cellHeight < height; ++y) {
        for (int x = 0; x < timesX && x * cellWidth < width; ++x)
            painter.drawImage(QRect(x * cellWidth, y * cellHeight, cellWidth, cellHeight), m_image);
    }
    painter.end();
    m_image = std::move(block);
}
