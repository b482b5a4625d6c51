// Memory, measured on programs of their own: the renderer's peak resident
// memory for the demo story against a minimal Qt program that draws one
// text into an image and saves it, and the renderer's peak after 10,000
// page turns of a picture story against its peak after 10.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Repetitions = 5;
constexpr int FewTurns = 10;
constexpr int ManyTurns = 10000;

// Peak resident memory of the program in kilobytes; 0 when it failed.
double PeakKilobytes(const QStringList& command)
{
    QProcess process;
    process.start(QStringLiteral(TOLVE_PEAK_PROGRAM), command);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return 0;
    return process.readAllStandardOutput().trimmed().toDouble();
}

void MeasurePeak(benchmark::State& state, const QStringList& command)
{
    double kilobytes = 0;
    for (auto _ : state)
        kilobytes = PeakKilobytes(command);
    if (kilobytes <= 0) {
        state.SkipWithError("the measured program failed");
        return;
    }
    state.counters[RatioReporter::MeasureCounter] = kilobytes;
}

// Five pages with a picture each, one of them over a tiled background, and
// some text: every turn loads and copies pictures.
struct PictureStory final {
    PictureStory()
    {
        bench.Write(QStringLiteral("tile.bmp"), MakeBitmap(64, 64));
        QStringList lines;
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("picture%1.bmp").arg(page);
            bench.Write(name, MakeBitmap(200 + page * 40, 150 + page * 30));
            lines << QStringLiteral("cls");
            if (page == 3)
                lines << QStringLiteral("backpic=tile.bmp");
            lines << QStringLiteral("pic=%1,2,2").arg(name) << JapaneseLines(3, 20) << QStringLiteral("//");
        }
        bench.SetStory(StoryBytes(lines));
    }
    BenchStory bench;
};

QStringList RenderTurns(int turns)
{
    static PictureStory story;
    return { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--turns"), QString::number(turns),
        story.bench.state.StoryPath };
}

void DemoPeakTolve(benchmark::State& state)
{
    const QTemporaryDir out;
    MeasurePeak(state, { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--out"), out.path(),
        QStringLiteral(TOLVE_DEMO_STORY) });
}

void DemoPeakBaseline(benchmark::State& state)
{
    const QTemporaryDir out;
    MeasurePeak(state, { QStringLiteral(TOLVE_MINIMAL_PROGRAM), out.filePath(QStringLiteral("page.png")) });
}

void ManyTurnsTolve(benchmark::State& state)
{
    MeasurePeak(state, RenderTurns(ManyTurns));
}

void FewTurnsBaseline(benchmark::State& state)
{
    MeasurePeak(state, RenderTurns(FewTurns));
}

const bool Registered = [] {
    RegisterPair("PeakMemoryDemo", DemoPeakTolve, DemoPeakBaseline, 1.3, Repetitions, 1);
    RegisterPair("MemoryAfter10000Turns", ManyTurnsTolve, FewTurnsBaseline, 1.05, Repetitions, 1);
    return true;
}();

} // namespace
