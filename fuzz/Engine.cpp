// Random inputs, each within its field's permitted values, into every wage-tax
// module: a run either completes or refuses with an overflow error; any other
// error, a crash or undefined behaviour is a finding. Results reach the
// record's fields through checked assignments, so a result that does not fit
// its field is refused, never wrapped.
#include "FuzzDaten.h"
#include "LohnVarFelder.h"
#include "Module.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

using namespace brenvik;

namespace {

// A value permitted by the field's rule: within min..max, with at most the
// allowed decimals and a multiple of its step.
void fuellen(LohnVar& lv, const FeldInfo& f, fuzz::Daten& d) {
    const FeldRegel& r = f.regel;
    std::visit(
        [&](auto LohnVar::*feld) {
            using T = std::remove_reference_t<decltype(lv.*feld)>;
            if constexpr (std::is_same_v<T, Zahl>) {
                std::int64_t skala = 1;
                for (int i = 0; i < r.stellen; ++i)
                    skala *= 10;
                Zahl wert = Zahl::bruch(d.zwischen(r.min * skala, r.max * skala), skala);
                if (r.schritt != 0) wert = Zahl((wert / r.schritt).trunc()) * r.schritt;
                lv.*feld = wert;
            } else if constexpr (std::is_integral_v<T>) {
                lv.*feld = T(d.zwischen(r.min, r.max));
            }
        },
        f.feld);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Daten d(daten, groesse);
    const auto module = alleModule();
    LStModul* m = module[std::size_t(d.zwischen(0, std::int64_t(module.size()) - 1))];
    LohnVar lv;
    LohnVarReset(lv);
    lv.Monat = int(d.zwischen(1, 12));
    for (const FeldInfo& f : lohnVarFelder())
        if (f.gruppe == FeldGruppe::Eingabe || f.name == "PV32b") fuellen(lv, f, d);
    try {
        m->Lohnsteuer(lv);
    } catch (const std::overflow_error&) {
        // refused: an amount beyond what the flowchart's fields can hold
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: unexpected error: %s\n", std::string(m->name()).c_str(),
                     e.what());
        std::abort();
    }
    return 0;
}
