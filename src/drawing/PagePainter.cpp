/*
 * Keeps one QPainter on an image from open() to close(), with m_copying mirroring its composition
 * mode.
 */
#include "drawing/PagePainter.h"

#include <QImage>

namespace tolve {

PagePainter::~PagePainter()
{
    close();
}

void PagePainter::open(QImage& image, const QFont& font, bool smooth)
{
    // While a painter is open, the image, font and smooth given here are ignored.
    if (m_painter)
        return;
    m_painter = std::make_unique<QPainter>(&image);
    m_painter->setFont(font);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // A new QPainter starts in SourceOver, which false stands for.
    m_copying = false;
}

void PagePainter::close()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_copying = false;
}

QPainter& PagePainter::copying()
{
    if (!m_copying) {
        m_painter->setCompositionMode(QPainter::CompositionMode_Source);
        m_copying = true;
    }
    return *m_painter;
}

QPainter& PagePainter::blending()
{
    if (m_copying) {
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_copying = false;
    }
    return *m_painter;
}

void PagePainter::setFont(const QFont& font)
{
    // With no painter open the font is not kept; the next open() must be passed it.
    if (m_painter)
        m_painter->setFont(font);
}

} // namespace tolve
