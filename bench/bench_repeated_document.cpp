// A story of 1,000 lines "doc=", each naming the story itself, so that one
// page prints the story 1,000 times over itself, against drawing what shows
// of it with QPainter directly: the lines that fall on the page, 1,000 times.
// What the viewer adds is finding its document at each line and printing
// the lines that fall below the page (a million of them) for the trace;
// reading the document at each line would add the square of the story.
//
// Then a page of 100,000 lines "doc=" naming an empty document and as many
// naming a missing one, against a page of 200,000 short text lines: a
// document that prints nothing is looked up and read once a turn, so such
// a line costs what any command line costs to read.
#include "BenchFixture.h"
#include "QtTextPage.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int StoryLines = 1000;
const QString StoryLine = QStringLiteral("doc=STORY.TLV");

void repeatedDocumentTolve(benchmark::State& state)
{
    static WarmStory story(storyBytes(QStringList(StoryLines, StoryLine)));
    for (auto _ : state)
        story.bench.turn();
}

void shownLinesBaseline(benchmark::State& state)
{
    const double height = baselineImage().height();
    paintPageWithQt(state, [height](QPainter& painter, const QFontMetricsF& metrics) {
        for (int document = 0; document < StoryLines; ++document) {
            for (double y = 0; y < height; y += metrics.height())
                painter.drawText(QPointF(0, y + metrics.ascent()), StoryLine);
        }
    });
}

constexpr int SilentLines = 100'000;

struct SilentDocuments final {
    SilentDocuments()
    {
        QStringList lines;
        for (int i = 0; i < SilentLines; ++i)
            lines << QStringLiteral("doc=EMPTY.TXT") << QStringLiteral("doc=NONE.TXT");
        silent.write(QStringLiteral("empty.txt"), {});
        silent.setStory(storyBytes(lines));
        silent.turn();
        text.setStory(storyBytes(QStringList(2 * SilentLines, QStringLiteral("ab"))));
        text.turn();
    }
    BenchStory silent;
    BenchStory text;
};

const bool Registered = [] {
    registerPair("StoryAsItsOwnDocument", repeatedDocumentTolve, shownLinesBaseline, 1.3);
    registerPair("SilentDocumentLines", turnEveryIteration<SilentDocuments, &SilentDocuments::silent>,
        turnEveryIteration<SilentDocuments, &SilentDocuments::text>, 3);
    return true;
}();

} // namespace

} // namespace tolve
