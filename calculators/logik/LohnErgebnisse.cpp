/*
 * Turns the result and line lists of LohnErgebnisse.h into name tables by stringizing each entry,
 * so name(e) is the enumerator's own spelling. It also finds enumerators by name through
 * wertNamens, with Anzahl meaning unknown.
 */
#include "LohnErgebnisse.h"

#include "Namenssuche.h"

namespace brenvik {

namespace {
constexpr std::array<std::string_view, kErgebnisse> kErgNamen{
#define BRENVIK_ERG(name) #name,
    BRENVIK_LOHN_ERGEBNISSE(BRENVIK_ERG)
#undef BRENVIK_ERG
};
constexpr std::array<std::string_view, kZeilen> kZeilenNamen{
#define BRENVIK_ZEILE(name) #name,
    BRENVIK_LOHN_ZEILEN(BRENVIK_ZEILE)
#undef BRENVIK_ZEILE
};
} // namespace

std::string_view name(Erg e) {
    return kErgNamen[std::size_t(e)];
}
std::string_view name(Zeile z) {
    return kZeilenNamen[std::size_t(z)];
}

Erg findeErgebnis(std::string_view n) {
    return wertNamens<Erg>(kErgNamen, n);
}
Zeile findeZeile(std::string_view n) {
    return wertNamens<Zeile>(kZeilenNamen, n);
}

} // namespace brenvik
