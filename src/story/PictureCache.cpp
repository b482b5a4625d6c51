#include "story/PictureCache.h"

#include "drawing/LoadedPicture.h"

namespace tolve {

QImage PictureCache::load(const QString& path, const FileStamp& stamp, const FolderConfinement* within)
{
    if (const QImage* kept = m_pictures.find(path, stamp))
        return *kept;
    LoadedPicture loader(1, 1);
    if (!loader.load(path, within))
        return {};
    // A picture larger than the whole budget is used but not kept.
    const QImage image = loader.image();
    m_pictures.keep(path, stamp, image, image.sizeInBytes());
    return image;
}

} // namespace tolve
