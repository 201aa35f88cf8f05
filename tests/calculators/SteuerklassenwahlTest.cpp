// The tax-class choice without its window: the worked cases, the factor,
// the verdicts, the currency change, refused calculations and the report.

#include "Steuerklassenwahl.h"
#include "Jahresauswahl.h"
#include "LohnEingaben.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace brenvik;

namespace {

using Eingaben = std::vector<std::pair<std::string_view, std::string_view>>;

// A window opened in `jahr` on a fresh record, the inputs typed in order.
struct Fall {
    LohnVar lv{};
    Steuerklassenwahl s;
    explicit Fall(const Eingaben& e, int jahr = 2024) : s(lv, jahr) {
        for (const auto& [name, text] : e)
            s.setze(name, text);
    }
    const std::string& operator[](StklErg e) const { return s.caption(e); }
};

std::string bericht(const Steuerklassenwahl& s) {
    return BerichtAlsText(s.bericht());
}

} // namespace

// 2024, applicant 3000 and spouse 1500, everything else at its start value:
// the amounts checked step by step on paper.
TEST(Steuerklassenwahl, Beispiel2024) {
    Fall f({{"edBAL1", "3000"}, {"edBAL2", "1500"}});
    const std::pair<StklErg, const char*> erwartet[] = {
        {StklErg::showEr3, "63,83 \u20ac"},   {StklErg::showSie5, "153,50 \u20ac"},
        {StklErg::show35, "217,33 \u20ac"},   {StklErg::showEr4, "322,08 \u20ac"},
        {StklErg::showSie4, "20,00 \u20ac"},  {StklErg::show44, "342,08 \u20ac"},
        {StklErg::showEr5, "650,66 \u20ac"},  {StklErg::showSie3, "0,00 \u20ac"},
        {StklErg::show53, "650,66 \u20ac"},   {StklErg::showEr4f, "301,08 \u20ac"},
        {StklErg::showSie4f, "18,66 \u20ac"}, {StklErg::show44f, "319,74 \u20ac"},
    };
    for (const auto& [e, text] : erwartet)
        EXPECT_EQ(f[e], text) << name(e);
    EXPECT_EQ(f[StklErg::showFazit],
              "Die Steuerklassenwahl 3/5 f\u00fchrt zum g\u00fcnstigsten Ergebnis");
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "0,935");
    EXPECT_EQ(f.s.faktorBerechnet(), "0,935");
    EXPECT_TRUE(f.s.faktorIstBerechnet());
    EXPECT_TRUE(f.s.sichtbar(StklZeile::plSozialversicherung));
    EXPECT_TRUE(f.s.sichtbar(StklZeile::Faktorzeile));
    EXPECT_FALSE(f.s.sichtbar(StklZeile::showBilliger));
    EXPECT_FALSE(f.s.sichtbar(StklZeile::showFazit2));
    EXPECT_FALSE(f.s.sichtbar(StklZeile::showMeldung));
    EXPECT_FALSE(f.s.abweisung());
}

// A pension in the wage gets its allowance in every class: the modules from
// 2005 read it from the pension of the first full month.
TEST(Steuerklassenwahl, VersorgungsbezugMitFreibetrag) {
    Fall ohne({{"edBAL1", "3000"}, {"edBAL2", "1500"}});
    Fall mit({{"edBAL1", "3000"}, {"edVers1", "3000"}, {"edBAL2", "1500"}});
    EXPECT_EQ(ohne[StklErg::showEr4], "322,08 \u20ac");
    EXPECT_EQ(mit[StklErg::showEr4], "258,66 \u20ac");
    for (StklErg e : {StklErg::showEr3, StklErg::showEr5, StklErg::showEr4f})
        EXPECT_LT(LabelToBetrag(mit[e]), LabelToBetrag(ohne[e])) << name(e);
}

// The four annual runs scale the monthly pension and allowance to the year
// themselves, so that the factor is the same on a fresh record, when
// repeated, and after another calculator left other counts in the record.
TEST(Steuerklassenwahl, FaktorHaengtNichtVomVorigenLaufAb) {
    const Eingaben faelle[] = {
        {{"edBAL1", "3000"}, {"edBAL2", "1500"}, {"edFB2", "500"}},
        {{"edBAL1", "3000"}, {"edVers1", "1200"}, {"edBAL2", "1500"}},
    };
    for (const Eingaben& e : faelle) {
        Fall f(e);
        const std::string erster = f.s.faktorBerechnet();
        f.s.rechnen();
        EXPECT_EQ(f.s.faktorBerechnet(), erster);
        f.s.rechnen();
        EXPECT_EQ(f.s.faktorBerechnet(), erster);

        LohnVar benutzt{};
        benutzt.ZMVB = 7;
        benutzt.LZZFREIB = 123456;
        Steuerklassenwahl s(benutzt, 2024);
        for (const auto& [name, text] : e)
            s.setze(name, text);
        EXPECT_EQ(s.faktorBerechnet(), erster);
    }
    // The allowance lowers the factor: it counts in the annual runs.
    EXPECT_EQ(Fall(faelle[0]).s.faktorBerechnet(), "0,628");
}

