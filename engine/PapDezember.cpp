#include "PapDezember.h"

namespace brenvik {

PapDezember::PapDezember(const PapJahr& alt, const NeuesRecht& neu) : PapAb2010(alt), neu_(neu) {}

void PapDezember::ablauf() {
    const LohnVar& lv = *lv_;
    altesRecht();
    MPARA();
    MRE4JL();
    VBEZBSO = 0;
    KENNVMT = 0;
    MRE4();
    MRE4ABZ();
    const Zahl zre4vp = ZRE4VP; // the passes cap it

    const Jahreswerte alt = laufenderLohn();

    neuesRecht();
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

void PapDezember::altesRecht() {
    tarif_ = p_.tarif;
    GFB = p_.tarif.GFB;
    efa_ = p_.EFA;
    kinderfreibetrag_ = p_.kinderfreibetrag;
    W1STKL5 = p_.W1STKL5;
}

void PapDezember::neuesRecht() {
    tarif_ = neu_.tarif;
    GFB = neu_.tarif.GFB;
    efa_ = neu_.EFA;
    kinderfreibetrag_ = neu_.kinderfreibetrag;
    W1STKL5 = neu_.W1STKL5;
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
    const i64 JW = 12 * neu - 11 * alt;
    return JW < 0 ? 0 : UPANTEIL(JW);
}

} // namespace brenvik
