/*
 * Checks the helpers of the wage record that the payroll and tax modules lean on: rounding to
 * euros and cents, the fixed Deutsche Mark rate, reading amounts from German-formatted text, the
 * mini-job and transition-zone limits by month, resetting a record between runs, the table of
 * record fields, and which wage-tax module is picked for a calculator, year and month. Each test
 * feeds literal inputs and compares against amounts fixed in the test itself. The last test runs a
 * whole payroll step on a record with no tax class.
 */
#include "Jahresauswahl.h"
#include "LohnVarFelder.h"
#include "Lohn_Var.h"

#include <gtest/gtest.h>

using namespace brenvik;

TEST(LohnVarRundung, RoundingRoutines) {
    // Rounding up to whole euros ignores anything below a cent: the half cent of 100.005 stays at
    // 100, while one full cent above lifts 100.01 to 101.
    EXPECT_EQ(AufEuroAufrunden(100.005_z), 100);
    EXPECT_EQ(AufEuroAufrunden(100.01_z), 101);
    EXPECT_EQ(AufEuroAufrunden(100.02_z), 101);
    EXPECT_EQ(AufEuroAufrunden(Zahl(100)), 100);
    // The same holds one step down: 0.00004 above a cent is dropped, while 0.0001 above it rounds
    // 1.2301 up to 1.24.
    EXPECT_EQ(AufCentAufrunden(1.23004_z), 1.23_z);
    EXPECT_EQ(AufCentAufrunden(1.2301_z), 1.24_z);
    EXPECT_EQ(AufCentAbrunden(310.6999_z), 310.69_z);
    // Abschneiden cuts toward zero, so −2.7 gives −2, not −3.
    EXPECT_EQ(Abschneiden(-2.7_z), -2);
}

TEST(LohnVarRundung, DeutscheMark) {
    // One euro is 1.95583 DM, so 1 euro comes to 1.96 DM after cent rounding, and 100 DM comes to
    // 51.13 euros and back to exactly 100 DM.
    EXPECT_EQ(DMToEuro(1.95583_z), 1_z);
    EXPECT_EQ(EuroToDM(1_z), 1.96_z);
    EXPECT_EQ(DMToEuro(100_z), 51.13_z);
    EXPECT_EQ(EuroToDM(51.13_z), 100_z);
}

TEST(LohnVarText, StrToBetragAndLabelToBetrag) {
    // Amounts are read in German form, with '.' grouping thousands and ',' marking decimals; text
    // that is not a number reads as 0.
    EXPECT_EQ(StrToBetrag("1.234,56"), 1234.56_z);
    EXPECT_EQ(StrToBetrag(""), 0_z);
    EXPECT_EQ(StrToBetrag("abc"), 0_z);
    EXPECT_EQ(StrToBetrag("3.000"), 3000_z);
    EXPECT_EQ(StrToBetrag("-12,5"), -12.5_z);
    EXPECT_EQ(StrToBetrag("12.5"), 125_z); // '.' is a thousands separator
    // blanks and dots around; the longest number there is, and one digit more
    EXPECT_EQ(StrToBetrag(" \t.1.000,5. "), 1000.5_z);
    EXPECT_EQ(StrToBetrag(". -,5"), -0.5_z);
    // A blank inside the digits is not skipped, so "1 000" is no number and gives 0.
    EXPECT_EQ(StrToBetrag("1 000"), 0_z);
    EXPECT_EQ(StrToBetrag("..."), 0_z);
    // Every third step appends "9." instead of "9", so the 29 nines carry grouping dots; with the
    // ",9" that makes 30 digits, the most that still parse.
    std::string lang = "-"; // 30 digits with thousands dots among them
    for (int i = 0; i < 29; ++i)
        lang += i % 3 == 1 ? "9." : "9";
    lang += ",9";
    Zahl erwartet;
    ASSERT_TRUE(Zahl::ausText("-" + std::string(29, '9') + ",9", erwartet));
    EXPECT_EQ(StrToBetrag(lang), erwartet);
    // A leading 9 in place of the minus sign makes 31 digits, one too many, so the result is 0.
    EXPECT_EQ(StrToBetrag("9" + lang.substr(1)), 0_z); // 31 digits: no number
    // 18 digits read in one pass, 19 and more the long way: alike at the seam
    EXPECT_EQ(StrToBetrag("999.999.999.999.999.999"), Zahl::dezimal(999999999999999999, 0));
    EXPECT_EQ(StrToBetrag("-9.999.999.999.999.999.999,9"),
              -Zahl::bruch(i128(99999999999999999) * 1000 + 999, 10));
    EXPECT_EQ(StrToBetrag("1,2,3"), 0_z);
    EXPECT_EQ(StrToBetrag("+-5"), 0_z);
    EXPECT_EQ(StrToBetrag("-"), 0_z);
    // LabelToBetrag reads display text such as "1.316,00 €", dropping the trailing euro sign.
    EXPECT_EQ(LabelToBetrag("1.316,00 \u20AC"), 1316_z);
    EXPECT_EQ(LabelToBetrag("-7,50 \u20AC"), -7.5_z);
    EXPECT_EQ(LabelToBetrag("n/a"), 0_z);
}

