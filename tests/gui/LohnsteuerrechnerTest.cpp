// The wage-tax calculator without its screen: what goes into the record,
// which module runs, and the captions, note and report that come back.

#include "Lohnsteuerrechner.h"
#include "Jahresauswahl.h"

#include <gtest/gtest.h>

using namespace brenvik;

namespace {

// Starts a test's inputs from the defaults of LStEingaben, with only the year 2024 and the gross
// wage set. Tests then change single fields.
LStEingaben jahr2024(Zahl brutto) {
    LStEingaben e;
    e.jahr = 2024;
    e.brutto = brutto;
    return e;
}

// Turns a caption such as "1.282,00 €" back into a Zahl, so amounts can be compared by size rather
// than as text.
Zahl betrag(const std::string& caption) {
    return LabelToBetrag(caption);
}

} // namespace

// As for 2015, the calculator computes 2024 with the December flowchart,
// which settles the year under the raised basic allowance: 1,282 euros for
// the annual wage where January to November withheld 1,316.
TEST(Lohnsteuerrechner, JahreslohnKlasse1Im2024) {
    // The record the calculator writes its inputs into and reads its results from. Tests that run
    // twice on one record see the first run's values there.
    LohnVar lv;
    LStErgebnis r = LohnsteuerBerechnen(jahr2024(24000), lv);
    EXPECT_EQ(r.modul, "LStPap24_Dez");
    EXPECT_EQ(r.brutto, "24.000,00 \u20ac");
    EXPECT_EQ(r.lohnsteuer, "1.282,00 \u20ac");
    EXPECT_EQ(r.solz, "0,00 \u20ac");
    EXPECT_EQ(r.kirchensteuer, "115,38 \u20ac"); // Trunc(9 % of 128 200 cents)
    // The total is the negated sum of the three taxes: 1,282.00 + 0.00 + 115.38 = 1,397.38.
    EXPECT_EQ(r.summe, "-1.397,38 \u20ac");
    ASSERT_TRUE(r.anteil);
    // The share is the deductions over the gross wage: 1,397.38 / 24,000 = 5.822 %, shown as
    // "(5,82 %)".
    EXPECT_EQ(*r.anteil, "(5,82 %)");
    EXPECT_EQ(lv.LZZ, 1);
    EXPECT_EQ(lv.STKL, 1);
    // RE4 holds the gross wage in cents, so 24,000 euros gives 2,400,000, while Brutto keeps
    // euros.
    EXPECT_EQ(lv.RE4, 2400000);
    EXPECT_EQ(lv.Brutto, 24000);
    // With the default inputs, R 1 means church tax is on and F is a factor of 1.
    EXPECT_EQ(lv.R, 1);
    EXPECT_EQ(lv.F, 1);
}

// The keys the calculator writes follow the year's flowchart: the eastern
// ceiling up to 2024, KRV 1 for a civil servant from 2025, ALV from 2026.
TEST(Lohnsteuerrechner, SchluesselJeJahr) {
    // Each row holds a year, a region code and the civil-servant flag, then the KRV, ALV and PKV
    // the record must hold afterwards and the expected module. For example, region 2 without
    // civil-servant status gives KRV 1 in 2024 but KRV 0 in 2025.
    struct Fall {
        int jahr, region;
        bool beamter;
        int krv, alv, pkv;
        const char* modul;
    } faelle[] = {
        {2024, 2, false, 1, 0, 0, "LStPap24_Dez"}, {2024, 0, true, 2, 1, 1, "LStPap24_Dez"},
        {2025, 2, false, 0, 0, 0, "LStPap25"},     {2025, 0, true, 1, 1, 1, "LStPap25"},
        {2026, 1, true, 1, 1, 1, "LStPap26"},      {2026, 0, false, 0, 0, 0, "LStPap26"},
    };
    for (const Fall& f : faelle) {
        LohnVar lv;
        LStEingaben e = jahr2024(24000);
        e.jahr = f.jahr;
        e.region = f.region;
        e.beamter = f.beamter;
        const LStErgebnis r = LohnsteuerBerechnen(e, lv);
        EXPECT_EQ(r.modul, f.modul) << f.jahr;
        EXPECT_EQ(lv.KRV, f.krv) << f.jahr << " " << f.beamter;
        EXPECT_EQ(lv.ALV, f.alv) << f.jahr << " " << f.beamter;
        EXPECT_EQ(lv.PKV, f.pkv) << f.jahr << " " << f.beamter;
    }
    // With the same gross wage and no other change, 2026's module gives 1,127 euros of wage tax
    // where 2024 gave 1,282.
    LohnVar lv;
    LStEingaben e = jahr2024(24000);
    e.jahr = 2026;
    EXPECT_EQ(LohnsteuerBerechnen(e, lv).lohnsteuer, "1.127,00 \u20ac");
}

