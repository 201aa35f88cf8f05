#pragma once
// What every input frame does alike with a change a control reports: a
// drop-down list takes only one of its items, a tick or radio button only
// "1" or "0", a radio button switched on switches off the others of its
// group, and a year of birth is completed when its field is left.

#include "LohnEingaben.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace brenvik {

// Without the blanks around it; a tab stays, as the fields' own reading keeps it.
inline std::string_view ohneRandLeerzeichen(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The item of the list of `feld` that `text` names, spelled as the list spells it.
template <class Feld>
std::string gewaehlterEintrag(std::string_view name, Feld feld, std::string_view text) {
    const int idx = auswahlIndex(feld, text);
    if (idx < 0)
        throw UngueltigeEingabe(std::string(name) + ": kein Eintrag \"" + std::string(text) + "\"");
    return std::string(auswahlEintraege(feld)[std::size_t(idx)]);
}

inline void pruefeHaken(std::string_view name, std::string_view text) {
    if (text != "0" && text != "1")
        throw UngueltigeEingabe(std::string(name) + ": 1 oder 0 erwartet");
}

// Clears the other radio buttons of the group of input `an`.
template <class Info, std::size_t N>
void gruppeAusschalten(std::array<std::string, N>& eingaben, std::span<const Info, N> infos,
                       std::size_t an) {
    for (std::size_t k = 0; k < N; ++k)
        if (k != an && infos[k].gruppe == infos[an].gruppe) eingaben[k] = "0";
}

// "7" is 2007, "58" is 1958, three digits are dropped.
inline void geburtsjahrVervollstaendigen(std::string& jahr) {
    if (jahr.size() == 1)
        jahr = "200" + jahr;
    else if (jahr.size() == 2)
        jahr = "19" + jahr;
    else if (jahr.size() == 3)
        jahr.clear();
}

} // namespace brenvik
