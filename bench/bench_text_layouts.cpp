// Text layouts kept from one showing of a page to the next: the second
// showing of a text page against its first and against drawing its lines
// with QPainter directly, stories whose pages come round in cycles of 10
// and 100, and a page holding one long line.
#include "BenchFixture.h"
#include "QtTextPage.h"
#include "RatioReporter.h"
#include "drawing/TextLayoutCache.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace tolve {

namespace {

constexpr int PageLines = 30;
constexpr int LineLength = 40;
// Characters of the long line: it runs far past the page's right edge.
constexpr int LongLineLength = 20000;

// Lines of a story of pages, no two alike however many: each starts with
// its number in full-width digits, which code page 932 holds.
QStringList numberedLines(int count)
{
    const QStringList text = japaneseLines(count, LineLength);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString number = QString::number(i).rightJustified(5, u'0');
        for (QChar& digit : number)
            digit = QChar(char16_t(0xFF10 + digit.digitValue()));
        lines.append(number + text[i].mid(number.size()));
    }
    return lines;
}

// The pages one after another, each ended by the line "//".
QByteArray pagedStory(int pages)
{
    QStringList lines;
    const QStringList text = numberedLines(pages * PageLines);
    for (int page = 0; page < pages; ++page) {
        lines += text.mid(page * PageLines, PageLines);
        lines.append(QStringLiteral("//"));
    }
    return storyBytes(lines);
}

const QStringList& onePage()
{
    static const QStringList lines = numberedLines(PageLines);
    return lines;
}

// A story of one page, each of whose showings draws it with layouts of
// its own: the first showing fills them, the second finds each text once
// drawn.
struct FreshLayouts final {
    FreshLayouts()
    {
        bench.setStory(storyBytes(onePage()));
        // The first turn finds the font and fills the glyph cache.
        bench.turn();
    }
    void forget()
    {
        layouts = std::make_unique<TextLayoutCache>();
        bench.viewer.page().shareTextLayouts(*layouts);
    }
    BenchStory bench;
    std::unique_ptr<TextLayoutCache> layouts;
};

FreshLayouts& freshLayouts()
{
    static FreshLayouts story;
    return story;
}

void firstShowing(benchmark::State& state)
{
    FreshLayouts& story = freshLayouts();
    for (auto _ : state) {
        state.PauseTiming();
        story.forget();
        state.ResumeTiming();
        story.bench.turn();
    }
}

void secondShowing(benchmark::State& state)
{
    FreshLayouts& story = freshLayouts();
    for (auto _ : state) {
        state.PauseTiming();
        story.forget();
        story.bench.turn();
        state.ResumeTiming();
        story.bench.turn();
    }
}

void onePageWithQt(benchmark::State& state)
{
    drawLinesWithQt(state, onePage());
}

// A story of pages turned round and round, every page shown twice before
// the timing starts, so that each timed turn shows a page that came round.
struct CycledStory final {
    explicit CycledStory(int pages)
    {
        bench.setStory(pagedStory(pages));
        for (int turn = 0; turn < 2 * pages; ++turn)
            bench.turn();
    }
    BenchStory bench;
};

void cycleOf(benchmark::State& state, CycledStory& story)
{
    for (auto _ : state)
        story.bench.turn();
}

void cycleOf10(benchmark::State& state)
{
    static CycledStory story(10);
    cycleOf(state, story);
}
void cycleOf100(benchmark::State& state)
{
    static CycledStory story(100);
    cycleOf(state, story);
}

QString longLine()
{
    return numberedLines(LongLineLength / LineLength + 1).join(QString()).left(LongLineLength);
}

void longLineTolve(benchmark::State& state)
{
    static WarmStory story(storyBytes({ longLine() }));
    for (auto _ : state)
        story.bench.turn();
}
// What shows of the line: the characters that reach the right edge.
void longLineBaseline(benchmark::State& state)
{
    static const QStringList shown { longLine().left(LineLength) };
    drawLinesWithQt(state, shown);
}

const bool Registered = [] {
    registerPair("TextSecondShowing", secondShowing, onePageWithQt, 1.05);
    registerPair("TextSecondOverFirst", secondShowing, firstShowing, 1.05);
    registerPair("TextCycleOf10Pages", cycleOf10, onePageWithQt, 0.7);
    registerPair("TextCycleOf100Pages", cycleOf100, onePageWithQt, 0.7);
    // The viewer reads and decodes the whole line of 20,000 characters and
    // shapes about three times what shows.
    registerPair("LongLine", longLineTolve, longLineBaseline, 12);
    return true;
}();

} // namespace

} // namespace tolve
