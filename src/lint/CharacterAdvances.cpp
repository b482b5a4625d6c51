#include "lint/CharacterAdvances.h"

namespace tolve {

namespace {

constexpr float Unknown = -1;

// Kerning and shaping move a character by a fraction of its width; the
// margin keeps the bound above any line they shorten or lengthen.
constexpr double Slack = 1.05;

} // namespace

void CharacterAdvances::setFont(const QString& key, const QFontMetricsF& metrics)
{
    m_metrics = metrics;
    std::shared_ptr<Widths>& widths = m_fonts[key];
    if (!widths) {
        if (m_fonts.size() > MaxFonts) {
            m_fonts.clear();
            setFont(key, metrics);
            return;
        }
        widths = std::make_shared<Widths>(0x10000, Unknown);
    }
    m_widths = widths;
}

std::optional<double> CharacterAdvances::upperBound(QStringView text)
{
    if (!m_widths || !m_metrics)
        return std::nullopt;
    Widths& widths = *m_widths;
    double sum = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || c.isSurrogate())
            return std::nullopt;
        float& width = widths[code];
        if (width == Unknown)
            width = float(m_metrics->horizontalAdvance(c));
        sum += double(width);
    }
    return sum * Slack + m_metrics->height();
}

} // namespace tolve
