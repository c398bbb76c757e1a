#pragma once
// Prints the usual console report, then the ratio of each measured run to
// its baseline of the same run: the figures that matter, since absolute
// times depend on the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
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

// Runs each (measured, baseline) pair in turn, `rounds` times, the order
// swapped every round, and prints per pair the median of the round ratios
// with their spread. A flush's cost drifts from one second to the next, so
// only a measure and its baseline taken side by side compare fairly.
class PairedRatios {
public:
    using Pair = std::pair<std::string, std::string>;

    explicit PairedRatios(std::vector<Pair> pairs, int rounds = 9) : pairs_(std::move(pairs)), rounds_(rounds) {}

    void run() {
        std::cout << "Median of " << rounds_ << " A/B pairs (seconds per iteration):\n";
        const std::regex filter(benchmark::GetBenchmarkFilter().empty() ? "." : benchmark::GetBenchmarkFilter());
        for (const auto& [measured, baseline] : pairs_) {
            if (!std::regex_search(measured, filter)) continue;  // --benchmark_filter picks pairs by their measure
            std::vector<double> ratios, measuredTimes, baselineTimes;
            for (int round = 0; round < rounds_; ++round) {
                const bool baselineFirst = round % 2 == 1;
                const double first = timeOf(baselineFirst ? baseline : measured);
                const double second = timeOf(baselineFirst ? measured : baseline);
                const double m = baselineFirst ? second : first;
                const double b = baselineFirst ? first : second;
                if (m <= 0 || b <= 0) continue;
                ratios.push_back(m / b);
                measuredTimes.push_back(m);
                baselineTimes.push_back(b);
            }
            if (ratios.empty()) {
                std::cout << "  " << measured << " / " << baseline << ": no result\n";
                continue;
            }
            const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
            char line[256];
            std::snprintf(line, sizeof line, "  %s / %s = %.2f (pairs from %.2f to %.2f; %.3g s against %.3g s)\n",
                          measured.c_str(), baseline.c_str(), median(ratios), *low, *high, median(measuredTimes),
                          median(baselineTimes));
            std::cout << line << std::flush;
        }
    }

private:
    // Keeps the time of the last run quietly.
    class Collector : public benchmark::BenchmarkReporter {
    public:
        bool ReportContext(const Context&) override { return true; }
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const auto& run : runs) {
                seconds = run.error_occurred || run.iterations == 0
                              ? -1
                              : run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        double seconds = -1;
    };

    static double timeOf(const std::string& name) {
        Collector collector;
        benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "$");
        return collector.seconds;
    }

    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const auto middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::vector<Pair> pairs_;
    int rounds_;
};

}  // namespace vorkan::bench
