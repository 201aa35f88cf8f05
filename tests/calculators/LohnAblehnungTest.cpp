// Inputs a payroll run cannot compute are refused by name, and no amount of
// an earlier run stays; typing versus leaving a field; the tab rule; the
// report's look.

#include "LohnTestHilfe.h"

#include <gtest/gtest.h>

using namespace brenvik;
using namespace brenvik::test;

namespace {

// modus selects the calculation mode 1 to 3. eingabe names the refused input, possibly several
// joined by "+", or is empty for an accepted run. text must occur in the message, and "" matches
// any.
struct Fall {
    const char* name;
    int modus;
    Eingaben eingaben;
    const char* eingabe; // "" for a run that is not refused
    const char* text;
};

// Every refusal for an amount too large starts with this text, followed by the field in
// parentheses.
const std::string kZuGross = "Betrag zu gro\u00DF f\u00FCr die Berechnung";
const std::string k31Neunen(31, '9');

// 21.474.836,47 is 2147483647 cents, the largest signed 32-bit value, so one cent more is refused.
// Fields the mode or membership hides are not checked (edEZ in mode 2, SB in mode 3, private
// premiums for statutory members), nor is prozKVbes before 2015. A negative DVers and non-numeric
// SV days are accepted.
std::vector<Fall> faelle() {
    return {
        {"Hoechstbetrag", 1, {{"Eingabe", "21.474.836,47"}}, "", ""},
        {"ein Cent mehr", 1, {{"Eingabe", "21.474.836,48"}}, "Eingabe", "(Brutto-Monats-Lohn)"},
        {"30 Ziffern", 1, {{"Eingabe", k31Neunen}}, "Eingabe", ""},
        {"Summe zu gross",
         1,
         {{"Eingabe", "21.000.000"}, {"SB", "1.000.000"}},
         "Eingabe+SB+VWL_AG+DVers",
         "(Bruttolohn)"},
        {"negativer Lohn", 1, {{"Eingabe", "-3000"}}, "Eingabe", "Negative Betr\u00E4ge sind nicht m\u00F6glich"},
        {"negative Sachbezuege", 1, {{"SB", "-1"}}, "SB", "(Sachbez\u00FCge)"},
        {"negative DV zaehlt als keine", 1, {{"DVers", "-50"}}, "", ""},
        {"negativer Freibetrag", 1, {{"edFrei", "-100"}}, "edFrei", ""},
        {"Freibetrag x 12 zu gross", 1, {{"edFrei", "1.789.570"}}, "edFrei", "(Freibetrag)"},
        {"negative Einmalzahlung", 1, {{"edEZ", "-1"}}, "edEZ", ""},
        {"Jahresarbeitslohn zu gross", 1, {{"edEZ_Jahr", "99.999.999"}}, "edEZ_Jahr", ""},
        {"Einmalzahlung im Modus 2 verdeckt", 2, {{"edEZ", "-1"}}, "", ""},
        {"Sachbezuege im Modus 3 verdeckt", 3, {{"Eingabe", "1000"}, {"SB", "-1"}}, "", ""},
        {"privat negativ", 1, {{"rbFrei", "1"}, {"edKV", "-1"}}, "edKV", ""},
        {"gesetzlich: private Felder zaehlen nicht", 1, {{"edKV", "-1"}}, "", ""},
        {"negativer Zusatzbeitrag", 1, {{"prozKVbes", "-1"}}, "prozKVbes", ""},
        {"Zusatzbeitrag vor 2015 ohne Bedeutung",
         1,
         {{"edJahr", "2014"}, {"prozKVbes", "-1"}},
         "",
         ""},
        {"negativer KV-Satz 2008", 1, {{"edJahr", "2008"}, {"prozKV", "-14"}}, "prozKV", ""},
        {"Jahr keine Zahl", 1, {{"edJahr", "abc"}}, "edJahr", "Jahr von 2000 bis "},
        {"Jahr beim Tippen", 1, {{"edJahr", "20"}}, "edJahr", ""},
        {"Jahr vor dem Bereich", 1, {{"edJahr", "1999"}}, "edJahr", ""},
        {"Modus 3 erst ab 2003", 3, {{"edJahr", "2002"}}, "edJahr", "von 2003 bis"},
        {"Steuerklasse 9", 1, {{"edStKl", "9"}}, "edStKl", "Steuerklasse von 1 bis 6"},
        {"Steuerklasse leer", 1, {{"edStKl", ""}}, "edStKl", ""},
        {"KiSt-Satz 10000", 1, {{"edKiSt", "10000"}}, "edKiSt", "KiSt-Satz von 8 bis 9"},
        {"KiSt-Satz -9", 1, {{"edKiSt", "-9"}}, "edKiSt", ""},
        {"KiSt-Satz ohne Pflicht egal", 1, {{"cbKiSt", "0"}, {"edKiSt", "0"}}, "", ""},
        {"SV-Tage 400", 1, {{"edSVT1", "400"}}, "edSVT1", "SV-Tage von 0 bis 360"},
        {"SV-Tage keine Zahl", 1, {{"edSVT1", "x"}}, "", ""},
        {"Kinderfreibetraege negativ", 1, {{"edKFB", "-1,0"}}, "edKFB", ""},
        {"Netto zu gross fuer die Suche",
         2,
         {{"Eingabe", "20.000.000"}},
         "Eingabe",
         "(Netto-Monats-Lohn)"},
    };
}

} // namespace

