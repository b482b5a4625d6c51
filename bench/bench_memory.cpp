// Memory, measured on programs of their own: the renderer's peak resident
// memory for the demo story against a minimal Qt program that draws one
// text into an image and saves it, and the renderer's resident memory after
// 10,000 page turns of a picture story against the same after 10, and the
// renderer's peak for one page of 10 M printed lines against that of an
// empty page with 64 MiB added, the most such a page may cost above it; and
// the same empty page drawn with settings of 16 MiB of CR bytes (16.7
// million empty lines) against it without, with 100 MB added.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {

constexpr int Repetitions = 5;
constexpr int FewTurns = 10;
constexpr int ManyTurns = 10000;
constexpr qint64 PrintedLines = 10'000'000;
constexpr double AllowedAboveEmptyKilobytes = 64 * 1024;
constexpr double AllowedForSettingsKilobytes = 100'000'000 / 1024.0;

// Runs the program to its end; false unless it ended well.
bool runToEnd(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Peak resident memory of the program in kilobytes; 0 when it failed.
double peakKilobytes(const QStringList& command)
{
    QProcess process;
    if (!runToEnd(process, QStringLiteral(TOLVE_PEAK_PROGRAM), command))
        return 0;
    return process.readAllStandardOutput().trimmed().toDouble();
}

// Five pages with a picture each, one of them over a tiled background, and
// some text: every turn loads and copies pictures.
struct PictureStory final {
    PictureStory()
    {
        bench.write(QStringLiteral("tile.bmp"), makeBitmap(64, 64));
        QStringList lines;
        for (int page = 1; page <= 5; ++page) {
            const QString name = QStringLiteral("picture%1.bmp").arg(page);
            bench.write(name, makeBitmap(200 + page * 40, 150 + page * 30));
            lines << QStringLiteral("cls");
            if (page == 3)
                lines << QStringLiteral("backpic=tile.bmp");
            lines << QStringLiteral("pic=%1,2,2").arg(name) << japaneseLines(3, 20) << QStringLiteral("//");
        }
        bench.setStory(storyBytes(lines));
    }
    BenchStory bench;
};

// The renderer's resident memory in kilobytes after its last turn, as its
// memory report tells; 0 when it failed.
double residentAfterTurns(const QStringList& command, int turns)
{
    QProcess process;
    if (!runToEnd(process, command.front(), command.mid(1)))
        return 0;
    const QString report = QString::fromUtf8(process.readAllStandardError());
    const QRegularExpression line(QStringLiteral("turn %1 resident (\\d+) kB").arg(turns));
    const QRegularExpressionMatch match = line.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

void report(benchmark::State& state, double kilobytes)
{
    if (kilobytes <= 0) {
        state.SkipWithError("the measured program failed");
        return;
    }
    state.counters[RatioReporter::MeasureCounter] = kilobytes;
}

void measurePeak(benchmark::State& state, const QStringList& command)
{
    double kilobytes = 0;
    for (auto _ : state)
        kilobytes = peakKilobytes(command);
    report(state, kilobytes);
}

void measureTurns(benchmark::State& state, int turns)
{
    static PictureStory story;
    const QStringList command { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--turns"),
        QString::number(turns), QStringLiteral("--memory-report"), QString::number(turns),
        story.bench.session.storyPath() };
    double kilobytes = 0;
    for (auto _ : state)
        kilobytes = residentAfterTurns(command, turns);
    report(state, kilobytes);
}

// A story of one page of 10 M short lines (40 MB), and one of an empty page.
struct LongPage final {
    LongPage()
    {
        QFile file(bench.write(QStringLiteral("long.tlv"), {}));
        file.open(QIODevice::WriteOnly);
        QByteArray block;
        for (int i = 0; i < 100'000; ++i)
            block += "ab\r\n";
        for (qint64 written = 0; written < PrintedLines; written += 100'000)
            file.write(block);
        empty = bench.write(QStringLiteral("empty.tlv"), "cls\r\n");
        lineEnds = bench.write(QStringLiteral("ends.ini"), QByteArray(qint64(16) << 20, '\r'));
        path = file.fileName();
    }
    BenchStory bench;
    QString path;
    QString empty;
    QString lineEnds;
};

LongPage& longPage()
{
    return fixtureOnce<LongPage>();
}

void longPageTolve(benchmark::State& state)
{
    measurePeak(state, { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--turns"), QStringLiteral("1"),
        longPage().path });
}

// The empty page's peak with what a case may cost added.
void emptyPageAllowing(benchmark::State& state, double allowedKilobytes)
{
    double kilobytes = 0;
    for (auto _ : state)
        kilobytes = peakKilobytes({ QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--turns"),
            QStringLiteral("1"), longPage().empty });
    report(state, kilobytes > 0 ? kilobytes + allowedKilobytes : 0);
}

void emptyPageBaseline(benchmark::State& state)
{
    emptyPageAllowing(state, AllowedAboveEmptyKilobytes);
}

void lineEndSettingsTolve(benchmark::State& state)
{
    measurePeak(state, { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--ini"), longPage().lineEnds,
        QStringLiteral("--turns"), QStringLiteral("1"), longPage().empty });
}

void settingsAllowanceBaseline(benchmark::State& state)
{
    emptyPageAllowing(state, AllowedForSettingsKilobytes);
}

void demoPeakTolve(benchmark::State& state)
{
    const QTemporaryDir out;
    measurePeak(state, { QStringLiteral(TOLVE_RENDER_PROGRAM), QStringLiteral("--out"), out.path(),
        QStringLiteral(TOLVE_DEMO_STORY) });
}

void demoPeakBaseline(benchmark::State& state)
{
    const QTemporaryDir out;
    measurePeak(state, { QStringLiteral(TOLVE_MINIMAL_PROGRAM), out.filePath(QStringLiteral("page.png")) });
}

void manyTurnsTolve(benchmark::State& state)
{
    measureTurns(state, ManyTurns);
}

void fewTurnsBaseline(benchmark::State& state)
{
    measureTurns(state, FewTurns);
}

const bool Registered = [] {
    registerPair("PeakMemoryDemo", demoPeakTolve, demoPeakBaseline, 1.3, Repetitions, 1);
    registerPair("MemoryAfter10000Turns", manyTurnsTolve, fewTurnsBaseline, 1.05, Repetitions, 1);
    registerPair("PeakMemoryLongPage", longPageTolve, emptyPageBaseline, 1, Repetitions, 1);
    registerPair("PeakMemorySettingsOfLineEnds", lineEndSettingsTolve, settingsAllowanceBaseline, 1, Repetitions, 1);
    return true;
}();

} // namespace

} // namespace tolve
