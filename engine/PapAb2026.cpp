#include "PapAb2026.h"

#include "PapRundung.h"

namespace brenvik {

using pap::abCent;
using pap::aufEuro;

PapAb2026::PapAb2026(const PapJahr& p, const VorsorgeAb2026& v) : PapAb2010(p), v_(v) {}

bool PapAb2026::liestEingabe(std::string_view name) const {
    return name == "ALV" || name == "PKPVAGZ" || PapAb2010::liestEingabe(name);
}

std::int64_t PapAb2026::hoechsterWert(std::string_view name, std::int64_t feldMax) const {
    if (name == "PKV") return 1; // 0 statutory, 1 private; the subsidy is PKPVAGZ
    return PapAb2010::hoechsterWert(name, feldMax);
}

void PapAb2026::zuruecksetzen() {
    PapAb2010::zuruecksetzen();
    ZRE4VPR = VSPR = VSPKVPV = PKPVAGZJ = VSPALV = VSPHB = 0;
}

// The pension and unemployment ceiling holds whatever the pension key says:
// the unemployment part needs it too.
void PapAb2026::MPARA() {
    PapAb2010::MPARA();
    BBGRV = p_.BBGRV_West;
    RVSATZAN = p_.RVSATZAN;
}

void PapAb2026::UPEVP() {
    const LohnVar& lv = *lv_;
    // KRV 1 means no pension part; no TBSVORV share applies.
    if (lv.KRV == 1) {
        VSPR = 0;
    } else {
        ZRE4VPR = ZRE4VP > BBGRV ? Euro(BBGRV) : ZRE4VP;
        VSPR = abCent(ZRE4VPR * RVSATZAN);
    }
    MVSPKVPV();
    // With ALV 1 or class VI, VSP stays pension plus health and care.
    if (lv.ALV != 1 && lv.STKL != 6) MVSPHB();
}

void PapAb2026::MVSPKVPV() {
    const LohnVar& lv = *lv_;
    ZRE4VPR = ZRE4VP > BBGKVPV ? Euro(BBGKVPV) : ZRE4VP;
    if (lv.PKV > 0) {
        if (lv.STKL == 6) {
            VSPKVPV = 0;
        } else {
            PKPVAGZJ = euroAusCent(i64(lv.PKPVAGZ) * 12);
            // The employer's subsidy is deducted, and the result never goes below 0.
            VSPKVPV = euroAusCent(i64(lv.PKPV) * 12) - PKPVAGZJ;
            if (VSPKVPV < 0) VSPKVPV = 0;
        }
    } else if (kvsatzanAllgemein) {
        VSPKVPV = Euro::genau(pap::abCent(ZRE4VPR.zahl() * (KVSATZANallgemein + PVSATZAN.zahl())));
    } else {
        VSPKVPV = abCent(ZRE4VPR * (KVSATZAN + PVSATZAN));
    }
    VSP = aufEuro(VSPKVPV + VSPR);
}

void PapAb2026::MVSPHB() {
    ZRE4VPR = ZRE4VP > BBGRV ? Euro(BBGRV) : ZRE4VP;
    VSPALV = abCent(v_.AVSATZAN * ZRE4VPR);
    VSPHB = abCent(VSPALV + VSPKVPV);
    if (VSPHB > v_.hoechstbetrag) VSPHB = v_.hoechstbetrag;
    VSPN = aufEuro(VSPR + VSPHB);
    // The capped sum replaces VSP only where it is larger.
    if (VSPN > VSP) VSP = VSPN;
}

} // namespace brenvik
