/*
 * Computes the wage tax, solidarity surcharge and church-tax base of one pay period by the rules
 * of 2000 to 2004, with a PapJahrBis2004 record supplying the year's constants and switches.
 * Lohnsteuer keeps a pointer to the input record and runs the steps in a fixed order: wage of the
 * period (MRE4), annual and stepped wage (MRE4JL), table allowances (MZTABFB), annual tax
 * (MLSTJAHR), surcharge (MSOLZ) and, in years that have them, other payments (MSONST). The steps
 * hand their results on through the inherited working variables, so each one relies on fields set
 * by those before it. Results reach the record only at the end, in ergebnisseSchreiben.
 */
#include "PapBis2004.h"

#include "PapRundung.h"

namespace brenvik {

using namespace alt;

namespace {
// Mark per euro: euro inputs are multiplied by it into Pfennig, and Pfennig results are divided by
// it into euro cents.
constexpr Festkomma<5> kDMFaktor = 1.95583_fk;
// Forty percent of a cent amount, raised by 0.99 and truncated: 1001 cents give 400.4 + 0.99, so
// 401, while 1000 cents stay 400.
i64 prozent40AufCent(i64 cent) {
    return pap::plus99Euro(cent * 0.4_fk);
}
} // namespace

PapBis2004::PapBis2004(const PapJahrBis2004& j) : j_(j) {
    // The list names the fields ergebnisseSchreiben fills for this configuration: Mark years add
    // the euro copies, the others the results of other payments.
    if (j.mark)
        ausgaben_ = {"BK", "LSTLZZ", "SOLZLZZ", "BK_EUR", "LSTLZZ_EUR", "SOLZLZZ_EUR"};
    else
        ausgaben_ = {"BK", "BKS", "LSTLZZ", "SOLZLZZ", "SOLZS", "LST_SONST"};
}

void PapBis2004::Lohnsteuer(LohnVar& lv) {
    // Every step reads the record through lv_, so it must be set before the first one.
    lv_ = &lv;
    // Runs before MRE4 because it adds to RE4, VBEZ, WFUNDF and HINZUR, which MRE4 reads.
    if (j_.mark) eurosUmrechnen();
    MRE4();
    MRE4JL();
    MZTABFB();
    MLSTJAHR();
    // The period's wage tax ignores the child allowance; ST * 100 turns euros into cents before
    // the share, e.g. 1234 euros in a month give 123400 / 12 = 10283 cents.
    LSTJAHR = ST;
    LSTLZZ = anteil1(ST * 100, lv.LZZ);
    if (lv.ZKF > 0) {
        // With children, a second annual pass with KFB added gives only the base JBMG for
        // surcharge and church tax; ZTABFB, VSP, ZVE, X and ST keep that pass's values.
        ZTABFB += KFB;
        MLSTJAHR();
        JBMG = ST;
    } else {
        JBMG = LSTJAHR;
    }
    MSOLZ();
    if (j_.sonstige != PapJahrBis2004::Sonstige::keine) MSONST();
    ergebnisseSchreiben();
}

// The euro inputs are added to the Pfennig fields they stand beside.
void PapBis2004::eurosUmrechnen() {
    LohnVar& lv = *lv_;
    auto dazu = [](Cent& feld, Cent euro, const char* name) {
        // Euro cents times the rate, rounded to whole Pfennig: 10000 cents (100 euros) give
        // 19558.3, so 19558 Pfennig are added.
        feld = alsCent(i64(feld) + (euro * kDMFaktor).round(), name);
    };
    dazu(lv.RE4, lv.RE4_EUR, "RE4");
    dazu(lv.VBEZ, lv.VBEZ_EUR, "VBEZ");
    dazu(lv.WFUNDF, lv.WFUNDF_EUR, "WFUNDF");
    dazu(lv.HINZUR, lv.HINZUR_EUR, "HINZUR");
}

// Pension allowance and old-age relief of the pay period, each at most the
// period's share of its annual maximum.
void PapBis2004::MRE4() {
    const LohnVar& lv = *lv_;
    FVB = 0;
    if (lv.VBEZ != 0) {
        FVB = prozent40AufCent(lv.VBEZ);
        // The annual maximum in cents, shared over the period and rounded up by anteil2, caps the
        // 40 percent.
        i64 max = anteil2(j_.fvbMax * 100, lv.LZZ);
        if (FVB > max) FVB = max;
    }
    ALTE = 0;
    if (lv.ALTER1 != 0) {
        // Old-age relief takes 40 percent of the wage without its pension part.
        ALTE = prozent40AufCent(i64(lv.RE4) - lv.VBEZ);
        i64 max = anteil2(j_.alteMax * 100, lv.LZZ);
        if (ALTE > max) ALTE = max;
    }
    // RE4LZZ, the wage for the tax, also counts HINZUR and subtracts WFUNDF; RE4LZZV, the base of
    // the lump sum, leaves both out.
    RE4LZZ = i64(lv.RE4) + lv.HINZUR - FVB - ALTE - lv.WFUNDF;
    RE4LZZV = i64(lv.RE4) - FVB - ALTE;
}

// Annual wage and lump-sum base, placed on the steps of the printed tables.
// ZRE4 and ZRE4VP hold the stepped values from here on.
void PapBis2004::MRE4JL() {
    const int lzz = lv_->LZZ;
    ZRE4 = jahresbetrag(RE4LZZ, lzz);
    ZRE4VP = jahresbetrag(RE4LZZV, lzz);
    const i64 s = j_.stufe;
    switch (j_.stufung) {
    case PapJahrBis2004::Stufung::untergrenze: {
        // 2000 has no separate lump-sum wage: both come from RE4LZZ.
        i64 stufe = abrundenAuf(ZRE4 - 2, s);
        // Example with a step of 36 and ZRE4 of 10000: 9998 rounds down to 9972, so ZRE4 becomes
        // 9974 and ZRE4VP 10009.
        ZRE4 = stufe + 2;
        ZRE4VP = stufe + s + 1;
        break;
    }
    case PapJahrBis2004::Stufung::mitte:
        // Example with a step of 54: 10000 becomes 9990, and a ZRE4VP of 10000 becomes 9990 + 53 =
        // 10043.
        ZRE4 = abrundenAuf(ZRE4, s);
        ZRE4VP = abrundenAuf(ZRE4VP, s) + s - 1;
        break;
    case PapJahrBis2004::Stufung::keine:
        break;
    }
}

void PapBis2004::MZTABFB() {
    const LohnVar& lv = *lv_;
    // Everything is reset first because MSONST runs this step again on the same object.
    EFA = ANP = SAP = KFB = 0;
    KZTAB = 1;
    i64 korrektur = 0;
    const i64 kind = j_.kinderfreibetragHalb;
    switch (lv.STKL) {
    case 1:
        ANP = j_.ANP;
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * kind * 2).trunc();
        break;
    case 2:
        ANP = j_.ANP;
        EFA = j_.EFA;
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * kind * 2).trunc();
        break;
    case 3:
        KZTAB = 2;
        ANP = j_.ANP;
        SAP = j_.sapSplitting;
        KFB = (lv.ZKF * kind * 2).trunc();
        break;
    case 4:
        ANP = j_.ANP;
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 5:
        ANP = j_.ANP;
        break;
    // Any other class, VI included, gets only the year's correction.
    default:
        korrektur = j_.stkl6Korrektur;
        break;
    }
    ZTABFB = EFA + ANP + SAP + korrektur;
}

