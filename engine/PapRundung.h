#pragma once
// The roundings of the official flowcharts, as their pseudo-code writes them
// (setScale with ROUND_DOWN or ROUND_UP). ROUND_DOWN cuts toward zero;
// ROUND_UP rounds away from zero, so any fraction, however small, raises the
// amount - unlike AufEuroAufrunden and AufCentAufrunden, which add 0.99 and
// drop a fraction below a hundredth.

#include "Festkomma.h"

#include <cstdint>

namespace brenvik::pap {

// setScale(2, ROUND_DOWN).
template <int K> constexpr Festkomma<2> abCent(Festkomma<K> x) {
    return abschneiden<2>(x);
}
inline Zahl abCent(const Zahl& x) {
    if (100 % x.nenner() == 0) return x; // whole cents already
    return Zahl::dezimal((x * 100).trunc(), 2);
}

// setScale(2, ROUND_UP).
template <int K> constexpr Festkomma<2> aufCent(Festkomma<K> x) {
    return aufrunden<2>(x);
}

// setScale(0, ROUND_UP).
template <int K> constexpr std::int64_t aufEuro(Festkomma<K> x) {
    return aufrunden<0>(x).roh();
}

// Trunc(x + 0.99) of the older flowcharts (AufEuroAufrunden): a fraction
// below a hundredth is dropped.
// (Literals used inside templates are named outside them: clang 14 leaves
// an immediate call in a template unevaluated and the link fails.)
inline constexpr Festkomma<2> k99Cent = 0.99_fk;
template <int K> constexpr std::int64_t plus99Euro(Festkomma<K> x) {
    return (x + k99Cent).trunc();
}

// The flowchart's 5.5 percent of the solidarity surcharge.
constexpr Festkomma<3> mal55(std::int64_t v) {
    return durchZehnHoch<2>(v * 5.5_fk);
}

} // namespace brenvik::pap
