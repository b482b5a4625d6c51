// A page of 2048 x 2048 pixels set by "frame=", then 200 "color=" lines of
// changing back colours and one line of text, against what the page shows:
// one fill of the same page in the last colour and that line. Each "color="
// fills the whole page, as setting a back colour clears it, so the viewer
// pays a page's worth of memory writes for every colour that nothing shows.
#include "BenchFixture.h"
#include "QtTextPage.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int Side = 2048;
constexpr int Colors = 200;

QStringList colorPage()
{
    QStringList lines { QStringLiteral("frame=%1,%1").arg(Side) };
    for (int color = 0; color < Colors; ++color)
        lines.append(QStringLiteral("color=%1,0").arg(0x010101 * (color % 250) + 1, 0, 16));
    lines.append(QStringLiteral("colours"));
    return lines;
}

void colorPageTolve(benchmark::State& state)
{
    static WarmStory story(storyBytes(colorPage()));
    for (auto _ : state)
        story.bench.turn();
}

void oneFillBaseline(benchmark::State& state)
{
    static const BenchStory fontSource;
    QImage image(Side, Side, QImage::Format_RGB32);
    const QFont font = baseFont(fontSource);
    const QFontMetricsF metrics(font, &image);
    for (auto _ : state) {
        image.fill(QColor(0xC7, 0xC7, 0xC7));
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(0, metrics.ascent()), QStringLiteral("colours"));
    }
}

const bool Registered = [] {
    registerPair("ColorPage", colorPageTolve, oneFillBaseline, 1.3);
    return true;
}();

} // namespace

} // namespace tolve
