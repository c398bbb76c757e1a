// The spell editor's class list on a server with as many class files as the
// list can hold, against reading the same files with plain standard-library
// calls in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_folder.h"
#include "offline/data/startup_settings.h"
#include "offline/spells/spell_values.h"
#include "ratio_reporter.h"
#include "store/server_store.h"

namespace fs = std::filesystem;
using namespace vorkan;

namespace {

constexpr std::int32_t kClasses = offline::kMaxClassNumber;

fs::path classPath(const fs::path& root, std::int32_t number) {
    return root / "Classes" / ("class" + std::to_string(number) + ".ini");
}

const fs::path& benchFolder() {
    static const fs::path folder = [] {
        auto path = bench::freshBenchFolder("vorkan-class-list-bench");
        fs::create_directories(path / "Classes");
        for (std::int32_t n = 0; n <= kClasses; ++n) {
            std::ofstream(classPath(path, n), std::ios::binary) << "[CLASS]\r\nName=Classe " << n << "\r\n";
        }
        return path;
    }();
    return folder;
}

// Every class file opened by its expected name and read whole: the floor.
void BM_BaselinePlainRead(benchmark::State& state) {
    const auto& root = benchFolder();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::int32_t n = 0; n <= kClasses; ++n) {
            std::ifstream in(classPath(root, n), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += content.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ClassList(benchmark::State& state) {
    const ServerStore store(benchFolder());
    for (auto _ : state) {
        const auto entries = offline::classEntries(store, kClasses);
        benchmark::DoNotOptimize(entries.back().caption.data());
    }
}

BENCHMARK(BM_BaselinePlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({std::pair<std::string, std::string>{"BM_ClassList", "BM_BaselinePlainRead"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
