// One calculation of the tax-class choice, as every keystroke runs it: up to
// four annual runs for the factor and eight monthly runs of the year module.

#include "Steuerklassenwahl.h"

#include <benchmark/benchmark.h>

using namespace brenvik;

namespace {

void Berechnung(benchmark::State& state) {
    LohnVar lv{};
    Steuerklassenwahl s(lv, int(state.range(0)));
    s.setze("edBAL1", "3.456,78");
    s.setze("edBAL2", "1.500");
    s.setze("edVers1", "400");
    for (auto _ : state) {
        s.rechnen();
        benchmark::DoNotOptimize(s.caption(StklErg::show44f).data());
    }
}
// 2024 with the factor (12 module runs), 2009 without it (6 runs).
BENCHMARK(Berechnung)->Arg(2024)->Arg(2009)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
