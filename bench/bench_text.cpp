// Text pages against drawing the same lines with QPainter directly: a page
// of 30 lines of 40 Japanese characters, the same page with spaced
// characters (one print per character), and a document of 200 lines.
#include "BenchFixture.h"
#include "QtTextPage.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int PageLines = 30;
constexpr int DocumentLines = 200;
constexpr int LineLength = 40;
// The pixels "space=2" puts after every character.
constexpr double CharSpacingPixels = 2;

const QStringList& pageText()
{
    static const QStringList lines = japaneseLines(PageLines, LineLength);
    return lines;
}

const QStringList& documentText()
{
    static const QStringList lines = japaneseLines(DocumentLines, LineLength);
    return lines;
}

// Each case has its own story: "space=" lasts for the rest of a run, and
// must not reach the cases without it.
struct TextStory final {
    explicit TextStory(const QByteArray& story, const QByteArray& document = {})
    {
        if (!document.isEmpty())
            bench.write(QStringLiteral("doc.txt"), document);
        bench.setStory(story);
        // The first turn finds the font and fills the glyph cache.
        bench.turn();
    }
    BenchStory bench;
};

void turnPages(benchmark::State& state, TextStory& story)
{
    for (auto _ : state)
        story.bench.turn();
}

// One text per character, each placed after the one before and the extra
// space, as spaced printing does.
void drawCharacters(benchmark::State& state, const QStringList& lines)
{
    drawPageWithQt(state, lines, [](QPainter& painter, const QFontMetricsF& metrics, const QString& line, double baseline) {
        double x = 0;
        for (const QChar character : line) {
            const QString text(character);
            painter.drawText(QPointF(x, baseline), text);
            x += metrics.horizontalAdvance(text) + CharSpacingPixels;
        }
    });
}

void textPageTolve(benchmark::State& state)
{
    static TextStory story(storyBytes(pageText()));
    turnPages(state, story);
}
void textPageBaseline(benchmark::State& state)
{
    drawLinesWithQt(state, pageText());
}
void spacedTextPageTolve(benchmark::State& state)
{
    static TextStory story(storyBytes(QStringList { QStringLiteral("space=2,0") } + pageText()));
    turnPages(state, story);
}
void spacedTextPageBaseline(benchmark::State& state)
{
    drawCharacters(state, pageText());
}
void documentPageTolve(benchmark::State& state)
{
    static TextStory story(storyBytes({ QStringLiteral("doc=doc.txt") }), storyBytes(documentText()));
    turnPages(state, story);
}
void documentPageBaseline(benchmark::State& state)
{
    drawLinesWithQt(state, documentText());
}

const bool Registered = [] {
    registerPair("TextPage", textPageTolve, textPageBaseline, 1.3);
    registerPair("SpacedTextPage", spacedTextPageTolve, spacedTextPageBaseline, 1.3);
    registerPair("DocumentPage", documentPageTolve, documentPageBaseline, 1.3);
    return true;
}();

} // namespace

} // namespace tolve