// Below its first step a taxable income counts as 0.
bool PapBis2004::steuerpflichtig(i64 zve) const {
    switch (j_.stufung) {
    case PapJahrBis2004::Stufung::untergrenze:
        return zve >= 0;
    case PapJahrBis2004::Stufung::mitte:
        // The same as zve >= stufe: with a step of 54, an income of 53 is tax-free.
        return zve > j_.stufe - 1;
    case PapJahrBis2004::Stufung::keine:
        break;
    }
    return zve > 0;
}

i64 PapBis2004::tarifbetrag(i64 zve, i64 kztab) const {
    if (!steuerpflichtig(zve)) return 0;
    const i64 s = j_.stufe;
    switch (j_.stufung) {
    case PapJahrBis2004::Stufung::untergrenze:
        return abrundenAuf(zve / kztab, s);
    case PapJahrBis2004::Stufung::mitte:
        // Example: step 54, ZVE 10000, KZTAB 2: 5000 rounds down to 4968, plus 27 gives 4995.
        return abrundenAuf(zve / kztab, s) + s / 2;
    case PapJahrBis2004::Stufung::keine:
        break;
    }
    return zve / kztab;
}

// RW cut to three decimals where the year's tariff says so (dreiStellen).
i64 PapBis2004::tarif(Festkomma<2> X) const {
    const TarifBis2004& t = j_.tarif;
    if (X < t.grenze1) return 0;
    if (X < t.grenze2) {
        const Festkomma<6> Y = durchZehnHoch<4>(X - t.abzug2);
        Festkomma<8> RW = Y * t.A2;
        // RW is cut before the constant is added and before it is multiplied by Y again.
        if (t.dreiStellen2) RW = abschneiden<3>(RW);
        RW = RW + t.zuschlag2;
        return (RW * Y).trunc();
    }
    if (X < t.grenze3) {
        const Festkomma<6> Y = durchZehnHoch<4>(X - t.abzug3);
        if (t.dreiStellen3) {
            const Festkomma<3> RW = abschneiden<3>((abschneiden<3>(Y * t.A3) + t.zuschlag3) * Y);
            return (RW + t.C3).trunc();
        }
        return ((Y * t.A3 + t.zuschlag3) * Y + t.C3).trunc();
    }
    return (X * t.satz4 - t.D4).trunc();
}