// The same couple in 2025 and 2026 (the flowcharts of those years; the
// amounts computed apart from this code): classes 3/5 remain the cheapest.
TEST(Steuerklassenwahl, Beispiel2025und2026) {
    struct {
        int jahr;
        const char *er3, *sie5, *s35, *er4, *sie4, *s44, *er5, *s53, *er4f, *sie4f, *s44f, *faktor;
    } const faelle[] = {
        {2025, "48,66 \u20ac", "153,50 \u20ac", "202,16 \u20ac", "309,83 \u20ac", "13,25 \u20ac",
         "323,08 \u20ac", "643,50 \u20ac", "643,50 \u20ac", "286,25 \u20ac", "12,16 \u20ac",
         "298,41 \u20ac", "0,924"},
        {2026, "41,33 \u20ac", "153,50 \u20ac", "194,83 \u20ac", "302,91 \u20ac", "9,91 \u20ac",
         "312,82 \u20ac", "639,00 \u20ac", "639,00 \u20ac", "278,00 \u20ac", "9,08 \u20ac",
         "287,08 \u20ac", "0,918"},
    };
    for (const auto& c : faelle) {
        Fall f({{"edBAL1", "3000"}, {"edBAL2", "1500"}}, c.jahr);
        EXPECT_EQ(f[StklErg::showEr3], c.er3) << c.jahr;
        EXPECT_EQ(f[StklErg::showSie5], c.sie5) << c.jahr;
        EXPECT_EQ(f[StklErg::show35], c.s35) << c.jahr;
        EXPECT_EQ(f[StklErg::showEr4], c.er4) << c.jahr;
        EXPECT_EQ(f[StklErg::showSie4], c.sie4) << c.jahr;
        EXPECT_EQ(f[StklErg::show44], c.s44) << c.jahr;
        EXPECT_EQ(f[StklErg::showEr5], c.er5) << c.jahr;
        EXPECT_EQ(f[StklErg::showSie3], "0,00 \u20ac") << c.jahr;
        EXPECT_EQ(f[StklErg::show53], c.s53) << c.jahr;
        EXPECT_EQ(f[StklErg::showEr4f], c.er4f) << c.jahr;
        EXPECT_EQ(f[StklErg::showSie4f], c.sie4f) << c.jahr;
        EXPECT_EQ(f[StklErg::show44f], c.s44f) << c.jahr;
        EXPECT_EQ(f.s.faktorBerechnet(), c.faktor) << c.jahr;
        EXPECT_EQ(f[StklErg::showFazit],
                  "Die Steuerklassenwahl 3/5 f\u00fchrt zum g\u00fcnstigsten Ergebnis");
    }
}

TEST(Steuerklassenwahl, FaktorAusJahressteuern) {
    struct {
        Zahl x1, x2, x3, x4, f;
    } const faelle[] = {
        {1000, 500, 300, 700, 0.923_z},   // 1200 / 1300, cut to three decimals
        {9999, 9999, 1, 0, 0.999_z},      // 0.9999 is cut, not rounded
        {100, 60, 100, 60, 0.6_z},        //
        {100, 120, 0, 0, 1},              // above 1 becomes 1
        {0, 0, 500, 400, 1},              // X1 and X2 are 0
        {0, 10, 0, 0, 1},                 // the division fails
        {3000, 0, 0, 0, 0},               // no splitting tax at all
        {1234.56_z, 1000, 0, 0, 0.81_z},  // 0.81001...
        {2000, 1999.99_z, 0, 0, 0.999_z}, //
        {2000, 2000.01_z, 0, 0, 1},       //
    };
    for (const auto& c : faelle)
        EXPECT_EQ(FaktorAusJahressteuern(c.x1, c.x2, c.x3, c.x4), c.f)
            << c.x1.text() << " " << c.x2.text() << " " << c.x3.text() << " " << c.x4.text();
}

