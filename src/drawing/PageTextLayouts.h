#pragma once

#include "drawing/FontLayouts.h"
#include "drawing/TextLayoutCache.h"

#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <memory>

class QPaintDevice;
class QPainter;

namespace tolve {

class PageFont;

// The layouts of the texts a page prints, in the page's current font, from
// a cache of every font's layouts. The current font's layouts are found
// when first asked for, not at every change: a page sets the name, size and
// weight of its font one after another.
class PageTextLayouts final {
public:
    // font and device must outlive the layouts.
    PageTextLayouts(const PageFont& font, const QPaintDevice& device);
    PageTextLayouts(const PageTextLayouts&) = delete;
    PageTextLayouts& operator=(const PageTextLayouts&) = delete;

    // Takes layouts from cache, kept by the caller beyond these layouts'
    // life, instead of from a cache of their own.
    void share(TextLayoutCache& cache);
    // The font changed: its layouts are found again when next asked for.
    void fontChanged() { m_current.reset(); }

    // The width of text in pixels.
    double advancePixels(const QString& text);
    // Draws text with its baseline starting at baseline. unscaled tells
    // that the painter's device has one pixel per logical pixel; nothing
    // right of right (in pixels) shows.
    void draw(QPainter& painter, QPointF baseline, const QString& text, bool unscaled, double right);

    // How many of text's first characters draw all of it that shows left
    // of right when it starts at x: a long line is shaped only as far as
    // that, a safe distance past the edge, where no glyph that shows can
    // depend on what follows.
    static qsizetype shownLength(const QString& text, double x, double right, const QFontMetricsF& metrics);

private:
    FontLayouts& current();

    const PageFont& m_font;
    const QPaintDevice& m_device;
    TextLayoutCache m_own;
    TextLayoutCache* m_cache = &m_own;
    std::shared_ptr<FontLayouts> m_current;
};

} // namespace tolve
