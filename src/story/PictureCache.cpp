#include "story/PictureCache.h"

#include "shell/toolkit/LoadSurface.h"


QImage PictureCache::Load(const QString& path, const FileStamp& stamp)
{
    const auto found = m_index.find(path);
    if (found != m_index.end()) {
        const auto entry = found.value();
        if (entry->stamp == stamp && !stamp.IsRecent()) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return entry->image;
        }
        m_held -= entry->image.sizeInBytes();
        m_entries.erase(entry);
        m_index.erase(found);
    }

    LoadSurface loader(1, 1);
    if (!loader.Load(path))
        return {};
    const QImage image = loader.Image();
    // A picture larger than the whole budget is used but not kept.
    if (image.sizeInBytes() > m_budget)
        return image;
    m_entries.push_front(Entry { path, stamp, image });
    m_index.insert(path, m_entries.begin());
    m_held += image.sizeInBytes();
    Evict();
    return image;
}

void PictureCache::Evict()
{
    while (m_held > m_budget && m_entries.size() > 1) {
        Entry& last = m_entries.back();
        m_held -= last.image.sizeInBytes();
        m_index.remove(last.path);
        m_entries.pop_back();
    }
}
