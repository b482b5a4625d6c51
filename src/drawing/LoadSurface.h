#pragma once

#include <QImage>
#include <QList>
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
    // Replaces the picture by a block of copies of it, each scaled to
    // cellWidth x cellHeight pixels, one at every left of lefts in every top
    // of tops (ascending), row by row, later ones over earlier ones. The
    // block is cut to at most maxWidth x maxHeight pixels, since no more of
    // it can show; where no copy lies it is transparent.
    void Repeat(const QList<int>& lefts, const QList<int>& tops, int cellWidth, int cellHeight, int maxWidth,
        int maxHeight);

    // Pictures of more pixels than the largest page surface holds are
    // refused rather than decoded: a bitmap of a hundred bytes can claim
    // gigabytes.
    static constexpr qint64 MaxPixels = qint64(8192) * 8192;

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
