#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPaintDevice;

namespace tolve {

// The font a page prints in, with its measures on the page's device. A
// page starts in the legacy face its stories were laid out in, at the size
// and weight the viewer's page had, until a story names another.
class PageFont final {
public:
    static constexpr const char16_t* DefaultName = u"ＭＳ ゴシック";
    static constexpr double DefaultPoints = 12;
    static constexpr bool DefaultBold = true;

    // Measures on device, which must outlive the font; only its resolution
    // counts, so the device may take other pixels meanwhile.
    explicit PageFont(const QPaintDevice& device);

    // Each tells whether the font changed. Every page sets its base font and
    // finding a font again is costly, so the same values change nothing; a
    // size Qt cannot make (none, or not a number) keeps the old one.
    bool setName(const QString& name);
    bool setPoints(double points);
    bool setBold(bool bold);

    const QString& name() const { return m_name; }
    double points() const { return m_points; }
    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }

    // The height of a line and of its baseline below the line's top, in
    // pixels.
    double linePixels() const;
    double baselinePixels() const;

private:
    void update();
    double emPixels() const;

    const QPaintDevice& m_device;
    QString m_name = QString::fromUtf16(DefaultName);
    double m_points = DefaultPoints;
    bool m_bold = DefaultBold;
    QFont m_font;
    QFontMetricsF m_metrics;
    bool m_cellGrid = false;
};

} // namespace tolve