TEST(LohnAblehnung, EingabenDieNichtRechenbarSind) {
    for (const Fall& f : faelle()) {
        LohnVar lv;
        // Each case starts from March 2024 with 3.000 and appends its own inputs, which override
        // these because they are entered later.
        Eingaben e{{"edJahr", "2024"}, {"cbMonat", "M\u00E4rz"}, {"Eingabe", "3.000"}};
        e.insert(e.end(), f.eingaben.begin(), f.eingaben.end());
        Lohnabrechnung l = lauf(lv, f.modus, e);
        if (*f.eingabe == 0) {
            // The streamed text runs only when the expectation fails, i.e. when a refusal exists,
            // so the dereference has something to read.
            EXPECT_FALSE(l.ablehnung()) << f.name << ": " << l.ablehnung()->text;
            EXPECT_NE(l.caption(Erg::showNetto), "") << f.name;
            continue;
        }
        // ASSERT ends this case before the dereferences below if no refusal came.
        ASSERT_TRUE(l.ablehnung()) << f.name;
        EXPECT_EQ(l.ablehnung()->eingabe, f.eingabe) << f.name;
        EXPECT_NE(l.ablehnung()->text.find(f.text), std::string::npos)
            << f.name << ": " << l.ablehnung()->text;
        // The message must be a single line.
        EXPECT_EQ(l.ablehnung()->text.find('\n'), std::string::npos) << f.name; // one line
        for (std::size_t i = 0; i < kErgebnisse; ++i)
            EXPECT_EQ(l.caption(Erg(i)), "") << f.name << " " << name(Erg(i));
        // Refused runs also hide every hint line.
        for (Zeile z : kHinweise)
            EXPECT_FALSE(l.sichtbar(z)) << f.name;
    }
}

TEST(LohnAblehnung, KeinBetragEinesFrueherenLaufsBleibtStehen) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, {{"edJahr", "2021"}, {"edStKl", "2"}, {"Eingabe", "3.000"}});
    // Class 2 in 2021 shows the P24b hint, so the check below proves that a refusal hides hints
    // from an earlier run.
    ASSERT_TRUE(l.sichtbar(Zeile::Hinweis_P24b));
    l.setze("Eingabe", "21.474.837");
    l.rechnen();
    ASSERT_TRUE(l.ablehnung());
    EXPECT_EQ(l.ablehnung()->text, kZuGross + " (Brutto-Monats-Lohn)");
    EXPECT_EQ(l.caption(Erg::showBrutto), "");
    EXPECT_FALSE(l.sichtbar(Zeile::Hinweis_P24b));
    // the report says so instead of amounts
    std::vector<std::string> b = berichtTexte(l);
    // The report line is the same message behind a leading tab.
    EXPECT_NE(std::find(b.begin(), b.end(), "\t" + kZuGross + " (Brutto-Monats-Lohn)"), b.end());
    // a computable input brings the results back
    l.setze("Eingabe", "3.000");
    l.rechnen();
    EXPECT_FALSE(l.ablehnung());
    // The next computable run clears the refusal and shows amounts again.
    EXPECT_EQ(l.caption(Erg::showBrutto), "3.000,00 \u20AC");
}

// The Deutsche Mark conversion leaves an amount it cannot convert as typed.
TEST(LohnAblehnung, UmrechnungEinesZuGrossenBetrags) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("edJahr", "2001");
    std::string riesig(40, '9');
    l.setze("Eingabe", riesig);
    l.setze("SB", "100");
    EXPECT_NO_THROW(l.setze("edJahr", "2002"));
    EXPECT_EQ(l.text(Ein::Eingabe), riesig);
    // Changing the year from 2001 to 2002 converts Mark to euro, so 100 becomes 51,13. The
    // 40-digit value cannot be converted and is kept as typed, then refused at the run.
    EXPECT_EQ(l.text(Ein::SB), "51,13");
    l.rechnen();
    ASSERT_TRUE(l.ablehnung());
    EXPECT_EQ(l.ablehnung()->eingabe, "Eingabe");
}

