#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// Prints what the console reporter prints, then the ratio of each case's
// median to its baseline's median. Cases come in pairs named "Case/tolve"
// and "Case/baseline"; a target per case is printed next to its ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios() const;

    static void SetTarget(const std::string& name, double target);
    // Cases that compare something other than time report it in this
    // counter; its median is compared instead of the time's.
    static constexpr const char* MeasureCounter = "measure";

private:
    std::map<std::string, double> m_medians;
};

// Registers one side of a pair, run the given number of times so that the
// median sees through the machine's busy moments.
benchmark::internal::Benchmark* RegisterCase(const std::string& name, void (*function)(benchmark::State&),
    int repetitions = 9);

using BenchFunction = void (*)(benchmark::State&);

// Registers "name/tolve" and "name/baseline" and the target of their ratio.
// Cases that run a whole program give the number of iterations (one run
// each); the others leave it to the library.
void RegisterPair(const std::string& name, BenchFunction tolve, BenchFunction baseline, double target,
    int repetitions = 9, int iterations = 0);
