// Legacy path resolution of a page of twenty "vpic=" lines whose paths wind
// through "./" and "QT6/../" many times before naming a missing picture,
// against the same page naming that picture by its plain path. Every component
// of such a path is upper case, so each one is matched against a listing of
// its folder; the winding makes the same two folders appear under ever new
// spellings.
//
// The folders are made in the story's own temporary folder, so the case does
// not depend on what the machine has installed: "usr/lib/x86_64-linux-gnu"
// with a hundred files and an empty "qt6" in it. Each turn of the winding
// page spells its paths in a way no turn before it did (one "./" more per
// line and turn), as a reader going from page to page of such a story meets
// them; the plain page names the same path every time.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tolve {

namespace {

constexpr int PictureLines = 20;
// The case as reported winds 570 times (lines of 4 KB); a tenth of that keeps
// a turn of the unbounded listing cache within seconds.
constexpr int Windings = 57;
constexpr int FilesInLibraryFolder = 100;

void ageFolder(const QString& path)
{
    const qint64 past = QDateTime::currentDateTimeUtc().addSecs(-3600).toSecsSinceEpoch();
    const struct timespec times[2] = { { past, 0 }, { past, 0 } };
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

struct LegacyPaths final {
    LegacyPaths()
    {
        const QString library = winding.dir.filePath(QStringLiteral("usr/lib/x86_64-linux-gnu"));
        QDir().mkpath(library + QStringLiteral("/qt6"));
        for (int i = 0; i < FilesInLibraryFolder; ++i)
            winding.write(QStringLiteral("usr/lib/x86_64-linux-gnu/lib%1.so").arg(i), "x");
        // Listings of folders changed a moment ago are not trusted.
        for (const QString& folder : { library + QStringLiteral("/qt6"), library, QFileInfo(library).path(),
                 winding.dir.filePath(QStringLiteral("usr")), winding.dir.path() })
            ageFolder(folder);
        plain.setStory(page(0, false));
        plain.turn();
    }

    QByteArray page(int turn, bool winds) const
    {
        const QString start = winding.dir.path() + QStringLiteral("/USR/LIB/X86_64-LINUX-GNU/");
        QStringList lines;
        for (int line = 1; line <= PictureLines; ++line) {
            const QString detour = winds
                ? QStringLiteral("./").repeated(line + turn * PictureLines) + QStringLiteral("QT6/../").repeated(Windings)
                : QString();
            lines.append(QStringLiteral("vpic=") + start + detour + QStringLiteral("NOPE"));
        }
        return storyBytes(lines);
    }

    BenchStory winding;
    BenchStory plain;
    int turns = 0;
};

LegacyPaths& legacyPaths()
{
    static LegacyPaths paths;
    return paths;
}

void windingPathsTolve(benchmark::State& state)
{
    LegacyPaths& paths = legacyPaths();
    for (auto _ : state) {
        state.PauseTiming();
        paths.winding.setStory(paths.page(++paths.turns, true));
        state.ResumeTiming();
        paths.winding.turn();
    }
}

void plainPathsBaseline(benchmark::State& state)
{
    LegacyPaths& paths = legacyPaths();
    for (auto _ : state)
        paths.plain.turn();
}

const bool Registered = [] {
    // One turn a repetition: the listings the winding page leaves behind stay
    // for the rest of the process until the cache that keeps them is bounded.
    registerCase("WindingLegacyPaths/tolve", windingPathsTolve, 5)->Iterations(1);
    registerCase("WindingLegacyPaths/baseline", plainPathsBaseline);
    RatioReporter::setTarget("WindingLegacyPaths", 12.0);
    return true;
}();

} // namespace

} // namespace tolve
