#pragma once
// Prints the usual console report, then the ratio of each measured run to
// its baseline of the same run: the figures that matter, since absolute
// times depend on the machine.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vorkan::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs of (measured, baseline) benchmark names.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::cout << "\nRatios against the plain baseline of the same run:\n";
        for (const auto& [measured, baseline] : pairs_) {
            if (times_.count(measured) && times_.count(baseline) && times_[baseline] > 0) {
                std::cout << "  " << measured << " / " << baseline << " = " << times_[measured] / times_[baseline]
                          << '\n';
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> times_;
};

}  // namespace vorkan::bench
