// The story chooser and the list editor read the story list when they open.
// A list file of 32 MiB (half a million entries, as a list written by a
// script gone wrong or a file put there by mistake would hold) against a list
// of 1 MiB, already more than any list kept by hand: what the chooser pays
// for opening must not grow with the file past what it keeps.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "storylist/StoryListFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr qint64 LargeListBytes = qint64(32) << 20;
constexpr qint64 ListBytes = qint64(1) << 20;

QByteArray ListOf(qint64 bytes)
{
    QByteArray list;
    for (int i = 0; list.size() < bytes; ++i)
        list += QByteArray("C:\\STORIES\\STORY") + QByteArray::number(i) + ".TLV \x95\xa8\x8c\xea " + QByteArray::number(i) + "\r\n";
    return list;
}

struct ListFiles final {
    ListFiles()
    {
        large = files.Write(QStringLiteral("large.lst"), ListOf(LargeListBytes));
        usual = files.Write(QStringLiteral("usual.lst"), ListOf(ListBytes));
    }
    BenchStory files;
    QString large;
    QString usual;
};

ListFiles& Lists()
{
    static ListFiles lists;
    return lists;
}

void LoadList(benchmark::State& state, const QString& listPath)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadStoryList(listPath).List.Count());
}

void LargeListTolve(benchmark::State& state)
{
    LoadList(state, Lists().large);
}

void UsualListBaseline(benchmark::State& state)
{
    LoadList(state, Lists().usual);
}

const bool Registered = [] {
    RegisterPair("StoryListOf32MiB", LargeListTolve, UsualListBaseline, 1.5);
    return true;
}();

} // namespace

} // namespace tolve
