#pragma once
// Steps shared by the wage-tax flowcharts of 2000 to 2009: period shares,
// the old conversion to annual amounts, the old provident-expense lump sum,
// the tariff form of 2005 to 2009 and the tax-class V/VI steps.

#include "PapAb2010.h"

#include <cstdint>

namespace brenvik::alt {

// A zone or bound that a year does not have.
constexpr i64 kOffen = INT64_MAX;

// v rounded down to a multiple of s; 0 for negative v.
i64 abrundenAuf(i64 v, i64 s);

// Annual whole euros (Mark) from an amount of the pay period in cents
// (Pfennig), by the conversion formulas of the flowcharts up to 2007:
// a / 100, (a + 0.67) * 0.12, (a + 0.89) * 3.6 / 7, (a + 0.56) * 3.6, each
// truncated. A negative amount gives 0.
i64 jahresbetrag(i64 cent, int lzz);

// Share of the annual amount jw (cents) for the pay period: truncated
// (ANTEIL1) and rounded up by adding 0.99 (ANTEIL2).
i64 anteil1(i64 jw, int lzz);
i64 anteil2(i64 jw, int lzz);

// Old provident-expense lump sum (MVSP / UMVSP of the flowcharts up to 2009).
struct AltePauschale {
    // KRV = 1 below VSPKURZ: exact, cut to euros, Trunc(+ 0.99), or rounded
    // up to cents for any fraction (2006).
    enum class Kurz { genau, abrunden, aufrunden, aufCent };
    // The general path: table step, cut to euros, Trunc(+ 0.99), or rounded
    // up to euros for any fraction (2006).
    enum class Schluss { stufe, abrunden, aufrunden, aufEuro };

    i64 VSPVOR, VSPMAX1, VSPMAX2, VSPKURZ; // per tariff unit
    Kurz kurz;
    bool restAufCent; // halved rest rounded up to cents (2008, 2009), else to euros
    Schluss schluss;  // rounding of the general path
    i64 stufe = 0;    // table step for Schluss::stufe
    // 2008, 2009: VSPO and the reduced VSPVOR cut to cents before they are
    // compared and used.
    bool zwischenwerteAufCent = false;
};
// The lump sum for the base (euros with cents); whole euros except on the
// exact reduced path (a fifth of a cent at most: three decimals).
Festkomma<3> altePauschale(Festkomma<2> basis, i64 kztab, int krv, const AltePauschale& r);

// Tariff of 2005 to 2009 for one tariff unit (not multiplied by KZTAB).
// t.B4 == kOffen: zone 4 is open (2005, 2006).
struct TarifAb2005 {
    Tarif t;
    i64 zuschlag2; // constant added in zone 2
};
template <class N> i64 tarifAb2005(const N& X, const TarifAb2005& t) {
    return tarifSteuer(X, t.t, t.t.GFB, t.zuschlag2);
}

// Bounds of the tax-class V/VI steps; W3 == kOffen when there is no third.
struct Stkl5Grenzen {
    i64 W1, W2, W3;
    Festkomma<3> satz;           // rate above W1 (and between W2 and W3)
    Festkomma<3> satz3 = 0.45_z; // rate above W3
};

// UP5_6: twice the difference of the tariff at 1.25 and 0.75 times ZX, at
// least the minimum rate of ZX.
inline constexpr Festkomma<2> kUp56Oben = 1.25_fk, kUp56Unten = 0.75_fk;
template <class TarifFn> i64 up5_6(i64 ZX, Festkomma<3> mindestsatz, TarifFn tarif) {
    i64 ST1 = tarif(ZX * kUp56Oben);
    i64 ST2 = tarif(ZX * kUp56Unten);
    i64 DIFF = (ST1 - ST2) * 2;
    i64 MIST = (ZX * mindestsatz).trunc();
    return MIST > DIFF ? MIST : DIFF;
}

// MST5_6 for the whole amount ZZX; up(ZX) is the year's UP5_6.
template <class Up5_6> i64 mst5_6(i64 ZZX, const Stkl5Grenzen& g, Up5_6 up) {
    if (ZZX > g.W2) {
        i64 ST = up(g.W2);
        if (ZZX > g.W3) {
            ST = (ST + (g.W3 - g.W2) * g.satz).trunc();
            return (ST + (ZZX - g.W3) * g.satz3).trunc();
        }
        return (ST + (ZZX - g.W2) * g.satz).trunc();
    }
    i64 ST = up(ZZX);
    if (ZZX > g.W1) {
        i64 VERGL = ST;
        i64 HOCH = (up(g.W1) + (ZZX - g.W1) * g.satz).trunc();
        ST = HOCH < VERGL ? HOCH : VERGL;
    }
    return ST;
}

// Solidarity surcharge of one year: 5.5 % of jbmg, at most the mitigation
// share of the excess over the exemption limit; in whole cents (0 up to the
// limit). Truncating SOLZJ to cents first, as 2005 to 2009 do, gives the same.
i64 solzJahrCent(i64 jbmg, i64 solzfrei, Festkomma<3> milderung);

} // namespace brenvik::alt
