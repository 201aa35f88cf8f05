#include "PapAb2006.h"

#include "PapRundung.h"
#include "Rententabellen.h"

namespace brenvik {

using namespace alt;
using pap::abCent;
using pap::aufCent;
using pap::aufEuro;

namespace {
i64 mal55(i64 v) {
    return pap::mal55(v).trunc();
}
// The record inputs that the annual passes rewrite.
Cent feld(i64 wert, const char* name) {
    return alsCent(wert, name);
}
} // namespace

PapAb2006::PapAb2006(const PapJahr2006bis2007& j) : j_(j) {
    ausgaben_ = {"BK", "BKS", "BKV", "LSTLZZ", "SOLZLZZ", "SOLZS", "SOLZV", "LST_SONST", "STV"};
}

void PapAb2006::Lohnsteuer(LohnVar& lv) {
    lv_ = &lv;
    MRE4LZZ();
    KENNZ = 0;
    RE4LZZ = lv.RE4 - FVB - ALTE - lv.WFUNDF + lv.HINZUR;
    RE4LZZV = lv.RE4 - FVB - ALTE;
    MRE4();
    MZTABFB();
    MLSTJAHR();
    LSTJAHR = ST;
    LSTLZZ = ANTEIL1(LSTJAHR * 100);
    if (lv.ZKF > 0) {
        ZTABFB += KFB;
        MLSTJAHR();
        JBMG = ST;
    } else {
        JBMG = LSTJAHR;
    }
    MSOLZ();
    MSONST();
    MVMT();

    lv.LSTLZZ = alsCent(LSTLZZ, "LSTLZZ");
    lv.SOLZLZZ = alsCent(SOLZLZZ, "SOLZLZZ");
    lv.BK = alsCent(BK, "BK");
    lv.LST_SONST = alsCent(STS, "LST_SONST");
    lv.SOLZS = alsCent(SOLZS, "SOLZS");
    lv.BKS = alsCent(BKS, "BKS");
    lv.STV = alsCent(STV, "STV");
    lv.SOLZV = alsCent(SOLZV, "SOLZV");
    lv.BKV = alsCent(BKV, "BKV");
}

// Share of an annual amount for the pay period: cut (ANTEIL1), and rounded
// up for any fraction (ANTEIL2).
i64 PapAb2006::ANTEIL1(i64 JW) const {
    switch (lv_->LZZ) {
    case 1:
        return JW;
    case 2:
        return JW / 12;
    case 3:
        return JW * 7 / 360;
    default:
        return JW / 360;
    }
}
Festkomma<2> PapAb2006::ANTEIL2(Festkomma<2> JW) const {
    switch (lv_->LZZ) {
    case 1:
        return JW;
    case 2:
        return quotientAuf<0>(JW, 12);
    case 3:
        return quotientAuf<0>(JW * 7, 360);
    default:
        return quotientAuf<0>(JW, 360);
    }
}

// Pension allowance and old-age relief of the pay period in cents: the
// annual amount shared out and rounded up.
void PapAb2006::MRE4LZZ() {
    const LohnVar& lv = *lv_;
    if (lv.VBEZ == 0) {
        FVBZ = 0;
        FVB = 0;
    } else {
        const int J = tabellenZeile(lv.VJAHR);
        i64 VBEZB, HFVB;
        if (lv.LZZ == 1) {
            VBEZB = i64(lv.VBEZM) * lv.ZMVB + lv.VBEZS;
            if (i64(lv.STERBE) + lv.VKAPA > 0) {
                HFVB = TAB2(J) * 100;
                FVBZ = TAB3(J);
            } else {
                HFVB = TAB2(J) / 12 * lv.ZMVB * 100; // twelfths of whole euros in every row
                FVBZ = quotientAuf<0>(Festkomma<0>(TAB3(J) * lv.ZMVB), 12).roh();
            }
        } else {
            VBEZB = i64(lv.VBEZM) * 12 + lv.VBEZS;
            HFVB = TAB2(J) * 100;
            FVBZ = TAB3(J);
        }
        FVB = j_.fassung2007 ? aufCent(TAB1(J) * VBEZB) : Festkomma<2>(aufEuro(TAB1(J) * VBEZB));
        if (FVB > HFVB) FVB = HFVB;
        FVB = ANTEIL2(FVB);
    }
    if (lv.ALTER1 == 0) {
        ALTE = 0;
    } else {
        const int K = tabellenZeile(lv.AJAHR);
        const i64 BMG = i64(lv.RE4) - lv.VBEZ;
        ALTE = j_.fassung2007 ? aufCent(TAB4(K) * BMG) : Festkomma<2>(aufEuro(TAB4(K) * BMG));
        const Festkomma<2> hoechst = ANTEIL2(TAB5(K) * 100);
        if (ALTE > hoechst) ALTE = hoechst;
    }
}

// The annual pass of an other payment or multi-year pay: the record holds
// the annual amounts, JFREIB and JHINZU are the annual allowance and
// addition.
void PapAb2006::MRE4LZZ2() {
    const LohnVar& lv = *lv_;
    RE4LZZ = lv.RE4 - FVB - ALTE - lv.JFREIB + lv.JHINZU;
    RE4LZZV = lv.RE4 - FVB - ALTE;
    MRE4();
    MZTABFB();
}

// Annual euros, cut to cents, from a period amount in cents by the old
// conversion formulas.
Festkomma<2> PapAb2006::jahresbetrag(Festkomma<2> a) const {
    switch (lv_->LZZ) {
    case 1:
        return abCent(durchZehnHoch<2>(a));
    case 2:
        return abCent((a + 0.67_fk) * 0.12_fk);
    case 3:
        return quotientAb<2>((a + 0.89_fk) * 3.6_fk, 7);
    default:
        return abCent((a + 0.56_fk) * 3.6_fk);
    }
}

void PapAb2006::MRE4() {
    const LohnVar& lv = *lv_;
    const Festkomma<2> versorgung = lv.VBEZ - FVB;
    ZRE4 = jahresbetrag(RE4LZZ);
    ZRE4VP = jahresbetrag(RE4LZZV);
    ZVBEZ = jahresbetrag(versorgung);
    if (!j_.fassung2007) {
        // 2006 clamps the results, not the lump-sum base; a period without
        // pensions still gets the conversion's few cents of them.
        if (ZRE4 < 0) ZRE4 = 0;
        if (ZVBEZ < 0) ZVBEZ = 0;
        return;
    }
    if (RE4LZZ < 0) ZRE4 = 0;
    if (RE4LZZV < 0) ZRE4VP = 0;
    if (lv.VBEZ == 0) {
        if (FVB == 0) ZVBEZ = 0;
    } else if (versorgung < 0) {
        ZVBEZ = 0;
    }
}

void PapAb2006::MZTABFB() {
    const LohnVar& lv = *lv_;
    EFA = ANP = SAP = KFB = 0;
    const bool kappen = j_.fassung2007 ? ZVBEZ >= 0 : ZVBEZ > 0;
    if (kappen && ZVBEZ < FVBZ) FVBZ = ZVBEZ.trunc();
    if (lv.STKL < 6) {
        if (ZVBEZ > 0) ANP = ZVBEZ - FVBZ < 102 ? (ZVBEZ - FVBZ).trunc() : 102;
        if (ZRE4 > ZVBEZ) {
            if (ZRE4 - ZVBEZ < j_.anpLohn)
                ANP = (ANP + ZRE4 - ZVBEZ).trunc();
            else
                ANP += j_.anpLohn;
        }
    }
    KZTAB = 1;
    const i64 kind = j_.kinderfreibetrag;
    switch (lv.STKL) {
    case 1:
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 2:
        EFA = j_.EFA;
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 3:
        KZTAB = 2;
        SAP = j_.sapSplitting;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 4:
        SAP = j_.sapEinzel;
        KFB = (lv.ZKF * Zahl::bruch(kind, 2)).trunc();
        break;
    default:
        break; // V, VI: no SAP, no child allowance
    }
    ZTABFB = EFA + ANP + SAP + FVBZ;
}

void PapAb2006::MLSTJAHR() {
    const LohnVar& lv = *lv_;
    if (lv.STKL < 5)
        UPEVP();
    else
        VSP = 0;
    ZVE = (ZRE4 - ZTABFB - VSP).trunc();
    if (ZVE < 1) {
        ZVE = 0;
        X = 0;
    } else {
        X = ZVE / KZTAB;
    }
    if (lv.STKL < 5) {
        ST = tarif(X) * KZTAB;
    } else {
        auto tarifFn = [this](Festkomma<2> x) { return tarif(x); };
        ST = mst5_6(X, j_.stkl5, [&](i64 ZX) { return up5_6(ZX, j_.mindestsatz5_6, tarifFn); });
    }
}

// The larger of the new lump sum and the old one. After the multi-year
// pass the old one keeps the base of that pass (ZRE4VP1).
void PapAb2006::UPEVP() {
    const LohnVar& lv = *lv_;
    Festkomma<2> VSP1 = 0;
    if (lv.KRV != 1) {
        if (ZRE4VP > j_.BBGRV) ZRE4VP = j_.BBGRV;
        VSP1 = abCent(abCent(ZRE4VP * j_.TBSVORV) * j_.RVSATZAN);
    }
    Festkomma<4> VSP2 = ZRE4VP * 0.11_fk;
    const i64 VHB = 1500 * KZTAB;
    if (VSP2 > VHB) VSP2 = VHB;
    const i64 VSPN = aufEuro(VSP1 + VSP2);
    VSP = altePauschale(KENNZ == 1 ? ZRE4VP1 : ZRE4VP, KZTAB, lv.KRV, j_.pauschale);
    if (VSPN > VSP) VSP = VSPN;
}

void PapAb2006::MSOLZ() {
    const LohnVar& lv = *lv_;
    SOLZLZZ = ANTEIL1(solzJahrCent(JBMG, j_.SOLZFREI * KZTAB, j_.solzMilderung));
    BK = lv.R != 0 ? ANTEIL1(JBMG * 100) : 0;
}

// Other payment: the annual tax without and with it; the passes rewrite
// the record inputs LZZ, VBEZ, RE4 and VBEZS.
void PapAb2006::MSONST() {
    LohnVar& lv = *lv_;
    if (lv.SONSTB == 0) {
        STS = SOLZS = BKS = 0;
        return;
    }
    lv.LZZ = 1;
    lv.VBEZ = lv.JVBEZ;
    lv.RE4 = lv.JRE4;
    MRE4LZZ();
    MRE4LZZ2();
    MLSTJAHR();
    LST1 = ST * 100;
    lv.VBEZ = feld(i64(lv.JVBEZ) + lv.VBS, "VBEZ");
    lv.RE4 = feld(i64(lv.JRE4) + lv.SONSTB, "RE4");
    lv.VBEZS = feld(i64(lv.VBEZS) + lv.STERBE, "VBEZS");
    MRE4LZZ();
    MRE4LZZ2();
    MLSTJAHR();
    LST2 = ST * 100;
    STS = LST2 - LST1;
    if (j_.fassung2007 && STS < 0) STS = 0;
    SOLZS = mal55(STS);
    BKS = lv.R != 0 ? STS : 0;
}

// Multi-year pay: the tax of a fifth of it, times five, at most the tax of
// the whole. The passes rewrite LZZ, VBEZ, VBEZS, RE4, VMT (and, for a
// negative annual wage, JFREIB and JHINZU) in the record.
void PapAb2006::MVMT() {
    LohnVar& lv = *lv_;
    if (j_.fassung2007 && lv.VKAPA < 0) lv.VKAPA = 0;
    if (i64(lv.VMT) + lv.VKAPA <= 0) {
        STV = SOLZV = BKV = 0;
        return;
    }
    lv.LZZ = 1;
    lv.VBEZ = feld(i64(lv.JVBEZ) + lv.VBS, "VBEZ");
    lv.RE4 = feld(i64(lv.JRE4) + lv.SONSTB, "RE4");
    MRE4LZZ();
    MRE4LZZ2();
    MLSTJAHR();
    LST1 = ST * 100;
    lv.VMT = feld(i64(lv.VMT) + lv.VKAPA, "VMT");
    lv.VBEZS = feld(i64(lv.VBEZS) + lv.VKAPA, "VBEZS");
    lv.VBEZ = feld(i64(lv.VBEZ) + lv.VKAPA, "VBEZ");
    lv.RE4 = feld(i64(lv.JRE4) + lv.SONSTB + lv.VMT, "RE4");
    MRE4LZZ();
    MRE4LZZ2();
    KENNZ = 1;
    ZRE4VP1 = ZRE4VP;
    MLSTJAHR();
    LST3 = ST * 100;
    lv.VBEZ = feld(i64(lv.VBEZ) - lv.VKAPA, "VBEZ");
    if (j_.fassung2007) lv.VBEZS = feld(i64(lv.VBEZS) - lv.VKAPA, "VBEZS");
    lv.RE4 = feld(i64(lv.JRE4) + lv.SONSTB, "RE4");
    MRE4LZZ();
    const i64 jahreslohn = i64(lv.RE4) - lv.JFREIB + lv.JHINZU;
    if (jahreslohn < 0) {
        lv.JFREIB = 0;
        lv.JHINZU = 0;
        lv.RE4 = feld((jahreslohn + lv.VMT) / 5, "RE4");
        MRE4LZZ2();
        MLSTJAHR();
        LST2 = ST * 100;
        STV = LST2 * 5;
    } else {
        lv.RE4 = feld(i64(lv.RE4) + lv.VMT / 5, "RE4");
        MRE4LZZ2();
        MLSTJAHR();
        LST2 = ST * 100;
        STV = (LST2 - LST1) * 5;
    }
    LST3 -= LST1;
    if (LST3 < STV) STV = LST3;
    SOLZV = mal55(STV);
    BKV = lv.R != 0 ? STV : 0;
}

} // namespace brenvik
