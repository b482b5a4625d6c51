// A page of 1,000 "pic=" lines naming pictures a folder of 200,000 entries
// does not hold, against listing that folder once with Qt. A name that is
// not there as written is looked for regardless of letter case, which takes
// the folder's whole listing; such a folder is larger than the listings the
// viewer keeps, so the page can cost one listing, or one for every name.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

constexpr int EntriesInFolder = 200'000;
constexpr int MissingNames = 1'000;

struct HugeFolder final {
    HugeFolder()
    {
        // Beside the story, not in its folder, whose files every new story
        // dates back one by one.
        const QString folder = story.dir.filePath(QStringLiteral("HUGE"));
        QDir().mkpath(folder);
        const QByteArray native = QFile::encodeName(folder);
        for (int i = 0; i < EntriesInFolder; ++i) {
            const QByteArray path = native + "/picture-" + QByteArray::number(i) + ".bmp";
            const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (descriptor >= 0)
                ::close(descriptor);
        }
        // Listings of folders changed a moment ago are not trusted.
        const qint64 past = QDateTime::currentDateTimeUtc().addSecs(-3600).toSecsSinceEpoch();
        const struct timespec times[2] = { { past, 0 }, { past, 0 } };
        ::utimensat(AT_FDCWD, native.constData(), times, 0);

        QStringList lines;
        for (int i = 0; i < MissingNames; ++i)
            lines << QStringLiteral("pic=HUGE\\MISSING-%1.BMP").arg(i);
        story.setStory(storyBytes(lines));
    }

    BenchStory story;
};

// Made once, at the first case that needs it: the folder takes seconds.
HugeFolder& folder()
{
    static HugeFolder folder;
    return folder;
}

void missingNamesTolve(benchmark::State& state)
{
    BenchStory& story = folder().story;
    for (auto _ : state)
        story.turn();
}

void oneListingBaseline(benchmark::State& state)
{
    const QDir huge(folder().story.dir.filePath(QStringLiteral("HUGE")));
    for (auto _ : state)
        benchmark::DoNotOptimize(huge.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
}

const bool Registered = [] {
    registerCase("MissingNamesInHugeFolder/tolve", missingNamesTolve, 5)->Iterations(1);
    registerCase("MissingNamesInHugeFolder/baseline", oneListingBaseline, 5)->Iterations(1);
    RatioReporter::setTarget("MissingNamesInHugeFolder", 3.0);
    return true;
}();

} // namespace

} // namespace tolve
