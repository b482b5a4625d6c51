/*
 * Keeps shown pages within a byte budget, dropping the least recently used first. m_entries holds
 * them with the newest in front, and m_places leads from a place to its entry. Images can be
 * shared between pages, so m_images counts their holders and m_held includes each image once; a
 * kept page's images must therefore change only through hold() and letGo().
 */
#include "story/KeptPages.h"

#include <utility>

namespace tolve {

namespace {

QString placeOf(const QString& storyPath, qint64 offset, int pictureTurn)
{
    // The numbers come first because a path may hold slashes itself: "120/1/a/b" can be read in
    // one way only.
    return QString::number(offset) + u'/' + QString::number(pictureTurn) + u'/' + storyPath;
}

qint64 textBytes(const QString& text)
{
    return qint64(text.capacity()) * qint64(sizeof(QChar)) + qint64(sizeof(QString));
}

qint64 ownBytesOf(const QString& place, const KeptPage& page)
{
    qint64 bytes = KeptPages::EntryBytes + textBytes(place) + page.printed.byteCost();
    bytes += qint64(page.files.capacity()) * qint64(sizeof(NamedFile));
    // The two QString objects are already part of sizeof(NamedFile), so only their characters are
    // added.
    for (const NamedFile& file : page.files)
        bytes += textBytes(file.first) + textBytes(file.second.path) - 2 * qint64(sizeof(QString));
    bytes += qint64(page.windowRequests.capacity()) * qint64(sizeof(WindowRequest));
    return bytes;
}

} // namespace

KeptPage* KeptPages::find(const QString& storyPath, qint64 offset, int pictureTurn)
{
    const auto found = m_places.constFind(placeOf(storyPath, offset, pictureTurn));
    if (found == m_places.cend())
        return nullptr;
    // Splicing moves the entry without copying it, and the iterators in m_places stay valid.
    m_entries.splice(m_entries.begin(), m_entries, *found);
    return &m_entries.front().page;
}

void KeptPages::keep(const QString& storyPath, qint64 offset, int pictureTurn, KeptPage page)
{
    QString place = placeOf(storyPath, offset, pictureTurn);
    // Done before the size check, so a page too large to keep still does away with the older one.
    if (const auto kept = m_places.constFind(place); kept != m_places.cend())
        remove(*kept);
    page.files.squeeze();
    page.windowRequests.squeeze();
    const qint64 ownBytes = ownBytesOf(place, page);
    // Images count in full here even when other entries share them, so the new entry alone never
    // exceeds the budget.
    if (ownBytes + imageBytesOf(page) > m_budget)
        return;
    m_entries.push_front(Entry { place, std::move(page), ownBytes });
    m_places.insert(std::move(place), m_entries.begin());
    const KeptPage& kept = m_entries.front().page;
    hold(kept.image);
    hold(kept.previous);
    m_held += ownBytes;
    // The entry just kept is the most recently used, and fits on its own.
    while (m_held > m_budget)
        remove(std::prev(m_entries.end()));
}

void KeptPages::forget(const QString& storyPath, qint64 offset, int pictureTurn)
{
    if (const auto kept = m_places.constFind(placeOf(storyPath, offset, pictureTurn)); kept != m_places.cend())
        remove(*kept);
}

void KeptPages::holdPreviousAs(KeptPage& page, const QImage& same)
{
    // Held before the old one is let go: if both are one image, its count must not touch 0 in
    // between.
    hold(same);
    letGo(page.previous);
    page.previous = same;
}

void KeptPages::hold(const QImage& image)
{
    if (image.isNull())
        return;
    HeldImage& held = m_images[image.cacheKey()];
    if (held.holders++ == 0) {
        held.bytes = image.sizeInBytes();
        m_held += held.bytes;
    }
}

void KeptPages::letGo(const QImage& image)
{
    if (image.isNull())
        return;
    const auto held = m_images.find(image.cacheKey());
    if (held == m_images.end() || --held->holders > 0)
        return;
    m_held -= held->bytes;
    m_images.erase(held);
}

// The iterator is taken by value, since callers pass the one stored in m_places, which is removed
// here. The entry is erased last because its place and images are read until then.
void KeptPages::remove(Entries::iterator entry)
{
    letGo(entry->page.image);
    letGo(entry->page.previous);
    m_held -= entry->ownBytes;
    m_places.remove(entry->place);
    m_entries.erase(entry);
}

// What the page's images hold, its previous one counted only where it is
// another image.
qint64 KeptPages::imageBytesOf(const KeptPage& page)
{
    qint64 bytes = page.image.sizeInBytes();
    if (!page.previous.isNull() && page.previous.cacheKey() != page.image.cacheKey())
        bytes += page.previous.sizeInBytes();
    return bytes;
}

} // namespace tolve
