// Short-time allowance: table amounts, the two payroll runs, the annual tax
// effect, the health and care rule for voluntary and private members, the
// screen's handlers, refused inputs and the report. The expected amounts were
// worked out by hand from the flowcharts and contribution rates of 2009/2010.

#include "KUGabrechnung.h"
#include "KUGJahre.h"
#include "KUGModule.h"
#include "LohnFormat.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace brenvik;

namespace {
using Eingaben = std::vector<std::pair<std::string_view, std::string_view>>;

// A window opened in January, then every input entered in order.
KUGabrechnung fenster(LohnVar& lv, const Eingaben& e, KUGabrechnung::Datum heute = {2024, 1}) {
    KUGabrechnung k(lv, heute);
    // Inputs are applied in list order through the window's own eingeben, so a later pair with the
    // same name replaces the earlier one, which is what mit relies on.
    for (const auto& [name, text] : e)
        k.eingeben(findeKUGEingabe(name), text);
    return k;
}
// Takes e by value and appends mehr. Because fenster enters pairs in order, an appended name
// overrides the base value: mit(kVoll2009, {{"Ist_Stunden", "170"}}) ends with 170 hours worked.
Eingaben mit(Eingaben e, const Eingaben& mehr) {
    e.insert(e.end(), mehr.begin(), mehr.end());
    return e;
}
// 3.000 € in June 2009, half the hours worked.
const Eingaben kJuni2009{{"edJahr", "2009"},
                         {"cbMonat", "Juni"},
                         {"Eingabe", "3000"},
                         {"Soll_Stunden", "160"},
                         {"Ist_Stunden", "80"}};
// Same month and wage as kJuni2009 but with no Ist_Stunden entry, so the worked hours are whatever
// the window fills in; KeineKurzarbeit expects this to behave as 160 of 160 hours.
const Eingaben kVoll2009{
    {"edJahr", "2009"}, {"cbMonat", "Juni"}, {"Eingabe", "3000"}, {"Soll_Stunden", "160"}};
// Appends a space and the euro sign, as amount captions show them: euro("445,61") gives "445,61
// €".
std::string euro(std::string_view s) {
    return std::string(s) + " \u20AC";
}
// True if any report line contains the text anywhere, so a phrase can be checked without knowing
// its line, tabs or padding.
bool enthaelt(const Bericht& b, std::string_view text) {
    for (const Berichtszeile& z : b)
        if (z.text.find(text) != std::string::npos) return true;
    return false;
}
} // namespace

// Table data exists only for 2009 and 2010, and kugJahr gives nullptr outside them. The health
// rate depends on the month: 14.6 in June 2009 and 14.0 from July on.
TEST(KUGJahre, JahreUndSaetze) {
    EXPECT_EQ(erstesKUGJahr(), 2009);
    EXPECT_EQ(letztesKUGJahr(), 2010);
    EXPECT_EQ(kugJahr(2008), nullptr);
    EXPECT_EQ(kugJahr(2011), nullptr);
    EXPECT_EQ(kugKVSatz(*kugJahr(2009), 6), 14.6_z);
    EXPECT_EQ(kugKVSatz(*kugJahr(2009), 7), 14.0_z);
    EXPECT_EQ(kugKVSatz(*kugJahr(2010), 1), 14.0_z);
}

// Flat net = band middle - 21 % - monthly wage tax and surcharge of the
// tariff before the second stimulus package (2009) or of 2010.
TEST(KUGTabelle, LeistungssatzVonHandGerechnet) {
    // One record is reused for every case, so the later checks on RE4 and PVZ read what the last
    // call left in it.
    LohnVar lv;
    // Each expected value is the flat net from the comment above times 0.6, or times 0.67 with
    // kind set. For 3000: 2370 - 544.75 - 29.96 = 1795.29, then 1795.29 x 0.6 = 1077.174 and
    // 1795.29 x 0.67 = 1202.8443.
    struct Fall {
        Zahl entgelt;
        bool kind;
        Zahl erwartet;
    };
    // 3000: 2370 - 544.75 - 29.96; 1500: 1185 - 125.50 - 6.90;
    // 1400: 1106 - 96.91 - 3.18; 1420: 1121.80 - 102.58 - 4.31.
    for (const Fall& f :
         {Fall{3000, false, 1077.174_z}, Fall{3000, true, 1202.8443_z}, Fall{1500, false, 631.56_z},
          Fall{1500, true, 705.242_z}, Fall{1400, false, 603.546_z}, Fall{1420, false, 608.946_z}})
        EXPECT_EQ(kug2009::KUG_Leistungssatz(lv, 1, f.kind, f.entgelt), f.erwartet)
            << f.entgelt.text();
    // The last case was 1420 €, and RE4 holds that band middle in cents.
    EXPECT_EQ(lv.RE4, 142000);
    // 2010, 2000 €, class 1, childless surcharge (provident lump sum with the
    // reduced health rate 7.6 % and care 1.225 %): 2000 - 420 - 224.33 - 12.33
    EXPECT_EQ(kug2010::KUG_Leistungssatz(lv, 1, 0, false, true, 0, 0, 2000), 806.004_z);
    // The call leaves the childless surcharge flag set in the record.
    EXPECT_EQ(lv.PVZ, 1);
}

