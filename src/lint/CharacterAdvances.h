#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace tolve {

// A width no shaped line of a font exceeds, found from its characters'
// widths one by one: laying out every line a story prints would cost more
// than reading it, and only lines near an edge need their exact width.
class CharacterAdvances final {
public:
    // The font to measure in, as the page's metrics give it; key tells one
    // font from another, and a font seen before keeps what was learnt of it.
    void setFont(const QString& key, const QFontMetricsF& metrics);

    // At least the width of text in pixels, or nothing for a text whose
    // width only its layout tells (tabs, characters outside the basic
    // plane).
    std::optional<double> upperBound(QStringView text);

private:
    using Widths = std::vector<float>;
    // Fonts a story switches between; past this many the learnt ones are
    // forgotten.
    static constexpr qsizetype MaxFonts = 16;

    QHash<QString, std::shared_ptr<Widths>> m_fonts;
    std::shared_ptr<Widths> m_widths;
    std::optional<QFontMetricsF> m_metrics;
};

} // namespace tolve
