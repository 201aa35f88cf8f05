// The allowance table: the flat net of a monthly pay after the 20-euro band,
// the flat social-insurance share and the month's wage tax and surcharge.

#include "KUGJahre.h"
#include "KUGModule.h"

namespace brenvik {

namespace {
Zahl bandMitte(const Zahl& entgelt) {
    return Zahl(((entgelt + 10) / 20).trunc()) * 20;
}

// Record inputs common to both years before the reset.
void tabellenLauf(LohnVar& lv, byte stkl) {
    lv.STKL = stkl;
    lv.LZZ = 2;
    lv.ZKF = 0;
    lv.R = 0;
    lv.ALTER1 = 0;
}

Zahl satz(const KUGJahr& j, LohnVar& lv, const Zahl& b, bool kind) {
    lv.RE4 = alsCent((b * 100).trunc(), "RE4");
    kugModul(j.tabellenModul).Lohnsteuer(lv);
    Zahl netto = b - j.svPauschale * b - Zahl::bruch(std::int64_t(lv.LSTLZZ) + lv.SOLZLZZ, 100);
    return netto * (kind ? j.kindSatz : j.ohneKindSatz) / 100;
}
} // namespace

Zahl kug2009::KUG_Leistungssatz(LohnVar& lv, byte stkl, bool kind, const Zahl& entgelt) {
    Zahl b = bandMitte(entgelt);
    tabellenLauf(lv, stkl);
    lv.KRV = 0;
    LohnVarReset(lv);
    return satz(*kugJahr(2009), lv, b, kind);
}

Zahl kug2010::KUG_Leistungssatz(LohnVar& lv, byte stkl, int region, bool kind, bool gesetzlich,
                                const Zahl& privatBeitrag, const Zahl& zuschuss,
                                const Zahl& entgelt) {
    Zahl b = bandMitte(entgelt);
    tabellenLauf(lv, stkl);
    LohnVarReset(lv);
    lv.KRV = region == 1 || region == 2 ? 1 : 0;
    if (gesetzlich) {
        lv.PKV = 0;
    } else {
        std::int64_t pkpv = (privatBeitrag * 100).trunc();
        lv.PKPV = alsCent(pkpv < 0 ? 0 : pkpv, "PKPV");
        lv.PKV = zuschuss > 0 ? 2 : 1;
    }
    if (region == 1) lv.PVS = 1;
    if (!kind) lv.PVZ = 1;
    return satz(*kugJahr(2010), lv, b, kind);
}

} // namespace brenvik