TEST(KUGTabelle, ZwanzigEuroBaender) {
    LohnVar lv;
    Zahl mitte1400 = kug2009::KUG_Leistungssatz(lv, 1, false, 1400);
    Zahl mitte1420 = kug2009::KUG_Leistungssatz(lv, 1, false, 1420);
    // Bands are 20 € wide and exclude their upper bound. 1390 up to 1409.99 share the amount for
    // 1400; 1410 up to 1429.99 share the amount for 1420.
    for (Zahl e : {1390_z, 1400.01_z, 1409.99_z})
        EXPECT_EQ(kug2009::KUG_Leistungssatz(lv, 1, false, e), mitte1400) << e.text();
    for (Zahl e : {1410_z, 1429.99_z})
        EXPECT_EQ(kug2009::KUG_Leistungssatz(lv, 1, false, e), mitte1420) << e.text();
    // the table ignores what the record held: child allowances, church tax,
    // old-age relief, the allowance
    lv.ZKF = 2;
    lv.R = 1;
    lv.ALTER1 = 1;
    lv.LZZFREIB = 50000;
    // The table run overwrites these fields before it computes, as ZKF reading 0 afterwards shows,
    // so the amount equals that of a fresh record.
    EXPECT_EQ(kug2009::KUG_Leistungssatz(lv, 1, false, 1400), mitte1400);
    EXPECT_EQ(lv.ZKF, 0);
}

TEST(KUGTabelle, Region2010) {
    LohnVar lv;
    Zahl west = kug2010::KUG_Leistungssatz(lv, 1, 0, true, true, 0, 0, 3000);
    EXPECT_EQ(lv.KRV, 0);
    EXPECT_EQ(lv.PVZ, 0);
    // Region 2 sets KRV but leaves PVS at 0; only region 1 sets PVS, as the next call shows.
    kug2010::KUG_Leistungssatz(lv, 1, 2, true, true, 0, 0, 3000);
    EXPECT_EQ(lv.KRV, 1);
    EXPECT_EQ(lv.PVS, 0);
    Zahl sachsen = kug2010::KUG_Leistungssatz(lv, 1, 1, true, true, 0, 0, 3000);
    EXPECT_EQ(lv.PVS, 1);
    EXPECT_GT(sachsen, west); // the higher care share raises the provident allowance
    // The sixth argument, given in euro, lands in PKPV as cents with the fraction cut: 300.555
    // becomes 30055. After a call whose seventh argument is 1, PKV reads 2.
    kug2010::KUG_Leistungssatz(lv, 1, 0, true, false, 300.555_z, 1, 3000);
    EXPECT_EQ(lv.PKPV, 30055);
    EXPECT_EQ(lv.PKV, 2);
}

// The whole calculation of the short-time month; every amount by hand.
TEST(KUGabrechnung, KurzarbeitJuni2009) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, kJuni2009);
    // ASSERT ends the test if the run was refused, because every caption below would then be
    // empty.
    ASSERT_EQ(k.abgelehnt(), "");
    // The amounts chain together. KUG 445.61 = 1077.17 for the full 3000 minus 631.56 for the
    // reduced 1500 (80 of 160 hours). Taxes: 118.75 + 6.53 = 125.28. Contributions: 149.25 +
    // 123.00 + 14.63 + 21.00 = 307.88. Net: 1500 - 125.28 - 307.88 + 445.61 = 1512.45. The shares
    // refer to the pay without allowance: 125.28 / 1500 = 8.35 % and 1066.84 / 1500 = 71.12 %.
    const std::pair<KUGErg, std::string> erwartet[] = {
        {KUGErg::lsatz1, euro("1.077,17")},
        {KUGErg::lsatz2, euro("-631,56")},
        {KUGErg::showKUG, euro("445,61")},
        {KUGErg::minus1, "1.500,00"},
        {KUGErg::showBrutto, euro("1.500,00")},
        {KUGErg::showLSt, euro("118,75")},
        {KUGErg::showSolZ, euro("6,53")},
        {KUGErg::showKiSt, euro("0,00")},
        {KUGErg::showSteuer, euro("-125,28")},
        {KUGErg::showRV, euro("149,25")},
        {KUGErg::showKV, euro("123,00")},
        {KUGErg::showPV, euro("14,63")},
        {KUGErg::showAV, euro("21,00")},
        {KUGErg::showSV, euro("-307,88")},
        {KUGErg::showNetto, euro("1.512,45")},
        {KUGErg::showAuszahlung, euro("1.512,45")},
        // the shares stay those of the second payroll run (without allowance)
        {KUGErg::showSteuerProz, "(8,35 %)"},
        {KUGErg::showNettoProz, "(71,12 %)"},
        {KUGErg::showAuszahlung_ohneKUG, euro("1.819,48")},
        {KUGErg::showAuszahlung_mitKUG, euro("1.512,45")},
        {KUGErg::showAuszahlung_Diff, euro("307,03")},
        {KUGErg::showNettolohnverlust, euro("752,64")},
        {KUGErg::showKUGproz, "60%"},
        {KUGErg::showNettolohnverlust_proz, euro("451,59")},
        {KUGErg::showKUG2, euro("445,61")},
        {KUGErg::showNettolohnverlust_Diff, euro("5,98")},
        {KUGErg::showNettolohnverlust_Diff_proz, "59,21 %"},
        {KUGErg::showKUG3, euro("445,61")},
        {KUGErg::showESt_ohneKUG, euro("1.425,00")},
        {KUGErg::showESt_mitKUG, euro("2.069,00")},
        {KUGErg::showESt_Diff_pa, euro("644,00")},
        {KUGErg::showESt_Diff_mtl, euro("-53,66")},
        {KUGErg::showMinusSumme, euro("391,95")},
        {KUGErg::showNettoVerlust_proz, "52,08 %"},
        {KUGErg::showNettoVerlust, euro("360,69")},
    };
    // The net loss is 1819.48 - 1066.84 = 752.64. Its 60 % share of 451.59 exceeds the allowance
    // by 5.98, and 445.61 / 752.64 = 59.21 %. The annual tax rises by 2069 - 1425 = 644, so the
    // allowance less the monthly effect is 445.61 - 53.66 = 391.95, and 752.64 - 391.95 = 360.69
    // remains lost.
    for (const auto& [e, text] : erwartet)
        EXPECT_EQ(k.caption(e), text) << name(e);
    for (KUGPanel p : {KUGPanel::plKUG_Auswirkung, KUGPanel::plKUG_NettolohnAusgleich,
                       KUGPanel::plKUGJahr, KUGPanel::plHint})
        EXPECT_TRUE(k.sichtbar(p)) << name(p);
    // The refusal label stays hidden because the run was accepted.
    EXPECT_FALSE(k.sichtbar(KUGPanel::lbAbgelehnt));
}

