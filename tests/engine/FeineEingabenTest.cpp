// A window may hand the modules a rate, factor or benefit with more decimals
// than the flowchart's (or a fraction): the modules then compute in the
// general exact type instead of their fixed decimals. Expected values were
// computed by the modules when they worked wholly in the general type; each
// case stands beside a neighbouring input with a different result, so a
// general path that cut or rounded its input would be caught.
#include "Module.h"

#include <gtest/gtest.h>

using namespace brenvik;

namespace {
struct Fall {
    const char* modul;
    int monat, lzz, stkl;
    Cent re4;
    Zahl kvz, zkf, f, pv32b;
    Cent sonstb = 0, jre4 = 0, vmt = 0;
};
struct Ergebnis {
    Cent LSTLZZ, SOLZLZZ, LST_SONST, STV;
};

Ergebnis lauf(const Fall& f) {
    LStModul* m = findeModul(f.modul);
    m->zuruecksetzen();
    LohnVar lv;
    LohnVarReset(lv);
    lv.Monat = f.monat;
    lv.LZZ = byte(f.lzz);
    lv.STKL = byte(f.stkl);
    lv.RE4 = f.re4;
    lv.KVZ = f.kvz;
    lv.ZKF = f.zkf;
    lv.PV32b = f.pv32b;
    lv.SONSTB = f.sonstb;
    lv.JRE4 = f.jre4;
    lv.VMT = f.vmt;
    if (f.f != 1) {
        lv.af = 1;
        lv.F = f.f;
    }
    m->Lohnsteuer(lv);
    return {lv.LSTLZZ, lv.SOLZLZZ, lv.LST_SONST, lv.STV};
}
} // namespace

TEST(FeineEingaben, AreComputedExactlyNotCutToTheFlowchartsDecimals) {
    enum class Variiert { kvz, pv32b, f };
    struct Paar {
        Fall fall;
        Ergebnis erwartet;
        Variiert was;
        Zahl nachbar; // the same input cut or rounded, with another result
        Cent nachbarLSTLZZ;
    } paare[] = {
        // health rates of seven decimals
        {{"LStPap24", 6, 1, 1, 3000101, 1.7059_z, 0, 1, 0},
         {254700, 0, 0, 0},
         Variiert::kvz,
         1.705_z,
         254800},
        {{"LStPap24", 6, 1, 1, 3119989, 1.7051_z, 0, 1, 0},
         {280400, 0, 0, 0},
         Variiert::kvz,
         1.706_z,
         280300},
        // benefits of the progression proviso with a third decimal
        {{"LStPap24", 6, 1, 1, 2770651, 1.7_z, 0, 1, 12345.675_z},
         {347000, 0, 0, 0},
         Variiert::pv32b,
         12345.68_z,
         347100},
        {{"LStPap15_Dez", 12, 1, 1, 1171943, 0.9_z, 0, 1, 777.775_z},
         {12600, 0, 0, 0},
         Variiert::pv32b,
         777.77_z,
         12500},
        {{"LStPap09", 6, 1, 1, 1231319, 0, 0, 1, 500.125_z},
         {23100, 0, 0, 0},
         Variiert::pv32b,
         500.12_z,
         23000},
        // a factor of five sixths on current wage, other payment and multi-year pay
        {{"LStPap22", 6, 2, 4, 512345, 1.3_z, 1, Zahl(5) / 6, 0, 300000, 6000000, 1500000},
         {81750, 0, 88100, 449000},
         Variiert::f,
         0.8333_z,
         81741},
    };
    for (const Paar& p : paare) {
        const Ergebnis e = lauf(p.fall);
        EXPECT_EQ(e.LSTLZZ, p.erwartet.LSTLZZ) << p.fall.modul;
        EXPECT_EQ(e.SOLZLZZ, p.erwartet.SOLZLZZ) << p.fall.modul;
        EXPECT_EQ(e.LST_SONST, p.erwartet.LST_SONST) << p.fall.modul;
        EXPECT_EQ(e.STV, p.erwartet.STV) << p.fall.modul;

        Fall nachbar = p.fall;
        (p.was == Variiert::kvz     ? nachbar.kvz
         : p.was == Variiert::pv32b ? nachbar.pv32b
                                    : nachbar.f) = p.nachbar;
        EXPECT_EQ(lauf(nachbar).LSTLZZ, p.nachbarLSTLZZ) << p.fall.modul;
    }
}
