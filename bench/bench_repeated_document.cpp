// A story of 500 lines "doc=", each naming the story itself, so that one
// page prints the story 500 times, against a page that prints a document of
// the same 250,000 lines once. Both print the same lines; what the first
// adds is finding and reading its document 500 times, which grows with the
// square of the story.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DocumentLines = 500;

QStringList SelfDocumentLines()
{
    QStringList lines;
    for (int i = 0; i < DocumentLines; ++i)
        lines.append(QStringLiteral("doc=STORY.TLV"));
    return lines;
}

struct DocumentStories final {
    DocumentStories()
    {
        repeated.SetStory(StoryBytes(SelfDocumentLines()));
        QStringList printed;
        for (int i = 0; i < DocumentLines; ++i)
            printed += SelfDocumentLines();
        once.Write(QStringLiteral("all.txt"), StoryBytes(printed));
        once.SetStory(StoryBytes({ QStringLiteral("doc=ALL.TXT") }));
        repeated.Turn();
        once.Turn();
    }
    BenchStory repeated;
    BenchStory once;
};

DocumentStories& Stories()
{
    static DocumentStories stories;
    return stories;
}

void RepeatedDocumentTolve(benchmark::State& state)
{
    DocumentStories& stories = Stories();
    for (auto _ : state)
        stories.repeated.Turn();
}

void DocumentOnceBaseline(benchmark::State& state)
{
    DocumentStories& stories = Stories();
    for (auto _ : state)
        stories.once.Turn();
}

const bool Registered = [] {
    RegisterPair("StoryAsItsOwnDocument500Times", RepeatedDocumentTolve, DocumentOnceBaseline, 1.3);
    return true;
}();

} // namespace