TEST(KUGabrechnung, KeineKurzarbeit) {
    struct Fall {
        const char* was;
        Eingaben eingaben;
    };
    // Each case yields no reduced hours: equal hours, a zero target, or more hours worked than the
    // target. In all of them the full 3000 is paid and the allowance fields stay zero or empty.
    for (const Fall& f :
         {Fall{"160/160", kVoll2009},
          Fall{"0/80", mit(kVoll2009, {{"Soll_Stunden", "0"}, {"Ist_Stunden", "80"}})},
          Fall{"mehr Ist als Soll", mit(kVoll2009, {{"Ist_Stunden", "170"}})}}) {
        LohnVar lv;
        KUGabrechnung k = fenster(lv, f.eingaben);
        EXPECT_EQ(k.caption(KUGErg::showKUG), euro("0,00")) << f.was;
        EXPECT_EQ(k.caption(KUGErg::showBrutto), euro("3.000,00")) << f.was;
        // 3000 - 535.33 - 29.44 - (298.50 + 246.00 + 29.25 + 42.00)
        EXPECT_EQ(k.caption(KUGErg::showAuszahlung), euro("1.819,48")) << f.was;
        // Unlike the short-time case's "1.500,00", minus1 reads a bare "0" without a euro sign
        // when nothing is reduced.
        EXPECT_EQ(k.caption(KUGErg::minus1), "0") << f.was;
        EXPECT_EQ(k.caption(KUGErg::showAuszahlung_ohneKUG), "") << f.was;
        for (KUGPanel p : {KUGPanel::plKUG_Auswirkung, KUGPanel::plKUG_NettolohnAusgleich,
                           KUGPanel::plKUGJahr, KUGPanel::plHint})
            EXPECT_FALSE(k.sichtbar(p)) << f.was << " " << name(p);
        // The report leaves out the whole effect section, not only the panels.
        EXPECT_FALSE(enthaelt(k.bericht(), "Auswirkung")) << f.was;
    }
    // the effect panels go again when the hours become equal
    LohnVar lv;
    KUGabrechnung k = fenster(lv, kJuni2009);
    ASSERT_TRUE(k.sichtbar(KUGPanel::plKUG_Auswirkung));
    // Re-entering only the worked hours recalculates, and the effect panels hide without any
    // further call.
    k.eingeben(KUGEin::Ist_Stunden, "160");
    EXPECT_FALSE(k.sichtbar(KUGPanel::plKUG_Auswirkung));
    EXPECT_EQ(k.caption(KUGErg::showKUG), euro("0,00"));
}

TEST(KUGabrechnung, KindSatz67) {
    LohnVar lv;
    // Half a child allowance already switches both table amounts to 67 %: 1202.8443 - 705.242 =
    // 497.6023.
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"edKFB", "0,5"}}));
    // 1202.8443 - 705.242
    EXPECT_EQ(k.caption(KUGErg::showKUG), euro("497,60"));
    EXPECT_EQ(k.caption(KUGErg::showKUGproz), "67%");
    EXPECT_EQ(k.caption(KUGErg::showKUGproz2), "67%");
}

