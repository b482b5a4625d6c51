/*
 * Fills are only noted, a later colour replacing an earlier one, and made once when the image is
 * settled.
 */
#include "drawing/UniformFill.h"

#include <QImage>

namespace tolve {

void UniformFill::fillLater(BgrColor color)
{
    m_color = color;
    m_pending = true;
}

void UniformFill::settle(QImage& image)
{
    if (!m_pending)
        return;
    m_pending = false;
    image.fill(toQColor(*m_color));
}

void UniformFill::settleForDrawing(QImage& image)
{
    settle(image);
    m_color.reset();
}

} // namespace tolve
