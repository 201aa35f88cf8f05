// One run of the tax-class choice on the record, the factor of the factor
// procedure and the verdict.

#include "Steuerklassenwahl.h"

#include "Jahresauswahl.h"
#include "PapSchluessel.h"

#include <algorithm>

namespace brenvik {

namespace {

constexpr int kAbFaktorverfahren = 2010;

Cent cent(const Zahl& euro, const char* feld) {
    return alsCent((euro * 100).trunc(), feld);
}

// The care-insurance children of the list as the flowchart counts them:
// "2 Kinder" and up reduce the rate.
int pvAbschlag(int kinder) {
    return kinder >= 3 ? kinder - 2 : 0;
}

} // namespace

void Grunddaten_setzen(LohnVar& lv, int jahr) {
    lv.ALTER1 = 0;
    lv.KRV = 0;
    lv.ZKF = 0;
    lv.R = 0;
    lv.HINZUR = lv.HINZUR_EUR = 0;
    lv.LZZ = 2;
    lv.RE4_EUR = lv.VBEZ_EUR = lv.WFUNDF_EUR = 0;
    if (jahr >= kAbFaktorverfahren) {
        lv.af = 0;
        lv.PKPV = lv.PKPVAGZ = 0;
        lv.PKV = 0;
        lv.ALV = 0;
        lv.PVS = 0;
        lv.PVZ = 0;
    }
}

void Person_setzen(LohnVar& lv, int jahr, const StklPerson& p, int region) {
    lv.RE4 = cent(p.lohn, "RE4");
    lv.VBEZ = cent(p.versorgung, "VBEZ");
    // From 2005 the modules take the pension allowance from the pension of
    // the first full month.
    lv.VBEZM = lv.VBEZ;
    lv.WFUNDF = cent(p.freibetrag, "WFUNDF");
    lv.ALTER1 = p.altersentlastung ? 1 : 0;
    lv.KVZ = p.kvZusatz;
    lv.PVA = pvAbschlag(p.kinder);
    if (jahr < kAbFaktorverfahren) {
        lv.KRV = p.besondereTabelle ? 1 : 0;
        return;
    }
    lv.KRV = krvSchluessel(jahr, p.rentenversichert, region != kRegionWest);
    // The screen asks for the pension insurance only; who is outside it (a
    // civil servant) is outside the unemployment insurance as well.
    lv.ALV = alvSchluessel(p.rentenversichert);
    if (!p.krankenversichert)
        privateKVSchluessel(lv, jahr, true, cent(p.privatBeitrag, "PKPV"),
                            cent(p.privatZuschuss, "PKPVAGZ"));
    lv.PVS = region == kRegionSachsen ? 1 : 0;
    lv.PVZ = p.kinder == 0 ? 1 : 0;
}

void Jahresmodul_rechnen(LohnVar& lv, int jahr) {
    SteuerklassenwahlRechnen(lv, jahr);
}

Zahl FaktorAusJahressteuern(const Zahl& x1, const Zahl& x2, const Zahl& x3, const Zahl& x4) {
    if (x1 == 0 && x2 == 0) return 1;
    const Zahl nenner = x1 + x3;
    if (nenner == 0) return 1;
    const Zahl f = Zahl::bruch(((x2 + x4) / nenner * 1000).trunc(), 1000);
    return f > 1 ? Zahl(1) : f;
}

Zahl FaktorBerechnen(LohnVar& lv, int jahr, const StklPerson& a, const StklPerson& b, int region) {
    const Zahl lohnA = cent(a.lohn, "RE4"), lohnB = cent(b.lohn, "RE4");
    const Zahl andereA = a.andereEinkuenfte * 100, andereB = b.andereEinkuenfte * 100;
    const Zahl haelfte = (12 * (lohnA + lohnB) + andereA + andereB) / 2;
    const Zahl jahreslohn[4] = {andereA.trunc() + 12 * lohnA, haelfte.trunc(),
                                andereB.trunc() + 12 * lohnB, haelfte.trunc()};
    Zahl x[4];
    for (int k = 0; k < 4; ++k) {
        const StklPerson& p = k < 2 ? a : b;
        Grunddaten_setzen(lv, jahr);
        lv.STKL = 4;
        lv.LZZ = 1;
        Person_setzen(lv, jahr, p, region);
        // The period is the year: pension and allowance for twelve months.
        lv.RE4 = alsCent(std::max<std::int64_t>(0, jahreslohn[k].trunc()), "RE4");
        lv.VBEZ = alsCent(12 * std::int64_t(lv.VBEZ), "VBEZ");
        lv.ZMVB = 12;
        lv.WFUNDF = lv.LZZFREIB = alsCent(12 * std::int64_t(lv.WFUNDF), "WFUNDF");
        Jahresmodul_rechnen(lv, jahr);
        x[k] = Zahl::bruch(lv.LSTLZZ, 100);
    }
    return FaktorAusJahressteuern(x[0], x[1], x[2], x[3]);
}

StklUrteil Urteil(int jahr, const StklSummen& s) {
    StklUrteil u;
    if (jahr < kAbFaktorverfahren) {
        std::string_view wahl = "4/4";
        if (s.s44 > s.s35)
            wahl = s.s53 < s.s35 ? "5/3" : "3/5";
        else if (s.s44 > s.s53)
            wahl = "5/3";
        const Zahl differenz = std::min(s.s35, s.s53) - s.s44;
        u.fazit = "Die Steuerklassenwahl " + std::string(wahl) + " ist um";
        u.billiger = differenz < 0 ? -differenz : differenz;
        return u;
    }
    const Zahl summen[4] = {s.s35, s.s44, s.s53, s.s44f};
    const char* wahl[4] = {"3/5", "4/4", "5/3", "4/4 inkl. Faktorverfahren"};
    for (int i = 0; i < 4; ++i) {
        bool kleinste = true;
        for (int k = 0; k < 4; ++k)
            if (k != i && !(summen[i] < summen[k])) kleinste = false;
        if (kleinste) {
            u.fazit = std::string("Die Steuerklassenwahl ") + wahl[i] +
                      " f\u00fchrt zum g\u00fcnstigsten Ergebnis";
            return u;
        }
    }
    u.fazit = "Mehrere Konstellationen f\u00fchren zum gleichen g\u00fcnstigen Ergebnis.";
    return u;
}

} // namespace brenvik
