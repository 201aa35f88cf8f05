#include "Eingabefelder.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// A name of up to 16 characters as two words of its bytes (the rest zero):
// compared and hashed without a loop of dependent steps per character.
struct Woerter {
    std::uint64_t a = 0, b = 0;
    friend constexpr bool operator==(const Woerter&, const Woerter&) = default;
};
constexpr std::size_t kLaengster = 16;

constexpr Woerter woerter(std::string_view s) {
    Woerter w;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const std::uint64_t c = static_cast<std::uint8_t>(s[k]);
        if (k < 8)
            w.a |= c << (8 * k);
        else
            w.b |= c << (8 * (k - 8));
    }
    return w;
}

constexpr std::size_t kPlaetze = 1024; // sparse, so that a multiplier is found quickly

constexpr std::size_t platz(const Woerter& w, std::size_t laenge, std::uint64_t saat) {
    return std::size_t(((w.a ^ (w.b * 0x9E3779B97F4A7C15ull) ^ laenge) * saat) >> 54);
}

struct Tabelle {
    std::uint64_t saat;
    std::array<std::uint8_t, kPlaetze> index;    // position in the field list, or kFrei
    std::array<Woerter, std::size(kNamen)> name; // by position in the field list
};

// Tries odd multipliers until every input name has a slot of its own: a
// perfect hash.
constexpr Tabelle baueTabelle() {
    // Neighbouring multipliers would give almost the same slots: the next one
    // comes from a random-number step.
    for (std::uint64_t saat = 0x9E3779B97F4A7C15ull;;
         saat = (saat * 6364136223846793005ull + 1442695040888963407ull) | 1) {
        Tabelle t{saat, {}, {}};
        t.index.fill(kFrei);
        bool frei = true;
        for (std::size_t i = 0; i < std::size(kNamen) && frei; ++i) {
            if (!kNamen[i].eingabe) continue;
            if (kNamen[i].name.size() > kLaengster) throw "Eingabefeld mit zu langem Namen";
            const Woerter w = woerter(kNamen[i].name);
            const std::size_t p = platz(w, kNamen[i].name.size(), saat);
            frei = t.index[p] == kFrei;
            t.index[p] = std::uint8_t(i);
            t.name[i] = w;
        }
        if (frei) return t;
    }
}

constexpr Tabelle kTabelle = baueTabelle();

// Two words read at once, the bytes past the name masked off.
Woerter woerterGepolstert(const char* p, std::size_t laenge) {
    static_assert(std::endian::native == std::endian::little, "woerter() puts byte k at bit 8k");
    auto maske = [](std::size_t bytes) {
        return bytes >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * bytes)) - 1;
    };
    Woerter w;
    std::memcpy(&w.a, p, 8);
    std::memcpy(&w.b, p + 8, 8);
    w.a &= maske(laenge);
    w.b = laenge > 8 ? w.b & maske(laenge - 8) : 0;
    return w;
}

} // namespace

const FeldInfo* eingabefeld(std::string_view name, bool gepolstert) {
    // lohnVarFelder() lists the fields in the same order, from the same list.
    static const FeldInfo* const felder = lohnVarFelder().data();
    if (name.size() > kLaengster) return nullptr;
    const Woerter w = gepolstert ? woerterGepolstert(name.data(), name.size()) : woerter(name);
    const std::size_t p = platz(w, name.size(), kTabelle.saat);
    const std::uint8_t i = kTabelle.index[p];
    // The length decides between "R" and "R\0": the words alone do not.
    if (i == kFrei || !(kTabelle.name[i] == w) || kNamen[i].name.size() != name.size())
        return nullptr;
    return &felder[i];
}

} // namespace brenvik::cli
