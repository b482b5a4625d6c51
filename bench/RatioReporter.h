#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace tolve {

// Prints what the console reporter prints, then the ratio of each case's
// median to its baseline's median. Cases come in pairs named "Case/tolve"
// and "Case/baseline"; a target per case is printed next to its ratio. A pair
// may also have "Case/floor", the least the same work can cost with the
// design the viewer keeps (for instance a page held in an image of its own);
// its ratio to the baseline is printed after the target, so a target below
// that floor shows as such in every run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void printRatios() const;

    static void setTarget(const std::string& name, double target);
    // Cases that compare something other than time report it in this
    // counter; its median is compared instead of the time's.
    static constexpr const char* MeasureCounter = "measure";

private:
    std::map<std::string, double> m_medians;
};

// Registers one side of a pair, run the given number of times so that the
// median sees through the machine's busy moments.
benchmark::internal::Benchmark* registerCase(const std::string& name, void (*function)(benchmark::State&),
    int repetitions = 9);

using BenchFunction = void (*)(benchmark::State&);

// Registers "name/tolve" and "name/baseline" and the target of their ratio.
// Cases that run a whole program give the number of iterations (one run
// each); the others leave it to the library.
void registerPair(const std::string& name, BenchFunction tolve, BenchFunction baseline, double target,
    int repetitions = 9, int iterations = 0);

// Registers "name/floor" for a pair registered with RegisterPair.
void registerFloor(const std::string& name, BenchFunction floor, int repetitions = 9);

} // namespace tolve
