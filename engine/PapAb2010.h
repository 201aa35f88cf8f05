#pragma once
// The wage-tax flowchart family from 2010. One class runs the steps; each
// year's module is an instance with that year's constants and the switches
// for the points where its flowchart differs from 2024.

#include "LStModul.h"
#include "PapTarif.h"
#include "Rententabellen.h"

#include <cstdint>
#include <vector>

namespace brenvik {

// Care-insurance rates: employee and employer in Saxony, both elsewhere, and
// the childless surcharge on the employee rate.
struct PVSaetze {
    Festkomma<6> anSachsen;
    Festkomma<6> agSachsen;
    Festkomma<6> sonst;
    Festkomma<6> zuschlagKinderlos;
};

struct PapJahr {
    const char* name;
    int jahr;

    // Provident-expense lump sum.
    i64 BBGRV_West;
    i64 BBGRV_Ost;
    Festkomma<4> RVSATZAN;
    Festkomma<2> TBSVORV; // deductible share of the pension contribution (1 in 2024)
    i64 BBGKVPV;
    Festkomma<1> kvzAnteil; // share of KVZ in the employee's health rate (0: KVZ not read)
    Festkomma<4> KVSATZAN;  // employee health rate without KVZ
    Festkomma<4> KVSATZAG;
    PVSaetze pv;
    bool pvaAbschlag; // 2024: each PVA child lowers the employee care rate by 0.25 %

    // Tariff and allowances.
    Tarif tarif;
    i64 W1STKL5, W2STKL5, W3STKL5;
    i64 SOLZFREI;
    Festkomma<3> solzMilderung; // share of the excess that bounds the surcharge
    i64 anpLohn;                // employee lump sum for wages
    i64 EFA;
    i64 kinderfreibetrag; // per full child, classes I to III; class IV half

    // Points where older flowcharts differ from 2024.
    bool fvbNurBisZvbezj = true;     // MRE4 caps FVB at ZVBEZJ (from 2016)
    bool anpNachMonat = false;       // 2011: wage lump sum by period and month
    bool freibetragsAusgaben = true; // VFRB ... WVFRBM (from 2016)
    bool vkv = true;                 // VKVLZZ, VKVSONST (from 2012)
    bool entschImMosonst = true;     // MOSONST deducts JRE4ENT (from 2011)
    bool entschImSonst = true;       // MRE4SONST / MVMT deduct JRE4ENT, SONSTENT (from 2011)
    bool mbv = true;                 // MBV and STSMIN (from 2022)
    bool solzsFreigrenze = true;     // MSOLZSTS decides SOLZS (from 2021)
    bool solzvFreigrenze = true;     // exemption test for SOLZV (from 2021)

    // 2023: a second parameter set from July, chosen by Monat; annual
    // calculations take the means of the two halves.
    const PVSaetze* pvZweitesHalbjahr = nullptr;
    const PVSaetze* pvZweitesHalbjahrJahr = nullptr;