// At 8 %, church tax is Trunc(8 % of 128,200 cents) = 10,256 cents, "102,56 €". The same record is
// reused: the second run writes R 0 over the first run's 1, and the total is then the wage tax
// alone.
TEST(Lohnsteuerrechner, KirchensteuerSatzUndPflicht) {
    LohnVar lv;
    LStEingaben e = jahr2024(24000);
    e.kirchensteuerSatz = 8;
    EXPECT_EQ(LohnsteuerBerechnen(e, lv).kirchensteuer, "102,56 \u20ac");
    e.kirchensteuer = false;
    LStErgebnis r = LohnsteuerBerechnen(e, lv);
    EXPECT_EQ(lv.R, 0);
    EXPECT_EQ(r.kirchensteuer, "0,00 \u20ac");
    EXPECT_EQ(r.summe, "-1.282,00 \u20ac");
}

// A year without a module leaves the record's results; the church tax is
// computed from the base that is left there.
// Without a module the record still holds another run's results: the run
// is refused instead of showing them beside this run's gross wage.
TEST(Lohnsteuerrechner, JahrOhneModulWirdAbgelehnt) {
    // Leaves another run's result in the record's LSTLZZ before every run, so a stale result
    // reaching the captions would show.
    LohnVar lv;
    lv.LSTLZZ = 50000;
    LStEingaben e = jahr2024(1000);
    // The year is rounded before the module lookup. 2002.4 gives 2002 and 2026.6 gives 2027, both
    // outside 2003 to 2026; 1e12 and -5 are extreme values.
    for (double jahr : {2030.0, 1e12, -5.0, 2002.4, 2026.6}) {
        e.jahr = jahr;
        const LStErgebnis r = LohnsteuerBerechnen(e, lv);
        EXPECT_EQ(r.abgelehnt, "Kein Berechnungsjahr: 2003 bis 2026") << jahr;
        EXPECT_EQ(r.modul, "") << jahr;
        EXPECT_EQ(r.lohnsteuer, "") << jahr;
        EXPECT_EQ(r.brutto, "") << jahr;
    }
    e.jahr = 2026.5; // rounds half to even: 2026
    const LStErgebnis r = LohnsteuerBerechnen(e, lv);
    EXPECT_EQ(r.modul, "LStPap26");
    EXPECT_EQ(r.abgelehnt, "");
}

// The second run on lv differs from the first only by the wage replacement. That amount must raise
// the wage tax and be written to PV32b.
TEST(Lohnsteuerrechner, ProgressionsvorbehaltNurFuerJahrUndKlassenBis4) {
    LohnVar lv;
    LStEingaben e = jahr2024(40000);
    Zahl ohne = betrag(LohnsteuerBerechnen(e, lv).lohnsteuer);
    e.lohnersatz = 10000;
    Zahl mit = betrag(LohnsteuerBerechnen(e, lv).lohnsteuer);
    EXPECT_GT(mit, ohne);
    EXPECT_EQ(lv.PV32b, 10000);

    // Of the pairs tried, a second argument of 5 or a first argument other than 0 gives false.
    EXPECT_TRUE(LohnersatzMoeglich(0, 1));
    EXPECT_TRUE(LohnersatzMoeglich(0, 4));
    EXPECT_FALSE(LohnersatzMoeglich(0, 5));
    EXPECT_FALSE(LohnersatzMoeglich(1, 3));
    EXPECT_FALSE(LohnersatzMoeglich(3, 1));
}