// As the window sees the keys: only a year the field offers changes the
// year, and the year of birth is completed when the field is left.
TEST(LohnAblehnung, TippenUndVerlassen) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("edJahr", "2001");
    l.setze("Eingabe", "3000");
    // Only the complete "2002" changes the year: 3000 / 1.95583 = 1533.88. Going back to 2001
    // gives 1533.88 x 1.95583 = 3000.006, shown as 3.000,01.
    for (const char* t : {"2", "20", "200", "2002"})
        l.tippe(Ein::edJahr, t);
    EXPECT_EQ(l.text(Ein::Eingabe), "1.533,88");
    for (const char* t : {"200", "2001"})
        l.tippe(Ein::edJahr, t);
    EXPECT_EQ(l.text(Ein::Eingabe), "3.000,01");

    for (const char* t : {"1", "19", "195", "1958"}) {
        l.tippe(Ein::Geburtsjahr, t);
        EXPECT_EQ(l.text(Ein::Geburtsjahr), t);
    }
    // Typing never completes the year; only leaving the field turns "58" into 1958.
    l.tippe(Ein::Geburtsjahr, "58");
    EXPECT_EQ(l.text(Ein::Geburtsjahr), "58");
    l.verlasse(Ein::Geburtsjahr);
    EXPECT_EQ(l.text(Ein::Geburtsjahr), "1958");
}

TEST(LohnAblehnung, ReiterEinmalzahlungen) {
    struct R {
        int modus;
        const char* jahr;
        const char* reiter;
        const char* meldung;
    };
    const std::string nurNormal =
        "Zurzeit nur in der \u00B4normalen\u00B4 Bruttolohn-Berechnung verf\u00FCgbar";
    // The single-payments tab opens only in mode 1 from 2002. Otherwise the tab stays on
    // Monatslohn and meldung explains why.
    for (const R& r : {R{1, "2024", "Einmalzahlungen", ""},
                       R{1, "2001", "Monatslohn", "Erst ab dem Jahr 2002 verf\u00FCgbar"},
                       R{2, "2024", "Monatslohn", nurNormal.c_str()},
                       R{3, "2024", "Monatslohn", nurNormal.c_str()}}) {
        LohnVar lv;
        Lohnabrechnung l(lv, r.modus, {2024, 1});
        l.setze("edJahr", r.jahr);
        l.setze("cbMonat", "Februar");
        l.setze("Eingabe", "2500");
        l.setze("PageControl1", "Einmalzahlungen");
        EXPECT_EQ(l.text(Ein::PageControl1), r.reiter) << r.modus << " " << r.jahr;
        EXPECT_EQ(l.meldung(), r.meldung) << r.modus << " " << r.jahr;
    }
    // the proposals come from the inputs as they stand, without a run
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("cbMonat", "April");
    l.setze("Eingabe", "2.000");
    l.setze("SB", "100");
    l.setze("PageControl1", "Einmalzahlungen");
    // (2000 + 100) x 12 = 25.200; the three months before April give 3 x 2100 = 6.300 and 3 x 30 =
    // 90 days.
    EXPECT_EQ(l.text(Ein::edEZ_Jahr), "25.200,00");
    EXPECT_EQ(l.text(Ein::edEntgelt1), "6.300,00");
    EXPECT_EQ(l.text(Ein::edSVT1), "90");
}

TEST(LohnAblehnung, BerichtMitSchriftenUndTabulatoren) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, {{"edJahr", "2024"}, {"Eingabe", "3.000"}, {"edName", "M"}});
    Bericht b = l.bericht();
    // Finds the first line starting with the prefix. On a miss it records a failure and returns
    // the first line, so the remaining checks still run.
    auto finde = [&](const std::string& anfang) -> const Berichtszeile& {
        for (const Berichtszeile& z : b)
            if (z.text.rfind(anfang, 0) == 0) return z;
        ADD_FAILURE() << anfang;
        return b.front();
    };
    const Berichtszeile& titel = finde("Brutto -> Netto - Berechnung");
    EXPECT_TRUE(titel.zentriert && titel.fett);
    EXPECT_EQ(titel.punkt, 14);
    EXPECT_EQ(titel.schrift, "MS Sans Serif");
    const Berichtszeile& name = finde("\tName:\tM");
    EXPECT_EQ(name.punkt, 12);
    EXPECT_EQ(name.tabs, (std::vector<int>{30, 100, 350, 400, 550}));
    const Berichtszeile& brutto = finde("\tBruttolohn");
    EXPECT_TRUE(brutto.fett);
    EXPECT_EQ(brutto.schrift, "Courier New");
    EXPECT_EQ(brutto.punkt, 10);
    EXPECT_EQ(brutto.tabs, (std::vector<int>{30, 31, 350, 400, 550}));
    EXPECT_FALSE(finde("\t Lohnsteuer").fett);
    EXPECT_TRUE(finde("\t Summe Steuerabz").fett);
    EXPECT_TRUE(finde("Arbeitgeber").zentriert);
    // The plain text begins with an empty line, then the title and the name line.
    EXPECT_EQ(BerichtAlsText(b).rfind("\nBrutto -> Netto - Berechnung\n\tName:\tM\n", 0), 0u);
}