TEST(KUGabrechnung, Jahressteuer3Monate) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"KUG_Monate", "3"}}));
    // 3 x 1500 + 9 x 3000 = 31500 a year; 3 x 445.61 under the proviso
    EXPECT_EQ(k.caption(KUGErg::showESt_ohneKUG), euro("5.048,00"));
    EXPECT_EQ(k.caption(KUGErg::showESt_mitKUG), euro("5.213,00"));
    EXPECT_EQ(k.caption(KUGErg::showESt_Diff_mtl), euro("-55,00"));
    // The record keeps the last annual run. RE4 is 31500 € in cents, PV32b holds the allowance
    // under the proviso (3 x 445.61 = 1336.83), and LZZ reads 1.
    EXPECT_EQ(lv.RE4, 3150000);
    EXPECT_EQ(lv.PV32b, 1336.83_z);
    EXPECT_EQ(lv.LZZ, 1);
    // the months without short-time work count the whole regular pay
    k.eingeben(KUGEin::istE_plus, "100");
    EXPECT_EQ(lv.RE4, 3270000); // 3 x 1600 + 9 x 3100
    // 12 months: twelve reduced months
    k.eingeben(KUGEin::KUG_Monate, "12");
    // Every month is now reduced and istE_plus still adds 100, so the year is 12 x 1600 = 19200 €.
    EXPECT_EQ(lv.RE4, 1920000);
    // the monthly allowance counts twelve times in the annual run
    k.eingeben(KUGEin::edFrei, "100");
    // 100 € a month times twelve is 1200 €, stored in cents.
    EXPECT_EQ(lv.LZZFREIB, 120000);
}

TEST(KUGabrechnung, Steuerklasse2OhneKinder) {
    LohnVar lv;
    // Both windows share lv; constructing the second recalculates into it, so the class 2 captions
    // are copied to strings first.
    KUGabrechnung k2 = fenster(lv, mit(kJuni2009, {{"edStKl", "2"}}));
    std::string lst2 = k2.caption(KUGErg::showLSt), kug2 = k2.caption(KUGErg::showKUG);
    KUGabrechnung k1 = fenster(lv, kJuni2009);
    // payroll in class 1, table in class 2 (with its single-parent relief)
    EXPECT_EQ(lst2, k1.caption(KUGErg::showLSt));
    EXPECT_NE(kug2, k1.caption(KUGErg::showKUG));
    // In class 2 the childless box is disabled.
    EXPECT_FALSE(k2.aktiv(KUGEin::cbKinderlos));
}

// The entered child allowances decide, not the ZKF the table runs cleared:
// class 2 with children keeps its relief, also when calculated again.
TEST(KUGabrechnung, Steuerklasse2MitKindernBleibtKlasse2) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"edStKl", "2"}, {"edKFB", "1,0"}}));
    std::string erst = k.caption(KUGErg::showLSt);
    // Recalculating must not lose class 2: the table runs clear ZKF, but the entered edKFB value
    // is what decides.
    k.NettoLohn();
    EXPECT_EQ(k.caption(KUGErg::showLSt), erst);
    LohnVar lv1;
    KUGabrechnung k1 = fenster(lv1, mit(kJuni2009, {{"edKFB", "1,0"}}));
    // Class 2 with a child pays less wage tax than class 1 with a child, which shows the
    // single-parent relief was kept.
    EXPECT_LT(LabelToBetrag(erst), LabelToBetrag(k1.caption(KUGErg::showLSt)));
}

TEST(KUGabrechnung, Steuerklasse5OhneJahresblock) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"edStKl", "5"}}));
    // In class 5 the effect panel shows but the annual tax block and its report lines do not, and
    // the report drops the "inkl." wording as well.
    EXPECT_TRUE(k.sichtbar(KUGPanel::plKUG_NettolohnAusgleich));
    EXPECT_FALSE(k.sichtbar(KUGPanel::plKUGJahr));
    Bericht b = k.bericht();
    EXPECT_TRUE(enthaelt(b, "durch Kurzarbeitergeld"));
    EXPECT_FALSE(enthaelt(b, "inkl."));
    EXPECT_FALSE(enthaelt(b, "Jahressteuer"));
}

TEST(KUGabrechnung, KrankenSatzJuniJuli2009) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, kVoll2009);
    EXPECT_EQ(k.text(KUGEin::prozKV), "14,6");
    // 246.00 = 3000 x 8.2 % and 237.00 = 3000 x 7.9 %, each being half the rate plus 0.9 points.
    EXPECT_EQ(k.caption(KUGErg::showKV), euro("246,00"));
    k.eingeben(KUGEin::cbMonat, "Juli");
    EXPECT_EQ(k.text(KUGEin::prozKV), "14,0");
    EXPECT_EQ(k.caption(KUGErg::showKV), euro("237,00"));
    EXPECT_EQ(lv.KV_Sonderbeitrag, 1);
    // The year is entered before the month; January 2010 keeps the rate at 14,0.
    k.eingeben(KUGEin::edJahr, "2010");
    k.eingeben(KUGEin::cbMonat, "Januar");
    EXPECT_EQ(k.text(KUGEin::prozKV), "14,0");
}

