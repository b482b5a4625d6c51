// A page near the end of a 100 MB story against the same page at the start of
// a small one. A turn reads from its page on, so its cost must not grow
// with the page's offset in the file.
//
// The first turn of a story decides its encoding by scanning the file and
// caches the decision by the file's size and time; both stories are turned
// once before they are timed, so what is measured is the steady state of a
// reader turning pages, not that one scan.
//
// Then a turn of a sparse story of 100 GB (one line of zeros, a minute a
// turn when skipping had no bound) against that of a story of one line of
// 16 MiB of text, as much as a line may span.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "base/LineReader.h"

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
        large.session.relocateStory(path);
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

struct EndlessLines final {
    EndlessLines()
    {
        QFile file(sparse.write(QStringLiteral("sparse.tlv"), {}));
        file.open(QIODevice::ReadWrite);
        file.resize(qint64(100) << 30);
        file.close();
        sparse.ageFiles();
        // One page: every turn reads the line again from the start.
        long16.setStory(QByteArray(LineReader::MaxLineSpan, 'a') + "\r\n");
        sparse.session.relocateStory(file.fileName());
        // Each turn of the sparse story reads the next 16 MiB of its line.
        sparse.turn();
        long16.turn();
    }
    BenchStory sparse;
    BenchStory long16;
};

const bool Registered = [] {
    registerPair("PageNearEndOf100MB", largeStoryTolve, smallStoryBaseline, 1.1, 15);
    registerPair("TurnOfSparse100GB", turnEveryIteration<EndlessLines, &EndlessLines::sparse>,
        turnEveryIteration<EndlessLines, &EndlessLines::long16>, 1.5, 5);
    return true;
}();

} // namespace

} // namespace tolve
