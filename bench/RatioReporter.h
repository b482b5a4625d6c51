#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// Prints what the console reporter prints, then the ratio of each case's
// median to its baseline's median. Cases come in pairs named "Case/tolve"
// and "Case/baseline"; a target per case is printed next to its ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios() const;

    static void SetTarget(const std::string& name, double target);

private:
    std::map<std::string, double> m_medians;
};