TEST(Steuerklassenwahl, FaktorUeberEinsWirdEins) {
    // The spouse's allowance counts only in the spouse's half of the
    // splitting runs: the splitting tax exceeds the tax in classes IV/IV.
    Fall f({{"edBAL1", "0"}, {"edBAL2", "3900"}, {"edFB2", "1900"}});
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "1,000");
    EXPECT_EQ(f.s.faktor(), 1);
    EXPECT_EQ(f[StklErg::show44f], f[StklErg::show44]);
}

TEST(Steuerklassenwahl, FaktorEingetragenUndWiederGeleert) {
    Fall f({{"edBAL1", "3000"}, {"edBAL2", "1500"}});
    f.s.setze("edFaktor", "0,9");
    EXPECT_FALSE(f.s.faktorIstBerechnet());
    EXPECT_EQ(f.s.faktor(), 0.9_z);
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "0,9");
    EXPECT_EQ(f.s.faktorBerechnet(), "0,935"); // the hidden field keeps the last computed one
    EXPECT_EQ(f[StklErg::showEr4f], "289,83 \u20ac");
    EXPECT_EQ(f[StklErg::showSie4f], "18,00 \u20ac");
    // The entered factor stays when other inputs change.
    f.s.setze("edBAL2", "1600");
    EXPECT_EQ(f.s.faktor(), 0.9_z);
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "0,9");
    // Emptied, the next calculation computes the factor again.
    f.s.setze("edFaktor", "");
    EXPECT_TRUE(f.s.faktorIstBerechnet());
    EXPECT_EQ(f.s.text(StklEin::edFaktor), f.s.faktorBerechnet());
    EXPECT_NE(f.s.faktorBerechnet(), "0,935");
    // A typed value above 1 counts as 1; the computed value typed again is
    // the computed factor.
    f.s.setze("edFaktor", "1,5");
    EXPECT_EQ(f.s.faktor(), 1);
    EXPECT_EQ(f[StklErg::show44f], f[StklErg::show44]);
    f.s.setze("edFaktor", f.s.faktorBerechnet());
    EXPECT_TRUE(f.s.faktorIstBerechnet());
    // Three decimals, as the field shows it when left.
    f.s.setze("edFaktor", "99999999");
    EXPECT_FALSE(f.s.abweisung());
    EXPECT_EQ(f.s.faktor(), 1);
    f.s.setze("edJahr", "2009");
    EXPECT_FALSE(f.s.faktorIstBerechnet());
    f.s.setze("edJahr", "2024");
    f.s.setze("edFaktor", "0,9555");
    EXPECT_EQ(f.s.faktor(), 0.956_z);
    f.s.verlasse(StklEin::edFaktor);
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "0,956");
}

TEST(Steuerklassenwahl, GleicheLoehneAb2010) {
    for (int jahr : {2010, 2015, 2024}) {
        Fall f({{"edBAL1", "3000"}, {"edBAL2", "3000"}}, jahr);
        EXPECT_EQ(f.s.text(StklEin::edFaktor), "1,000") << jahr;
        EXPECT_EQ(f[StklErg::show44f], f[StklErg::show44]) << jahr;
        EXPECT_GT(LabelToBetrag(f[StklErg::show35]), LabelToBetrag(f[StklErg::show44]));
        EXPECT_EQ(f[StklErg::showFazit],
                  "Mehrere Konstellationen f\u00fchren zum gleichen g\u00fcnstigen Ergebnis.")
            << jahr;
    }
}

TEST(Steuerklassenwahl, UrteilVor2010MitErsparnis) {
    struct {
        int s35, s44, s53;
        const char* wahl;
        int ersparnis;
    } const faelle[] = {
        {300, 400, 200, "5/3", 200}, // S53 < S35 < S44
        {200, 400, 300, "3/5", 200}, //
        {200, 400, 200, "3/5", 200}, // equal: 3/5 first
        {400, 300, 200, "5/3", 100}, // S44 between
        {300, 100, 200, "4/4", 100}, // S44 lowest: min(S35, S53) - S44
        {300, 300, 300, "4/4", 0},   //
    };
    for (const auto& c : faelle) {
        const StklUrteil u = Urteil(2009, {c.s35, c.s44, c.s53, 0});
        EXPECT_EQ(u.fazit, std::string("Die Steuerklassenwahl ") + c.wahl + " ist um") << c.s35;
        ASSERT_TRUE(u.billiger);
        EXPECT_EQ(*u.billiger, c.ersparnis) << c.s35;
    }
}

