// tolve-check's pace on a large story against reading the same file plainly.
//
// CheckLargeTextStory runs checkStory, findings included, over a generated
// story of 64 MiB in code page 932: pages of 28 Japanese lines of 20 to 39
// characters, the longest reaching the right edge, so that some lines are
// laid out to be measured exactly and most are bounded by their characters'
// widths. The baseline reads the file through QFile in blocks of 1 MiB and
// looks at none of it. Both print their bytes a second; the checker must
// keep to 50 MB/s or more, whatever the ratio.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "lint/StoryCheck.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr qint64 StoryBytes = qint64(64) << 20;
constexpr int LinesPerPage = 28;

QByteArray pageBytes(int page)
{
    static const QString pool = japaneseLines(1, 97).front();
    QStringEncoder encoder("windows-31j");
    QByteArray bytes = "loc=2,1\r\n";
    for (int line = 0; line < LinesPerPage; ++line) {
        const int length = 20 + (page + line * 3) % 20;
        QString text;
        for (int i = 0; i < length; ++i)
            text += pool[(page * 31 + line * 7 + i) % pool.size()];
        bytes += encoder.encode(text);
        bytes += "\r\n";
    }
    return bytes + "//\r\n";
}

struct LargeStory final {
    LargeStory()
    {
        path = dir.filePath(QStringLiteral("large.tlv"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int page = 0; bytes < StoryBytes; ++page)
            bytes += file.write(pageBytes(page));
        file.write("end\r\n");
    }

    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
};

const LargeStory& largeStory()
{
    static const LargeStory story;
    return story;
}

void checkTolve(benchmark::State& state)
{
    const LargeStory& story = largeStory();
    for (auto _ : state) {
        qint64 findings = 0;
        benchmark::DoNotOptimize(checkStory(story.path, [&findings](const Finding&) { ++findings; }));
        benchmark::DoNotOptimize(findings);
    }
    state.SetBytesProcessed(state.iterations() * story.bytes);
}

void checkBaseline(benchmark::State& state)
{
    const LargeStory& story = largeStory();
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (auto _ : state) {
        QFile file(story.path);
        file.open(QIODevice::ReadOnly);
        while (file.read(block.data(), block.size()) > 0)
            benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * story.bytes);
}

const bool Registered = [] {
    // Reading a file the system holds in memory ran at 7.2 to 7.9 GB/s where
    // this was measured, which puts 50 MB/s at a ratio of about 150.
    registerPair("CheckLargeTextStory", checkTolve, checkBaseline, 150, 5);
    return true;
}();

} // namespace

} // namespace tolve
