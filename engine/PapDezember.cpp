/*
 * Settles December of a year whose law changed: the current wage is computed under the old and the
 * new law, and the two annual results are combined into the December amounts. The renamed copy of
 * the year's constants is a base declared before PapAb2010, so it already exists when PapAb2010 is
 * built from it.
 */
#include "PapDezember.h"

namespace brenvik {

namespace {
// Takes the year by value, so only the copy gets the new name.
PapJahr umbenannt(PapJahr jahr, const char* name) {
    jahr.name = name;
    return jahr;
}
} // namespace

PapDezember::PapDezember(const PapJahr& alt, const char* name, const Rechtsstand& neu)
    : PapJahrKopie{umbenannt(alt, name)},
      PapAb2010(PapJahrKopie::jahr), alt_{alt.tarif, alt.W1STKL5, alt.EFA, alt.kinderfreibetrag},
      neu_(neu) {}

void PapDezember::ablauf() {
    const LohnVar& lv = *lv_;
    gilt(alt_);
    jahresarbeitslohn();
    const Euro zre4vp = ZRE4VP; // the passes cap it

    const Jahreswerte alt = laufenderLohn();

    gilt(neu_);
    // Restored so the new-law pass starts from the value the old pass started from.
    ZRE4VP = zre4vp;
    const Jahreswerte neu = laufenderLohn();

    if (lv.LZZ >= 2) {
        LSTLZZ = dezember(neu.lst, alt.lst);
        SOLZLZZ = dezember(neu.solz, alt.solz);
        BK = dezember(neu.bk, alt.bk);
    }
    MSONST();
    if (p_.mehrjaehrig) MVMT();
}

void PapDezember::progressionsvorbehalt() {
    const Tarif tarif = tarif_;
    const i64 gfb = GFB;
    tarif_ = neu_.tarif;
    GFB = neu_.tarif.GFB;
    PapAb2010::progressionsvorbehalt();
    tarif_ = tarif;
    GFB = gfb;
}

void PapDezember::gilt(const Rechtsstand& recht) {
    tarif_ = recht.tarif;
    GFB = recht.tarif.GFB;
    efa_ = recht.EFA;
    kinderfreibetrag_ = recht.kinderfreibetrag;
    W1STKL5 = recht.W1STKL5;
}

PapDezember::Jahreswerte PapDezember::laufenderLohn() {
    // MSOLZ scales the exemption limit by KZTAB in every pass; each pass
    // starts from the year's limit, as a run of its own would
    SOLZFREI = p_.SOLZFREI;
    MBERECH();
    return {LSTJAHR * 100, JBMG > SOLZFREI ? (SOLZJ * 100).trunc() : 0,
            lv_->R != 0 ? JBMG * 100 : 0};
}

i64 PapDezember::dezember(i64 neu, i64 alt) const {
    // Example: new 120000 and old 120500 cents give 1440000 - 1325500 = 114500 before the period
    // share.
    const i64 JW = 12 * neu - 11 * alt;
    return JW < 0 ? 0 : UPANTEIL(JW);
}

} // namespace brenvik
