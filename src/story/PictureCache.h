#pragma once

#include "story/StampedCache.h"

#include <QImage>
#include <QString>

namespace tolve {

class FolderConfinement;

// Decoded pictures kept between page turns, so turning to a page does not
// decode its pictures again. An entry is used only while the file keeps its
// stamp (size, times, inode and device); the least recently used go first
// once the pixels held pass the budget.
class PictureCache final {
public:
    explicit PictureCache(qint64 budgetBytes = qint64(256) << 20)
        : m_pictures(budgetBytes)
    {
    }

    // The picture of an existing file, decoded or taken from the cache, given
    // the stamp its caller read while finding the file, and read within a
    // confinement where given. A null image when the file cannot be read as
    // a picture.
    QImage load(const QString& path, const FileStamp& stamp, const FolderConfinement* within = nullptr);

    qint64 heldBytes() const { return m_pictures.heldBytes(); }
    int count() const { return m_pictures.count(); }

private:
    StampedCache<QImage> m_pictures;
};

} // namespace tolve
