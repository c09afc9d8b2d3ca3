#include "bench/Fight.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>

namespace {

/// `--profile MONSTERS TICKS` plays that many ticks of a fight and nothing else, so that an instruction counter sees
/// the same work each time. The ticks are in `profiledTicks`, for callgrind's --toggle-collect.
[[gnu::noinline]] void profiledTicks(bench::Fight& fight, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        fight.tick();
}

int profile(const char* monsters, const char* ticks)
{
    int monsterCount = 0;
    int tickCount = 0;
    std::from_chars(monsters, monsters + std::strlen(monsters), monsterCount);
    std::from_chars(ticks, ticks + std::strlen(ticks), tickCount);
    bench::Fight fight(monsterCount);
    if (!fight.problem().empty()) {
        fmt::print(stderr, "zorad-bench: {}\n", fight.problem());
        return EXIT_FAILURE;
    }
    profiledTicks(fight, tickCount);
    fmt::print("{} ticks, {} draw calls in the last\n", tickCount, fight.drawCalls());
    return EXIT_SUCCESS;
}

int saveInTown(const char* folder)
{
    std::string problem;
    if (bench::saveInTown(folder, problem))
        return EXIT_SUCCESS;
    fmt::print(stderr, "zorad-bench: {}\n", problem);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--profile") == 0)
        return profile(argv[2], argv[3]);
    // `--save-in-town DIR`: see bench/window.py.
    if (argc == 3 && std::strcmp(argv[1], "--save-in-town") == 0)
        return saveInTown(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
