// The memory kept pages hold, whatever the story: a story of 100,000 pages
// of one pixel each, read to its end with kept pages on, against the same
// reading with kept pages off plus their budget of 64 MiB. Every entry
// costs far more than its pixel; the budget counts that too, so the reading
// stays within the budget above the one that keeps nothing.
//
// Measured as the heap in use once the reading is done, its viewer still
// alive: the heap holds everything the viewer keeps, the process's
// resident memory that and whatever the allocator has not given back.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "drawing/FixedScreen.h"
#include "story/KeptPages.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tolve {

namespace {

constexpr int Pages = 100000;

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// One page of text after another, each clearing: every turn draws a new
// page and keeps it.
const QString& tinyPageStory()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QByteArray bytes;
        bytes.reserve(Pages * 16);
        for (int page = 0; page < Pages; ++page)
            bytes += "cls\r\np" + QByteArray::number(page) + "\r\n//\r\n";
        const QString written = dir.filePath(QStringLiteral("tiny.tlv"));
        QFile file(written);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return written;
    }();
    return path;
}

// The heap in kilobytes that a reading to the story's end holds.
double readingKilobytes(bool keepPages, qint64* keptBytes = nullptr, int* keptCount = nullptr)
{
    const QString& story = tinyPageStory();
    malloc_trim(0);
    const qint64 before = heapInUse();
    HeadlessSetup setup;
    setup.width = 1;
    setup.height = 1;
    setup.caches.keepPages = keepPages;
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(1, 1), story, setup);
    for (int turn = 0; turn < Pages; ++turn)
        viewer.turn();
    if (const PageKeeper* keeper = viewer.session().keptPages(); keeper && keptBytes && keptCount) {
        const KeptPages* kept = &keeper->pages();
        *keptBytes = kept->heldBytes();
        *keptCount = kept->count();
    }
    return double(heapInUse() - before) / 1024;
}

void keptOn(benchmark::State& state)
{
    double kilobytes = 0;
    qint64 held = 0;
    int count = 0;
    for (auto _ : state)
        kilobytes = readingKilobytes(true, &held, &count);
    state.counters[RatioReporter::MeasureCounter] = kilobytes;
    state.counters["heldKiB"] = double(held) / 1024;
    state.counters["pagesKept"] = count;
}

// Nothing kept, and the budget the kept pages may hold on top.
void keptOffAndBudget(benchmark::State& state)
{
    double kilobytes = 0;
    for (auto _ : state)
        kilobytes = readingKilobytes(false);
    state.counters[RatioReporter::MeasureCounter] = kilobytes + double(KeptPages().budget()) / 1024;
    state.counters["keptOffKiB"] = kilobytes;
}

const bool Registered = [] {
    registerPair("KeptPagesMemory100000TinyPages", keptOn, keptOffAndBudget, 1.05, 3, 1);
    return true;
}();

} // namespace

} // namespace tolve
