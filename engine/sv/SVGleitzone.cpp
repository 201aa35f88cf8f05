/*
 * Computes the reduced contribution base BE for low wages and the employee shares taken from it.
 * gleitzoneBasis chooses the formula by year: fixed linear pairs up to 2012, old-contract or 450
 * to 850 formulas from 2013 to 2018, and a factor-F formula with an upper limit from 2019.
 * gleitzoneAnteile gives the employee whatever the total on BE exceeds the employer shares already
 * stored in lv. uebergangsbereich computes the transition zone: totals on BE, employee shares on a
 * separate base, and the employer sum UB_AG_Gesamt.
 */
#include "SVGleitzone.h"

#include "SVHilfen.h"
#include "SVRunden.h"

namespace brenvik::sv {

namespace {

struct Linear { // BE = a * AE - b
    Zahl a, b;
};

// 2003 to 2012: the multiplied-out form of F * 400 + (2 - F) * (AE - 400).
Linear formelBis2012(int jahr, int monat) {
    // Years not listed, 2012 among them, take the default pair; 2006 changes its pair in July.
    switch (jahr) {
    case 2003:
        return {1.4005_z, 320.4_z};
    case 2004:
    case 2005:
        return {1.4048_z, 323.84_z};
    case 2006:
        return monat <= 6 ? Linear{1.4033_z, 322.64_z} : Linear{1.284_z, 227.2_z};
    case 2007:
        return {1.2327_z, 186.16_z};
    case 2008:
        return {1.2268_z, 181.44_z};
    case 2009:
        return {1.2528_z, 202.24_z};
    case 2010:
        return {1.2415_z, 193.2_z};
    case 2011:
        return {1.2565_z, 205.2_z};
    default:
        return {1.2509_z, 200.72_z};
    }
}

Zahl faktorF(int jahr) {
    switch (jahr) {
    case 2016:
        return 0.7547_z;
    case 2017:
        return 0.7509_z;
    case 2018:
        return 0.7547_z;
    case 2019:
        return 0.7566_z;
    case 2020:
        return 0.7547_z;
    default:
        return 0.7509_z; // 2021, 2022 up to September
    }
}

// 2013 to 2018, contract begun before 2013 with pay up to 450.
Zahl basisAltvertrag(int jahr, const Zahl& ae) {
    if (jahr <= 2014) return 1.2395_z * ae - 191.6_z;
    if (jahr == 2015) return 1.2694375_z * ae - 229.021875_z;
    Zahl f = faktorF(jahr);
    // For 2016 (F 0.7547) at AE 425: 301.88 + 1.2453 * 25 = 333.0125.
    return f * 400 + (2 - f) * (ae - 400);
}

// 2013 to 2018, the zone of 450 to 850.
Zahl basisNeu(int jahr, const Zahl& ae) {
    if (jahr <= 2014) return 1.2694_z * ae - 229.0_z;
    if (jahr == 2015) return 1.2716875_z * ae - 230.934375_z;
    Zahl f = faktorF(jahr);
    // At AE 850 the F terms cancel and BE equals 850, so the zone meets full pay at its top.
    return f * 450 + (2.125_z - 1.125_z * f) * (ae - 450);
}

Zahl basisAb2019(int jahr, const Zahl& ae, const Zahl& og) {
    Zahl f = faktorF(jahr);
    // Same shape for the limit og: BE is F * 450 at AE 450 and og at AE og.
    return f * 450 + (og / (og - 450) - Zahl(450) / (og - 450) * f) * (ae - 450);
}

std::optional<Zahl> basis2013bis2018(const LohnVar& lv, int jahr) {
    const Zahl& ae = lv.Brutto;
    if (lv.Eintritt_vor_2013 && ae > 400 && ae <= 450) return basisAltvertrag(jahr, ae);
    // The 800 to 850 band counts for old contracts only with Gleitzone_neu_800_850, and its upper
    // end is exclusive.
    bool neu = (lv.Eintritt_vor_2013 && ae > 450 && ae <= 800) ||
               (lv.Eintritt_vor_2013 && lv.Gleitzone_neu_800_850 && ae > 800 && ae < 850) ||
               (lv.Eintritt_ab_2013 && ae > 450 && ae <= 850);
    if (neu) return basisNeu(jahr, ae);
    return std::nullopt;
}

// The zone of July 2019 (upper limit 1300) or the 2013 zone up to 850.
std::optional<Zahl> obergrenzeAb2019(const LohnVar& lv) {
    if (lv.Brutto <= 0) return std::nullopt;
    if (lv.Uebergangsbereich_neu) return Zahl(1300);
    if (lv.Eintritt_ab_2013 && lv.Brutto > 450 && lv.Brutto <= 850) return Zahl(850);
    return std::nullopt;
}

} // namespace

std::optional<Zahl> gleitzoneBasis(const LohnVar& lv, int jahr) {
    const Zahl& ae = lv.Brutto;
    if (jahr <= 2012) {
        if (ae <= 400 || ae > 800) return std::nullopt;
        Linear l = formelBis2012(jahr, lv.Monat);
        return l.a * ae - l.b;
    }
    if (jahr <= 2018) {
        auto be = basis2013bis2018(lv, jahr);
        // 2015 computes on BE rounded to four decimals
        if (be && jahr == 2015) be = Zahl::bruch((*be * 10000).round(), 10000);
        return be;
    }
    if (auto og = obergrenzeAb2019(lv)) return basisAb2019(jahr, ae, *og);
    return std::nullopt;
}

void gleitzoneAnteile(LohnVar& lv, const Zahl& be, const Zahl& rv, const Zahl& av,
                      const Zahl& kvExtra, const Zahl& pvGesamt) {
    const Zahl r = 0.49_z;
    auto gesamt = [&](const Zahl& satz, const char* feld) {
        return std::int64_t(2) * anteil(be * satz / 2, r, feld);
    };
    // The employer fields must already be set; the employee gets the doubled half-share total
    // minus them.
    lv.RV_AN = alsCent(gesamt(rv, "RV_AN") - lv.RV_AG, "RV_AN");
    lv.AV_AN = alsCent(gesamt(av, "AV_AN") - lv.AV_AG, "AV_AN");
    std::int64_t kv = gesamt(lv.KV_Satz, "KV_AN") - lv.KV_AG;
    // The health extra is neither halved nor doubled and falls on the employee alone.
    if (kvExtra != 0) kv += anteil(be * kvExtra, r, "KV_AN");
    lv.KV_AN = alsCent(kv, "KV_AN");
    lv.PV_AN = alsCent(gesamt(pvGesamt, "PV_AN") - lv.PV_AG, "PV_AN");
}

bool uebergangsbereichGilt(const LohnVar& lv, int jahr) {
    if (lv.Brutto <= 0) return false;
    if (jahr >= 2024) return true;
    return lv.Uebergangsbereich_neu || (lv.Eintritt_ab_2013 && lv.Brutto > 450 && lv.Brutto <= 850);
}

void uebergangsbereich(LohnVar& lv, int jahr) {
    const SVJahr& j = svJahr(jahr);
    // 2022 and the first half of 2023 still have the old care rates and no
    // child reductions
    const bool abJuli = lv.Monat >= 7;
    const bool alt = jahr == 2022 || (jahr == 2023 && !abJuli);
    const Zahl& f = j.faktorF;
    const Zahl& av = j.av;
    const Zahl& pv = abJuli ? j.pvAbJuli : j.pv;
    const Zahl pvAn = pv / 2;
    const Zahl& zuschlag = abJuli ? j.zuschlagAbJuli : j.zuschlag;
    Zahl s = lv.PVS == 1 ? 0.5_z : 0;

    const Zahl& ae = lv.Brutto;
    const Zahl& g = lv.Geringfuegigkeitsgrenze;
    const Zahl& og = lv.Uebergangsgrenze;
    // BE goes from F * g at AE = g to og at AE = og, with both limits read from lv.
    Zahl be = f * g + (og / (og - g) - g / (og - g) * f) * (ae - g);
    Zahl beGerundet = Runden2(2, be);
    // from 2024 the totals come from the rounded base, before from BE itself
    const Zahl& beSumme = jahr >= 2024 ? beGerundet : be;
    lv.UB_RV_Gesamt = Runden2(2, beSumme * j.rv / 100);
    lv.UB_AV_Gesamt = Runden2(2, beSumme * av / 100);
    // the general health rate of 14.6 %, not the screen's
    lv.UB_KV_Gesamt = Runden2(2, beSumme * (14.6_z + lv.KVZ) / 100);
    lv.UB_PV_Gesamt = Runden2(2, beSumme * pv / 100);

    // The employee base is 0 at AE = g and og at AE = og, so the shares start from nothing at the
    // lower limit.
    Zahl beAn = og / (og - g) * (ae - g);
    lv.RV_AN = alsCent((j.rv / 2 * beAn).trunc(), "RV_AN");
    lv.AV_AN = alsCent((av / 2 * beAn).trunc(), "AV_AN");
    lv.KV_AN = alsCent(((lv.KV_Satz + lv.KVZ) / 2 * beAn).trunc(), "KV_AN");
    Zahl r = alt ? Zahl(0) : kinderAbschlag(lv.PV_Kinder);
    std::int64_t pvAnteil;
    // With PVZ 1 the surcharge is charged on the rounded BE, not on beAn, and no child reduction
    // is taken.
    if (lv.PVZ == 1)
        pvAnteil = ((pvAn + s) * beAn).trunc() + (beGerundet * zuschlag).trunc();
    else
        pvAnteil = ((pvAn - r + s) * beAn).trunc();
    lv.PV_AN = alsCent(pvAnteil, "PV_AN");

    // Rates are percent, so rate times base is in cents and /100 gives euros; from 2024 the
    // difference is rounded, while before that the employee part is truncated to cents before it
    // is subtracted.
    Zahl pvAg = jahr >= 2024 ? Runden2(2, lv.UB_PV_Gesamt - (pvAn + s) * beAn / 100)
                             : lv.UB_PV_Gesamt - Zahl::bruch(((pvAn + s) * beAn).trunc(), 100);
    lv.UB_AG_Gesamt = (lv.UB_RV_Gesamt - Zahl::bruch(lv.RV_AN, 100)) +
                      (lv.UB_AV_Gesamt - Zahl::bruch(lv.AV_AN, 100)) +
                      (lv.UB_KV_Gesamt - Zahl::bruch(lv.KV_AN, 100)) + pvAg;
}

} // namespace brenvik::sv