TEST(Steuerklassenwahl, UrteilAb2010DieEchtKleinsteSumme) {
    const std::string g = " f\u00fchrt zum g\u00fcnstigsten Ergebnis";
    struct {
        int s35, s44, s53, s44f;
        std::string fazit;
    } const faelle[] = {
        {100, 200, 300, 150, "Die Steuerklassenwahl 3/5" + g},
        {300, 100, 200, 150, "Die Steuerklassenwahl 4/4" + g},
        {300, 200, 100, 150, "Die Steuerklassenwahl 5/3" + g},
        {300, 200, 250, 150, "Die Steuerklassenwahl 4/4 inkl. Faktorverfahren" + g},
        {100, 200, 100, 150,
         "Mehrere Konstellationen f\u00fchren zum gleichen g\u00fcnstigen Ergebnis."},
        {300, 200, 300, 200,
         "Mehrere Konstellationen f\u00fchren zum gleichen g\u00fcnstigen Ergebnis."},
    };
    for (const auto& c : faelle) {
        const StklUrteil u = Urteil(2010, {c.s35, c.s44, c.s53, c.s44f});
        EXPECT_EQ(u.fazit, c.fazit) << c.s35 << " " << c.s44 << " " << c.s53 << " " << c.s44f;
        EXPECT_FALSE(u.billiger);
    }
}

TEST(Steuerklassenwahl, Vor2010OhneFaktorMitErsparnis) {
    Fall f({{"edBAL1", "3000"}, {"edBAL2", "1500"}}, 2009);
    EXPECT_FALSE(f.s.sichtbar(StklZeile::plSozialversicherung));
    EXPECT_FALSE(f.s.sichtbar(StklZeile::Faktorzeile));
    EXPECT_TRUE(f.s.sichtbar(StklZeile::showBilliger));
    EXPECT_TRUE(f.s.sichtbar(StklZeile::showFazit2));
    EXPECT_EQ(f[StklErg::showFazit2], "g\u00fcnstiger.");
    for (StklErg e : {StklErg::showEr4f, StklErg::showSie4f, StklErg::show44f})
        EXPECT_EQ(f[e], "0,00 \u20ac");
    const Zahl s35 = LabelToBetrag(f[StklErg::show35]), s44 = LabelToBetrag(f[StklErg::show44]),
               s53 = LabelToBetrag(f[StklErg::show53]);
    ASSERT_LT(s35, s44);
    ASSERT_LT(s35, s53);
    EXPECT_EQ(f[StklErg::showFazit], "Die Steuerklassenwahl 3/5 ist um");
    EXPECT_EQ(LabelToBetrag(f[StklErg::showBilliger]), s44 - s35);
    const std::string b = bericht(f.s);
    EXPECT_NE(b.find("\t Steuerklassen 4/4 und Faktorverfahren\t        0,00 \u20ac\t        0,00 "
                     "\u20ac\t        0,00 \u20ac\n"),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("\t Die Steuerklassenwahl 3/5 ist um " + f[StklErg::showBilliger] +
                     " g\u00fcnstiger.\n"),
              std::string::npos)
        << b;
    // The social-insurance inputs do not count before 2010.
    Fall privat({{"edBAL1", "3000"}, {"edBAL2", "1500"}, {"cbRV1", "0"}, {"cbKV1", "0"}}, 2009);
    EXPECT_EQ(privat[StklErg::show35], f[StklErg::show35]);
}

TEST(Steuerklassenwahl, DMJahre) {
    Fall f({{"edBAL1", "6000"}, {"edBAL2", "3000"}}, 2001);
    for (StklErg e : {StklErg::showEr3, StklErg::show44, StklErg::showBilliger})
        EXPECT_EQ(f[e].substr(f[e].size() - 3), " DM") << name(e);
    EXPECT_NE(
        bericht(f.s).find("\tBruttoarbeitslohn\t   6.000,00 DM\t   3.000,00 DM\t   9.000,00 DM"),
        std::string::npos);
}

