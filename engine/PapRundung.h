#pragma once
// The roundings of the official flowcharts, as their pseudo-code writes them
// (setScale with ROUND_DOWN or ROUND_UP). ROUND_DOWN cuts toward zero;
// ROUND_UP rounds away from zero, so any fraction, however small, raises the
// amount - unlike AufEuroAufrunden and AufCentAufrunden, which add 0.99 and
// drop a fraction below a hundredth.

#include "Zahl.h"

#include <cstdint>

namespace brenvik::pap {

// Whole cents (at most two decimals) already: nothing to round.
inline bool inCent(const Zahl& x) {
    return 100 % x.nenner() == 0;
}

// setScale(2, ROUND_DOWN).
inline Zahl abCent(const Zahl& x) {
    if (inCent(x)) return x;
    return Zahl::dezimal((x * 100).trunc(), 2);
}

// setScale(2, ROUND_UP).
inline Zahl aufCent(const Zahl& x) {
    if (inCent(x)) return x;
    const Zahl y = x * 100;
    std::int64_t c = y.trunc();
    if (!y.ganz()) c += y < 0 ? -1 : 1;
    return Zahl::dezimal(c, 2);
}

// setScale(0, ROUND_UP).
inline std::int64_t aufEuro(const Zahl& x) {
    std::int64_t e = x.trunc();
    if (!x.ganz()) e += x < 0 ? -1 : 1;
    return e;
}

// setScale(0, ROUND_DOWN) of a whole-cent amount divided by 100, times 100:
// the flowchart's cut of a tax in cents to whole euros.
inline std::int64_t ganzeEuroInCent(std::int64_t cent) {
    return cent / 100 * 100;
}

} // namespace brenvik::pap
