#pragma once

#include <QImage>
#include <QString>

// The hidden surface a picture file is loaded into before it is copied. Its
// size is the picture's: pixels times the twips per pixel.
class LoadSurface final {
public:
    LoadSurface(double twipsPerPixelX, double twipsPerPixelY)
        : m_tx(twipsPerPixelX)
        , m_ty(twipsPerPixelY)
    {
    }

    // Loads a picture file (an existing, resolved path). A file that cannot
    // be read as a picture leaves the surface empty and returns false.
    bool Load(const QString& path);
    // Takes a picture that is already decoded (from a cache).
    void SetImage(const QString& path, const QImage& image);

    // Pictures of more pixels than this are refused rather than decoded.
    static constexpr qint64 MaxPixels = qint64(16384) * 16384;

    double WidthTwips() const { return m_image.width() * m_tx; }
    double HeightTwips() const { return m_image.height() * m_ty; }
    const QImage& Image() const { return m_image; }
    const QString& Path() const { return m_path; }
    bool IsEmpty() const { return m_image.isNull(); }

private:
    double m_tx;
    double m_ty;
    QImage m_image;
    QString m_path;
};
