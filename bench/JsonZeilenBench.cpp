// Reading the batch's JSON Lines, number texts kept exact: the reader of
// brenvik-cli (simdjson on demand) and, where nlohmann-json3-dev is
// installed, the same work done by nlohmann's SAX reader, on the same lines.
// The figures chose the library; README.md lists them.
#include "JsonZeile.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#ifdef BRENVIK_MIT_NLOHMANN
#include <nlohmann/json.hpp>
#endif

namespace {

// Lines like those of bench/cli-batch-throughput.sh, in one buffer with
// the reader's padding at its end.
struct Zeilen {
    std::string puffer;
    std::vector<std::string_view> zeilen;

    Zeilen() {
        std::vector<std::size_t> anfang;
        for (int i = 0; i < 10000; ++i) {
            const int lzz = i % 2 == 0 ? 2 : 1, m = 80000 + (i * 7919) % 1200000;
            std::string z = "{\"id\": " + std::to_string(i) +
                            ", \"jahr\": 2024, \"LZZ\": " + std::to_string(lzz) +
                            ", \"STKL\": " + std::to_string(1 + i % 6) +
                            ", \"RE4\": " + std::to_string(lzz == 2 ? m : m * 12) +
                            ", \"KVZ\": \"1.70\", \"ZKF\": " + (i % 3 == 0 ? "0" : "1.5") +
                            ", \"R\": " + std::to_string(i % 4 == 1);
            if (i % 4 == 0)
                z += ", \"JRE4\": " + std::to_string(m * 12) +
                     ", \"SONSTB\": " + std::to_string(50000 + i % 1000);
            anfang.push_back(puffer.size());
            puffer += z + "}\n";
        }
        anfang.push_back(puffer.size());
        puffer.append(brenvik::cli::kJsonPolster, ' ');
        for (std::size_t i = 0; i + 1 < anfang.size(); ++i)
            zeilen.emplace_back(puffer.data() + anfang[i], anfang[i + 1] - anfang[i] - 1);
    }
};

const Zeilen& zeilen() {
    static const Zeilen z;
    return z;
}

void simdjsonOnDemand(benchmark::State& state) {
    brenvik::cli::JsonZeilenLeser leser;
    std::string fehler;
    std::size_t i = 0;
    const auto& z = zeilen().zeilen;
    for (auto _ : state) {
        bool ok = leser.leseGepolstert(z[i], fehler);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(leser.werte().data());
        if (++i == z.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(simdjsonOnDemand);

#ifdef BRENVIK_MIT_NLOHMANN
// The members of one flat object with the text of each number: nlohmann
// hands over the text of a decimal number, integers only as values.
struct Sax {
    struct Wert {
        std::string schluessel, text;
        bool zahl;
    };
    std::vector<Wert> werte;
    std::size_t n = 0;
    int tiefe = 0;
    std::string schluessel;

    bool wert(std::string_view text, bool zahl) {
        if (tiefe != 1) return false;
        if (n == werte.size()) werte.emplace_back();
        Wert& w = werte[n++];
        w.schluessel.assign(schluessel);
        w.text.assign(text);
        w.zahl = zahl;
        return true;
    }
    bool ganz(long long v) {
        char b[24];
        return wert(std::string_view(b, std::size_t(std::to_chars(b, b + 24, v).ptr - b)), true);
    }
    bool null() { return wert("", false); }
    bool boolean(bool) { return wert("", false); }
    bool number_integer(std::int64_t v) { return ganz(v); }
    bool number_unsigned(std::uint64_t v) { return v > INT64_MAX ? false : ganz((long long)v); }
    bool number_float(double, const std::string& s) { return wert(s, true); }
    bool string(std::string& s) { return wert(s, false); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return ++tiefe == 1; }
    bool key(std::string& k) {
        schluessel.assign(k);
        return true;
    }
    bool end_object() { return --tiefe == 0; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }
};

void nlohmannSax(benchmark::State& state) {
    Sax sax;
    std::size_t i = 0;
    const auto& z = zeilen().zeilen;
    for (auto _ : state) {
        sax.n = 0;
        sax.tiefe = 0;
        bool ok = nlohmann::json::sax_parse(z[i], &sax, nlohmann::json::input_format_t::json, true);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(sax.werte.data());
        if (++i == z.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(nlohmannSax);
#endif

} // namespace

BENCHMARK_MAIN();
