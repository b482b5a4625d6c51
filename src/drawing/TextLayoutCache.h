#pragma once

#include "drawing/FontLayouts.h"

#include <QCache>
#include <QFont>
#include <QString>
#include <memory>

class QPaintDevice;

namespace tolve {

// The layouts of texts in every font a page has used, so that one cache can
// serve every surface and page of a run: fonts come and go with the story's
// commands, and the same few come back. A font's layouts live on while a
// surface draws in it, and in the cache until the fonts least recently
// asked for go once there are too many.
class TextLayoutCache final {
public:
    TextLayoutCache() = default;
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    std::shared_ptr<FontLayouts> layoutsOf(const QFont& font, const QPaintDevice& device);

private:
    struct Kept final {
        std::shared_ptr<FontLayouts> layouts;
    };
    QCache<QString, Kept> m_fonts { 32 };
};

} // namespace tolve
