#include "RatioReporter.h"

#include <cstdio>
#include <utility>

namespace tolve {

namespace {

std::map<std::string, double>& targets()
{
    static std::map<std::string, double> targets;
    return targets;
}

} // namespace

void RatioReporter::setTarget(const std::string& name, double target)
{
    targets()[name] = target;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.aggregate_name != "median")
            continue;
        const auto measure = run.counters.find(MeasureCounter);
        m_medians[run.run_name.function_name]
            = measure != run.counters.end() ? double(measure->second) : run.GetAdjustedCPUTime();
    }
}

void RatioReporter::printRatios() const
{
    std::printf("\nratios (median of the case / median of its baseline):\n");
    bool allMet = true;
    for (const auto& [name, target] : targets()) {
        const auto tolve = m_medians.find(name + "/tolve");
        const auto baseline = m_medians.find(name + "/baseline");
        if (tolve == m_medians.end() || baseline == m_medians.end() || baseline->second <= 0)
            continue;
        const double ratio = tolve->second / baseline->second;
        const bool met = ratio <= target;
        allMet = allMet && met;
        std::printf("  %-34s %6.3f  (target <= %.2f) %s", name.c_str(), ratio, target, met ? "met" : "MISSED");
        const auto floor = m_medians.find(name + "/floor");
        if (floor != m_medians.end())
            std::printf("; floor %.3f", floor->second / baseline->second);
        std::printf("\n");
    }
    std::printf("%s\n", allMet ? "all targets met" : "some targets missed");
}

benchmark::internal::Benchmark* registerCase(const std::string& name, void (*function)(benchmark::State&),
    int repetitions)
{
    return benchmark::RegisterBenchmark(name.c_str(), function)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void registerPair(const std::string& name, BenchFunction tolve, BenchFunction baseline, double target,
    int repetitions, int iterations)
{
    for (const auto& [side, function] : { std::pair { "/tolve", tolve }, std::pair { "/baseline", baseline } }) {
        benchmark::internal::Benchmark* registered = registerCase(name + side, function, repetitions);
        if (iterations > 0)
            registered->Iterations(iterations)->Unit(benchmark::kMillisecond);
    }
    RatioReporter::setTarget(name, target);
}

void registerFloor(const std::string& name, BenchFunction floor, int repetitions)
{
    registerCase(name + "/floor", floor, repetitions);
}

} // namespace tolve
