// Wage-tax runs per second of every year module (the list of the engine, so
// a new year is measured without a change here), on the case set of the 2024
// benchmark. BRENVIK_LAEUFE=N runs each exactly N times, for instruction
// counts (bench/anweisungen.sh).
#include "Module.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace brenvik;

namespace {
// Monthly and annual wages, all six tax classes, with and without children,
// church tax and other payments; the same set on every run.
std::vector<LohnVar> faelle(int jahr, int monat) {
    std::vector<LohnVar> alle;
    for (int i = 0; i < 240; ++i) {
        LohnVar lv;
        LohnVarReset(lv);
        lv.Jahr = jahr;
        lv.Monat = monat;
        lv.LZZ = i % 2 == 0 ? 2 : 1;
        lv.STKL = byte(1 + i % 6);
        Cent betrag = Cent(80000 + (i * 7919) % 1200000);
        lv.RE4 = lv.LZZ == 2 ? betrag : betrag * 12;
        lv.KVZ = jahr >= 2026 ? 2.9_z : jahr == 2025 ? 2.5_z : 1.7_z;
        lv.ZKF = Zahl(i % 3) / 2;
        lv.R = byte(i % 4 == 1);
        lv.PVZ = byte(i % 5 == 0);
        if (i % 4 == 0) {
            lv.JRE4 = betrag * 12;
            lv.SONSTB = Cent(50000 + i * 1000);
        }
        alle.push_back(lv);
    }
    return alle;
}

void laeufe(benchmark::State& state, LStModul* m, int jahr, int monat) {
    const std::vector<LohnVar> vorlage = faelle(jahr, monat);
    LohnVar lv;
    std::size_t i = 0;
    for (auto _ : state) {
        lv = vorlage[i];
        m->Lohnsteuer(lv);
        benchmark::DoNotOptimize(lv.LSTLZZ);
        if (++i == vorlage.size()) i = 0;
    }
    state.counters["runs_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// "LStPapNN..." is the module of 20NN; a December module runs in December,
// 2023 in its second half (new care rates), every other in June.
int jahrVon(std::string_view name) {
    return 2000 + (name[6] - '0') * 10 + (name[7] - '0');
}
int monatVon(std::string_view name, int jahr) {
    if (name.ends_with("_Dez")) return 12;
    return jahr == 2023 ? 9 : 6;
}
} // namespace

int main(int argc, char** argv) {
    const char* n = std::getenv("BRENVIK_LAEUFE");
    for (LStModul* m : alleModule()) {
        const std::string name(m->name());
        const int jahr = jahrVon(name);
        auto* b = benchmark::RegisterBenchmark(("laeufe/" + name).c_str(), laeufe, m, jahr,
                                               monatVon(name, jahr));
        if (n) b->Iterations(std::atol(n));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
