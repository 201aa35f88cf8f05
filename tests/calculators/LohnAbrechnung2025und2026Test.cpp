// Payroll statements of 2025 and 2026 (gross to net, March, class I, church
// tax 9 %, the year's average additional health rate), checked by hand line
// by line. The rates and where they come from:
//   pension 18.6 %, half each (section 158 SGB VI); unemployment 2.6 %, half
//   each (section 341 SGB III); health 14.6 % (section 241 SGB V) plus the
//   additional rate, half each (section 249 SGB V), here the average 2.5 %
//   (2025) and 2.9 % (2026) announced by the Bundesministerium fuer
//   Gesundheit; care 3.6 %, half each, in Saxony 2.3 % the employee and
//   1.3 % the employer, 0.6 points more for the childless employee and 0.25
//   points less from the second child (section 55 SGB XI, section 58 (3)
//   SGB XI);
//   ceilings a month: pension and unemployment 8,050 (2025) and 8,450
//   (2026), health and care 5,512.50 and 5,812.50 (Sozialversicherungs-
//   Rechengroessenverordnung 2025 and 2026);
//   wage tax, surcharge and church-tax base after the official flowcharts
//   of 2025 and 2026.
// Every share is the base times the rate, rounded to the cent (half up).

#include "LohnTestHilfe.h"

#include <gtest/gtest.h>

using namespace brenvik;
using namespace brenvik::test;

namespace {

struct Abrechnung {
    const char *jahr, *brutto, *region, *kinder;
    const char *lst, *solz, *kist, *rv, *kv, *pv, *av, *netto, *svAG, *aufwandAG;
};

// clang-format off
const Abrechnung kAbrechnungen[] = {
//   year    gross   region  children  LSt  SolZ  KiSt  RV  KV  PV  AV  net  employer SV  employer total
    {"2025", "1000", "West", "1 Kind", "0,00 \u20AC", "0,00 \u20AC", "0,00 \u20AC", "93,00 \u20AC", "85,50 \u20AC", "18,00 \u20AC", "13,00 \u20AC", "790,50 \u20AC", "209,50 \u20AC", "1.209,50 \u20AC"},
    {"2025", "1000", "West", "Kinderlos (PV erh\u00F6ht)", "0,00 \u20AC", "0,00 \u20AC", "0,00 \u20AC", "93,00 \u20AC", "85,50 \u20AC", "24,00 \u20AC", "13,00 \u20AC", "784,50 \u20AC", "209,50 \u20AC", "1.209,50 \u20AC"},
    {"2025", "2500", "Ost (Sachsen)", "1 Kind", "195,33 \u20AC", "0,00 \u20AC", "17,57 \u20AC", "232,50 \u20AC", "213,75 \u20AC", "57,50 \u20AC", "32,50 \u20AC", "1.750,85 \u20AC", "511,25 \u20AC", "3.011,25 \u20AC"},
    {"2025", "2500", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "191,41 \u20AC", "0,00 \u20AC", "17,22 \u20AC", "232,50 \u20AC", "213,75 \u20AC", "72,50 \u20AC", "32,50 \u20AC", "1.740,12 \u20AC", "511,25 \u20AC", "3.011,25 \u20AC"},
    {"2025", "6000", "West", "2 Kinder", "1.122,66 \u20AC", "0,00 \u20AC", "101,03 \u20AC", "558,00 \u20AC", "471,32 \u20AC", "85,44 \u20AC", "78,00 \u20AC", "3.583,55 \u20AC", "1.206,55 \u20AC", "7.206,55 \u20AC"},
    {"2025", "6000", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "1.094,33 \u20AC", "0,00 \u20AC", "98,48 \u20AC", "558,00 \u20AC", "471,32 \u20AC", "159,86 \u20AC", "78,00 \u20AC", "3.540,01 \u20AC", "1.178,99 \u20AC", "7.178,99 \u20AC"},
    {"2025", "9000", "West", "1 Kind", "2.279,16 \u20AC", "73,38 \u20AC", "205,12 \u20AC", "748,65 \u20AC", "471,32 \u20AC", "99,23 \u20AC", "104,65 \u20AC", "5.018,49 \u20AC", "1.423,84 \u20AC", "10.423,84 \u20AC"},
    {"2025", "9000", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "2.253,75 \u20AC", "70,35 \u20AC", "202,83 \u20AC", "748,65 \u20AC", "471,32 \u20AC", "159,86 \u20AC", "104,65 \u20AC", "4.988,59 \u20AC", "1.396,29 \u20AC", "10.396,29 \u20AC"},
    {"2026", "1000", "West", "1 Kind", "0,00 \u20AC", "0,00 \u20AC", "0,00 \u20AC", "93,00 \u20AC", "87,50 \u20AC", "18,00 \u20AC", "13,00 \u20AC", "788,50 \u20AC", "211,50 \u20AC", "1.211,50 \u20AC"},
    {"2026", "1000", "West", "Kinderlos (PV erh\u00F6ht)", "0,00 \u20AC", "0,00 \u20AC", "0,00 \u20AC", "93,00 \u20AC", "87,50 \u20AC", "24,00 \u20AC", "13,00 \u20AC", "782,50 \u20AC", "211,50 \u20AC", "1.211,50 \u20AC"},
    {"2026", "2500", "Ost (Sachsen)", "1 Kind", "188,00 \u20AC", "0,00 \u20AC", "16,92 \u20AC", "232,50 \u20AC", "218,75 \u20AC", "57,50 \u20AC", "32,50 \u20AC", "1.753,83 \u20AC", "516,25 \u20AC", "3.016,25 \u20AC"},
    {"2026", "2500", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "184,08 \u20AC", "0,00 \u20AC", "16,56 \u20AC", "232,50 \u20AC", "218,75 \u20AC", "72,50 \u20AC", "32,50 \u20AC", "1.743,11 \u20AC", "516,25 \u20AC", "3.016,25 \u20AC"},
    {"2026", "6000", "West", "2 Kinder", "1.092,91 \u20AC", "0,00 \u20AC", "98,36 \u20AC", "558,00 \u20AC", "508,59 \u20AC", "90,09 \u20AC", "78,00 \u20AC", "3.574,05 \u20AC", "1.249,22 \u20AC", "7.249,22 \u20AC"},
    {"2026", "6000", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "1.063,50 \u20AC", "0,00 \u20AC", "95,71 \u20AC", "558,00 \u20AC", "508,59 \u20AC", "168,56 \u20AC", "78,00 \u20AC", "3.527,64 \u20AC", "1.220,16 \u20AC", "7.220,16 \u20AC"},
    {"2026", "9000", "West", "1 Kind", "2.227,41 \u20AC", "63,25 \u20AC", "200,46 \u20AC", "785,85 \u20AC", "508,59 \u20AC", "104,63 \u20AC", "109,85 \u20AC", "4.999,96 \u20AC", "1.508,91 \u20AC", "10.508,91 \u20AC"},
    {"2026", "9000", "Ost (Sachsen)", "Kinderlos (PV erh\u00F6ht)", "2.200,50 \u20AC", "60,05 \u20AC", "198,04 \u20AC", "785,85 \u20AC", "508,59 \u20AC", "168,56 \u20AC", "109,85 \u20AC", "4.968,56 \u20AC", "1.479,86 \u20AC", "10.479,86 \u20AC"},
};
// clang-format on

} // namespace

