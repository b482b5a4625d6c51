#include "drawing/TextLayoutCache.h"

#include <QPaintDevice>

namespace tolve {

std::shared_ptr<FontLayouts> TextLayoutCache::layoutsOf(const QFont& font, const QPaintDevice& device)
{
    // A font gives the same glyphs at the same places wherever its key and
    // the device's resolution are the same.
    const QString key = font.key() + u',' + QString::number(device.logicalDpiX()) + u','
        + QString::number(device.logicalDpiY());
    if (const Kept* kept = m_fonts.object(key))
        return kept->layouts;
    // A font asked for again after it went has a new number: its texts
    // left behind are never found and go in their turn.
    auto layouts = std::make_shared<FontLayouts>(QFont(font, &device), m_nextFont++, m_texts);
    m_fonts.insert(key, new Kept { layouts });
    return layouts;
}

} // namespace tolve
