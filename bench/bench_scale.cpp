// A page turn on a screen scaled to 200 % against the same turn at 100 %:
// the page cleared to a colour, a picture and lines of text, at four times
// the pixels.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int PageLines = 20;
constexpr int LineLength = 40;

QByteArray mixedPage()
{
    QByteArray story = "color=FFF8E0,000080,FFFFFF,000000\r\ncls\r\npic=photo.bmp\r\n";
    story += storyBytes(japaneseLines(PageLines, LineLength));
    return story;
}

// One story a ratio, each turned once before it is timed, so that both pay
// for the font and the picture only once.
struct ScaledStory final {
    explicit ScaledStory(double devicePixelRatio)
        : bench(devicePixelRatio)
    {
        bench.write(QStringLiteral("photo.bmp"), makeBitmap(200, 150));
        bench.setStory(mixedPage());
        bench.turn();
    }
    BenchStory bench;
};

void turnAt(benchmark::State& state, double devicePixelRatio)
{
    static ScaledStory atOne(1);
    static ScaledStory atTwo(2);
    ScaledStory& story = devicePixelRatio == 1 ? atOne : atTwo;
    for (auto _ : state)
        story.bench.turn();
}

void turnAtTwo(benchmark::State& state)
{
    turnAt(state, 2);
}
void turnAtOne(benchmark::State& state)
{
    turnAt(state, 1);
}

const bool Registered = [] {
    // Four times the pixels to fill, copy and rasterise: the work can grow
    // by that much at most.
    registerPair("PageTurnAt2x", turnAtTwo, turnAtOne, 4);
    return true;
}();

} // namespace

} // namespace tolve
