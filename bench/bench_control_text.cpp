// A text page whose lines carry control characters (NUL, ESC and the rest of
// the C0 range but tab, and DEL), four after each of their 40 Japanese
// characters, as text pasted from a terminal or a binary file would, against
// drawing the same lines without them with QPainter directly. No font has a
// glyph for a control character, and looking through the fallback fonts for
// one, character by character, is what such a page costs.
#include "BenchFixture.h"
#include "QtTextPage.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int PageLines = 30;
constexpr int LineLength = 40;
constexpr int ControlsAfterEachCharacter = 4;

const QStringList& shownLines()
{
    static const QStringList lines = japaneseLines(PageLines, LineLength);
    return lines;
}

QChar controlCharacter(int index)
{
    static const QString controls = [] {
        QString all;
        for (char16_t c = 0; c < 0x20; ++c) {
            if (c != u'\t' && c != u'\r' && c != u'\n')
                all += QChar(c);
        }
        return all + QChar(0x7F);
    }();
    return controls.at(index % controls.size());
}

QStringList linesWithControls()
{
    QStringList lines;
    for (const QString& shown : shownLines()) {
        QString line;
        int controls = 0;
        for (const QChar character : shown) {
            line += character;
            for (int i = 0; i < ControlsAfterEachCharacter; ++i)
                line += controlCharacter(controls++);
        }
        lines.append(line);
    }
    return lines;
}

void controlTextTolve(benchmark::State& state)
{
    static WarmStory story(storyBytes(linesWithControls()));
    for (auto _ : state)
        story.bench.turn();
}

void shownTextBaseline(benchmark::State& state)
{
    drawLinesWithQt(state, shownLines());
}

const bool Registered = [] {
    registerPair("ControlCharacterPage", controlTextTolve, shownTextBaseline, 1.3);
    return true;
}();

} // namespace

} // namespace tolve