TEST(KUGabrechnung, Faktorverfahren2010) {
    struct Fall {
        const char* faktor;
        int af;
        Zahl f;
    };
    LohnVar lv;
    const Eingaben basis{{"edJahr", "2010"}, {"Eingabe", "3000"}, {"edStKl", "4"}};
    KUGabrechnung ohne = fenster(lv, basis);
    Zahl lstOhne = LabelToBetrag(ohne.caption(KUGErg::showLSt));
    // Only a factor below 1 switches the method on (af 1, F 0.95) and lowers the class 4 tax.
    // "1,000" and "0" leave af at 0 and F at 1, and the tax equals the run without a factor.
    for (const Fall& f : {Fall{"0,950", 1, 0.95_z}, Fall{"1,000", 0, 1}, Fall{"0", 0, 1}}) {
        KUGabrechnung k = fenster(lv, mit(basis, {{"edFaktor", f.faktor}}));
        EXPECT_EQ(lv.af, f.af) << f.faktor;
        EXPECT_EQ(lv.F, f.f) << f.faktor;
        Zahl lst = LabelToBetrag(k.caption(KUGErg::showLSt));
        if (f.af) {
            EXPECT_LT(lst, lstOhne);
        } else {
            EXPECT_EQ(lst, lstOhne) << f.faktor;
        }
    }
    // only class 4 takes the factor
    fenster(lv, {{"edJahr", "2010"}, {"Eingabe", "3000"}, {"edFaktor", "0,950"}});
    EXPECT_EQ(lv.af, 0);
}

// Reduced wage 2000, difference 1000: notional pay 800 under the ceiling.
TEST(KUGabrechnung, PrivatVersichert2010) {
    const Eingaben basis{{"edJahr", "2010"},    {"Eingabe", "3000"}, {"rbPrivat", "1"},
                         {"edKV", "400"},       {"edPV", "50"},      {"Soll_Stunden", "150"},
                         {"Ist_Stunden", "100"}};
    struct Fall {
        const char* kv;
        const char* zuschuss;
    };
    // KV: 2000 x 7 % + 800 x 14.9 % = 259.20; PV: 2000 x 0.975 % + 800 x 1.95 % = 35.10
    for (const Fall& f : {Fall{"400", "294,30"}, Fall{"200", "235,10"}}) {
        LohnVar lv;
        KUGabrechnung k = fenster(lv, mit(basis, {{"edKV", f.kv}}));
        // 50 of 150 hours are lost, so 3000 x 50 / 150 = 1000 is reduced and 2000 remains gross.
        EXPECT_EQ(k.caption(KUGErg::minus1), "1.000,00");
        EXPECT_EQ(k.caption(KUGErg::showBrutto), euro("2.000,00"));
        EXPECT_EQ(k.caption(KUGErg::showKVag), euro(f.zuschuss)) << f.kv;
        EXPECT_EQ(k.caption(KUGErg::showKV), euro("0,00"));
        // The private line deducts both premiums: 400 + 50 = 450, or 200 + 50 = 250.
        EXPECT_EQ(k.caption(KUGErg::showKVpriv),
                  euro(std::string("-") + (f.kv[0] == '4' ? "450,00" : "250,00")));
        Bericht b = k.bericht();
        EXPECT_TRUE(enthaelt(b, "abzgl. KV-/PV-Beitrag"));
        EXPECT_TRUE(enthaelt(b, "zzgl. KV-/PV-Beitrag"));
        // For private members the report lists the premium and subsidy lines in place of the
        // statutory health and care lines.
        EXPECT_FALSE(enthaelt(b, "Kranken-Versicherung"));
        EXPECT_FALSE(enthaelt(b, "Pflege-Versicherung"));
    }
    // regular month: at most half of each premium (210 -> 200, 29.25 -> 25)
    LohnVar lv;
    KUGabrechnung k = fenster(lv, {{"edJahr", "2010"},
                                   {"Eingabe", "3000"},
                                   {"rbPrivat", "1"},
                                   {"edKV", "400"},
                                   {"edPV", "50"}});
    EXPECT_EQ(k.caption(KUGErg::showKVag), euro("225,00"));
    // The payout is net less the premiums (450) plus the subsidy (225), which is net - 225.
    EXPECT_EQ(k.caption(KUGErg::showAuszahlung),
              euro(formatBetrag(LabelToBetrag(k.caption(KUGErg::showNetto)) - 225)));
}

TEST(KUGabrechnung, FreiwilligVersichert2010) {
    struct Fall {
        const char* eingabe;
        const char* kv;
        const char* pv;
    };
    // 6000 -> 4500 over the ceiling 3750: only the ceiling counts;
    // 3000 -> 1500: 1500 x 7.9 % + (3750 - 1500 - 1200) x 14.9 %, care likewise.
    for (const Fall& f : {Fall{"6000", "296,25", "36,56"}, Fall{"3000", "274,95", "24,86"}}) {
        LohnVar lv;
        KUGabrechnung k = fenster(lv, {{"edJahr", "2010"},
                                       {"Eingabe", f.eingabe},
                                       {"rbFreiwillig", "1"},
                                       {"Soll_Stunden", "160"},
                                       {"Ist_Stunden", f.eingabe[0] == '6' ? "120" : "80"}});
        // For 6000 at 120 of 160 hours, the reduced 4500 exceeds the ceiling, so health is 3750 x
        // 7.9 % = 296.25 and care 3750 x 0.975 % = 36.56. For 3000 at 80 hours: 1500 x 7.9 % +
        // 1050 x 14.9 % = 118.50 + 156.45 = 274.95.
        EXPECT_EQ(k.caption(KUGErg::showKV), euro(f.kv)) << f.eingabe;
        EXPECT_EQ(k.caption(KUGErg::showPV), euro(f.pv)) << f.eingabe;
        // No employer subsidy is shown for voluntary members.
        EXPECT_EQ(k.caption(KUGErg::showKVag), euro("0,00"));
    }
}

