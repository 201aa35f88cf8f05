#include "Eingabefelder.h"

#include <array>
#include <cstdint>

namespace brenvik::cli {

namespace {

struct Name {
    std::string_view name;
    bool eingabe;
};

#define BRENVIK_NAME(typ, name, gruppe, regel) Name{#name, istEingabe(#name, FeldGruppe::gruppe)},
constexpr Name kNamen[] = {BRENVIK_LOHNVAR_FELDER(BRENVIK_NAME)};
#undef BRENVIK_NAME

constexpr std::uint8_t kFrei = 0xFF;
static_assert(std::size(kNamen) < kFrei);

// FNV-1a with a seed, folded so that the low bits see every byte.
constexpr std::uint32_t streuwert(std::string_view s, std::uint32_t saat) {
    std::uint32_t h = saat;
    for (char c : s)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h ^ (h >> 13);
}

constexpr std::size_t kPlaetze = 256;

struct Tabelle {
    std::uint32_t saat;
    std::array<std::uint8_t, kPlaetze> index; // position in the field list, or kFrei
};

// Tries seeds until every input name has a slot of its own: a perfect hash.
constexpr Tabelle baueTabelle() {
    for (std::uint32_t saat = 2166136261u;; ++saat) {
        Tabelle t{saat, {}};
        t.index.fill(kFrei);
        bool frei = true;
        for (std::size_t i = 0; i < std::size(kNamen) && frei; ++i) {
            if (!kNamen[i].eingabe) continue;
            std::uint8_t& platz = t.index[streuwert(kNamen[i].name, saat) % kPlaetze];
            frei = platz == kFrei;
            platz = std::uint8_t(i);
        }
        if (frei) return t;
    }
}

constexpr Tabelle kTabelle = baueTabelle();

} // namespace

const FeldInfo* eingabefeld(std::string_view name) {
    // lohnVarFelder() lists the fields in the same order, from the same list.
    static const FeldInfo* const felder = lohnVarFelder().data();
    const std::uint8_t i = kTabelle.index[streuwert(name, kTabelle.saat) % kPlaetze];
    if (i == kFrei) return nullptr;
    const std::string_view kandidat = kNamen[i].name;
    if (kandidat.size() != name.size()) return nullptr;
    for (std::size_t k = 0; k < name.size(); ++k) // names are short: no call to memcmp
        if (kandidat[k] != name[k]) return nullptr;
    return &felder[i];
}

} // namespace brenvik::cli
