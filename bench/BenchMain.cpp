#include "RatioReporter.h"

#include "base/FileStamp.h"

#include <QApplication>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace tolve {


} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    // A case runs thousands of times in one process. Left to itself the
    // allocator hands each freed image back to the system and faults fresh
    // pages in for the next one, a cost that depends on what else happens to
    // lie on the heap rather than on the code measured, and that a program
    // drawing its pages in one run pays once. Keeping freed memory measures
    // every case and baseline in that steady state alike.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The cases write their stories and pictures as they start, so the
    // files' change time is always a moment ago; a viewer meets files
    // older than that, and trusts them.
    const StampClockOverride trusted(60);
    // Cases and baselines take turns, so a busy moment of the machine falls
    // on both alike instead of on one of them.
    std::vector<char*> arguments(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Colours only where a person reads them, not in a saved log.
    RatioReporter reporter(isatty(STDOUT_FILENO) ? RatioReporter::OO_ColorTabular : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