// Each limit applies from the month named, so the cases pair the month before a change with the
// month of it: June/July 2019 (zone 850 to 1300), September/October 2022 (450/1300 to 520/1600). A
// year beyond 2099 gives 0 for both.
TEST(LohnVarGrenzen, MinijobAndTransitionZone) {
    struct Fall {
        int monat, jahr;
        Zahl minijob, zone;
    } faelle[] = {
        {1, 2012, 400, 800},   {1, 2013, 450, 850},   {6, 2019, 450, 850},   {7, 2019, 450, 1300},
        {9, 2022, 450, 1300},  {10, 2022, 520, 1600}, {1, 2023, 520, 2000},  {1, 2024, 538, 2000},
        {12, 2024, 538, 2000}, {1, 2025, 556, 2000},  {12, 2025, 556, 2000}, {1, 2026, 603, 2000},
        {1, 2099, 603, 2000},  {1, 2100, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GrenzeMinijob(f.monat, f.jahr), f.minijob) << f.monat << "/" << f.jahr;
        EXPECT_EQ(GrenzeUebergangsbereich(f.monat, f.jahr), f.zone) << f.monat << "/" << f.jahr;
    }
}

// LohnVarReset clears only optional inputs, with F back to 1. The tax class, the wage, the health
// surcharge rate and outputs such as LSTLZZ keep the values set here.
TEST(LohnVarReset, ClearsOptionalInputsOnly) {
    LohnVar lv;
    lv.F = 0.9_z;
    lv.af = 1;
    lv.SONSTB = 5;
    lv.PV32b = 100;
    lv.STKL = 3;
    lv.RE4 = 123;
    lv.KVZ = 1.7_z;
    lv.LSTLZZ = 77;
    LohnVarReset(lv);
    EXPECT_EQ(lv.F, 1_z);
    EXPECT_EQ(lv.af, 0);
    EXPECT_EQ(lv.SONSTB, 0);
    EXPECT_EQ(lv.PV32b, 0_z);
    EXPECT_EQ(lv.STKL, 3);
    EXPECT_EQ(lv.RE4, 123);
    EXPECT_EQ(lv.KVZ, 1.7_z);
    EXPECT_EQ(lv.LSTLZZ, 77);
}

// The field table runs in record order from af to Jahr; findeFeld gives null for a name it does
// not know.
TEST(LohnVarFelder, TableKnowsEveryFieldInOrder) {
    auto felder = lohnVarFelder();
    ASSERT_FALSE(felder.empty());
    EXPECT_EQ(felder.front().name, "af");
    EXPECT_EQ(felder.back().name, "Jahr");
    ASSERT_NE(findeFeld("LSTLZZ"), nullptr);
    EXPECT_EQ(findeFeld("LSTLZZ")->gruppe, FeldGruppe::Ausgabe);
    EXPECT_EQ(findeFeld("nope"), nullptr);
}

// The December modules of 2015 and 2024 settle the year: the payroll runs
// them in December, the wage-tax calculator always, the tax-class choice
// never. Empty: no module.
TEST(Jahresauswahl, ModulesByCalculatorYearAndMonth) {
    struct Fall {
        Rechner rechner;
        int jahr, monat;
        std::string_view modul;
    } faelle[] = {
        {Rechner::Lohnsteuer, 2002, 0, ""},
        {Rechner::Lohnsteuer, 2003, 0, "LStPap03"},
        {Rechner::Kurzarbeit, 2024, 1, ""},
        {Rechner::Kurzarbeit, 2010, 12, "LStPap10"},
        {Rechner::Lohnabrechnung, 2015, 11, "LStPap15"},
        {Rechner::Lohnabrechnung, 2015, 12, "LStPap15_Dez"},
        {Rechner::Lohnabrechnung, 2024, 11, "LStPap24"},
        {Rechner::Lohnabrechnung, 2024, 12, "LStPap24_Dez"},
        {Rechner::Lohnabrechnung, 2024, 0, "LStPap24"},
        {Rechner::Lohnsteuer, 2015, 0, "LStPap15_Dez"},
        {Rechner::Lohnsteuer, 2024, 0, "LStPap24_Dez"},
        {Rechner::Steuerklassenwahl, 2024, 12, "LStPap24"},
        {Rechner::Lohnabrechnung, 2025, 12, "LStPap25"},
        {Rechner::Lohnsteuer, 2026, 0, "LStPap26"},
        {Rechner::Steuerklassenwahl, 2026, 1, "LStPap26"},
        {Rechner::Lohnabrechnung, 2027, 1, ""},
    };
    for (const Fall& f : faelle) {
        const LStModul* m = lohnsteuerModul(f.rechner, f.jahr, f.monat);
        // A null module is compared as the empty name, so the empty rows expect that no module
        // exists.
        EXPECT_EQ(m ? m->name() : "", f.modul) << f.jahr << "/" << f.monat;
    }
}

// With tax class 0 every tax output is set to 0, even though each was 99 beforehand, and the
// currency label is still set to the euro sign with a leading blank.
TEST(Jahresauswahl, PayrollWithoutTaxClassLeavesTaxOutputsAtZero) {
    LohnVar lv;
    lv.LSTLZZ = lv.SOLZLZZ = lv.BK = lv.LST_SONST = lv.STV = 99;
    lv.STKL = 0;
    lv.LZZ = 2;
    lv.RE4 = 300000;
    LohnabrechnungRechnen(lv, 2024, 1);
    EXPECT_EQ(lv.LSTLZZ, 0);
    EXPECT_EQ(lv.SOLZLZZ, 0);
    EXPECT_EQ(lv.BK, 0);
    EXPECT_EQ(lv.LST_SONST, 0);
    EXPECT_EQ(lv.STV, 0);
    EXPECT_EQ(lv.Waehrung, " \u20AC");
}
