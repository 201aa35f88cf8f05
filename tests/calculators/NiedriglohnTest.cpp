// Low-wage mode: the zone, its notes and the blanking outside the zone.

#include "LohnTestHilfe.h"

#include <gtest/gtest.h>

using namespace brenvik;
using namespace brenvik::test;

namespace {
const std::string kNull = "0,00 \u20AC";
// With ja true, all five money captions must show kNull and the net percentage "0,00 %"; with ja
// false, none of them may. A real result that happened to be exactly zero would therefore fail the
// false case.
void erwarteAusgeblendet(const Lohnabrechnung& l, bool ja) {
    for (Erg e :
         {Erg::showNetto, Erg::showAuszahlung, Erg::showAG, Erg::showSVAG, Erg::showBruttoAG})
        EXPECT_EQ(l.caption(e) == kNull, ja) << name(e) << " " << l.caption(e);
    EXPECT_EQ(l.caption(Erg::showNettoProz) == "0,00 %", ja);
}
} // namespace

// With the 2024 limit of 538 €, an input of 500 is below it, so the note appears, the gross row is
// hidden and every result reads zero.
TEST(Niedriglohn, UntereGrenze2024) {
    LohnVar lv;
    Lohnabrechnung unter = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "500"}});
    EXPECT_TRUE(unter.sichtbar(Zeile::lbHinweisGeringfuegigkeitsgrenze));
    EXPECT_EQ(unter.hinweis(Zeile::lbHinweisGeringfuegigkeitsgrenze),
              "Geringf\u00FCgigkeitsgrenze unterschritten (538 \u20AC)");
    EXPECT_FALSE(unter.sichtbar(Zeile::Bruttolohn));
    erwarteAusgeblendet(unter, true);

    // At exactly 538 the note still shows the limit and the gross row stays hidden, yet the
    // results are not blanked, unlike at 500.
    Lohnabrechnung grenze = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "538"}});
    EXPECT_EQ(grenze.hinweis(Zeile::lbHinweisGeringfuegigkeitsgrenze),
              "Geringf\u00FCgigkeitsgrenze unterschritten (538 \u20AC)");
    EXPECT_FALSE(grenze.sichtbar(Zeile::Bruttolohn));
    erwarteAusgeblendet(grenze, false);
}

// The lower limit follows the minimum wage: 556 euros in 2025, 603 in 2026;
// in the zone the employee's shares use the year's factor F (the amounts as
// the social-insurance test computes them for a gross of 1,000).
TEST(Niedriglohn, Grenzen2025und2026) {
    struct Fall {
        const char *jahr, *grenze, *drueber, *kvz, *rv, *pv;
    } faelle[] = {
        {"2025", "556", "556,01", "2,5", "57,19 \u20AC", "11,06 \u20AC"},
        {"2026", "603", "603,01", "2,9", "52,85 \u20AC", "10,23 \u20AC"},
    };
    // The same record serves the year's three runs, so each check reads what the run just before
    // it left in lv.
    for (const Fall& f : faelle) {
        LohnVar lv;
        Lohnabrechnung an = lauf(lv, 3, {{"edJahr", f.jahr}, {"Eingabe", f.grenze}});
        EXPECT_EQ(an.hinweis(Zeile::lbHinweisGeringfuegigkeitsgrenze),
                  std::string("Geringf\u00FCgigkeitsgrenze unterschritten (") + f.grenze +
                      " \u20AC)");
        // One cent above the limit the note disappears, which shows the limit is inclusive.
        Lohnabrechnung drueber = lauf(lv, 3, {{"edJahr", f.jahr}, {"Eingabe", f.drueber}});
        EXPECT_FALSE(drueber.sichtbar(Zeile::lbHinweisGeringfuegigkeitsgrenze)) << f.jahr;
        // The fixed month and the year's rate for prozKVbes keep the zone shares comparable with
        // the amounts listed in faelle.
        Lohnabrechnung zone = lauf(
            lv, 3,
            {{"edJahr", f.jahr}, {"cbMonat", "Mai"}, {"Eingabe", "1000"}, {"prozKVbes", f.kvz}});
        EXPECT_EQ(zone.caption(Erg::showRV), f.rv) << f.jahr;
        EXPECT_EQ(zone.caption(Erg::showPV), f.pv) << f.jahr;
        // lv.UB_AG_Gesamt is whatever the zone run wrote, so this check must follow that run with
        // no other run in between.
        EXPECT_EQ(betrag(zone, Erg::showSVAG), lv.UB_AG_Gesamt) << f.jahr;
    }
}