// The record carries the subsidy of the previous calculation into the next:
// a private member's first calculation in 2010 runs without it.
TEST(KUGabrechnung, PrivatZuschussAusDemVorigenLauf) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, {{"edJahr", "2010"},
                                   {"Eingabe", "3000"},
                                   {"edKV", "400"},
                                   {"edPV", "50"},
                                   {"basisKV", "350"},
                                   {"basisPV", "50"}});
    // Private membership is ticked only after the premiums are entered; the run it starts puts 400
    // € in cents into PKPV with PKV at 1.
    k.eingeben(KUGEin::rbPrivat, "1");
    EXPECT_EQ(lv.PKV, 1);
    EXPECT_EQ(lv.PKPV, 40000);
    std::string erst = k.caption(KUGErg::showLSt);
    // The second run reads the subsidy the first stored in the record, which switches PKV to 2 and
    // changes the wage tax.
    k.NettoLohn();
    EXPECT_EQ(lv.PKV, 2);
    EXPECT_NE(k.caption(KUGErg::showLSt), erst);
}

TEST(KUGabrechnung, Geburtsjahr) {
    struct Fall {
        const char* getippt;
        const char* danach;
        int ajahr;
    };
    // Short entries are completed (45 to 1945, 7 to 2007) and three digits are cleared. AJAHR is
    // the birth year plus 65, e.g. 1944 + 65 = 2009, except for 1899, which leaves it 0.
    for (const Fall& f : {Fall{"45", "1945", 2010}, Fall{"7", "2007", 2072}, Fall{"123", "", 0},
                          Fall{"1899", "1899", 0}, Fall{"1944", "1944", 2009}}) {
        LohnVar lv;
        KUGabrechnung k = fenster(
            lv,
            {{"edJahr", "2009"}, {"Eingabe", "3000"}, {"cbAEB", "1"}, {"Geburtsjahr", f.getippt}});
        EXPECT_EQ(k.text(KUGEin::Geburtsjahr), f.danach) << f.getippt;
        EXPECT_EQ(lv.AJAHR, f.ajahr) << f.getippt;
        // Ticking cbAEB sets ALTER1 and enables the birth year field; without it, as below, the
        // field stays disabled.
        EXPECT_EQ(lv.ALTER1, 1);
        EXPECT_TRUE(k.aktiv(KUGEin::Geburtsjahr));
    }
    LohnVar lv;
    KUGabrechnung k(lv, {2024, 1});
    EXPECT_FALSE(k.aktiv(KUGEin::Geburtsjahr));
}

TEST(KUGabrechnung, StundenKopieren) {
    LohnVar lv;
    KUGabrechnung k(lv, {2024, 1});
    // betreten, several setze calls and verlassen mimic focusing, typing keystroke by keystroke
    // and leaving. The worked hours are copied only on leaving, from the final text.
    k.betreten(KUGEin::Soll_Stunden);
    for (const char* t : {"1", "16", "160"})
        k.setze(KUGEin::Soll_Stunden, t);
    k.verlassen(KUGEin::Soll_Stunden);
    EXPECT_EQ(k.text(KUGEin::Ist_Stunden), "160");
    EXPECT_EQ(k.text(KUGEin::KUG_Stunden), "0,00");
    k.eingeben(KUGEin::Ist_Stunden, "120");
    // KUG_Stunden is target minus worked, with two decimals: 160 - 120 = 40,00.
    EXPECT_EQ(k.text(KUGEin::KUG_Stunden), "40,00");
    // entered again with different hours: the copy mode is off
    k.eingeben(KUGEin::Soll_Stunden, "170");
    // The hours differed before this entry, so worked hours keep 120 and the difference becomes
    // 170 - 120 = 50,00.
    EXPECT_EQ(k.text(KUGEin::Ist_Stunden), "120");
    EXPECT_EQ(k.text(KUGEin::KUG_Stunden), "50,00");
    // with equal hours it is on again
    k.eingeben(KUGEin::Ist_Stunden, "170");
    k.eingeben(KUGEin::Soll_Stunden, "168,5");
    // Once the hours are equal again, copying resumes and takes the text as typed, decimal comma
    // included.
    EXPECT_EQ(k.text(KUGEin::Ist_Stunden), "168,5");
    EXPECT_FALSE(k.aktiv(KUGEin::KUG_Stunden));
    // KUG_Stunden is computed only; writing to it throws UngueltigeEingabe.
    EXPECT_THROW(k.setze(KUGEin::KUG_Stunden, "5"), UngueltigeEingabe);
}

