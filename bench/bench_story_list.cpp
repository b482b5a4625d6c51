// The story chooser and the list editor read the story list when they open.
// A list file of 32 MiB (half a million entries, as a list written by a
// script gone wrong or a file put there by mistake would hold) against a list
// of 1 MiB, already more than any list kept by hand: what the chooser pays
// for opening must not grow with the file past what it keeps. Then 16 MiB
// of CR bytes, 16.7 million empty lines, as a list against the same list of
// 1 MiB, and as settings against reading the file's bytes alone.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "base/RegularFile.h"
#include "base/Settings.h"
#include "drawing/FixedScreen.h"
#include "storylist/StoryListFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr qint64 LargeListBytes = qint64(32) << 20;
constexpr qint64 ListBytes = qint64(1) << 20;

QByteArray listOf(qint64 bytes)
{
    QByteArray list;
    for (int i = 0; list.size() < bytes; ++i)
        list += QByteArray("C:\\STORIES\\STORY") + QByteArray::number(i) + ".TLV \x95\xa8\x8c\xea " + QByteArray::number(i) + "\r\n";
    return list;
}

struct ListFiles final {
    ListFiles()
    {
        large = files.write(QStringLiteral("large.lst"), listOf(LargeListBytes));
        usual = files.write(QStringLiteral("usual.lst"), listOf(ListBytes));
        lineEnds = files.write(QStringLiteral("ends.lst"), QByteArray(MaxOwnFileBytes, '\r'));
        settings = files.write(
            QStringLiteral("ends.ini"), QByteArray(MaxOwnFileBytes - 64, '\r') + "[TOLVE]\rFRAMEX=800\r");
    }
    BenchStory files;
    QString large;
    QString usual;
    QString lineEnds;
    QString settings;
};

ListFiles& lists()
{
    static ListFiles lists;
    return lists;
}

void loadList(benchmark::State& state, const QString& listPath)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadStoryList(listPath).list.count());
}

void largeListTolve(benchmark::State& state)
{
    loadList(state, lists().large);
}

void usualListBaseline(benchmark::State& state)
{
    loadList(state, lists().usual);
}

void lineEndsListTolve(benchmark::State& state)
{
    loadList(state, lists().lineEnds);
}

void lineEndsSettingsTolve(benchmark::State& state)
{
    const FixedScreen screen(1024, 768, 96);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadSettings(lists().settings, screen, QStringLiteral("tolve")).frame.width());
}

void lineEndsBytesBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(lists().settings);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().size());
    }
}

const bool Registered = [] {
    registerPair("StoryListOf32MiB", largeListTolve, usualListBaseline, 1.5);
    registerPair("StoryListOfLineEnds", lineEndsListTolve, usualListBaseline, 1);
    registerPair("SettingsOfLineEnds", lineEndsSettingsTolve, lineEndsBytesBaseline, 100);
    return true;
}();

} // namespace

} // namespace tolve