// Above the 2024 upper limit of 2.000 € the note shows and the results are blanked; 1500 is inside
// the zone, with no note, the gross row shown and real results.
TEST(Niedriglohn, ObereGrenze2024) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "2100"}});
    EXPECT_EQ(l.hinweis(Zeile::lbHinweisGeringfuegigkeitsgrenze),
              "Obergrenze Gleitzone \u00FCberschritten (2.000 \u20AC)");
    erwarteAusgeblendet(l, true);
    Lohnabrechnung drin = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "1500"}});
    EXPECT_FALSE(drin.sichtbar(Zeile::lbHinweisGeringfuegigkeitsgrenze));
    EXPECT_TRUE(drin.sichtbar(Zeile::Bruttolohn));
    erwarteAusgeblendet(drin, false);
    // the employer's contributions are the zone total
    EXPECT_EQ(betrag(drin, Erg::showSVAG), lv.UB_AG_Gesamt);
    // Without this check, the equality above would also pass if both sides were 0.
    EXPECT_GT(lv.UB_AG_Gesamt, 0);
}

// November 2022 with 500 takes the old-contract branch: its note names 520 € and the results are
// blanked.
TEST(Niedriglohn, Altvertraege2022) {
    LohnVar lv;
    Lohnabrechnung l =
        lauf(lv, 3, {{"edJahr", "2022"}, {"cbMonat", "November"}, {"Eingabe", "500"}});
    EXPECT_EQ(l.hinweis(Zeile::lbHinweisGeringfuegigkeitsgrenze),
              "        Berechnung Altvertr\u00E4ge vor 10/22 mit\r\n"
              "Bestandschutz werden nicht unterst\u00FCtzt (520 \u20AC).");
    erwarteAusgeblendet(l, true);
    // the employer block is not offered for Saxony in October to December 2022
    EXPECT_TRUE(l.sichtbar(Zeile::Arbeitgeber));
    // The West run above keeps the employer block; Saxony with 900 in the same month hides both
    // the block and its checkbox.
    Lohnabrechnung s = lauf(lv, 3,
                            {{"edJahr", "2022"},
                             {"cbMonat", "November"},
                             {"edRegion", "Ost (Sachsen)"},
                             {"Eingabe", "900"}});
    EXPECT_FALSE(s.sichtbar(Zeile::Arbeitgeber));
    EXPECT_FALSE(s.sichtbar(Zeile::cbAG));
}

// The zone share of 1000 stays under 93; with cbRVVoll the share is taken from the full gross,
// 1000 × 9,3 % = 93,00.
TEST(Niedriglohn, RVAusTatsaechlichemEntgelt) {
    LohnVar lv;
    Lohnabrechnung zone = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "1000"}});
    Lohnabrechnung voll = lauf(lv, 3, {{"edJahr", "2024"}, {"Eingabe", "1000"}, {"cbRVVoll", "1"}});
    EXPECT_LT(betrag(zone, Erg::showRV), 93);
    EXPECT_EQ(voll.caption(Erg::showRV), "93,00 \u20AC");
}

// Inputs this mode hides (SB, DVers, cbBeamter, rbFrei) leave the gross at 1.000,00 and Privat and
// KRV at 0, while cbRVVoll stays offered.
TEST(Niedriglohn, VersteckteEingabenZaehlenNicht) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 3,
                            {{"edJahr", "2024"},
                             {"Eingabe", "1000"},
                             {"SB", "100"},
                             {"DVers", "50"},
                             {"cbBeamter", "1"},
                             {"rbFrei", "1"}});
    EXPECT_EQ(l.caption(Erg::showBrutto), "1.000,00 \u20AC");
    EXPECT_EQ(lv.Privat, 0);
    EXPECT_EQ(lv.KRV, 0);
    EXPECT_FALSE(l.eingabeSichtbar(Ein::DVers));
    EXPECT_TRUE(l.eingabeSichtbar(Ein::cbRVVoll));
}

// The year range starts at 2003, and a month before April that year gives the message on its own
// after setze, without rechnen.
TEST(Niedriglohn, JahresbereichUndEintritt) {
    LohnVar lv;
    Lohnabrechnung l(lv, 3, {2024, 1});
    EXPECT_EQ(l.jahrVon(), 2003);
    l.setze("edJahr", "2003");
    l.setze("cbMonat", "Februar");
    EXPECT_EQ(l.meldung(), "Die neue Berechnung gilt erst ab April 2003.");
    l.setze("edJahr", "2013");
    EXPECT_TRUE(l.eingabeSichtbar(Ein::rbVor2013));
    l.setze("rbVor2013", "1");
    l.setze("Eingabe", "425");
    // setze only fills the inputs; the lv fields checked next are written by rechnen.
    l.rechnen();
    EXPECT_EQ(lv.Eintritt_vor_2013, 1);
    EXPECT_EQ(lv.Eintritt_ab_2013, 0);
    EXPECT_EQ(lv.RV_AN, 2319);
    // In 2019 the earlier rbVor2013 no longer counts: Eintritt_ab_2013 becomes 1, and
    // Uebergangsbereich_neu is 1 from July but 0 in June.
    l.setze("edJahr", "2019");
    l.setze("cbMonat", "Juli");
    l.rechnen();
    EXPECT_EQ(lv.Uebergangsbereich_neu, 1);
    EXPECT_EQ(lv.Eintritt_ab_2013, 1);
    l.setze("cbMonat", "Juni");
    l.rechnen();
    EXPECT_EQ(lv.Uebergangsbereich_neu, 0);
}
