// A page near the end of a 100 MB story against the same page at the start of
// a small one. A turn reads from its page on, so its cost must not grow
// with the page's offset in the file.
//
// The first turn of a story decides its encoding by scanning the file and
// caches the decision by the file's size and time; both stories are turned
// once before they are timed, so what is measured is the steady state of a
// reader turning pages, not that one scan.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr qint64 LargeStoryBytes = qint64(100) << 20;

QByteArray storyPage()
{
    return storyBytes(japaneseLines(30, 40) + QStringList { QStringLiteral("//") });
}

struct SizedStories final {
    SizedStories()
    {
        const QByteArray page = storyPage();
        small.setStory(page + page + page);

        QByteArray block;
        while (block.size() < (qint64(1) << 20))
            block += page;
        const QString path = large.write(QStringLiteral("story.tlv"), {});
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        qint64 written = 0;
        while (written < LargeStoryBytes)
            written += file.write(block);
        file.close();
        large.session.setStoryPath(path);
        large.ageFiles();
        // The page before the last one, so a page follows it as in the small story.
        largeOffset = written - 2 * page.size() + 1;

        turnAt(small, 1);
        turnAt(large, largeOffset);
    }

    static void turnAt(BenchStory& story, qint64 offset)
    {
        story.session.setPagePosition(offset);
        story.turn();
    }

    BenchStory small;
    BenchStory large;
    qint64 largeOffset = 1;
};

SizedStories& sizedStories()
{
    static SizedStories stories;
    return stories;
}

void largeStoryTolve(benchmark::State& state)
{
    SizedStories& stories = sizedStories();
    for (auto _ : state)
        SizedStories::turnAt(stories.large, stories.largeOffset);
}

void smallStoryBaseline(benchmark::State& state)
{
    SizedStories& stories = sizedStories();
    for (auto _ : state)
        SizedStories::turnAt(stories.small, 1);
}

const bool Registered = [] {
    registerPair("PageNearEndOf100MB", largeStoryTolve, smallStoryBaseline, 1.1, 15);
    return true;
}();

} // namespace

} // namespace tolve