TEST(KUGabrechnung, KinderlosNurOhneKinder) {
    struct Fall {
        const char* stkl;
        const char* kfb;
        bool aktiv;
    };
    for (const Fall& f :
         {Fall{"2", "0,0", false}, Fall{"1", "0,0", true}, Fall{"1", "1,0", false}}) {
        LohnVar lv;
        KUGabrechnung k = fenster(lv, {{"cbKinderlos", "1"}, {"edStKl", f.stkl}, {"edKFB", f.kfb}});
        // The childless box is enabled only outside class 2 with zero child allowances. When
        // disabled it is also unticked and Kinderlos in the record is 0.
        EXPECT_EQ(k.aktiv(KUGEin::cbKinderlos), f.aktiv) << f.stkl << " " << f.kfb;
        EXPECT_EQ(k.haken(KUGEin::cbKinderlos), f.aktiv) << f.stkl << " " << f.kfb;
        EXPECT_EQ(lv.Kinderlos, f.aktiv ? 1 : 0);
    }
}

TEST(KUGabrechnung, FaktorFeld) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, {{"edJahr", "2009"}, {"edStKl", "4"}});
    // The factor field appears only from 2010 and is enabled only in class 4.
    EXPECT_FALSE(k.sichtbar(KUGEin::edFaktor));
    k.eingeben(KUGEin::edJahr, "2010");
    EXPECT_TRUE(k.sichtbar(KUGEin::edFaktor));
    EXPECT_TRUE(k.aktiv(KUGEin::edFaktor));
    k.eingeben(KUGEin::edStKl, "3");
    EXPECT_FALSE(k.aktiv(KUGEin::edFaktor));
}

TEST(KUGabrechnung, Oeffnen) {
    struct Fall {
        int monat;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{12, "Januar"}, Fall{5, "Mai"}, Fall{11, "November"}}) {
        LohnVar lv;
        // The preset month depends on when the window opens: December gives January, while May and
        // November keep their own month.
        KUGabrechnung k(lv, {2024, f.monat});
        EXPECT_EQ(k.text(KUGEin::cbMonat), f.erwartet);
    }
    LohnVar lv;
    KUGabrechnung k(lv, {2009, 3});
    // A window opened in March 2009 still presets 2010, the name "Test" and twelve months, and
    // shows zero or empty results.
    EXPECT_EQ(k.text(KUGEin::edJahr), "2010");
    EXPECT_EQ(k.text(KUGEin::edName), "Test");
    EXPECT_EQ(k.text(KUGEin::KUG_Monate), "12");
    EXPECT_EQ(k.caption(KUGErg::showBrutto), euro("0,00"));
    EXPECT_EQ(k.caption(KUGErg::showSteuerProz), "");
    EXPECT_FALSE(k.sichtbar(KUGPanel::plKUG_Leistungssatz));
}

TEST(KUGabrechnung, TabellenAbfrage) {
    LohnVar lv;
    KUGabrechnung k(lv, {2024, 1});
    // A double click opens the table look-up with its panels.
    k.KUGTextDblClick();
    for (KUGPanel p :
         {KUGPanel::plKUG_Leistungssatz, KUGPanel::lsatz1, KUGPanel::lsatz2, KUGPanel::minus1})
        EXPECT_TRUE(k.sichtbar(p)) << name(p);
    k.eingeben(KUGEin::yBAL, "2000");
    k.plKUG_LeistungssatzClick();
    // The year preset is 2010, so this matches the 2010 table case: 1343.34 x 0.6 = 806.004.
    EXPECT_EQ(k.caption(KUGErg::ergebnis), "806,00"); // 60 % of 1343.34
    // the note stays hidden behind the look-up, and the result stays
    for (const auto& [n, t] : kJuni2009)
        k.eingeben(findeKUGEingabe(n), t);
    // While the look-up is open the note stays hidden, and later inputs do not touch its result
    // until it is clicked again.
    EXPECT_FALSE(k.sichtbar(KUGPanel::plHint));
    EXPECT_TRUE(k.sichtbar(KUGPanel::plKUG_Auswirkung));
    EXPECT_EQ(k.caption(KUGErg::ergebnis), "806,00");
    k.plKUG_LeistungssatzClick(); // now 2009
    EXPECT_NE(k.caption(KUGErg::ergebnis), "806,00");
}

