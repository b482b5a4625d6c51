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

const QStringList& PageText()
{
    static const QStringList lines = JapaneseLines(PageLines, LineLength);
    return lines;
}

const QStringList& DocumentText()
{
    static const QStringList lines = JapaneseLines(DocumentLines, LineLength);
    return lines;
}

// Each case has its own story: "space=" lasts for the rest of a run, and
// must not reach the cases without it.
struct TextStory final {
    explicit TextStory(const QByteArray& story, const QByteArray& document = {})
    {
        if (!document.isEmpty())
            bench.Write(QStringLiteral("doc.txt"), document);
        bench.SetStory(story);
        // The first turn finds the font and fills the glyph cache.
        bench.Turn();
    }
    BenchStory bench;
};

void TurnPages(benchmark::State& state, TextStory& story)
{
    for (auto _ : state)
        story.bench.Turn();
}

// One text per character, each placed after the one before and the extra
// space, as spaced printing does.
void DrawCharacters(benchmark::State& state, const QStringList& lines)
{
    DrawPageWithQt(state, lines, [](QPainter& painter, const QFontMetricsF& metrics, const QString& line, double baseline) {
        double x = 0;
        for (const QChar character : line) {
            const QString text(character);
            painter.drawText(QPointF(x, baseline), text);
            x += metrics.horizontalAdvance(text) + CharSpacingPixels;
        }
    });
}

void TextPageTolve(benchmark::State& state)
{
    static TextStory story(StoryBytes(PageText()));
    TurnPages(state, story);
}
void TextPageBaseline(benchmark::State& state)
{
    DrawLinesWithQt(state, PageText());
}
void SpacedTextPageTolve(benchmark::State& state)
{
    static TextStory story(StoryBytes(QStringList { QStringLiteral("space=2,0") } + PageText()));
    TurnPages(state, story);
}
void SpacedTextPageBaseline(benchmark::State& state)
{
    DrawCharacters(state, PageText());
}
void DocumentPageTolve(benchmark::State& state)
{
    static TextStory story(StoryBytes({ QStringLiteral("doc=doc.txt") }), StoryBytes(DocumentText()));
    TurnPages(state, story);
}
void DocumentPageBaseline(benchmark::State& state)
{
    DrawLinesWithQt(state, DocumentText());
}

const bool Registered = [] {
    RegisterPair("TextPage", TextPageTolve, TextPageBaseline, 1.3);
    RegisterPair("SpacedTextPage", SpacedTextPageTolve, SpacedTextPageBaseline, 1.3);
    RegisterPair("DocumentPage", DocumentPageTolve, DocumentPageBaseline, 1.3);
    return true;
}();

} // namespace

} // namespace tolve
