// A thumbnail of the demo story made by the renderer, as a file manager
// has it made, against the least Qt program making the same thumbnail.
// Both are whole programs: start-up (fonts, plugins) is part of the cost.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace tolve {

namespace {

constexpr int Repetitions = 9;
constexpr int RunsEach = 3;

double childCpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU time of the program's run to its end, which this process waits
// for; 0 when it failed.
double cpuSecondsOf(const QString& program, const QStringList& arguments)
{
    const double before = childCpuSeconds();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return 0;
    return childCpuSeconds() - before;
}

void measure(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = cpuSecondsOf(program, arguments);
        if (seconds <= 0) {
            state.SkipWithError("the measured program failed");
            return;
        }
        total += seconds;
        ++runs;
    }
    state.counters[RatioReporter::MeasureCounter] = runs ? total / runs * 1000 : 0;
}

void thumbnailTolve(benchmark::State& state)
{
    const QTemporaryDir out;
    measure(state, QStringLiteral(TOLVE_RENDER_PROGRAM),
        { QStringLiteral("--thumbnail"), QStringLiteral("256"), QStringLiteral(TOLVE_DEMO_STORY),
            out.filePath(QStringLiteral("thumbnail.png")) });
}

void thumbnailBaseline(benchmark::State& state)
{
    const QTemporaryDir out;
    measure(state, QStringLiteral(TOLVE_THUMBNAILER_PROGRAM),
        { QStringLiteral(TOLVE_DEMO_STORY), out.filePath(QStringLiteral("thumbnail.png")), QStringLiteral("256") });
}

const bool Registered = [] {
    registerPair("DemoThumbnail", thumbnailTolve, thumbnailBaseline, 1.05, Repetitions, RunsEach);
    return true;
}();

} // namespace

} // namespace tolve
