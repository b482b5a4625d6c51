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
// commands, and the same few come back. The texts of all fonts share one
// budget, large enough for a story of a hundred full pages to come round
// again laid out; the least recently used go first once it is spent.
class TextLayoutCache final {
public:
    // What the kept texts are estimated to take at most, in bytes.
    static constexpr qsizetype DefaultBudget = 12 * 1024 * 1024;

    explicit TextLayoutCache(qsizetype budget = DefaultBudget)
        : m_texts(budget)
    {
    }
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    std::shared_ptr<FontLayouts> layoutsOf(const QFont& font, const QPaintDevice& device);

    // The estimated bytes of the texts kept now.
    qsizetype heldBytes() const { return m_texts.texts.totalCost(); }
    // How many texts were laid out to be kept since the cache was made.
    qsizetype laidOut() const { return m_texts.laidOut; }

private:
    struct Kept final {
        std::shared_ptr<FontLayouts> layouts;
    };
    // Before the fonts, whose layouts keep their texts here.
    LaidOutTexts m_texts;
    QCache<QString, Kept> m_fonts { 32 };
    quint32 m_nextFont = 0;
};

} // namespace tolve