    // Points where later flowcharts differ from 2024.
    bool mehrjaehrig = true;            // VMT, VKAPA, ENTSCH and STV, SOLZV, BKV (up to 2024)
    bool krvEinheitlich = false;        // 2025 on: KRV 0 insured (one ceiling), 1 not insured
    Staffel staffel = Staffel::bis2040; // pension tables (to 2058 from 2025)
    bool up56GanzeEuro = false;         // 2026: UP5_6 cuts 1.25 ZX and 0.75 ZX to euros
};

// Some working variables of the last run, for tests and diagnostics.
struct PapZwischenwerte {
    Zahl ZRE4J, ZTABFB, VSP, ZVE, X;
    i64 LSTJAHR, JBMG, ST, KFB;
    Zahl KVSATZAN, PVSATZAN;
    i64 ANP, FVBZ;
};

// Working variables of the flowchart, each with the decimals the flowchart
// gives it: zero at program start, kept between runs (the windows rely on
// that); zuruecksetzen() restores the start.
struct PapAb2010Arbeitsvariablen {
    using Euro = Festkomma<2>; // euros with cents
    using Satz = Festkomma<6>; // a rate
    Euro ALTE, BMG, FVB, FVBSO, HFVBZ, HFVBZSO, JLFREIB, JLHINZU;
    Satz KVSATZAG, KVSATZAN, PVSATZAG, PVSATZAN;
    Festkomma<4> RVSATZAN;
    Festkomma<2> TBSVORV;
    Euro SOLZJ, SOLZMIN, VSP1, VSP2, VSP3;
    Festkomma<3> VSP; // whole euros from 2010; the old lump sum of 2008 and 2009 may keep cents
    Euro X, ZRE4, ZRE4J, ZRE4VP, ZVBEZ, ZVBEZJ, ZVE;
    i64 ANP = 0, BBGKVPV = 0, BBGRV = 0, DIFF = 0, EFA = 0, FVBZ = 0, FVBZSO = 0, GFB = 0;
    i64 HBALTE = 0, HFVB = 0, HOCH = 0, J = 0, JBMG = 0, K = 0, KENNVMT = 0, KFB = 0;
    i64 KZTAB = 1, LSTJAHR = 0, LST1 = 0, LST2 = 0, LST3 = 0, LSTOSO = 0, LSTSO = 0;
    i64 MIST = 0, SAP = 0, SOLZFREI = 0, ST = 0, ST1 = 0, ST2 = 0, STOVMT = 0;
    i64 VBEZB = 0, VBEZBSO = 0, VERGL = 0, VHB = 0, VKV = 0, VSPN = 0, W1STKL5 = 0, W2STKL5 = 0,
        W3STKL5 = 0;
    i64 ZTABFB = 0, ZX = 0, ZZX = 0;
    i64 VFRB = 0, VFRBS1 = 0, VFRBS2 = 0, WVFRB = 0, WVFRBO = 0, WVFRBM = 0;
    i64 LSTLZZ = 0, SOLZLZZ = 0, BK = 0, LST_SONST = 0, SOLZS = 0, BKS = 0, STV = 0, SOLZV = 0,
        BKV = 0, VKVLZZ = 0, VKVSONST = 0;
    // A KVZ with more decimals than the flowchart's two (typed in a window):
    // the employee's health rate in the general type.
    bool kvsatzanAllgemein = false;
    Zahl KVSATZANallgemein;
    bool faktorEins = true; // F == 1: the factor changes nothing
};

class PapAb2010 : public LStModul, protected PapAb2010Arbeitsvariablen {
public:
    explicit PapAb2010(const PapJahr& p);
    std::string_view name() const override { return p_.name; }
    void Lohnsteuer(LohnVar& lv) override;
    std::span<const std::string_view> ausgaben() const override { return ausgaben_; }
    bool liestEingabe(std::string_view name) const override;
    std::int64_t hoechsterWert(std::string_view name, std::int64_t feldMax) const override;
    void zuruecksetzen() override {
        // Copied from a constant: `= {}` would build the start on the stack
        // first and copy it from there, twice the work on every case.
        static constexpr PapAb2010Arbeitsvariablen kStart{};
        static_cast<PapAb2010Arbeitsvariablen&>(*this) = kStart;
        tarif_ = p_.tarif;
        efa_ = p_.EFA;
        kinderfreibetrag_ = p_.kinderfreibetrag;
    }
    PapZwischenwerte zwischenwerte() const {
        return {ZRE4J.zahl(),
                ZTABFB,
                VSP.zahl(),
                ZVE.zahl(),
                X.zahl(),
                LSTJAHR,
                JBMG,
                ST,
                KFB,
                kvsatzanAllgemein ? KVSATZANallgemein : KVSATZAN.zahl(),
                PVSATZAN.zahl(),
                ANP,
                FVBZ};
    }

protected:
    // Annual amount in euros of a period amount in cents, cut to cents.
    static Festkomma<2> jahresbetrag(i64 cent, int lzz);
    // The tariff for X (one tariff unit), times KZTAB.
    template <class N> i64 tarifMalKztab(const N& X) const {
        return tarifSteuer(X, tarif_, GFB, zuschlag2_) * KZTAB;
    }
    // v times the factor F, truncated.
    i64 malF(i64 v) const { return faktorEins ? v : (Zahl(v) * lv_->F).trunc(); }

    // The entry's steps in order; the results reach the record afterwards.
    virtual void ablauf();
    // The entry's steps before MBERECH: parameters, annual wage, allowances.
    void jahresarbeitslohn();
    virtual void ergebnisseSchreiben();

    // Steps, named as in the flowchart, virtual so that older flowcharts can
    // replace single steps; lv_ is the record of the current run.
    virtual void MPARA();
    virtual void MRE4JL();
    virtual void MRE4();
    virtual i64 FVBZSOBerechnen();
    virtual void MRE4ALTE();
    virtual void MRE4ABZ();
    virtual void MBERECH();
    virtual void MZTABFB();
    virtual void MLSTJAHR();
    virtual void UPEVP();
    virtual void MVSP();
    virtual void UPMLST();
    virtual void UPTAB();
    virtual void MST5_6();
    virtual void UP5_6();
    virtual i64 UPANTEIL(i64 JW) const;
    virtual void UPVKV();
    virtual void MSOLZ();
    virtual void MSONST();
    virtual void MOSONST();
    virtual void MRE4SONST();
    virtual void STSMIN();
    virtual void MSOLZSTS();
    virtual void MVMT();
    virtual void progressionsvorbehalt();

    const PapJahr& p_;
    // The law in force: tariff and the allowances of MZTABFB. A flowchart that
    // computes under two laws in one run (December 2015) switches these.
    Tarif tarif_;
    i64 efa_;
    i64 kinderfreibetrag_;
    i64 zuschlag2_ = 1400; // constant of tariff zone 2
    std::vector<std::string_view> ausgaben_;
    LohnVar* lv_ = nullptr;
    int lzzLauf_ = 0; // the pay period of the run (MSONST sets LZZ to 1)
};

} // namespace brenvik
