/*
 * Computes wage tax, solidarity surcharge and church-tax base for one record. Lohnsteuer stores
 * the record, runs ablauf and only then copies the results back. ablauf first builds the annual
 * wage and its allowances, then computes the current-wage tax in MBERECH and the tax on the other
 * payment in MSONST. MSONST works as the difference of two annual runs, with and without that
 * payment. When mehrjaehrig is set, MVMT then computes the multi-year tax, reusing LSTSO from
 * MSONST. All steps share the working variables, and each step reads what earlier ones left, so
 * the order of calls matters. MSONST also sets the record's LZZ to 1, so later steps see an annual
 * record.
 */
#include "PapAb2010.h"

#include "PapRundung.h"
#include "Rententabellen.h"

namespace brenvik {

using pap::abCent;
using pap::aufCent;
using pap::aufEuro;
using pap::mal55;

// Annual amount in euros of a period amount in cents, cut to cents; a week
// counts 360/7 days.
Festkomma<2> PapAb2010::jahresbetrag(i64 cent, int lzz) {
    // Example: a weekly 10000 cents gives 3600000 / 7 = 514285 (integer division), so 5142.85
    // euros. Any lzz other than 1 to 3 is treated as daily.
    switch (lzz) {
    case 1:
        return euroAusCent(cent);
    case 2:
        return euroAusCent(cent * 12);
    case 3:
        return euroAusCent(cent * 360 / 7);
    default:
        return euroAusCent(cent * 360);
    }
}

PapAb2010::PapAb2010(const PapJahr& p)
    : p_(p), tarif_(p.tarif), efa_(p.EFA), kinderfreibetrag_(p.kinderfreibetrag) {
    // STV, SOLZV and BKV are outputs only when the multi-year step exists. VKV and the allowance
    // outputs are added only under their own flags.
    for (std::string_view f :
         {"BK", "BKS", "BKV", "LSTLZZ", "SOLZLZZ", "SOLZS", "SOLZV", "LST_SONST", "STV"})
        if (p.mehrjaehrig || (f != "BKV" && f != "SOLZV" && f != "STV")) ausgaben_.push_back(f);
    if (p.vkv) {
        ausgaben_.push_back("VKVLZZ");
        ausgaben_.push_back("VKVSONST");
    }
    if (p.freibetragsAusgaben)
        for (std::string_view f : {"VFRB", "VFRBS1", "VFRBS2", "WVFRB", "WVFRBO", "WVFRBM"})
            ausgaben_.push_back(f);
}

bool PapAb2010::liestEingabe(std::string_view name) const {
    if (!p_.mehrjaehrig && (name == "VMT" || name == "VKAPA" || name == "ENTSCH")) return false;
    return LStModul::liestEingabe(name);
}

std::int64_t PapAb2010::hoechsterWert(std::string_view name, std::int64_t feldMax) const {
    // From 2025 KRV only distinguishes insured (0) from not insured (1).
    if (p_.krvEinheitlich && name == "KRV") return 1;
    return feldMax;
}

void PapAb2010::Lohnsteuer(LohnVar& lv) {
    lv_ = &lv;
    // Saved before MSONST overwrites the record's LZZ with 1, because MZTABFB still needs the real
    // pay period in 2011.
    lzzLauf_ = lv.LZZ;
    ablauf();
    ergebnisseSchreiben();
}

void PapAb2010::ablauf() {
    jahresarbeitslohn();
    MBERECH();
    MSONST();
    if (p_.mehrjaehrig) MVMT();
}

void PapAb2010::jahresarbeitslohn() {
    MPARA();
    MRE4JL();
    // The working variables survive between runs. Resetting these stops the current-wage MRE4 and
    // MRE4ABZ from seeing the other-payment or multi-year values of an earlier run.
    VBEZBSO = 0;
    KENNVMT = 0;
    MRE4();
    MRE4ABZ();
}

// Results reach the record only at the end, each checked against its field.
void PapAb2010::ergebnisseSchreiben() {
    LohnVar& lv = *lv_;
    lv.LSTLZZ = alsCent(LSTLZZ, "LSTLZZ");
    lv.SOLZLZZ = alsCent(SOLZLZZ, "SOLZLZZ");
    lv.BK = alsCent(BK, "BK");
    lv.LST_SONST = alsCent(LST_SONST, "LST_SONST");
    lv.SOLZS = alsCent(SOLZS, "SOLZS");
    lv.BKS = alsCent(BKS, "BKS");
    if (p_.mehrjaehrig) {
        lv.STV = alsCent(STV, "STV");
        lv.SOLZV = alsCent(SOLZV, "SOLZV");
        lv.BKV = alsCent(BKV, "BKV");
    }
    if (p_.vkv) {
        lv.VKVLZZ = alsCent(VKVLZZ, "VKVLZZ");
        lv.VKVSONST = alsCent(VKVSONST, "VKVSONST");
    }
    if (p_.freibetragsAusgaben) {
        lv.VFRB = alsCent(VFRB, "VFRB");
        lv.VFRBS1 = alsCent(VFRBS1, "VFRBS1");
        lv.VFRBS2 = alsCent(VFRBS2, "VFRBS2");
        lv.WVFRB = WVFRB;
        lv.WVFRBO = WVFRBO;
        lv.WVFRBM = WVFRBM;
    }
}

void PapAb2010::MPARA() {
    const LohnVar& lv = *lv_;
    // If the employee is not pension-insured, BBGRV and the rates keep their earlier values. UPEVP
    // then sets VSP1 to 0 on the same test.
    if (p_.krvEinheitlich ? lv.KRV < 1 : lv.KRV < 2) {
        BBGRV = lv.KRV == 0 ? p_.BBGRV_West : p_.BBGRV_Ost;
        RVSATZAN = p_.RVSATZAN;
        TBSVORV = p_.TBSVORV;
    }
    BBGKVPV = p_.BBGKVPV;
    kvsatzanAllgemein = false;
    Festkomma<2> kvz;
    if (p_.kvzAnteil == 0) {
        KVSATZAN = p_.KVSATZAN;
    } else if (Festkomma<2>::ausZahl(lv.KVZ, kvz)) {
        // KVZ in percent is turned into a rate. Example: KVZ 1.70 with share 0.5 adds 0.0085 to
        // the base employee rate.
        KVSATZAN = durchZehnHoch<2>(kvz * p_.kvzAnteil) + p_.KVSATZAN;
    } else {
        KVSATZANallgemein = lv.KVZ * p_.kvzAnteil.zahl() / 100 + p_.KVSATZAN.zahl();
        // If the sum does not fit six decimals, MVSP computes with KVSATZANallgemein instead.
        kvsatzanAllgemein = !Festkomma<6>::ausZahl(KVSATZANallgemein, KVSATZAN);
    }
    KVSATZAG = p_.KVSATZAG;

    const PVSaetze* pv = &p_.pv;
    // Any Monat outside 1 to 6, including 0, picks the second-half rates. An annual record (LZZ 1)
    // picks the set of annual means.
    if (p_.pvZweitesHalbjahr && !(lv.Monat >= 1 && lv.Monat <= 6))
        pv = lv.LZZ == 1 ? p_.pvZweitesHalbjahrJahr : p_.pvZweitesHalbjahr;
    if (lv.PVS == 1) {
        PVSATZAN = pv->anSachsen;
        PVSATZAG = pv->agSachsen;
    } else {
        PVSATZAN = PVSATZAG = pv->sonst;
    }
    // Example: with pvaAbschlag and PVA 2, the employee rate drops by 0.0050.
    if (lv.PVZ == 1)
        PVSATZAN += pv->zuschlagKinderlos;
    else if (p_.pvaAbschlag)
        PVSATZAN -= lv.PVA * 0.0025_fk;

    W1STKL5 = p_.W1STKL5;
    W2STKL5 = p_.W2STKL5;
    W3STKL5 = p_.W3STKL5;
    GFB = tarif_.GFB;
    SOLZFREI = p_.SOLZFREI;
}

void PapAb2010::MRE4JL() {
    LohnVar& lv = *lv_;
    ZRE4J = jahresbetrag(lv.RE4, lv.LZZ);
    ZVBEZJ = jahresbetrag(lv.VBEZ, lv.LZZ);
    JLFREIB = jahresbetrag(lv.LZZFREIB, lv.LZZ);
    JLHINZU = jahresbetrag(lv.LZZHINZU, lv.LZZ);
    // With af 0 the factor is forced to 1. faktorEins lets malF and the other-payment steps skip
    // the multiplication.
    if (lv.af == 0) lv.F = 1;
    faktorEins = lv.F == 1;
}

void PapAb2010::MRE4() {
    const LohnVar& lv = *lv_;
    if (ZVBEZJ == 0) {
        FVBZ = 0;
        FVB = 0;
        FVBZSO = 0;
        FVBSO = 0;
    } else {
        const Staffel st = p_.staffel;
        J = tabellenZeile(lv.VJAHR, st);
        // A pension for only ZMVB months gets pro-rated maximum and surcharge, rounded up to whole
        // euros. Example: a table value of 1000 with ZMVB 5 gives 5000 / 12, rounded up to 417.
        if (lv.LZZ == 1) {
            VBEZB = i64(lv.VBEZM) * lv.ZMVB + lv.VBEZS;
            // up to 2024 twelfths of whole euros in every row; from 2025
            // rounded up as the flowchart says
            HFVB = quotientAuf<0>(Festkomma<0>(TAB2(J, st) * lv.ZMVB), 12).roh();
            FVBZ = quotientAuf<0>(Festkomma<0>(TAB3(J, st) * lv.ZMVB), 12).roh();
        } else {
            VBEZB = i64(lv.VBEZM) * 12 + lv.VBEZS;
            HFVB = TAB2(J, st);
            FVBZ = TAB3(J, st);
        }
        // The TAB1 percentage times the pension in cents, divided down to euros and rounded up to
        // the cent. It is then capped at HFVB and, with fvbNurBisZvbezj, at ZVBEZJ.
        FVB = aufCent(durchZehnHoch<2>(TAB1(J, st) * VBEZB));
        if (FVB > HFVB) FVB = HFVB;
        if (p_.fvbNurBisZvbezj && FVB > ZVBEZJ) FVB = ZVBEZJ;
        // The allowance including the other payment is capped at the full-year table maximum,
        // which is never pro-rated.
        FVBSO = aufCent(durchZehnHoch<2>(TAB1(J, st) * VBEZBSO) + FVB);
        if (FVBSO > TAB2(J, st)) FVBSO = TAB2(J, st);
        HFVBZSO = euroAusCent(VBEZB + VBEZBSO) - FVBSO;
        FVBZSO = FVBZSOBerechnen();
        HFVBZ = euroAusCent(VBEZB) - FVB;
        // The surcharge may not exceed what is left of VBEZB after FVB.
        if (FVBZ > HFVBZ) FVBZ = aufEuro(HFVBZ);
    }
    MRE4ALTE();
}

// Surcharge to the pension allowance including the other payment.
i64 PapAb2010::FVBZSOBerechnen() {
    // The surcharge including VBEZBSO, rounded up to euros. It is capped first by HFVBZSO (also
    // rounded up) and then by the table value.
    i64 fvbzso = aufEuro(euroAusCent(VBEZBSO) + FVBZ);
    if (fvbzso > HFVBZSO) fvbzso = aufEuro(HFVBZSO);
    if (fvbzso > TAB3(J, p_.staffel)) fvbzso = TAB3(J, p_.staffel);
    return fvbzso;
}

void PapAb2010::MRE4ALTE() {
    const LohnVar& lv = *lv_;
    if (lv.ALTER1 == 0) {
        ALTE = 0;
        return;
    }
    K = tabellenZeile(lv.AJAHR, p_.staffel);
    // The relief base is the wage without pensions. The TAB4 rate times it is rounded up to euros
    // and capped at TAB5.
    BMG = ZRE4J - ZVBEZJ;
    ALTE = aufEuro(TAB4(K, p_.staffel) * BMG);
    HBALTE = TAB5(K, p_.staffel);
    if (ALTE > HBALTE) ALTE = HBALTE;
}

void PapAb2010::MRE4ABZ() {
    ZRE4 = ZRE4J - FVB - ALTE - JLFREIB + JLHINZU;
    // ZRE4 never goes below 0. ZRE4VP starts from the full annual wage, and UPEVP and MVSP later
    // cap it in place.
    if (ZRE4 < 0) ZRE4 = 0;
    ZRE4VP = ZRE4J;
    // KENNVMT 2 is set only in MVMT.
    if (KENNVMT == 2) ZRE4VP -= euroAusCent(lv_->ENTSCH);
    ZVBEZ = ZVBEZJ - FVB;
    if (ZVBEZ < 0) ZVBEZ = 0;
}

void PapAb2010::MBERECH() {
    const LohnVar& lv = *lv_;
    MZTABFB();
    // VFRB is the sum of the allowances in cents.
    if (p_.freibetragsAusgaben) VFRB = ((ANP + FVB + FVBZ) * 100).trunc();
    MLSTJAHR();
    if (p_.freibetragsAusgaben) {
        // WVFRB is the part of the taxable income above the basic allowance, in cents and at least
        // 0.
        WVFRB = ((ZVE - GFB) * 100).trunc();
        if (WVFRB < 0) WVFRB = 0;
    }
    LSTJAHR = malF(ST);
    // LSTJAHR is converted to cents before the pay-period share is taken.
    LSTLZZ = UPANTEIL(LSTJAHR * 100);
    if (p_.vkv) {
        UPVKV();
        VKVLZZ = UPANTEIL(VKV);
    }
    if (lv.ZKF > 0) {
        // The child allowance only affects the base of surcharge and church tax, so LSTJAHR stays
        // as computed. MRE4ABZ runs again because the first MLSTJAHR capped ZRE4VP in place.
        ZTABFB += KFB;
        MRE4ABZ();
        MLSTJAHR();
        JBMG = malF(ST);
    } else {
        JBMG = LSTJAHR;
    }
    MSOLZ();
}

void PapAb2010::MZTABFB() {
    const LohnVar& lv = *lv_;
    EFA = SAP = KFB = ANP = 0;
    // ZVBEZ is at least 0 after MRE4ABZ, so this cuts FVBZ to the pension when the pension is
    // smaller.
    if (ZVBEZ >= 0 && ZVBEZ < FVBZ) FVBZ = ZVBEZ.trunc();
    if (lv.STKL < 6) {
        if (ZVBEZ > 0) {
            if (ZVBEZ - FVBZ >= 102)
                ANP = 102;
            else
                ANP = aufEuro(ZVBEZ - FVBZ);
        }
    } else {
        FVBZ = 0;
        FVBZSO = 0;
    }
    // Example: with ANP 102 and a wage excess of 500.40, ANP becomes 602.40 rounded up, so 603.
    if (lv.STKL < 6 && ZRE4 > ZVBEZ) {
        i64 anpLohn = p_.anpLohn;
        if (p_.anpNachMonat) {
            // A monthly payroll up to November runs the flowchart of January
            // to November in every pass, its annual passes included.
            if (lzzLauf_ == 2 && lv.Monat <= 11)
                anpLohn = 920;
            else if (lv.LZZ == 1)
                anpLohn = 1000;
            else
                anpLohn = 1880;
        }
        if (ZRE4 - ZVBEZ >= anpLohn)
            ANP += anpLohn;
        else
            ANP = aufEuro(ANP + ZRE4 - ZVBEZ);
    }
    KZTAB = 1;
    const i64 kind = kinderfreibetrag_;
    switch (lv.STKL) {
    case 1:
        SAP = 36;
        // ZKF may carry fractions of a child, so the product is truncated to whole euros.
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 2:
        EFA = efa_;
        SAP = 36;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 3:
        KZTAB = 2;
        SAP = 36;
        KFB = (lv.ZKF * kind).trunc();
        break;
    case 4:
        SAP = 36;
        KFB = (lv.ZKF * Zahl::bruch(kind, 2)).trunc();
        break;
    case 5:
        SAP = 36;
        KFB = 0;
        break;
    default:
        KFB = 0;
        break;
    }
    // KFB stays out of ZTABFB; MBERECH adds it only for the surcharge pass.
    ZTABFB = EFA + ANP + SAP + FVBZ;
}

void PapAb2010::MLSTJAHR() {
    const LohnVar& lv = *lv_;
    UPEVP();
    // KENNVMT 1 applies the fifth rule to VMT and VKAPA.
    if (KENNVMT != 1) {
        ZVE = abCent(ZRE4 - ZTABFB - VSP);
        UPMLST();
    } else {
        const Festkomma<2> vmt = euroAusCent(lv.VMT), vkapa = euroAusCent(lv.VKAPA);
        ZVE = abCent(ZRE4 - ZTABFB - VSP - vmt - vkapa);
        if (ZVE < 0) {
            // If the income without them is negative, the tax is five times the tax on a fifth of
            // what remains. Example: -1000 with 6000 gives a ZVE of 1000, and five times its tax.
            ZVE = quotientAb<2>(ZVE + vmt + vkapa, 5);
            UPMLST();
            ST = ST * 5;
        } else {
            UPMLST();
            STOVMT = ST;
            ZVE = abCent(ZVE + quotientGenau<3>(euroAusCent(i64(lv.VMT) + lv.VKAPA), 5));
            UPMLST();
            // Otherwise the tax without them, plus five times the extra tax caused by adding a
            // fifth of them.
            ST = (ST - STOVMT) * 5 + STOVMT;
        }
    }
}

void PapAb2010::UPEVP() {
    const LohnVar& lv = *lv_;
    if (p_.krvEinheitlich ? lv.KRV == 1 : lv.KRV > 1) {
        VSP1 = 0;
    } else {
        // This caps ZRE4VP itself, so every later step of the run sees the capped value.
        if (ZRE4VP > BBGRV) ZRE4VP = BBGRV;
        VSP1 = abCent(ZRE4VP * TBSVORV);
        VSP1 = abCent(VSP1 * RVSATZAN);
    }
    // VSP2 is computed even when VSP1 is 0, because UPVKV compares it with VSP3.
    VSP2 = abCent(ZRE4VP * 0.12_fk);
    VHB = lv.STKL == 3 ? 3000 : 1900;
    if (VSP2 > VHB) VSP2 = VHB;
    VSPN = aufEuro(VSP1 + VSP2);
    MVSP();
    // The larger of the lump sum VSPN and the contribution-based VSP from MVSP counts.
    if (VSPN > VSP) VSP = VSPN;
}

void PapAb2010::MVSP() {
    const LohnVar& lv = *lv_;
    if (ZRE4VP > BBGKVPV) ZRE4VP = BBGKVPV;
    // Statutory: the capped wage times the employee health and care rates. Private: twelve monthly
    // premiums, and with PKV 2 less the employer's share at employer rates. Class VI gets nothing.
    if (lv.PKV == 0) {
        if (kvsatzanAllgemein)
            VSP3 =
                Festkomma<2>::genau(abCent(ZRE4VP.zahl() * (KVSATZANallgemein + PVSATZAN.zahl())));
        else
            VSP3 = abCent(ZRE4VP * (KVSATZAN + PVSATZAN));
    } else if (lv.STKL == 6) {
        VSP3 = 0;
    } else {
        VSP3 = euroAusCent(i64(lv.PKPV) * 12);
        if (lv.PKV == 2) VSP3 = abCent(VSP3 - ZRE4VP * (KVSATZAG + PVSATZAG));
    }
    VSP = aufEuro(VSP3 + VSP1);
}

void PapAb2010::UPMLST() {
    const LohnVar& lv = *lv_;
    if (ZVE < 1) {
        ZVE = 0;
        X = 0;
    } else {
        // X is cut to whole euros; for class III it is half the income.
        X = quotientAb<0>(ZVE, KZTAB);
    }
    if (lv.LZZ == 1 && lv.STKL < 5 && lv.PV32b != 0) {
        progressionsvorbehalt();
        return;
    }
    if (lv.STKL < 5)
        UPTAB();
    else
        MST5_6();
}

// The tax rate of the income plus the benefits, cut to six decimals,
// applied to the income. Benefits with more decimals than cents (typed in a
// window) take the general type through the tariff.
void PapAb2010::progressionsvorbehalt() {
    const LohnVar& lv = *lv_;
    const Festkomma<2> X0 = X;
    // In class III the benefits are halved and truncated, like the income.
    const Zahl zusatz = KZTAB == 1 ? lv.PV32b : Zahl((lv.PV32b / 2).trunc());
    Festkomma<2> z;
    if (Festkomma<2>::ausZahl(zusatz, z)) {
        X = X + z;
        UPTAB();
        // Example: X0 20000 and benefits 5000 give the tax on 25000. Its rate, cut to six
        // decimals, is then applied to 20000 and truncated.
        if (X != 0 && ST != 0) ST = (X0 * quotientAb<6>(Festkomma<0>(ST), X)).trunc();
        return;
    }
    const Zahl x = X0.zahl() + zusatz;
    ST = tarifMalKztab(x);
    if (x != 0 && ST != 0) {
        const Zahl satz = Zahl::bruch((Zahl(ST) / x * 1000000).trunc(), 1000000);
        ST = (X0.zahl() * satz).trunc();
    }
}

void PapAb2010::UPTAB() {
    ST = tarifMalKztab(X);
}

void PapAb2010::MST5_6() {
    ZZX = X.trunc();
    // Above W2STKL5: the tax at W2STKL5, plus 42 % up to W3STKL5 and 45 % above it, truncated
    // after each step.
    if (ZZX > W2STKL5) {
        ZX = W2STKL5;
        UP5_6();
        if (ZZX > W3STKL5) {
            ST = (ST + (W3STKL5 - W2STKL5) * 0.42_fk).trunc();
            ST = (ST + (ZZX - W3STKL5) * 0.45_fk).trunc();
        } else {
            ST = (ST + (ZZX - W2STKL5) * 0.42_fk).trunc();
        }
    } else {
        ZX = ZZX;
        UP5_6();
        // Above W1STKL5, the tax is the smaller of the direct result and the tax at W1STKL5 plus
        // 42 % of the excess.
        if (ZZX > W1STKL5) {
            VERGL = ST;
            ZX = W1STKL5;
            UP5_6();
            HOCH = (ST + (ZZX - W1STKL5) * 0.42_fk).trunc();
            ST = HOCH < VERGL ? HOCH : VERGL;
        }
    }
}

void PapAb2010::UP5_6() {
    // UP5_6 overwrites X, so after MST5_6 X no longer holds ZVE / KZTAB.
    X = ZX * 1.25_fk;
    if (p_.up56GanzeEuro) X = abschneiden<0>(X);
    UPTAB();
    ST1 = ST;
    X = ZX * 0.75_fk;
    if (p_.up56GanzeEuro) X = abschneiden<0>(X);
    UPTAB();
    ST2 = ST;
    DIFF = (ST1 - ST2) * 2;
    MIST = (ZX * 0.14_fk).trunc();
    // The tax is twice the tariff difference between 1.25 and 0.75 of ZX, but at least 14 % of ZX.
    // Example: ZX 10000 compares the tariffs at 12500 and 7500, with a minimum of 1400.
    ST = MIST > DIFF ? MIST : DIFF;
}

// Integer division drops fractions of a cent. Example: 100000 cents gives 8333 per month and
// 700000 / 360 = 1944 per week.
i64 PapAb2010::UPANTEIL(i64 JW) const {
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

void PapAb2010::UPVKV() {
    if (lv_->PKV > 0)
        VKV = VSP2 > VSP3 ? (VSP2 * 100).trunc() : (VSP3 * 100).trunc();
    else
        VKV = 0;
}

void PapAb2010::MSOLZ() {
    const LohnVar& lv = *lv_;
    // This doubles the exemption for class III. It relies on MPARA reloading SOLZFREI, and
    // MSOLZSTS and MVMT later compare against the multiplied value.
    SOLZFREI = SOLZFREI * KZTAB;
    if (JBMG > SOLZFREI) {
        SOLZJ = abCent(mal55(JBMG));
        // The surcharge is bounded by the solzMilderung share of the excess over the exemption.
        SOLZMIN = abCent((JBMG - SOLZFREI) * p_.solzMilderung);
        if (SOLZJ > SOLZMIN) SOLZJ = SOLZMIN;
        SOLZLZZ = UPANTEIL((SOLZJ * 100).trunc());
    } else {
        SOLZLZZ = 0;
    }
    BK = lv.R != 0 ? UPANTEIL(JBMG * 100) : 0;
}

void PapAb2010::MSONST() {
    LohnVar& lv = *lv_;
    // The record itself stays annual from here on, which is why lzzLauf_ keeps the real period.
    lv.LZZ = 1;
    if (lv.ZMVB == 0) lv.ZMVB = 12;
    const bool mitMbv = p_.mbv && lv.MBV != 0;
    if (lv.SONSTB == 0 && !mitMbv) {
        VKVSONST = 0;
        LSTSO = 0;
        LST_SONST = 0;
        SOLZS = 0;
        BKS = 0;
        return;
    }
    MOSONST();
    if (p_.vkv) {
        UPVKV();
        VKVSONST = VKV;
    }
    // The run with the other payment; MOSONST has already stored the tax without it in LSTOSO.
    ZRE4J = euroAusCent(i64(lv.JRE4) + lv.SONSTB);
    ZVBEZJ = euroAusCent(i64(lv.JVBEZ) + lv.VBS);
    VBEZBSO = lv.STERBE;
    MRE4SONST();
    MLSTJAHR();
    if (p_.freibetragsAusgaben) {
        WVFRBM = ((ZVE - GFB) * 100).trunc();
        if (WVFRBM < 0) WVFRBM = 0;
    }
    if (p_.vkv) {
        UPVKV();
        VKVSONST = VKV - VKVSONST;
    }
    LSTSO = ST * 100;
    // times the factor, cut to whole euros (kept in cents)
    LST_SONST =
        (faktorEins ? (LSTSO - LSTOSO) / 100 : (Zahl(LSTSO - LSTOSO) * lv.F / 100).trunc()) * 100;
    if (p_.mbv) {
        STSMIN();
        return;
    }
    if (LST_SONST < 0) LST_SONST = 0;
    SOLZS = (mal55(LST_SONST)).trunc();
    // MSOLZSTS may replace the SOLZS just set.
    if (p_.solzsFreigrenze) MSOLZSTS();
    BKS = lv.R != 0 ? LST_SONST : 0;
}

void PapAb2010::MOSONST() {
    const LohnVar& lv = *lv_;
    ZRE4J = euroAusCent(lv.JRE4);
    ZVBEZJ = euroAusCent(lv.JVBEZ);
    JLFREIB = euroAusCent(lv.JFREIB);
    JLHINZU = euroAusCent(lv.JHINZU);
    // MPARA is not rerun, so the parameters of the current-wage pass stay.
    MRE4();
    MRE4ABZ();
    if (p_.entschImMosonst) ZRE4VP -= euroAusCent(lv.JRE4ENT);
    MZTABFB();
    if (p_.freibetragsAusgaben) VFRBS1 = ((ANP + FVB + FVBZ) * 100).trunc();
    MLSTJAHR();
    if (p_.freibetragsAusgaben) {
        WVFRBO = ((ZVE - GFB) * 100).trunc();
        if (WVFRBO < 0) WVFRBO = 0;
    }
    // ST here is without the factor; MSONST applies the factor to the difference only.
    LSTOSO = ST * 100;
}

void PapAb2010::MRE4SONST() {
    const LohnVar& lv = *lv_;
    MRE4();
    // The allowances including the other payment replace FVB before MRE4ABZ and FVBZ before
    // MZTABFB.
    FVB = FVBSO;
    MRE4ABZ();
    if (p_.mbv) ZRE4VP += euroAusCent(lv.MBV);
    if (p_.entschImSonst) ZRE4VP = ZRE4VP - euroAusCent(lv.JRE4ENT) - euroAusCent(lv.SONSTENT);
    FVBZ = FVBZSO;
    MZTABFB();
    // VFRBS2 is only the increase over VFRBS1.
    if (p_.freibetragsAusgaben) VFRBS2 = ((ANP + FVB + FVBZ) * 100 - VFRBS1).trunc();
}

void PapAb2010::STSMIN() {
    const LohnVar& lv = *lv_;
    if (LST_SONST < 0) {
        if (lv.MBV != 0) {
            // A negative other-payment tax with MBV lowers the current-period tax, surcharge and
            // church-tax base, each floored at 0.
            LSTLZZ += LST_SONST;
            if (LSTLZZ < 0) LSTLZZ = 0;
            SOLZLZZ = (mal55(LST_SONST) + SOLZLZZ).trunc();
            if (SOLZLZZ < 0) SOLZLZZ = 0;
            BK += LST_SONST;
            if (BK < 0) BK = 0;
        }
        LST_SONST = 0;
        SOLZS = 0;
    } else {
        MSOLZSTS();
    }
    BKS = lv.R != 0 ? LST_SONST : 0;
}

void PapAb2010::MSOLZSTS() {
    const LohnVar& lv = *lv_;
    // The tariff is rerun on the income including the payment, less the child allowance, to test
    // the exemption. This overwrites X and ST, which LSTSO no longer needs.
    const Festkomma<2> basis = lv.ZKF > 0 ? ZVE - KFB : ZVE;
    X = basis < 1 ? Festkomma<2>(0) : quotientAb<0>(basis, KZTAB);
    if (lv.STKL < 5)
        UPTAB();
    else
        MST5_6();
    if (malF(ST) > SOLZFREI)
        SOLZS = (mal55(LST_SONST)).trunc();
    else
        SOLZS = 0;
}

void PapAb2010::MVMT() {
    LohnVar& lv = *lv_;
    // A negative VKAPA is written back to the record as 0.
    if (lv.VKAPA < 0) lv.VKAPA = 0;
    if (i64(lv.VMT) + lv.VKAPA <= 0) {
        STV = SOLZV = BKV = 0;
        return;
    }
    // LSTSO is 0 when MSONST found no other payment, so the base tax is computed here.
    if (LSTSO == 0) {
        MOSONST();
        LST1 = LSTOSO;
    } else {
        LST1 = LSTSO;
    }
    VBEZBSO = i64(lv.STERBE) + lv.VKAPA;
    ZRE4J = euroAusCent(i64(lv.JRE4) + lv.SONSTB + lv.VMT + lv.VKAPA);
    ZVBEZJ = euroAusCent(i64(lv.JVBEZ) + lv.VBS + lv.VKAPA);
    // LST3 is the tax with VMT and VKAPA fully in the annual wage; KENNVMT 2 makes MRE4ABZ deduct
    // ENTSCH.
    KENNVMT = 2;
    MRE4SONST();
    MLSTJAHR();
    LST3 = ST * 100;
    // This rebuilds ZRE4VP, which the previous MLSTJAHR capped in place, before the fifth-rule
    // pass.
    MRE4ABZ();
    if (p_.entschImSonst) ZRE4VP = ZRE4VP - euroAusCent(lv.JRE4ENT) - euroAusCent(lv.SONSTENT);
    KENNVMT = 1;
    MLSTJAHR();
    LST2 = ST * 100;
    STV = LST2 - LST1;
    LST3 = LST3 - LST1;
    // The fifth-rule tax may not exceed the tax on full inclusion. KENNVMT stays 1 until the next
    // run's jahresarbeitslohn resets it.
    if (STV > LST3) STV = LST3;
    if (STV < 0)
        STV = 0;
    else
        STV = (faktorEins ? STV / 100 : (Zahl(STV) * lv.F / 100).trunc()) * 100;
    if (!p_.solzvFreigrenze || euroAusCent(STV) + JBMG > SOLZFREI)
        SOLZV = mal55(STV).trunc();
    else
        SOLZV = 0;
    BKV = lv.R != 0 ? STV : 0;
}

} // namespace brenvik
