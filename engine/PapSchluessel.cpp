/*
 * Turns facts about the employee into the key values the year's flowchart reads, and writes the
 * private-insurance fields of a record.
 */
#include "PapSchluessel.h"

namespace brenvik {

namespace {
constexpr int kAbOstgrenze = 2010;   // KRV 1 = eastern ceiling
constexpr int kAbEinheitlich = 2025; // one ceiling, KRV 1 = not insured
constexpr int kAbAGZuschuss = 2026;  // PKPVAGZ instead of PKV 2
} // namespace

byte krvSchluessel(int jahr, bool rentenversichert, bool ost) {
    // Before 2010 and from 2025 the key only tells insured from not; in between, no insurance
    // gives 2 and the eastern ceiling 1.
    if (jahr < kAbOstgrenze || jahr >= kAbEinheitlich) return rentenversichert ? 0 : 1;
    return !rentenversichert ? 2 : ost ? 1 : 0;
}

byte alvSchluessel(bool arbeitslosenversichert) {
    return arbeitslosenversichert ? 0 : 1;
}

void privateKVSchluessel(LohnVar& lv, int jahr, bool privat, Cent beitrag, Cent zuschuss) {
    // All three fields are cleared first so statutory insurance leaves them 0; before 2026 the
    // subsidy itself is not stored.
    lv.PKV = 0;
    lv.PKPV = lv.PKPVAGZ = 0;
    if (!privat) return;
    lv.PKPV = beitrag < 0 ? 0 : beitrag;
    if (jahr >= kAbAGZuschuss) {
        lv.PKV = 1;
        lv.PKPVAGZ = zuschuss < 0 ? 0 : zuschuss;
    } else {
        lv.PKV = zuschuss > 0 ? 2 : 1;
    }
}

} // namespace brenvik
