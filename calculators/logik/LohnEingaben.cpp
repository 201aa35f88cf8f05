/*
 * Builds the table of input descriptions from the X-macro list in LohnEingaben.h, so entry i
 * describes the Ein value i, and holds the item lists of the four inputs of kind Auswahl. Inputs
 * are looked up three ways: by enum index with info, by component name through eingabeNamens with
 * findeEingabe, and by item text with auswahlIndex, which walks the list that auswahlEintraege
 * returns and compares each item with gleich.
 */
#include "LohnEingaben.h"

#include "Namenssuche.h"

#include <cctype>

namespace brenvik {

namespace {
// Expands the same list in the same order as enum Ein, so kInfos[std::size_t(e)] is always the
// entry of e. Names and start values are string literals, so the string_views never dangle.
constexpr std::array<EingabeInfo, kEingaben> kInfos{{
#define BRENVIK_EIN(name, art, gruppe, start) {#name, EingabeArt::art, gruppe, start},
    BRENVIK_LOHN_EINGABEN(BRENVIK_EIN)
#undef BRENVIK_EIN
}};

// Position in the list is the index auswahlIndex returns: "Januar" gives 0 and "März" gives 2.
constexpr std::array<std::string_view, 12> kMonate{"Januar",    "Februar", "M\u00E4rz", "April",
                                                   "Mai",       "Juni",    "Juli",      "August",
                                                   "September", "Oktober", "November",  "Dezember"};
constexpr std::array<std::string_view, 3> kRegionen{"West", "Ost (Sachsen)", "Ost (andere)"};
constexpr std::array<std::string_view, 7> kKinder{"Kinderlos (PV erh\u00F6ht)",
                                                  "Kinder (PV Standard)",
                                                  "1 Kind",
                                                  "2 Kinder",
                                                  "3 Kinder",
                                                  "4 Kinder",
                                                  "5 oder mehr Kinder"};
constexpr std::array<std::string_view, 2> kReiter{"Monatslohn", "Einmalzahlungen"};

// Case-insensitive for ASCII; umlauts must match as written.
bool gleich(std::string_view a, std::string_view b) {
    // Unequal byte lengths fail at once. An umlaut is two UTF-8 bytes, which tolower leaves
    // unchanged, so "MÄRZ" never matches "März".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::span<const EingabeInfo, kEingaben> eingabeInfos() {
    return kInfos;
}
// Indexes without a check, so e must be a real input and never Ein::Anzahl.
const EingabeInfo& info(Ein e) {
    return kInfos[std::size_t(e)];
}

Ein findeEingabe(std::string_view name) {
    return eingabeNamens<Ein>(eingabeInfos(), name);
}

// Inputs that are not combo boxes get an empty span. Each of the four inputs of kind Auswahl has
// its own list here.
std::span<const std::string_view> auswahlEintraege(Ein e) {
    switch (e) {
    case Ein::cbMonat:
        return kMonate;
    case Ein::edRegion:
        return kRegionen;
    case Ein::edKinderZahl:
        return kKinder;
    case Ein::PageControl1:
        return kReiter;
    default:
        return {};
    }
}

// Linear search that returns the first match. For any input without a list the loop never runs, so
// the result is -1. For example, auswahlIndex(Ein::edRegion, "west") gives 0.
int auswahlIndex(Ein e, std::string_view text) {
    auto eintraege = auswahlEintraege(e);
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (gleich(eintraege[i], text)) return int(i);
    return -1;
}

} // namespace brenvik
