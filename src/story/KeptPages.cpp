/*
 * Stores finished pages in a cache that owns them, costed by the bytes of their images.
 */
#include "story/KeptPages.h"

#include <utility>

namespace tolve {

namespace {

// The path comes last because it may hold slashes itself: offset 120, turn 2 and a/b give
// 120/2/a/b.
QString placeOf(const QString& storyPath, qint64 offset, int pictureTurn)
{
    return QString::number(offset) + u'/' + QString::number(pictureTurn) + u'/' + storyPath;
}

} // namespace

KeptPage* KeptPages::find(const QString& storyPath, qint64 offset, int pictureTurn)
{
    return m_pages.object(placeOf(storyPath, offset, pictureTurn));
}

void KeptPages::keep(const QString& storyPath, qint64 offset, int pictureTurn, KeptPage page)
{
    const QString place = placeOf(storyPath, offset, pictureTurn);
    // Removed first, so an outdated page does not stay when the new one is too large.
    m_pages.remove(place);
    const qint64 bytes = page.image.sizeInBytes() + page.previous.sizeInBytes();
    if (bytes > m_pages.maxCost())
        return;
    m_pages.insert(place, new KeptPage(std::move(page)), qsizetype(bytes));
}

void KeptPages::forget(const QString& storyPath, qint64 offset, int pictureTurn)
{
    m_pages.remove(placeOf(storyPath, offset, pictureTurn));
}

} // namespace tolve
