/*
 * Registers benchmarks that time one tick of a fight, with an ordinary group or a crowd, and
 * report draw calls and vertices beside the time.
 */
#include "bench/Fight.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr int kOrdinaryFight = 8;

void runFight(benchmark::State& state, int monsters)
{
    // The set-up and warm-up stay outside the timed loop.
    Fight fight(monsters);
    if (!fight.problem().empty()) {
        state.SkipWithError(fight.problem().c_str());
        return;
    }
    std::int64_t drawCalls = 0;
    for (auto _ : state) {
        fight.tick();
        drawCalls += fight.drawCalls();
    }
    // The sum is divided by the iterations, giving draw calls per tick.
    state.counters["draw_calls"] =
        benchmark::Counter(static_cast<double>(drawCalls), benchmark::Counter::kAvgIterations);
    // Taken from the last tick alone.
    state.counters["vertices"] = static_cast<double>(fight.drawList().vertices().size());
}

void tickFight(benchmark::State& state)
{
    runFight(state, kOrdinaryFight);
}

void tickCrowd(benchmark::State& state)
{
    runFight(state, static_cast<int>(state.range(0)));
}

BENCHMARK(tickFight)->Name("tick/fight")->Unit(benchmark::kMillisecond);
BENCHMARK(tickCrowd)->Name("tick/crowd")->Arg(45)->Arg(180)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
