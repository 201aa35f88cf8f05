#pragma once
// The flowchart family from 2026: PapAb2010 with the new provident-expense
// lump sum. Its pension part stays; health and care are the fictitious
// contributions or, when privately insured, the premium less the employer's
// subsidy (input PKPVAGZ, no PKV 2 any more); for an employee in the
// unemployment insurance (input ALV 0, classes I to V) the unemployment part
// and the health and care part together, capped, count instead where that
// gives more.

#include "PapAb2010.h"

namespace brenvik {

struct VorsorgeAb2026 {
    Festkomma<4> AVSATZAN; // employee's unemployment rate
    i64 hoechstbetrag;     // cap of unemployment, health and care together, euros
};

class PapAb2026 : public PapAb2010 {
public:
    PapAb2026(const PapJahr& p, const VorsorgeAb2026& v);
    bool liestEingabe(std::string_view name) const override;
    std::int64_t hoechsterWert(std::string_view name, std::int64_t feldMax) const override;
    void zuruecksetzen() override;

protected:
    void MPARA() override;
    void UPEVP() override;
    void MVSPKVPV();
    void MVSPHB();

private:
    const VorsorgeAb2026& v_;
    Euro ZRE4VPR, VSPR, VSPKVPV, PKPVAGZJ, VSPALV, VSPHB;
};

} // namespace brenvik