TEST(Steuerklassenwahl, WaehrungswechselNurZwischen2001Und2002) {
    Fall f({{"edBAL1", "1955,83"}, {"edBAL2", "3.911,66"}, {"edVers1", "1955,83"}}, 2001);
    f.s.setze("edJahr", "2002");
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "1.000,00");
    EXPECT_EQ(f.s.text(StklEin::edBAL2), "2.000,00");
    EXPECT_EQ(f.s.text(StklEin::edVers1), "1.000,00");
    EXPECT_EQ(f.s.text(StklEin::edFB1), ""); // an empty field stays empty
    EXPECT_EQ(f[StklErg::show35].substr(f[StklErg::show35].size() - 4), " \u20ac");
    f.s.setze("edJahr", "2001");
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "1.955,83");
    EXPECT_EQ(f.s.text(StklEin::edBAL2), "3.911,66");

    // Typed digit by digit over 2001 the year passes 2, 20 and 200 on its
    // way to 2002: they are no years and do not count.
    for (const char* t : {"2", "20", "200", "2002"})
        f.s.setze("edJahr", t);
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "1.000,00");

    // Other changes of the year leave the amounts alone.
    f.s.setze("edJahr", "2003");
    f.s.setze("edJahr", "2001");
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "1.000,00");
    f.s.setze("edJahr", "2000");
    f.s.setze("edJahr", "2001");
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "1.000,00");
}

// Amounts that no record field can hold, or that would make up a result, are
// refused: the result column shows one line and no amount.
TEST(Steuerklassenwahl, AbgewieseneBerechnung) {
    const std::string zuGross = "Betrag zu gro\u00df f\u00fcr die Berechnung";
    struct {
        Eingaben eingaben;
        int jahr;
        StklEin feld;
        std::string meldungAnfang;
    } const faelle[] = {
        {{{"edBAL1", "21.474.836,48"}}, 2009, StklEin::edBAL1, zuGross},
        {{{"edBAL2", "123456789012345678901234567890123"}}, 2009, StklEin::edBAL2, zuGross},
        {{{"edPKPV_AN1", "99999999"}}, 2009, StklEin::edPKPV_AN1, zuGross},
        // a year holds twelve months: the factor's annual runs
        {{{"edBAL1", "1.789.569,71"}}, 2024, StklEin::edBAL1, zuGross},
        {{{"edBAL1", "1.000.000"}, {"AndereEink1", "10.000.000"}},
         2024,
         StklEin::AndereEink1,
         zuGross},
        {{{"edBAL2", "5000"}, {"edFB2", "1.789.569,71"}}, 2024, StklEin::edFB2, zuGross},
        {{{"edBAL1", "-100"}}, 2024, StklEin::edBAL1, "Negative Betr\u00e4ge"},
        {{{"edFB2", "-1"}}, 2005, StklEin::edFB2, "Negative Betr\u00e4ge"},
        {{{"edBAL2", "1000"}, {"edVers2", "1000,01"}}, 2024, StklEin::edVers2, "Versorgungsbez"},
        {{{"edKVZ1", "100,01"}}, 2024, StklEin::edKVZ1, "Der Satz"},
        {{{"edKVZ2", "-1"}}, 2024, StklEin::edKVZ2, "Der Satz"},
        {{{"edFaktor", "-0,5"}}, 2024, StklEin::edFaktor, "Negativer Faktor"},
        {{{"edJahr", "20"}}, 2024, StklEin::edJahr, "Das Jahr muss zwischen 2000 und"},
    };
    for (const auto& c : faelle) {
        Fall f({{"edBAL1", "3000"}, {"edBAL2", "1500"}}, c.jahr);
        ASSERT_FALSE(f.s.abweisung());
        for (const auto& [name, text] : c.eingaben)
            f.s.setze(name, text);
        const std::string was =
            std::string(c.eingaben.back().first) + "=" + std::string(c.eingaben.back().second);
        ASSERT_TRUE(f.s.abweisung()) << was;
        EXPECT_EQ(f.s.abweisung()->feld, c.feld) << was;
        EXPECT_EQ(f.s.abweisung()->meldung.rfind(c.meldungAnfang, 0), 0u)
            << f.s.abweisung()->meldung;
        EXPECT_NE(f.s.abweisung()->meldung.find(std::string(info(c.feld).text)), std::string::npos);
        EXPECT_EQ(f[StklErg::showMeldung], f.s.abweisung()->meldung);
        EXPECT_TRUE(f.s.sichtbar(StklZeile::showMeldung));
        EXPECT_FALSE(f.s.sichtbar(StklZeile::showBilliger));
        for (std::size_t i = 0; i < kStklErgebnisse; ++i)
            if (StklErg(i) != StklErg::showMeldung) {
                EXPECT_EQ(f[StklErg(i)], "") << was;
            }
        EXPECT_NE(bericht(f.s).find("\t " + f.s.abweisung()->meldung + "\n"), std::string::npos);
    }
    // The largest amounts that fit are calculated.
    Fall gross({{"edBAL1", "21.474.836,47"}, {"edBAL2", "21.474.836,47"}}, 2009);
    EXPECT_FALSE(gross.s.abweisung());
    Fall jahr({{"edBAL1", "1.789.569,70"}, {"edBAL2", "1.789.569,70"}}, 2024);
    EXPECT_FALSE(jahr.s.abweisung()) << jahr.s.abweisung()->meldung;
    EXPECT_EQ(jahr.s.text(StklEin::edFaktor), "1,000");
    // A refused input put right calculates again.
    Fall f({{"edBAL1", "-3000"}, {"edBAL2", "1500"}});
    f.s.setze("edBAL1", "3000");
    EXPECT_FALSE(f.s.abweisung());
    EXPECT_EQ(f[StklErg::show35], "217,33 \u20ac");
}