TEST(KUGabrechnung, AbgelehnteBerechnung) {
    struct Fall {
        Eingaben eingaben;
        KUGEin wegen;
        const char* text;
    };
    // The limit is 21.474.836,47, i.e. 2147483647 cents. Monthly amounts are checked as a year:
    // 1.800.000 x 12 and 1.789.570 x 12 exceed it, and so do 3000 + 1.790.000 x 12. Leading zeros
    // do not shorten an oversized number of hours.
    const Fall faelle[] = {
        {{{"Eingabe", "21.474.837"}}, KUGEin::Eingabe, "zu gro\u00DF"},
        {{{"Eingabe", "1.800.000"}}, KUGEin::Eingabe, "zu gro\u00DF"},
        {{{"Eingabe", "3000"}, {"VWL_AG", "1.790.000"}}, KUGEin::VWL_AG, "zu gro\u00DF"},
        {{{"Eingabe", "-3000"}}, KUGEin::Eingabe, "Negativer Wert"},
        {{{"Soll_Stunden", "160"}, {"Ist_Stunden", "-8"}}, KUGEin::Ist_Stunden, "Negativer Wert"},
        {{{"Eingabe", "1234567890123456789012345678901234567890"}},
         KUGEin::Eingabe,
         "zu gro\u00DF"},
        {{{"edFrei", "1.789.570"}}, KUGEin::edFrei, "zu gro\u00DF"},
        {{{"basisKV", "21.000.000"}, {"basisPV", "1.000.000"}}, KUGEin::basisKV, "zu gro\u00DF"},
        // hours whose difference no amount can show
        {{{"Soll_Stunden", "160"}, {"Ist_Stunden", "116623226883803417"}},
         KUGEin::Ist_Stunden,
         "zu gro\u00DF"},
        {{{"Soll_Stunden", "000011662322688380341738"}}, KUGEin::Soll_Stunden, "zu gro\u00DF"},
    };
    for (const Fall& f : faelle) {
        LohnVar lv;
        KUGabrechnung k = fenster(lv, mit(kJuni2009, f.eingaben));
        EXPECT_EQ(k.abgelehntWegen(), f.wegen) << f.eingaben.back().first;
        EXPECT_NE(k.abgelehnt().find(f.text), std::string::npos) << k.abgelehnt();
        EXPECT_TRUE(k.sichtbar(KUGPanel::lbAbgelehnt));
        // Every caption is blanked except the look-up result, so no amount from a refused run is
        // shown.
        for (std::size_t i = 0; i < kKUGErgebnisse; ++i)
            if (KUGErg(i) != KUGErg::ergebnis) {
                EXPECT_EQ(k.caption(KUGErg(i)), "") << name(KUGErg(i));
            }
        EXPECT_FALSE(k.sichtbar(KUGPanel::plKUG_Auswirkung));
        // The report carries the refusal text in place of the payroll lines.
        EXPECT_TRUE(enthaelt(k.bericht(), k.abgelehnt()));
        EXPECT_FALSE(enthaelt(k.bericht(), "Bruttolohn"));
    }
    // the largest monthly wage whose year still fits is calculated
    LohnVar lv;
    // 1.789.569,70 x 12 = 21.474.836,40, which is 7 cents below the limit.
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"Eingabe", "1.789.569,70"}}));
    EXPECT_EQ(k.abgelehnt(), "");
    EXPECT_EQ(k.caption(KUGErg::showAuszahlung_ohneKUG).empty(), false);
    // a corrected input calculates again
    k.eingeben(KUGEin::Eingabe, "99.999.999");
    EXPECT_FALSE(k.abgelehnt().empty());
    // A refusal is cleared by the next computable input, with no separate reset.
    k.eingeben(KUGEin::Eingabe, "3000");
    EXPECT_EQ(k.abgelehnt(), "");
    EXPECT_EQ(k.caption(KUGErg::showKUG), euro("445,61"));
}

TEST(KUGabrechnung, JahrWaehrendDerEingabe) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, kJuni2009);
    // setze alone, unlike verlassen, does not clamp; "201" is refused, and all results blank while
    // it stands.
    k.setze(KUGEin::edJahr, "201"); // typed, not yet left
    EXPECT_EQ(k.abgelehntWegen(), KUGEin::edJahr);
    EXPECT_EQ(k.caption(KUGErg::showBrutto), "");
    k.setze(KUGEin::edJahr, "2011");
    k.verlassen(KUGEin::edJahr); // leaving pulls it into the range
    EXPECT_EQ(k.text(KUGEin::edJahr), "2010");
    EXPECT_EQ(k.abgelehnt(), "");
    EXPECT_FALSE(k.caption(KUGErg::showBrutto).empty());
}

TEST(KUGabrechnung, Bericht) {
    LohnVar lv;
    KUGabrechnung k = fenster(lv, mit(kJuni2009, {{"edName", "Meier"}}));
    Bericht b = k.bericht();
    ASSERT_GT(b.size(), 40u);
    EXPECT_EQ(b[1].text, "Lohnabrechnung mit KUG");
    EXPECT_TRUE(b[1].zentriert);
    EXPECT_EQ(b[1].punkt, 14);
    EXPECT_EQ(b[2].text, "\tName:\tMeier");
    EXPECT_EQ(b[3].text, "\tZeitraum:\tJuni 2009");
    EXPECT_TRUE(enthaelt(b, "\tBruttolohn\t\t\t  1.500,00 \u20AC"));
    EXPECT_TRUE(enthaelt(b, "\tKurzarbeitergeld\t\t\t    445,61 \u20AC"));
    EXPECT_TRUE(enthaelt(b, "\t davon 60%\t    451,59 \u20AC"));
    EXPECT_TRUE(
        enthaelt(b, "\t Steuermehrbelastung p.a. / mtl.\t    644,00 \u20AC\t    -53,66 \u20AC"));
    EXPECT_TRUE(enthaelt(b, "\t durch Kurzarbeitergeld\t\t\t     59,21 %"));
    EXPECT_TRUE(enthaelt(b, "Kranken-Versicherung"));
    // Every line mentioning Lohnsteuer uses the plain Courier amount style with these tab stops.
    for (const Berichtszeile& z : b)
        if (z.text.find("Lohnsteuer") != std::string::npos) {
            EXPECT_FALSE(z.fett);
            EXPECT_EQ(z.schrift, "Courier New");
            EXPECT_EQ(z.tabs, (std::vector<int>{30, 31, 350, 400, 550}));
        }
}
