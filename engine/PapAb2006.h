#pragma once
// The wage-tax flowcharts of 2006 and 2007: pension allowance and old-age
// relief per pay period in cents, annual amounts by the old conversion cut
// to cents, the larger of the new and the old provident lump sum, and other
// payments and multi-year pay by annual passes that rewrite the record's
// inputs as the flowcharts do; no factor.

#include "PapHilfen2000bis2009.h"

#include <vector>

namespace brenvik {

struct PapJahr2006bis2007 {
    const char* name;
    int jahr;
    // The 2007 flowchart: allowances in fractions of a cent, the annual
    // amounts clamped by the sign of the period amounts, the reduced and
    // the general old lump sum cut to euros, no negative tax on an other
    // payment.
    bool fassung2007;

    // New provident lump sum.
    i64 BBGRV;
    Festkomma<2> TBSVORV; // deductible share of the pension contribution
    Festkomma<4> RVSATZAN;
    alt::AltePauschale pauschale;

    alt::TarifAb2005 tarif;
    alt::Stkl5Grenzen stkl5;
    Festkomma<3> mindestsatz5_6;

    i64 anpLohn, EFA, sapEinzel, sapSplitting, kinderfreibetrag; // child: per full child
    i64 SOLZFREI;                                                // per tariff unit
    Festkomma<3> solzMilderung;
};

// Zero at program start and kept between runs; zuruecksetzen() restores
// the start.
struct PapAb2006Arbeitsvariablen {
    // FVB, ALTE, RE4LZZ, RE4LZZV: cents of the pay period (in 2007 with
    // hundredths of a cent); euros with cents otherwise.
    Festkomma<2> FVB, ALTE, RE4LZZ, RE4LZZV, ZRE4, ZRE4VP, ZRE4VP1, ZVBEZ;
    Festkomma<3> VSP;
    i64 FVBZ = 0, KENNZ = 0, ZTABFB = 0, ZVE = 0, X = 0, ST = 0;
    i64 KZTAB = 1, EFA = 0, ANP = 0, SAP = 0, KFB = 0;
    i64 LSTJAHR = 0, JBMG = 0, LST1 = 0, LST2 = 0, LST3 = 0;
    i64 LSTLZZ = 0, SOLZLZZ = 0, BK = 0, STS = 0, SOLZS = 0, BKS = 0, STV = 0, SOLZV = 0, BKV = 0;
};

class PapAb2006 : public LStModul, private PapAb2006Arbeitsvariablen {
public:
    explicit PapAb2006(const PapJahr2006bis2007& j);
    std::string_view name() const override { return j_.name; }
    void Lohnsteuer(LohnVar& lv) override;
    std::span<const std::string_view> ausgaben() const override { return ausgaben_; }
    void zuruecksetzen() override { static_cast<PapAb2006Arbeitsvariablen&>(*this) = {}; }

    // Tariff of the year for one tariff unit.
    i64 tarif(Festkomma<2> X) const { return alt::tarifAb2005(X, j_.tarif); }

    struct Zwischenwerte {
        Zahl FVB, ALTE, ZRE4, ZRE4VP;
        i64 ZTABFB;
        Zahl VSP;
        i64 ZVE, X, LSTJAHR, JBMG;
    };
    Zwischenwerte zwischenwerte() const {
        return {FVB.zahl(), ALTE.zahl(), ZRE4.zahl(), ZRE4VP.zahl(), ZTABFB,
                VSP.zahl(), ZVE,         X,           LSTJAHR,       JBMG};
    }

private:
    Festkomma<2> ANTEIL2(Festkomma<2> JW) const;
    i64 ANTEIL1(i64 JW) const;
    Festkomma<2> jahresbetrag(Festkomma<2> cent) const;
    void MRE4LZZ();
    void MRE4LZZ2();
    void MRE4();
    void MZTABFB();
    void MLSTJAHR();
    void UPEVP();
    void MSOLZ();
    void MSONST();
    void MVMT();

    const PapJahr2006bis2007& j_;
    std::vector<std::string_view> ausgaben_;
    LohnVar* lv_ = nullptr;
};

} // namespace brenvik
