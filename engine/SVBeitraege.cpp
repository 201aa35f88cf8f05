/*
 * Builds, at compile time, one routine per year from kSVJahrVon to kSVJahrBis; each forwards to
 * svBis2004 or svAb2005 with its year fixed, and svRoutine looks the routine up in that table.
 */
#include "SVBeitraege.h"

#include "sv/SVParameter.h"
#include "sv/SVRoutinen.h"

#include <array>

namespace brenvik {

namespace {
template <int Jahr> void svBeitraege(LohnVar& lv, int modus) {
    if constexpr (Jahr <= 2004)
        sv::svBis2004(lv, modus, Jahr);
    else
        sv::svAb2005(lv, modus, Jahr);
}

template <int... I>
constexpr std::array<SVRoutine, sizeof...(I)> tabelle(std::integer_sequence<int, I...>) {
    return {&svBeitraege<sv::kSVJahrVon + I>...};
}
constexpr auto kRoutinen =
    tabelle(std::make_integer_sequence<int, sv::kSVJahrBis - sv::kSVJahrVon + 1>{});
} // namespace

SVRoutine svRoutine(int jahr) {
    // Years outside the table give nullptr, so callers must check the result.
    if (jahr < sv::kSVJahrVon || jahr > sv::kSVJahrBis) return nullptr;
    return kRoutinen[std::size_t(jahr - sv::kSVJahrVon)];
}

} // namespace brenvik