TEST(LohnAbrechnung2025und2026, VonHandNachgerechnet) {
    for (const Abrechnung& a : kAbrechnungen) {
        const std::string fall =
            std::string(a.jahr) + " " + a.brutto + " " + a.region + " " + a.kinder;
        const std::string kvz = std::string(a.jahr) == "2025" ? "2,5" : "2,9";
        LohnVar lv;
        const Lohnabrechnung l = lauf(lv, 1,
                                      {{"edJahr", a.jahr},
                                       {"cbMonat", "M\u00E4rz"},
                                       {"Eingabe", a.brutto},
                                       {"edRegion", a.region},
                                       {"edKinderZahl", a.kinder},
                                       {"prozKVbes", kvz}});
        EXPECT_EQ(l.caption(Erg::showLSt), a.lst) << fall;
        EXPECT_EQ(l.caption(Erg::showSolZ), a.solz) << fall;
        EXPECT_EQ(l.caption(Erg::showKiSt), a.kist) << fall;
        EXPECT_EQ(l.caption(Erg::showRV), a.rv) << fall;
        EXPECT_EQ(l.caption(Erg::showKV), a.kv) << fall;
        EXPECT_EQ(l.caption(Erg::showPV), a.pv) << fall;
        EXPECT_EQ(l.caption(Erg::showAV), a.av) << fall;
        EXPECT_EQ(l.caption(Erg::showNetto), a.netto) << fall;
        EXPECT_EQ(l.caption(Erg::showSVAG), a.svAG) << fall;
        EXPECT_EQ(l.caption(Erg::showAG), a.aufwandAG) << fall;
    }
}
