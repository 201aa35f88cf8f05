// One whole short-time allowance calculation (two table amounts, two payroll
// runs, two annual taxes), as every keystroke in the KUG window runs it.

#include "KUGabrechnung.h"

#include <benchmark/benchmark.h>

using namespace brenvik;

namespace {
void Kurzarbeit(benchmark::State& state) {
    LohnVar lv{};
    KUGabrechnung k(lv, {2024, 1});
    const int jahr = int(state.range(0));
    for (auto [n, t] : {std::pair{KUGEin::edJahr, std::to_string(jahr)},
                        std::pair{KUGEin::Eingabe, std::string("3.456,78")},
                        std::pair{KUGEin::edKFB, std::string("1,0")},
                        std::pair{KUGEin::Soll_Stunden, std::string("168")},
                        std::pair{KUGEin::Ist_Stunden, std::string("100")}})
        k.eingeben(n, t);
    for (auto _ : state) {
        k.NettoLohn();
        benchmark::DoNotOptimize(k.caption(KUGErg::showNettoVerlust).data());
    }
}
BENCHMARK(Kurzarbeit)->Arg(2009)->Arg(2010)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