// Numbers with more digits than any amount or year: refused or pulled into
// range, never an error that escapes (found by fuzzing).
TEST(Steuerklassenwahl, ZahlenJenseitsAllerBetraege) {
    const std::string riesig(25, '9');
    Fall f({{"edBAL1", "3000"}}, 2001);
    EXPECT_NO_THROW(f.s.setze("edJahr", riesig));
    EXPECT_EQ(f.s.jahr(), 0);
    ASSERT_TRUE(f.s.abweisung());
    EXPECT_EQ(f.s.abweisung()->feld, StklEin::edJahr);
    EXPECT_NO_THROW(f.s.verlasse(StklEin::edJahr));
    EXPECT_EQ(f.s.text(StklEin::edJahr), std::to_string(letztesJahr()));
    EXPECT_NO_THROW(f.s.setze("edJahr", "-" + riesig));
    f.s.verlasse(StklEin::edJahr);
    EXPECT_EQ(f.s.text(StklEin::edJahr), "2000");

    f.s.setze("edJahr", "2001");
    EXPECT_NO_THROW(f.s.setze("edBAL2", riesig));
    EXPECT_NO_THROW(f.s.verlasse(StklEin::edBAL2));
    EXPECT_NO_THROW(f.s.setze("edJahr", "2002")); // the conversion leaves it alone
    EXPECT_EQ(f.s.text(StklEin::edBAL2), riesig);
    ASSERT_TRUE(f.s.abweisung());
    EXPECT_EQ(f.s.abweisung()->feld, StklEin::edBAL2);
    EXPECT_NE(bericht(f.s).find(riesig + " \u20ac"), std::string::npos);

    Fall faktor({{"edBAL1", "3000"}, {"edFaktor", riesig}});
    EXPECT_FALSE(faktor.s.abweisung());
    EXPECT_EQ(faktor.s.faktor(), 1);
}