// In the 2024 rows, PVA is the child count less two, not below zero: 3 gives 1, 6 gives 4, and 1
// or 2 give 0. PVZ is 1 only in the class-1 row without children.
TEST(Lohnsteuerrechner, RecordfelderVorUndAb2010) {
    struct Fall {
        double jahr;
        bool beamter;
        int region;
        int kinder;
        double stkl;
        int krv, pkv, pvs, pvz, pva;
    };
    // pkv/pvs/pvz/pva -1: not written before 2010 (stay as before the run).
    const Fall faelle[] = {
        {2009, true, -1, 2, 1, 1, -1, -1, -1, -1}, {2009, false, 1, 0, 1, 0, -1, -1, -1, -1},
        {2010, true, -1, 2, 1, 2, 1, 0, 0, 0},     {2010, false, 1, 2, 1, 1, 0, 1, 0, 0},
        {2024, false, 2, 2, 1, 1, 0, 0, 0, 0},     {2024, false, -1, 2, 1, 0, 0, 0, 0, 0},
        {2024, false, 0, 0, 1, 0, 0, 0, 1, 0},     {2024, false, 0, 0, 2, 0, 0, 0, 0, 0},
        {2024, false, 0, 3, 1, 0, 0, 0, 0, 1},     {2024, false, 0, 6, 1, 0, 0, 0, 0, 4},
        {2024, false, 0, 1, 1, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.jahr << " region " << f.region << " kinder " << f.kinder);
        LohnVar lv;
        // The 7 in PKV, PVZ and PVA marks values from before the run. For 2009, PKV and PVA must
        // still hold it afterwards.
        lv.PKV = lv.PVZ = 7;
        lv.PVA = 7;
        LStEingaben e = jahr2024(3000);
        e.jahr = f.jahr;
        e.beamter = f.beamter;
        e.region = f.region;
        e.kinder = f.kinder;
        e.steuerklasse = f.stkl;
        // A kvZusatz of 2.5 must reach KVZ unchanged for 2010 and later.
        e.kvZusatz = Zahl::bruch(25, 10);
        LohnsteuerBerechnen(e, lv);
        EXPECT_EQ(lv.KRV, f.krv);
        if (f.pkv >= 0) {
            EXPECT_EQ(lv.PKV, f.pkv);
            EXPECT_EQ(lv.PVS, f.pvs);
            EXPECT_EQ(lv.PVZ, f.pvz);
            EXPECT_EQ(lv.PVA, f.pva);
            EXPECT_EQ(lv.KVZ, Zahl::bruch(25, 10));
        } else {
            EXPECT_EQ(lv.PKV, 7);
            EXPECT_EQ(lv.PVA, 7);
        }
    }
}

// A year without a module shows the record exactly as the calculator wrote
// it (the modules change some inputs, such as LZZ for the annual tax).
TEST(Lohnsteuerrechner, FreibetragKinderfreibetraegeUndAltersentlastung) {
    // 2030 has no module, so nothing changes the record after the calculator writes it. The values
    // below are therefore the calculator's own.
    LohnVar lv;
    LStEingaben e = jahr2024(3000);
    e.jahr = 2030;
    e.zeitraum = 1;
    e.freibetrag = Zahl::bruch(123456, 100);
    e.kinderfreibetraege = Zahl::bruch(15, 10);
    e.altersentlastung = true;
    e.steuerklasse = 3.7; // truncated
    LohnsteuerBerechnen(e, lv);
    // A zeitraum of 1 is written as LZZ 2.
    EXPECT_EQ(lv.LZZ, 2);
    // The allowance of 1,234.56 euros goes into both LZZFREIB and WFUNDF as 123,456 cents.
    EXPECT_EQ(lv.LZZFREIB, 123456);
    EXPECT_EQ(lv.WFUNDF, 123456);
    // ZKF keeps the fraction 1.5 exactly.
    EXPECT_EQ(lv.ZKF, Zahl::bruch(3, 2));
    EXPECT_EQ(lv.ALTER1, 1);
    EXPECT_EQ(lv.STKL, 3);
}

