#include "RatioReporter.h"

#include <cstdio>

namespace {

std::map<std::string, double>& Targets()
{
    static std::map<std::string, double> targets;
    return targets;
}

} // namespace

void RatioReporter::SetTarget(const std::string& name, double target)
{
    Targets()[name] = target;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.aggregate_name == "median")
            m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::PrintRatios() const
{
    std::printf("\nratios (median of the case / median of its baseline):\n");
    bool allMet = true;
    for (const auto& [name, target] : Targets()) {
        const auto tolve = m_medians.find(name + "/tolve");
        const auto baseline = m_medians.find(name + "/baseline");
        if (tolve == m_medians.end() || baseline == m_medians.end() || baseline->second <= 0)
            continue;
        const double ratio = tolve->second / baseline->second;
        const bool met = ratio <= target;
        allMet = allMet && met;
        std::printf("  %-34s %6.3f  (target <= %.2f) %s\n", name.c_str(), ratio, target, met ? "met" : "MISSED");
    }
    std::printf("%s\n", allMet ? "all targets met" : "some targets missed");
}
