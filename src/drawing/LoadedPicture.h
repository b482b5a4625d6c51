#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace tolve {

class FolderConfinement;

// A picture file as loaded, off screen, before it is copied. Its
// size is the picture's: pixels times the twips per pixel. Copies are made
// in the picture's pixels even where it was decoded at fewer of them.
class LoadedPicture final {
public:
    LoadedPicture(double twipsPerPixelX, double twipsPerPixelY)
        : m_twipsPerPixelX(twipsPerPixelX)
        , m_twipsPerPixelY(twipsPerPixelY)
    {
    }

    // Loads a picture file (an existing, resolved path), within a
    // confinement where given: the file is opened once, through it, and
    // read only through that descriptor. A file that cannot be read as a
    // picture, or whose pixels cannot be had, leaves the picture empty and
    // returns false.
    bool load(const QString& path, const FolderConfinement* within = nullptr);
    // Takes a picture that is already decoded (from a cache).
    void setImage(const QString& path, const QImage& image);
    // Pictures loaded from now on are decoded at most maxSide pixels a side
    // (fewer of them, the picture's size kept). A page drawn at a reduced
    // resolution shows no more of them, and the decoding then costs what
    // the page can show, not what the file claims.
    void limitDecoding(int maxSide) { m_maxSide = maxSide; }
    // Replaces the picture by a block of copies of it, each scaled to
    // cellWidth x cellHeight pixels, one at every left of lefts in every top
    // of tops (ascending), row by row, later ones over earlier ones. The
    // block is cut to at most maxWidth x maxHeight pixels, since no more of
    // it can show; where no copy lies it is transparent.
    void repeat(const QList<int>& lefts, const QList<int>& tops, int cellWidth, int cellHeight, int maxWidth,
        int maxHeight);

    // Pictures of more pixels than the largest page surface holds are
    // refused rather than decoded: a bitmap of a hundred bytes can claim
    // gigabytes.
    static constexpr qint64 MaxPixels = qint64(8192) * 8192;

    double widthTwips() const { return m_size.width() * m_twipsPerPixelX; }
    double heightTwips() const { return m_size.height() * m_twipsPerPixelY; }
    // The picture's size in its own pixels, whatever it was decoded at.
    QSize size() const { return m_size; }
    // Pixels of image() per pixel of the picture: 1 unless it was decoded at
    // fewer, where it is also the image's devicePixelRatio().
    double scale() const { return m_scale; }
    const QImage& image() const { return m_image; }
    const QString& path() const { return m_path; }
    bool isEmpty() const { return m_image.isNull(); }

private:
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    QImage m_image;
    QSize m_size;
    double m_scale = 1;
    QString m_path;
    int m_maxSide = 0; // 0: as the file holds it
};

} // namespace tolve