TEST(Steuerklassenwahl, PersonSetzen) {
    StklPerson p;
    p.lohn = 3000.5_z;
    p.versorgung = 100.009_z;
    p.freibetrag = 250;
    p.altersentlastung = true;
    p.besondereTabelle = true;
    p.kvZusatz = 1.3_z;
    p.rentenversichert = false;
    p.krankenversichert = false;
    p.kinder = 5; // "4 Kinder"
    p.privatBeitrag = 400;
    p.privatZuschuss = 0;
    LohnVar lv{};
    lv.AJAHR = 2012;
    lv.Monat = 7;
    Grunddaten_setzen(lv, 2024);
    Person_setzen(lv, 2024, p, kRegionSachsen);
    EXPECT_EQ(lv.RE4, 300050);
    EXPECT_EQ(lv.VBEZ, 10000);
    EXPECT_EQ(lv.VBEZM, 10000);
    EXPECT_EQ(lv.WFUNDF, 25000);
    EXPECT_EQ(lv.ALTER1, 1);
    EXPECT_EQ(lv.KVZ, 1.3_z);
    EXPECT_EQ(lv.PVA, 3);
    EXPECT_EQ(lv.KRV, 2);
    EXPECT_EQ(lv.PKV, 1);
    EXPECT_EQ(lv.PKPV, 40000);
    EXPECT_EQ(lv.PVS, 1);
    EXPECT_EQ(lv.PVZ, 0);
    EXPECT_EQ(lv.LZZ, 2);
    // not reset: what another calculator left stays
    EXPECT_EQ(lv.AJAHR, 2012);
    EXPECT_EQ(lv.Monat, 7);

    struct {
        int jahr, region, kinder;
        bool rv, kv, tabelle;
        Zahl zuschuss, beitrag;
        int krv, pkv, pkpv, pvs, pvz, pva, alv, pkpvagz;
    } const faelle[] = {
        {2024, 0, 2, true, true, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2024, 2, 0, true, true, false, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, // Ost (andere), childless
        {2024, 1, 1, true, false, false, 50, 300, 1, 2, 30000, 1, 0, 0, 0, 0},
        {2024, 0, 6, true, false, false, 0, -5, 0, 1, 0, 0, 0, 4, 0, 0},  // a negative premium is 0
        {2009, 1, 0, false, false, true, 0, 300, 1, 0, 0, 0, 0, 0, 0, 0}, // before 2010: the table
        {2009, 0, 3, true, true, false, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        // 2025: one ceiling, KRV 1 = not insured; who is outside the pension
        // insurance is outside the unemployment insurance as well
        {2025, 2, 0, true, true, false, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {2025, 0, 2, false, false, false, 50, 300, 1, 2, 30000, 0, 0, 0, 1, 0},
        // 2026: the subsidy is an input, PKV only 0 or 1
        {2026, 1, 1, true, false, false, 50, 300, 0, 1, 30000, 1, 0, 0, 0, 5000},
        {2026, 0, 2, false, true, false, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0},
    };
    for (const auto& c : faelle) {
        StklPerson q;
        q.kinder = c.kinder;
        q.rentenversichert = c.rv;
        q.krankenversichert = c.kv;
        q.besondereTabelle = c.tabelle;
        q.privatZuschuss = c.zuschuss;
        q.privatBeitrag = c.beitrag;
        LohnVar r{};
        Grunddaten_setzen(r, c.jahr);
        Person_setzen(r, c.jahr, q, c.region);
        EXPECT_EQ(r.KRV, c.krv) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PKV, c.pkv) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PKPV, c.pkpv) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PVS, c.pvs) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PVZ, c.pvz) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PVA, c.pva) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.ALV, c.alv) << c.jahr << "/" << c.region << "/" << c.kinder;
        EXPECT_EQ(r.PKPVAGZ, c.pkpvagz) << c.jahr << "/" << c.region << "/" << c.kinder;
    }
}

TEST(Steuerklassenwahl, RegionOstUndPrivatVersichert) {
    // Above the pension ceilings of 2024 (west 7.550, east 7.450 a month).
    const Eingaben grund{{"edBAL1", "8000"}, {"edBAL2", "1500"}};
    auto mit = [&](Eingaben e) {
        e.insert(e.begin(), grund.begin(), grund.end());
        return Fall(e);
    };
    const Fall west = mit({});
    // The lower eastern ceiling: less pension contribution is deductible.
    const Fall ost = mit({{"edRegion", "Ost (andere)"}});
    EXPECT_GT(LabelToBetrag(ost[StklErg::showEr4]), LabelToBetrag(west[StklErg::showEr4]));
    // The Saxony care rule: a higher employee share is deductible.
    const Fall sachsen = mit({{"edRegion", "Ost (Sachsen)"}});
    EXPECT_LE(LabelToBetrag(sachsen[StklErg::showSie4]), LabelToBetrag(ost[StklErg::showSie4]));
    EXPECT_LT(LabelToBetrag(sachsen[StklErg::show44]), LabelToBetrag(ost[StklErg::show44]));
    // Not insured in the pension insurance: no pension share to deduct.
    const Fall beamter = mit({{"cbRV1", "0"}});
    EXPECT_GT(LabelToBetrag(beamter[StklErg::showEr4]), LabelToBetrag(west[StklErg::showEr4]));
    // Privately insured with a premium: the premium replaces the statutory share.
    const Fall privat = mit({{"cbKV1", "0"}, {"edPKPV_AN1", "900"}, {"edPKPV_AG1", "400"}});
    EXPECT_NE(privat[StklErg::showEr4], west[StklErg::showEr4]);
    EXPECT_EQ(privat[StklErg::showSie4], west[StklErg::showSie4]);
}

