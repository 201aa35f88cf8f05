/*
 * Helpers for the social-insurance routines: the region picks the West or East ceilings of a
 * year's row, the one-off payment's part below the ceiling is computed under two regimes, earlier
 * wages are scaled to a 360-day year, and the care rate is split between employee and employer.
 */
#include "SVHilfen.h"

namespace brenvik::sv {

bool istWest(std::string_view region) {
    // Any region not exactly four characters long counts as East.
    if (region.size() != 4) return false;
    // ASCII letters in either case; clearing bit 5 turns only 'w', 'e', 's'
    // and 't' into the letters compared with.
    const char* west = "WEST";
    for (std::size_t i = 0; i < 4; ++i)
        if ((region[i] & ~0x20) != west[i]) return false;
    return true;
}

bool istSachsen(std::string_view region) {
    return region.find("Sachsen") != region.npos;
}

Grenzen BBG_setzen(const LohnVar& lv, const SVJahr& j) {
    if (istWest(lv.Region)) return {j.bbgWest, j.vorWest};
    return {j.bbgOst, j.vorOst};
}

Zahl EZ_Anteil_ab2013(const LohnVar& lv, const Grenzen& g) {
    // Ceiling room accrued up to this month, e.g. month 6 with ceiling 6000 gives 3000 minus all
    // wages so far.
    Zahl rest = Zahl(lv.Monat) * g.aktuell / 12 - (lv.Entgelt_Vormonate + lv.Brutto);
    if (rest < 0) rest = 0;
    // In January to March, unused room of the previous year is added, prorated by its insured days
    // out of 360.
    if (lv.Monat <= 3 && lv.SV_Tage_Vorjahr > 0 && lv.Entgelt_Vorjahr > 0) {
        Zahl vj =
            lv.SV_Tage_Vorjahr >= 360 ? g.vorjahr : Zahl(lv.SV_Tage_Vorjahr) * g.vorjahr / 360;
        if (vj > lv.Entgelt_Vorjahr) rest += vj - lv.Entgelt_Vorjahr;
    }
    if (rest == 0) return 0;
    return rest < lv.Einmalzahlung ? rest : lv.Einmalzahlung;
}

Zahl EZ_Anteil_bis2012(const LohnVar& lv, const Grenzen& g) {
    const Zahl& ez = lv.Einmalzahlung;
    if (lv.Entgelt_Vormonate + ez <= g.aktuell) return ez;
    Zahl rest = lv.Entgelt_Vormonate > g.aktuell ? Zahl(0) : g.aktuell - lv.Entgelt_Vormonate;
    if (lv.Monat <= 3) {
        if (lv.Entgelt_Vorjahr + ez <= g.vorjahr)
            rest = ez;
        else if (lv.Entgelt_Vorjahr <= g.vorjahr)
            rest += g.vorjahr - lv.Entgelt_Vorjahr;
    }
    if (rest > ez) rest = ez;
    if (rest < 0) rest = 0;
    return rest;
}

void EntgelteAufJahrHochrechnen(LohnVar& lv) {
    // E.g. 10000 over 180 days becomes 20000.
    if (lv.SV_Tage_Jahr > 0) lv.Entgelt_Vormonate = lv.Entgelt_Vormonate * 360 / lv.SV_Tage_Jahr;
    if (lv.SV_Tage_Vorjahr > 0) lv.Entgelt_Vorjahr = lv.Entgelt_Vorjahr * 360 / lv.SV_Tage_Vorjahr;
}

Cent anteil(const Zahl& x, const Zahl& zuschlag, const char* feld) {
    return alsCent((x + zuschlag).trunc(), feld);
}

Zahl kinderAbschlag(int pvKinder) {
    switch (pvKinder) {
    case 2:
        return 0.25_z;
    case 3:
        return 0.5_z;
    case 4:
        return 0.75_z;
    case 5:
        return 1;
    default:
        return 0;
    }
}

PVSaetze pvSaetze(const Zahl& satz, bool sachsen, bool kinderlos, const Zahl& zuschlag,
                  bool kinderAbzug, int pvKinder) {
    PVSaetze s;
    // In Saxony the employee pays one point more: rate 3.4 gives 2.2 for the employee and 1.2 for
    // the employer.
    s.an = sachsen ? (satz - 1) / 2 + 1 : satz / 2;
    s.ag = satz - s.an;
    if (kinderlos) s.an += zuschlag;
    // Two to five children lower the employee rate by 0.25 points per child beyond the first.
    if (kinderAbzug) s.an -= kinderAbschlag(pvKinder);
    s.gesamt = s.an + s.ag;
    return s;
}

} // namespace brenvik::sv
