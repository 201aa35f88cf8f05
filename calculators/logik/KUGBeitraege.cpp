// Health and care contributions of voluntary and private members during
// short-time work: the employer carries the full contributions on 80 % of the
// lost pay up to the ceiling, besides the usual share on the reduced wage.

#include "KUGJahre.h"
#include "KUGModule.h"
#include "SVBeitraege.h"
#include "sv/SVParameter.h"

#include <algorithm>

namespace brenvik {

namespace {
void kurzarbeit(LohnVar& lv, int jahr, bool freiwillig, bool privat, const Zahl& differenz,
                const Zahl& beitragKV, const Zahl& beitragPV) {
    if (!freiwillig && !privat) return;
    const sv::SVJahr& s = sv::svJahr(jahr);
    const KUGJahr& k = *kugJahr(jahr);
    const bool zweiteHaelfte = lv.Monat >= 7;
    const Zahl pvSatz = zweiteHaelfte ? s.pvAbJuli : s.pv;
    const Zahl pvZuschlag = lv.Kinderlos ? (zweiteHaelfte ? s.zuschlagAbJuli : s.zuschlag) : 0;
    const Zahl& g = s.kvBbg;
    const Zahl& r = lv.KV_Satz;
    const Zahl& w = lv.Brutto;
    const Zahl f = differenz * 8 / 10; // notional pay of the lost hours

    if (freiwillig) {
        const Zahl w1 = std::min(w, g);
        const bool unterGrenze = w1 + f <= g;
        Zahl e, m;
        if (differenz > 0) {
            e = w1 * (r / 2 + k.kvZusatzAN) / 100;
            if (unterGrenze) m = (g - w1 - f) * (r + k.kvZusatzAN) / 100;
        } else {
            e = g * (r / 2 + k.kvZusatzAN) / 100;
        }
        lv.KV_AN = alsCent(AufEuroAufrunden((e + m) * 100), "KV_AN");
        const Zahl p = pvSatz / 2 + pvZuschlag;
        Zahl e2 = w1 * p / 100, m2;
        if (unterGrenze) m2 = (g - w1 - f) * p / 100;
        lv.PV_AN = alsCent(((e2 + m2) * 100).trunc(), "PV_AN");
        return;
    }

    const Zahl h = std::min(w, g);
    Zahl fUnter = 0; // the part of the notional pay below the ceiling
    if (w <= g) fUnter = w + f <= g ? f : g - w;
    Zahl kv = h * (r / 2) / 100;
    if (differenz <= 0) kv = std::min(kv, beitragKV / 2);
    kv += AufCentAufrunden(fUnter * (r + k.kvZusatzAN) / 100);
    Zahl pv = h * (pvSatz / 2) / 100;
    if (differenz <= 0) pv = std::min(pv, beitragPV / 2);
    pv += AufCentAufrunden(fUnter * (pvSatz + pvZuschlag) / 100);
    lv.PKV_PV_Zuschuss = std::min(kv, beitragKV) + std::min(pv, beitragPV);
}
} // namespace

void kug2009::KVPV_Kurzarbeit(LohnVar& lv, int modus, bool freiwillig, bool privat,
                              const Zahl& differenz, const Zahl& beitragKV, const Zahl& beitragPV) {
    svRoutine(2009)(lv, modus);
    kurzarbeit(lv, 2009, freiwillig, privat, differenz, beitragKV, beitragPV);
}

void kug2010::KVPV_Kurzarbeit(LohnVar& lv, bool freiwillig, bool privat, const Zahl& differenz,
                              const Zahl& beitragKV, const Zahl& beitragPV) {
    kurzarbeit(lv, 2010, freiwillig, privat, differenz, beitragKV, beitragPV);
}

} // namespace brenvik
