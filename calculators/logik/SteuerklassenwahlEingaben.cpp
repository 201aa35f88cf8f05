// The inputs, results and lines of the tax-class choice by component name.

#include "Steuerklassenwahl.h"

#include "Namenssuche.h"

namespace brenvik {

namespace {
// Expanded from the same X-macro list as StklEin, so entry k describes input k and the component
// name is the enumerator's own spelling.
constexpr std::array<StklEingabeInfo, kStklEingaben> kInfos{{
#define BRENVIK_STKL_EIN(name, art, start, text) {#name, StklFeldArt::art, start, text},
    BRENVIK_STKL_EINGABEN(BRENVIK_STKL_EIN)
#undef BRENVIK_STKL_EIN
}};

constexpr std::array<std::string_view, kStklErgebnisse> kErgebnisse{
#define BRENVIK_STKL_ERG(name) #name,
    BRENVIK_STKL_ERGEBNISSE(BRENVIK_STKL_ERG)
#undef BRENVIK_STKL_ERG
};

// Indexed by StklZeile, in the list's order, like kErgebnisse by StklErg.
constexpr std::array<std::string_view, kStklZeilen> kZeilen{
#define BRENVIK_STKL_ZEILE(name) #name,
    BRENVIK_STKL_ZEILEN(BRENVIK_STKL_ZEILE)
#undef BRENVIK_STKL_ZEILE
};
} // namespace

std::span<const StklEingabeInfo, kStklEingaben> stklEingabeInfos() {
    return kInfos;
}

// e must name an input; StklEin::Anzahl is a count, not an index into kInfos.
const StklEingabeInfo& info(StklEin e) {
    return kInfos[std::size_t(e)];
}

// Searches the same table that info() indexes.
StklEin findeStklEingabe(std::string_view name) {
    return eingabeNamens<StklEin>(stklEingabeInfos(), name);
}

std::string_view name(StklErg e) {
    return kErgebnisse[std::size_t(e)];
}

std::string_view name(StklZeile z) {
    return kZeilen[std::size_t(z)];
}

} // namespace brenvik
