/*
 * Helpers of the 2000 to 2009 modules: conversion between period and annual amounts, the old
 * provident lump sum and the annual surcharge. They keep no state and work only on their
 * arguments.
 */
#include "PapHilfen2000bis2009.h"

#include "PapRundung.h"

namespace brenvik::alt {

using pap::plus99Euro;

i64 abrundenAuf(i64 v, i64 s) {
    // Example: 10043 with a step of 54 gives 9990.
    return v < 0 ? 0 : v / s * s;
}

i64 jahresbetrag(i64 cent, int lzz) {
    if (cent < 0) return 0;
    switch (lzz) {
    case 1:
        return cent / 100;
    case 2:
        // Monthly example: 250000 cents give 250000.67 * 0.12 = 30000.08, so 30000 euros.
        return ((cent + 0.67_fk) * 0.12_fk).trunc();
    case 3:
        // Weekly example: 50000 cents give 50000.89 * 3.6 / 7 = 25714.74, so 25714.
        return quotientAb<0>((cent + 0.89_fk) * 3.6_fk, 7).roh();
    default:
        return ((cent + 0.56_fk) * 3.6_fk).trunc();
    }
}

i64 anteil1(i64 jw, int lzz) {
    switch (lzz) {
    case 1:
        return jw;
    case 2:
        return jw / 12;
    case 3:
        // Multiplies before dividing, so the week's share loses nothing before the one truncation.
        return jw * 7 / 360;
    default:
        return jw / 360;
    }
}

// Trunc(share + 0.99) in one exact quotient: jw / 12 + 0.99 is
// (jw + 11.88) / 12, jw * 7 / 360 + 0.99 is (jw * 7 + 356.4) / 360.
i64 anteil2(i64 jw, int lzz) {
    switch (lzz) {
    case 1:
        return jw;
    case 2:
        return quotientAb<0>(jw + 11.88_fk, 12).roh();
    case 3:
        return quotientAb<0>(jw * 7 + 356.4_fk, 360).roh();
    default:
        return quotientAb<0>(jw + 356.4_fk, 360).roh();
    }
}

Festkomma<3> altePauschale(Festkomma<2> basis, i64 kztab, int krv, const AltePauschale& r) {
    // VSPO is 20 percent of the base; the maxima below are per tariff unit and doubled under
    // splitting.
    Festkomma<3> VSPO = basis * 0.2_fk;
    if (r.zwischenwerteAufCent) VSPO = pap::abCent(VSPO);
    const i64 VSPMAX1 = r.VSPMAX1 * kztab, VSPMAX2 = r.VSPMAX2 * kztab;
    const i64 VSPKURZ = r.VSPKURZ * kztab;
    if (krv == 1) {
        Festkomma<3> VSP = VSPKURZ;
        if (VSPO <= VSPKURZ) {
            switch (r.kurz) {
            case AltePauschale::Kurz::genau:
                VSP = VSPO;
                break;
            case AltePauschale::Kurz::abrunden:
                VSP = VSPO.trunc();
                break;
            case AltePauschale::Kurz::aufrunden:
                VSP = plus99Euro(VSPO);
                break;
            case AltePauschale::Kurz::aufCent:
                VSP = pap::aufCent(VSPO);
                break;
            }
        }
        // The table step stands after the branch on KRV: it applies to the
        // reduced lump sum too.
        if (r.schluss == AltePauschale::Schluss::stufe) return abrundenAuf(VSP.trunc(), r.stufe);
        return VSP;
    }
    // VSPVOR shrinks by 16 percent of the base and stops at 0.
    Festkomma<4> VSPVOR = r.VSPVOR * kztab - basis * 0.16_fk;
    if (r.zwischenwerteAufCent) VSPVOR = pap::abCent(VSPVOR);
    if (VSPVOR < 0) VSPVOR = 0;
    Festkomma<4> VSP;
    if (VSPO <= VSPVOR) {
        VSP = VSPO;
    } else {
        VSP = VSPVOR;
        const Festkomma<4> VSPREST = VSPO - VSPVOR;
        // Example with VSPVOR 6000, VSPMAX1 2600, VSPMAX2 1300 and base 30000: VSPO 6000, reduced
        // VSPVOR 1200, rest 4800; VSP gets 1200 + 2600 plus half of 2200, i.e. 1100, giving 4900.
        if (VSPREST > VSPMAX1) {
            VSP += VSPMAX1;
            const Festkomma<5> haelfte = quotientGenau<5>(VSPREST - VSPMAX1, 2);
            const Festkomma<2> rest =
                r.restAufCent ? pap::aufCent(haelfte) : Festkomma<2>(plus99Euro(haelfte));
            VSP += rest > VSPMAX2 ? Festkomma<2>(VSPMAX2) : rest;
        } else {
            VSP += VSPREST;
        }
    }
    i64 euro = 0;
    switch (r.schluss) {
    case AltePauschale::Schluss::stufe:
        euro = abrundenAuf(VSP.trunc(), r.stufe);
        break;
    case AltePauschale::Schluss::abrunden:
        euro = VSP.trunc();
        break;
    case AltePauschale::Schluss::aufrunden:
        euro = plus99Euro(VSP);
        break;
    case AltePauschale::Schluss::aufEuro:
        euro = pap::aufEuro(VSP);
        break;
    }
    return euro;
}

i64 solzJahrCent(i64 jbmg, i64 solzfrei, Festkomma<3> milderung) {
    if (jbmg <= solzfrei) return 0;
    Festkomma<3> SOLZJ = pap::mal55(jbmg);
    // Example: JBMG 7000, limit 6000, mitigation 0.20: 385 is cut to 200, returned as 20000 cents.
    const Festkomma<3> SOLZMIN = (jbmg - solzfrei) * milderung;
    if (SOLZJ > SOLZMIN) SOLZJ = SOLZMIN;
    return (SOLZJ * 100).trunc();
}

} // namespace brenvik::alt