void PapBis2004::MLSTJAHR() {
    const LohnVar& lv = *lv_;
    VSP = lv.STKL >= 5 ? Festkomma<3>(0) : altePauschale(ZRE4VP, KZTAB, lv.KRV, j_.pauschale);
    ZVE = (ZRE4 - ZTABFB - VSP).trunc();
    X = tarifbetrag(ZVE, KZTAB);
    // X is already 0 for a non-taxable income; only the stored ZVE is cleared here.
    if (!steuerpflichtig(ZVE)) ZVE = 0;
    if (lv.STKL >= 5) {
        auto tarif = [this](Festkomma<2> x) { return this->tarif(x); };
        // Classes V and VI pass the whole X through the class-V/VI steps, each using the tariff of
        // one unit.
        ST = mst5_6(X, j_.stkl5, [&](i64 ZX) { return up5_6(ZX, j_.mindestsatz5_6, tarif); });
    } else {
        ST = tarif(X) * KZTAB;
    }
}

void PapBis2004::MSOLZ() {
    const LohnVar& lv = *lv_;
    // The exemption limit is per tariff unit, so splitting doubles it; the surcharge is at most 20
    // percent of JBMG above it.
    const i64 SOLZFREI = j_.SOLZFREI * KZTAB;
    SOLZLZZ = anteil1(solzJahrCent(JBMG, SOLZFREI, 0.20_fk), lv.LZZ);
    // Period share of JBMG in cents; 0 without a religion key R.
    BK = lv.R != 0 ? anteil1(JBMG * 100, lv.LZZ) : 0;
}

void PapBis2004::jahresPass(bool mitMztabfb) {
    MRE4();
    MRE4JL();
    // Passing false keeps ZTABFB from the pass before.
    if (mitMztabfb) MZTABFB();
    MLSTJAHR();
}

// Other payment; the steps rewrite the record inputs they recompute with.
void PapBis2004::MSONST() {
    LohnVar& lv = *lv_;
    if (lv.SONSTB == 0) {
        LST_SONST = SOLZS = BKS = 0;
        return;
    }
    const bool kleinbetrag = j_.sonstige == PapJahrBis2004::Sonstige::kleinbetrag;
    if (kleinbetrag && lv.SONSTB <= 15000) {
        // Small payments count as current wage of the pay period.
        lv.VBEZ = alsCent(i64(lv.VBEZ) + lv.VBS, "VBEZ");
        lv.RE4 = alsCent(i64(lv.RE4) + lv.SONSTB, "RE4");
        jahresPass(true);
        // Period tax with the payment less LSTLZZ without it; the pass rebuilds ZTABFB without
        // KFB, as LSTLZZ had.
        LST_SONST = anteil1(ST * 100, lv.LZZ) - LSTLZZ;
    } else {
        // The annual method runs with LZZ 1 and the annual inputs, so the record keeps these
        // values after the run; the period results were computed before.
        lv.LZZ = 1;
        lv.VBEZ = lv.JVBEZ;
        lv.WFUNDF = lv.JFREIB;
        lv.HINZUR = lv.JHINZU;
        lv.RE4 = lv.JRE4;
        jahresPass(true);
        LST1 = ST * 100;
        lv.VBEZ = alsCent(i64(lv.JVBEZ) + lv.VBS, "VBEZ");
        lv.RE4 = alsCent(i64(lv.JRE4) + lv.SONSTB, "RE4");
        jahresPass(kleinbetrag); // 2004 keeps the allowances of the first pass
        LST2 = ST * 100;
        // Both passes give annual euros, so the difference times 100 is in cents.
        LST_SONST = LST2 - LST1;
    }
    // Negative only for pensions or allowances larger than the payment; a
    // negative tax on a payment is never right.
    if (LST_SONST < 0) LST_SONST = 0;
    // 5.5 percent of the extra tax, with no exemption limit or mitigation.
    SOLZS = pap::mal55(LST_SONST).trunc();
    BKS = lv.R != 0 ? LST_SONST : 0;
}

void PapBis2004::ergebnisseSchreiben() {
    LohnVar& lv = *lv_;
    lv.LSTLZZ = alsCent(LSTLZZ, "LSTLZZ");
    lv.SOLZLZZ = alsCent(SOLZLZZ, "SOLZLZZ");
    lv.BK = alsCent(BK, "BK");
    if (j_.sonstige != PapJahrBis2004::Sonstige::keine) {
        lv.LST_SONST = alsCent(LST_SONST, "LST_SONST");
        lv.SOLZS = alsCent(SOLZS, "SOLZS");
        lv.BKS = alsCent(BKS, "BKS");
    }
    if (j_.mark) {
        auto euro = [](i64 pfennig) {
            // Pfennig divided by the rate gives euro cents, rounded by quotientGerundet.
            return quotientGerundet<0>(Festkomma<0>(pfennig), kDMFaktor).roh();
        };
        lv.BK_EUR = alsCent(euro(BK), "BK_EUR");
        lv.LSTLZZ_EUR = alsCent(euro(LSTLZZ), "LSTLZZ_EUR");
        lv.SOLZLZZ_EUR = alsCent(euro(SOLZLZZ), "SOLZLZZ_EUR");
    }
}

} // namespace brenvik
