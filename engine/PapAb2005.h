#pragma once
// The wage-tax flowchart of 2005: pension allowance and old-age relief per
// pay period in cents, the old annual conversion, the larger of the new and
// the old provident lump sum; no factor, no multi-year pay.

#include "PapHilfen2000bis2009.h"

#include <vector>

namespace brenvik {

struct PapJahr2005 {
    const char* name;
    int jahr;

    // Fixed rates and maxima (euros) of the allowances.
    Festkomma<3> fvbSatz;
    i64 fvbMax, fvbzJahr, fvbzMonat;
    Festkomma<3> alteSatz;
    i64 alteMax;

    // New provident lump sum.
    i64 BBGRV;
    Festkomma<2> TBSVORV; // deductible share of the pension contribution
    Festkomma<4> RVSATZAN;
    alt::AltePauschale pauschale;

    alt::TarifAb2005 tarif;
    alt::Stkl5Grenzen stkl5;
    Festkomma<3> mindestsatz5_6;

    i64 anpVersorgung, anpLohn, EFA, sapEinzel, sapSplitting, kinderfreibetragHalb;
    i64 SOLZFREI; // per tariff unit
    Festkomma<3> solzMilderung;
};

// Zero at program start and kept between runs; zuruecksetzen() restores
// the start.
struct PapAb2005Arbeitsvariablen {
    // Cents of the pay period: FVB, ALTE, RE4LZZ, RE4LZZV; whole euros
    // otherwise (the lump sums are whole euros once rounded).
    i64 FVB = 0, ALTE = 0, FVBZ = 0, RE4LZZ = 0, RE4LZZV = 0;
    i64 ZRE4 = 0, ZRE4VP = 0, ZTABFB = 0, VSP = 0, ZVE = 0, X = 0, ST = 0;
    i64 KZTAB = 1, EFA = 0, ANP = 0, SAP = 0, KFB = 0;
    i64 LSTJAHR = 0, JBMG = 0, LST1 = 0, LST2 = 0;
    i64 LSTLZZ = 0, SOLZLZZ = 0, BK = 0, LST_SONST = 0, SOLZS = 0, BKS = 0;
};

class PapAb2005 : public LStModul, private PapAb2005Arbeitsvariablen {
public:
    explicit PapAb2005(const PapJahr2005& j);
    std::string_view name() const override { return j_.name; }
    void Lohnsteuer(LohnVar& lv) override;
    std::span<const std::string_view> ausgaben() const override { return ausgaben_; }
    void zuruecksetzen() override { static_cast<PapAb2005Arbeitsvariablen&>(*this) = {}; }

    // Tariff of the year for one tariff unit.
    i64 tarif(Festkomma<2> X) const { return alt::tarifAb2005(X, j_.tarif); }

    struct Zwischenwerte {
        i64 FVB, ALTE, ZRE4, ZRE4VP, ZTABFB, VSP, ZVE, X, LSTJAHR, JBMG;
    };
    Zwischenwerte zwischenwerte() const {
        return {FVB, ALTE, ZRE4, ZRE4VP, ZTABFB, VSP, ZVE, X, LSTJAHR, JBMG};
    }

private:
    void MRE4();
    void MRE4JL();
    void MZTABFB();
    void MLSTJAHR();
    i64 UPEVP();
    void MSOLZ();
    void MSONST();
    void sonstPass(bool mitMztabfb);

    const PapJahr2005& j_;
    std::vector<std::string_view> ausgaben_;
    LohnVar* lv_ = nullptr;
};

} // namespace brenvik
