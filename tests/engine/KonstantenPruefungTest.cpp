// Wage-tax paths that no official test table covers: 2000 to 2005, and the
// pension, old-age relief, multi-year pay, MBV and private-insurance steps of
// 2024. The expected amounts come from a separate step-by-step computation
// of the flowcharts, not from the engine.

#include "Module.h"

#include <gtest/gtest.h>

#include <string>

using namespace brenvik;

namespace {

// Inputs for LStPap24. A case leaves out what the defaults cover: monthly period (LZZ 2), class 1,
// KVZ 1.7, factor 1, and 0 cents for all amounts. The designated initializers in kFaelle2024 must
// follow this member order.
struct Eingabe2024 {
    int LZZ = 2, STKL = 1;
    Cent RE4 = 0, VBEZ = 0, VBEZM = 0, VBEZS = 0;
    int ZMVB = 0, VJAHR = 0, ALTER1 = 0, AJAHR = 0, KRV = 0;
    Zahl KVZ = 1.7_z;
    int PKV = 0;
    Cent PKPV = 0;
    int PVS = 0, PVZ = 0, PVA = 0, R = 0;
    Zahl ZKF = 0;
    int af = 0;
    Zahl F = 1;
    // Amounts are in cents.
    Cent SONSTB = 0, VBS = 0, STERBE = 0, JRE4 = 0, JVBEZ = 0, JFREIB = 0, VMT = 0, VKAPA = 0,
         ENTSCH = 0, MBV = 0;
};

// Expected outputs in cents, in the order the case table lists them in braces.
struct Ergebnis2024 {
    Cent LSTLZZ, SOLZLZZ, BK, LST_SONST, SOLZS, BKS, STV, SOLZV, BKV;
};

struct Fall2024 {
    // Labels failures through SCOPED_TRACE.
    const char* name;
    Eingabe2024 e;
    Ergebnis2024 soll;
};

// clang-format off
const Fall2024 kFaelle2024[] = {
    {"annual pension with old-age relief", {.LZZ = 1, .RE4 = 3000000, .VBEZ = 1800000, .VBEZM = 150000, .ZMVB = 12, .VJAHR = 2015, .ALTER1 = 1, .AJAHR = 2010}, {153900, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"pension part-year, other payment with death benefit", {.LZZ = 2, .RE4 = 250000, .VBEZ = 100000, .VBEZM = 100000, .ZMVB = 7, .VJAHR = 2020, .R = 1, .SONSTB = 500000, .VBS = 200000, .STERBE = 100000, .JRE4 = 3000000, .JVBEZ = 1200000}, {17650, 0, 17650, 99200, 0, 99200, 0, 0, 0}},
    {"multi-year pay with capital payment and compensation", {.LZZ = 2, .STKL = 3, .RE4 = 400000, .R = 1, .ZKF = 1_z, .JRE4 = 4800000, .VMT = 2000000, .VKAPA = 500000, .ENTSCH = 300000}, {24533, 0, 7050, 0, 0, 0, 432800, 0, 432800}},
    {"MBV makes the other payment negative", {.LZZ = 2, .RE4 = 500000, .R = 1, .JRE4 = 6000000, .MBV = 1000000}, {43875, 0, 43875, 0, 0, 0, 0, 0, 0}},
    {"private insurance without employer subsidy", {.LZZ = 2, .RE4 = 400000, .PKV = 1, .PKPV = 60000}, {49550, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"private insurance with employer subsidy, class III", {.LZZ = 2, .STKL = 3, .RE4 = 400000, .PKV = 2, .PKPV = 60000, .SONSTB = 300000, .JRE4 = 4800000}, {27800, 0, 0, 68400, 0, 0, 0, 0, 0}},
    {"private insurance, class VI", {.LZZ = 2, .STKL = 6, .RE4 = 300000, .PKV = 2, .PKPV = 60000}, {74183, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"class VI weekly", {.LZZ = 3, .STKL = 6, .RE4 = 150000}, {44440, 1093, 0, 0, 0, 0, 0, 0, 0}},
    {"class V daily, Saxony, childless", {.LZZ = 4, .STKL = 5, .RE4 = 30000, .PVS = 1, .PVZ = 1}, {9575, 526, 0, 0, 0, 0, 0, 0, 0}},
    {"negative annual income with multi-year pay", {.LZZ = 1, .RE4 = 0, .JFREIB = 2000000, .VMT = 15000000}, {0, 0, 0, 0, 0, 0, 1247000, 0, 0}},
    {"four children, factor", {.LZZ = 2, .STKL = 4, .RE4 = 450000, .PVA = 4, .R = 1, .ZKF = 2.5_z, .af = 1, .F = 0.9_z}, {63833, 0, 36500, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

LohnVar satz(const Eingabe2024& e) {
    // Reset comes first, so every field satz does not copy keeps its starting value; a member
    // added to Eingabe2024 must also be copied here, or it never reaches the module.
    LohnVar lv;
    LohnVarReset(lv);
    lv.LZZ = e.LZZ;
    lv.STKL = e.STKL;
    lv.RE4 = e.RE4;
    lv.VBEZ = e.VBEZ;
    lv.VBEZM = e.VBEZM;
    lv.VBEZS = e.VBEZS;
    lv.ZMVB = e.ZMVB;
    lv.VJAHR = e.VJAHR;
    lv.ALTER1 = e.ALTER1;
    lv.AJAHR = e.AJAHR;
    lv.KRV = e.KRV;
    lv.KVZ = e.KVZ;
    lv.PKV = e.PKV;
    lv.PKPV = e.PKPV;
    lv.PVS = e.PVS;
    lv.PVZ = e.PVZ;
    lv.PVA = e.PVA;
    lv.R = e.R;
    lv.ZKF = e.ZKF;
    lv.af = e.af;
    lv.F = e.F;
    lv.SONSTB = e.SONSTB;
    lv.VBS = e.VBS;
    lv.STERBE = e.STERBE;
    lv.JRE4 = e.JRE4;
    lv.JVBEZ = e.JVBEZ;
    lv.JFREIB = e.JFREIB;
    lv.VMT = e.VMT;
    lv.VKAPA = e.VKAPA;
    lv.ENTSCH = e.ENTSCH;
    lv.MBV = e.MBV;
    return lv;
}

// Inputs used by the 2000 to 2005 modules, with the same defaults as Eingabe2024. The table's
// designated initializers follow this member order.
struct EingabeAlt {
    int LZZ = 2, STKL = 1;
    Cent RE4 = 0, VBEZ = 0, VBEZM = 0, VBEZS = 0;
    int ZMVB = 0, ALTER1 = 0, KRV = 0, R = 0;
    Zahl ZKF = 0;
    Cent HINZUR = 0, WFUNDF = 0, RE4_EUR = 0, SONSTB = 0, VBS = 0, JRE4 = 0, JVBEZ = 0;
};

// Expected outputs in cents; the last three, for the other payment, are checked only from 2002 on.
struct ErgebnisAlt {
    Cent LSTLZZ, SOLZLZZ, BK, LST_SONST, SOLZS, BKS;
};
// The euro amounts are checked only for years before 2002, so the zeros listed for later cases are
// never read.
struct InEuro { // 2000 and 2001 only
    Cent LSTLZZ_EUR, SOLZLZZ_EUR, BK_EUR;
};

struct FallAlt {
    int jahr;
    const char* name;
    EingabeAlt e;
    ErgebnisAlt soll;
    // This is read only when jahr is before 2002.
    InEuro euro;
};

// clang-format off
const FallAlt kFaelleAlt[] = {
    {2000, "Mark with euro share, child, church", {.RE4 = 600000, .R = 1, .ZKF = 1_z, .RE4_EUR = 50000}, {174000, 8296, 150841, 0, 0, 0}, {88965, 4242, 77124}},
    {2000, "class VI", {.STKL = 6, .RE4 = 400000}, {132500, 7287, 0, 0, 0, 0}, {67746, 3726, 0}},
    {2001, "class III pensioner with old-age relief", {.STKL = 3, .RE4 = 900000, .VBEZ = 300000, .ALTER1 = 1, .HINZUR = 20000, .WFUNDF = 50000}, {121316, 6672, 0, 0, 0, 0}, {62028, 3411, 0}},
    {2001, "class V weekly", {.LZZ = 3, .STKL = 5, .RE4 = 150000}, {54792, 3013, 0, 0, 0, 0}, {28015, 1541, 0}},
    {2002, "short lump sum (1134 stepped to 1116), payment just above 150 euros", {.RE4 = 300000, .KRV = 1, .R = 1, .SONSTB = 15001, .JRE4 = 3600000}, {64816, 3564, 64816, 5300, 291, 5300}, {0, 0, 0}},
    {2002, "payment of exactly 150 euros", {.RE4 = 300000, .SONSTB = 15000, .JRE4 = 3600000}, {62191, 3420, 0, 5509, 302, 0}, {0, 0, 0}},
    {2003, "class II with child", {.STKL = 2, .RE4 = 250000, .R = 1, .ZKF = 1.5_z}, {38591, 958, 17433, 0, 0, 0}, {0, 0, 0}},
    {2004, "annual class VI", {.LZZ = 1, .STKL = 6, .RE4 = 4000000}, {1438500, 79117, 0, 0, 0, 0}, {0, 0, 0}},
    {2004, "pension, other payment with pension share", {.STKL = 1, .RE4 = 200000, .VBEZ = 150000, .ALTER1 = 1, .R = 1, .ZKF = 1_z, .SONSTB = 400000, .VBS = 100000, .JRE4 = 2400000, .JVBEZ = 1800000}, {15316, 0, 3850, 108100, 5945, 108100}, {0, 0, 0}},
    {2005, "monthly pension with old-age relief", {.RE4 = 300000, .VBEZ = 120000, .VBEZM = 120000, .ALTER1 = 1, .R = 1}, {40691, 2238, 40691, 0, 0, 0}, {0, 0, 0}},
    {2005, "annual part-year pension, short lump sum", {.LZZ = 1, .RE4 = 2400000, .VBEZ = 900000, .VBEZM = 150000, .ZMVB = 6, .KRV = 1}, {231100, 12710, 0, 0, 0, 0}, {0, 0, 0}},
    {2005, "class V with other payment", {.STKL = 5, .RE4 = 200000, .SONSTB = 500000, .JRE4 = 2400000}, {55200, 3036, 0, 205800, 11319, 0}, {0, 0, 0}},
};
// clang-format on

LohnVar satz(const EingabeAlt& e) {
    // As in the 2024 satz: reset, then copy every member.
    LohnVar lv;
    LohnVarReset(lv);
    lv.LZZ = e.LZZ;
    lv.STKL = e.STKL;
    lv.RE4 = e.RE4;
    lv.VBEZ = e.VBEZ;
    lv.VBEZM = e.VBEZM;
    lv.VBEZS = e.VBEZS;
    lv.ZMVB = e.ZMVB;
    lv.ALTER1 = e.ALTER1;
    lv.KRV = e.KRV;
    lv.R = e.R;
    lv.ZKF = e.ZKF;
    lv.HINZUR = e.HINZUR;
    lv.WFUNDF = e.WFUNDF;
    lv.RE4_EUR = e.RE4_EUR;
    lv.SONSTB = e.SONSTB;
    lv.VBS = e.VBS;
    lv.JRE4 = e.JRE4;
    lv.JVBEZ = e.JVBEZ;
    return lv;
}

// Module names carry the year's last two digits, zero-padded: 2005 gives LStPap05, and 2024 gives
// LStPap24.
std::string modulName(int jahr) {
    return "LStPap" + std::string(jahr % 100 < 10 ? "0" : "") + std::to_string(jahr % 100);
}

} // namespace

// All cases run on one LStPap24 instance, each with a fresh LohnVar from satz. All nine outputs
// are compared, so a case must give every one of them.
TEST(KonstantenPruefung, UngepruefteWege2024) {
    LStModul* m = findeModul("LStPap24");
    ASSERT_NE(m, nullptr);
    for (const Fall2024& f : kFaelle2024) {
        // Failures below carry the case name.
        SCOPED_TRACE(f.name);
        LohnVar lv = satz(f.e);
        m->Lohnsteuer(lv);
        EXPECT_EQ(lv.LSTLZZ, f.soll.LSTLZZ);
        EXPECT_EQ(lv.SOLZLZZ, f.soll.SOLZLZZ);
        EXPECT_EQ(lv.BK, f.soll.BK);
        EXPECT_EQ(lv.LST_SONST, f.soll.LST_SONST);
        EXPECT_EQ(lv.SOLZS, f.soll.SOLZS);
        EXPECT_EQ(lv.BKS, f.soll.BKS);
        EXPECT_EQ(lv.STV, f.soll.STV);
        EXPECT_EQ(lv.SOLZV, f.soll.SOLZV);
        EXPECT_EQ(lv.BKV, f.soll.BKV);
    }
}

// Each case picks its module by year, and a year without a module stops the test at that case.
TEST(KonstantenPruefung, Jahre2000bis2005OhneAmtlicheTabelle) {
    for (const FallAlt& f : kFaelleAlt) {
        SCOPED_TRACE(testing::Message() << f.jahr << ": " << f.name);
        LStModul* m = findeModul(modulName(f.jahr));
        ASSERT_NE(m, nullptr);
        LohnVar lv = satz(f.e);
        m->Lohnsteuer(lv);
        EXPECT_EQ(lv.LSTLZZ, f.soll.LSTLZZ);
        EXPECT_EQ(lv.SOLZLZZ, f.soll.SOLZLZZ);
        EXPECT_EQ(lv.BK, f.soll.BK);
        // From 2002 on the other-payment outputs are compared. For 2000 and 2001 the euro outputs
        // are compared instead, and those cases' other-payment expectations go unread.
        if (f.jahr >= 2002) {
            EXPECT_EQ(lv.LST_SONST, f.soll.LST_SONST);
            EXPECT_EQ(lv.SOLZS, f.soll.SOLZS);
            EXPECT_EQ(lv.BKS, f.soll.BKS);
        } else {
            EXPECT_EQ(lv.LSTLZZ_EUR, f.euro.LSTLZZ_EUR);
            EXPECT_EQ(lv.SOLZLZZ_EUR, f.euro.SOLZLZZ_EUR);
            EXPECT_EQ(lv.BK_EUR, f.euro.BK_EUR);
        }
    }
}