// A refused run names its reason and shows no amount.
TEST(Lohnsteuerrechner, UnmoeglicheEingabenWerdenAbgelehnt) {
    // Each row names the case, gives a setter that changes one field of the 3,000-euro 2024
    // inputs, and states the expected refusal reason.
    struct Fall {
        const char* was;
        void (*setzen)(LStEingaben&);
        const char* grund;
    } faelle[] = {
        {"Steuerklasse 7", [](LStEingaben& e) { e.steuerklasse = 7; },
         "Berechnung nicht m\u00f6glich: Steuerklasse"},
        // 21.474.836,47 is the largest amount the record's cents hold.
        {"Brutto 21.474.837", [](LStEingaben& e) { e.brutto = Zahl(21474837); },
         "Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {"Brutto mit 30 Stellen",
         [](LStEingaben& e) {
             // The product, 10^27, lies beyond the 64-bit integer range and must still be refused
             // as too large.
             e.brutto = Zahl(1'000'000'000'000'000LL) * Zahl(1'000'000'000'000LL);
         },
         "Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {"Freibetrag", [](LStEingaben& e) { e.freibetrag = Zahl(30000000); },
         "Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {"Lohnersatz", [](LStEingaben& e) { e.lohnersatz = Zahl(3'000'000'000LL); },
         "Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {"Zusatzbeitrag", [](LStEingaben& e) { e.kvZusatz = Zahl(101); },
         "Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {"negatives Brutto", [](LStEingaben& e) { e.brutto = Zahl(-3000); },
         "Negative Betr\u00e4ge sind nicht m\u00f6glich"},
        {"negativer Freibetrag", [](LStEingaben& e) { e.freibetrag = Zahl(-1); },
         "Negative Betr\u00e4ge sind nicht m\u00f6glich"},
    };
    for (const Fall& f : faelle) {
        LohnVar lv;
        LStEingaben e = jahr2024(3000);
        f.setzen(e);
        const LStErgebnis r = LohnsteuerBerechnen(e, lv);
        EXPECT_EQ(r.abgelehnt, f.grund) << f.was;
        // A refused run leaves every amount caption empty and gives no share.
        for (const std::string& c : {r.brutto, r.lohnsteuer, r.solz, r.kirchensteuer, r.summe})
            EXPECT_EQ(c, "") << f.was;
        EXPECT_FALSE(r.anteil) << f.was;
    }
    // The largest amount the record holds is computed.
    LohnVar lv;
    // INT32_MAX / 100 is 21,474,836.47 euros, the limit itself, which must still compute.
    const LStErgebnis r = LohnsteuerBerechnen(jahr2024(Zahl::bruch(INT32_MAX, 100)), lv);
    EXPECT_EQ(r.abgelehnt, "");
    EXPECT_EQ(r.brutto, "21.474.836,47 \u20ac");
}

// With a gross wage of zero there is no share to show, and the wage tax is zero.
TEST(Lohnsteuerrechner, BruttoNullGibtKeinenAnteil) {
    LohnVar lv;
    LStErgebnis r = LohnsteuerBerechnen(jahr2024(0), lv);
    EXPECT_FALSE(r.anteil);
    EXPECT_EQ(r.lohnsteuer, "0,00 \u20ac");
}

TEST(Lohnsteuerrechner, Jahr2015RechnetImmerMitDemDezembermodul) {
    // Months 0 through 12 are tried. Any month that yields a 2015 module must yield the December
    // one; months without a module return null.
    for (int monat = 0; monat <= 12; ++monat) {
        LStModul* m = lohnsteuerModul(Rechner::Lohnsteuer, 2015, monat);
        if (m) {
            EXPECT_EQ(m->name(), "LStPap15_Dez") << monat;
        }
    }
    // The record's Monat is set to 5 before each run, so a mid-year month in the record must not
    // select another 2015 module for any of the four periods. A run without a module leaves the
    // name empty.
    for (int zeitraum = 0; zeitraum < 4; ++zeitraum) {
        LohnVar lv;
        lv.Monat = 5;
        LStEingaben e = jahr2024(2000);
        e.jahr = 2015;
        e.zeitraum = zeitraum;
        LStErgebnis r = LohnsteuerBerechnen(e, lv);
        EXPECT_TRUE(r.modul.empty() || r.modul == "LStPap15_Dez") << r.modul;
    }
}

// In class 2 only 2020 and 2021 show the note; 2019 and 2022 in class 2 do not, and neither does
// 2020 in class 1.
TEST(Lohnsteuerrechner, HinweisAlleinerziehendeNur2020Und2021InKlasse2) {
    const struct {
        double jahr, stkl;
        bool sichtbar;
    } faelle[] = {
        {2021, 2, true}, {2020, 2, true}, {2022, 2, false}, {2020, 1, false}, {2019, 2, false}};
    for (const auto& f : faelle) {
        LohnVar lv;
        LStEingaben e = jahr2024(2000);
        e.jahr = f.jahr;
        e.steuerklasse = f.stkl;
        LStErgebnis r = LohnsteuerBerechnen(e, lv);
        EXPECT_EQ(r.hinweisSichtbar, f.sichtbar) << f.jahr << " " << f.stkl;
        if (!f.sichtbar) continue;
        // The note is checked character for character, including its "\n\r" line ends.
        EXPECT_EQ(r.hinweis,
                  "Die Erh\u00f6hung des Alleinerziehenden Entlastungsbetrags i.S. d. \u00a7 "
                  "24b EStG\n\r"
                  "ab dem zweiten Halbjahr 2020 hat die Finanzverwaltung im amtlichen "
                  "Programm-\n\r"
                  "ablaufplan nicht ber\u00fccksichtigt. Tragen Sie stattdessen einen "
                  "Freibetrag in\n\r"
                  "H\u00f6he von 2.100,- \u20ac ein, um eine zutreffende "
                  "Lohnsteuer-Berechnung zu\n\r"
                  "erhalten. (4.008 - 1.908 = 2.100)\n\r");
    }
}

// The civil-servant caption changes between 2009 and 2010.
TEST(Lohnsteuerrechner, BeamtenBeschriftungWechselt2010) {
    EXPECT_EQ(BeamterText(2009), "Besondere LSt-Tabelle (Beamte)");
    EXPECT_EQ(BeamterText(2010), "Keine RV-Pflicht (Beamte)");
}

// Amounts are rounded to cents, with a half cent going up: 0.005 gives "0,01 €", and
// 1,234,567.89123 gives "1.234.567,89 €". -0.004 rounds to zero and is shown without a sign.
TEST(Lohnsteuerrechner, Betragstexte) {
    const std::pair<Zahl, const char*> faelle[] = {
        {0, "0,00 \u20ac"},
        {Zahl::bruch(123456789123, 100000), "1.234.567,89 \u20ac"},
        {-1316, "-1.316,00 \u20ac"},
        {Zahl::bruch(5, 1000), "0,01 \u20ac"},
        {Zahl::bruch(-4, 1000), "0,00 \u20ac"},
        {999, "999,00 \u20ac"},
    };
    for (const auto& [wert, text] : faelle)
        EXPECT_EQ(Betragstext(wert), text);
    // BerichtsBetrag pads the amount to ten characters before " €". "1.316,00" gets two spaces;
    // "-1.234.567,89", already thirteen characters, gets none.
    EXPECT_EQ(BerichtsBetrag("1.316,00 \u20ac"), "  1.316,00 \u20ac");
    EXPECT_EQ(BerichtsBetrag("-1.234.567,89 \u20ac"), "-1.234.567,89 \u20ac");
}

TEST(Lohnsteuerrechner, BerichtMitUndOhneName) {
    LStBerichtsdaten d;
    d.zeitraum = "Jahr";
    d.jahr = "2024";
    d.brutto = "24.000,00 \u20ac";
    d.lohnsteuer = "1.316,00 \u20ac";
    d.solz = "0,00 \u20ac";
    d.kirchensteuer = "118,44 \u20ac";
    d.summe = "-1.434,44 \u20ac";
    std::vector<std::string> texte;
    for (const auto& z : LohnsteuerBericht(d))
        texte.push_back(z.text);
    // Every amount line is right-aligned to ten characters before " €", " 24.000,00" and "
    // 0,00" alike.
    const std::vector<std::string> erwartet{"",
                                            "LSt-Berechnung",
                                            "\tZeitraum:\tJahr 2024",
                                            "",
                                            "\tBruttolohn\t\t\t 24.000,00 \u20ac",
                                            "",
                                            "\t Lohnsteuer\t  1.316,00 \u20ac",
                                            "\t Solidarit\u00e4tszuschlag\t      0,00 \u20ac",
                                            "\t Kirchensteuer\t    118,44 \u20ac",
                                            "\t Summe Steuerabz\u00fcge\t\t\t -1.434,44 \u20ac",
                                            "",
                                            ""};
    EXPECT_EQ(texte, erwartet);

    d.name = "Muster";
    auto zeilen = LohnsteuerBericht(d);
    EXPECT_EQ(zeilen[2].text, "\tName:\tMuster");
    EXPECT_TRUE(zeilen[1].zentriert);
    EXPECT_EQ(zeilen[1].punkt, 14);
    EXPECT_EQ(zeilen[5].schrift, "Courier New");
    EXPECT_TRUE(zeilen[5].fett);
    EXPECT_FALSE(zeilen[7].fett);
    EXPECT_EQ(zeilen[7].tabs, (std::vector<int>{30, 31, 350, 400, 550}));
    EXPECT_EQ(zeilen[3].tabs, (std::vector<int>{30, 100, 350, 400, 550}));
}
