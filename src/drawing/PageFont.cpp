#include "drawing/PageFont.h"

#include "drawing/FontSubstitutes.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tolve {

namespace {

QFont fontOf(const QString& name, double points, bool bold)
{
    QFont font(familyFor(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

PageFont::PageFont(const QPaintDevice& device)
    : m_device(device)
    , m_font(fontOf(m_name, m_points, m_bold))
    , m_metrics(m_font, &device)
    , m_cellGrid(keepsCellGrid(m_name))
{
}

bool PageFont::setName(const QString& name)
{
    if (name == m_name)
        return false;
    m_name = name;
    update();
    return true;
}

bool PageFont::setPoints(double points)
{
    if (!(points > 0) || !std::isfinite(points))
        return false;
    const double clamped = std::min(points, 4096.0);
    if (clamped == m_points)
        return false;
    m_points = clamped;
    update();
    return true;
}

bool PageFont::setBold(bool bold)
{
    if (bold == m_bold)
        return false;
    m_bold = bold;
    update();
    return true;
}

void PageFont::update()
{
    m_font = fontOf(m_name, m_points, m_bold);
    m_metrics = QFontMetricsF(m_font, &m_device);
    m_cellGrid = keepsCellGrid(m_name);
}

double PageFont::emPixels() const
{
    return m_points * m_device.logicalDpiY() / 72;
}

// The legacy faces stories were laid out in have no leading: a line is one
// em, so lines meet the cells of "loc=". The families that stand in for them
// here are taller, and would push the last lines of a page off it.
double PageFont::linePixels() const
{
    return m_cellGrid ? emPixels() : m_metrics.height();
}

double PageFont::baselinePixels() const
{
    return m_cellGrid ? LegacyAscent * emPixels() : m_metrics.ascent();
}

} // namespace tolve