TEST(Steuerklassenwahl, FeldVerlassen) {
    Fall f({{"edBAL1", "3000"}, {"edKVZ1", "1,7"}, {"edFaktor", "0,9"}, {"edJahr", "1999"}});
    for (StklEin e : {StklEin::edBAL1, StklEin::edKVZ1, StklEin::edFaktor, StklEin::edJahr})
        f.s.verlasse(e);
    EXPECT_EQ(f.s.text(StklEin::edBAL1), "3.000,00");
    EXPECT_EQ(f.s.text(StklEin::edKVZ1), "1,70");
    EXPECT_EQ(f.s.text(StklEin::edFaktor), "0,900");
    EXPECT_EQ(f.s.text(StklEin::edJahr), "2000");
    // Before leaving, a year outside the range is no year and refuses.
    f.s.setze("edJahr", "3000");
    EXPECT_TRUE(f.s.abweisung());
    f.s.verlasse(StklEin::edJahr);
    EXPECT_EQ(f.s.jahr(), letztesJahr());
    EXPECT_FALSE(f.s.abweisung());
    // An empty year counts as the first one; text that is no number stays.
    f.s.setze("edJahr", "");
    EXPECT_EQ(f.s.jahr(), 2000);
    f.s.setze("edBAL2", "1200+");
    f.s.verlasse(StklEin::edBAL2);
    EXPECT_EQ(f.s.text(StklEin::edBAL2), "1200+");
    EXPECT_EQ(f.s.person(2).lohn, 0);
}

TEST(Steuerklassenwahl, FalscheEingaben) {
    LohnVar lv{};
    Steuerklassenwahl s(lv, 2024);
    EXPECT_THROW(s.setze("edBrutto", "1"), UnbekannteEingabe);
    EXPECT_THROW(s.setze("cbRV1", "ja"), UngueltigeEingabe);
    EXPECT_THROW(s.setze("edRegion", "Ost"), UngueltigeEingabe);
    EXPECT_THROW(s.setze("edKinderZahl2", "6 Kinder"), UngueltigeEingabe);
    EXPECT_EQ(s.text(StklEin::edRegion), "West");
}

TEST(Steuerklassenwahl, Startzustand) {
    LohnVar lv{};
    Steuerklassenwahl s(lv, 2030); // the current year, clamped to the module years
    EXPECT_EQ(s.text(StklEin::edJahr), "2026");
    EXPECT_EQ(Steuerklassenwahl(lv, 1990).jahr(), 2000);
    EXPECT_EQ(s.text(StklEin::edBAL1), "0");
    EXPECT_EQ(s.text(StklEin::edKVZ2), "1,70");
    EXPECT_EQ(s.text(StklEin::edKinderZahl1), "1 Kind");
    EXPECT_TRUE(s.haken(StklEin::cbRV1) && s.haken(StklEin::cbKV2));
    EXPECT_EQ(s.caption(StklErg::show35), "0,00 \u20ac");
    EXPECT_EQ(s.text(StklEin::edFaktor), "1,000");
}

TEST(Steuerklassenwahl, Bericht) {
    Fall f({{"edName", "Familie M\u00fcller"},
            {"edBAL1", "3000"},
            {"edVers1", "1000"},
            {"edBAL2", "1500"}});
    const Bericht b = f.s.bericht();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[1].text, "Belastungs-Vergleich");
    EXPECT_TRUE(b[1].zentriert && b[1].fett && b[1].punkt == 14);
    const std::string t = BerichtAlsText(b);
    const char* zeilen[] = {
        "\tName:\tFamilie M\u00fcller\n",
        "\t\t\t Antragsteller\t      Ehegatte\t         Summe\n",
        "\tBruttoarbeitslohn\t    3.000,00 \u20ac\t    1.500,00 \u20ac\t    4.500,00 \u20ac\n",
        "\t- davon Versorgungsbez\u00fcge\t    1.000,00 \u20ac\t        0,00 \u20ac\t    1.000,00 "
        "\u20ac\n",
        "\t Steuerklassen 3/5\t",
        "\t Steuerklassen 4/4 und Faktorverfahren\t",
        "\t Die Steuerklassenwahl 3/5 f\u00fchrt zum g\u00fcnstigsten Ergebnis\n",
        "\t (z. B. das Elterngeld) am letzten Nettogehalt orientieren. Entsprechend kann unter\n",
    };
    for (const char* z : zeilen)
        EXPECT_NE(t.find(z), std::string::npos) << z << "\n" << t;
    // no allowance line without an allowance
    EXPECT_EQ(t.find("Freibetrag"), std::string::npos);
    EXPECT_NE(t.find("\t Steuerklassen 4/4\t      " + f[StklErg::showEr4] + "\t"),
              std::string::npos);
    EXPECT_EQ(f.s.pdfName(), "Steuerklassenwahl Familie M\u00fcller - 2024");
    Fall ohneName(Eingaben{{"edFB2", "100"}});
    EXPECT_EQ(BerichtAlsText(ohneName.s.bericht()).find("Name:"), std::string::npos);
    EXPECT_NE(BerichtAlsText(ohneName.s.bericht()).find("\tFreibetrag lt. LSt-Karte (monatlich)\t"),
              std::string::npos);
}
