#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <string_view>

#include "tests/bench/Aging.h"
#include "tests/bench/Cold.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Screens.h"

int main(int argc, char** argv) {
    // Like the other programs; every other flag is Google Benchmark's.
    if (argc == 2 && std::string_view(argv[1]) == "--version") return std::puts("velmora-bench " VELMORA_VERSION) < 0;

    // The software rasteriser frees megabytes after each frame. Whether they go back to the system, to be faulted in
    // again, is an accident of the heap's layout that would add half to some benchmarks and not to others.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);

    if (argc == 3 && std::string_view(argv[1]) == bench::kFirstLoginFrameFlag)
        return bench::runToFirstLoginFrame(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == bench::kColdScreenFlag) return bench::runColdScreen(argv[2], argv[3]);
    if (argc == 4 && std::string_view(argv[1]) == bench::kListOpeningsFlag)
        return bench::runListOpenings(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    bench::registerScreenBenchmarks();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::Figures::shared().print();
    benchmark::Shutdown();
}
