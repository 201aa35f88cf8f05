// Gross-to-net payroll: record inputs, direct insurance, taxes, private
// insurance, captions and the screen's input handlers.

#include "LohnTestHilfe.h"

#include <gtest/gtest.h>

using namespace brenvik;
using namespace brenvik::test;

namespace {
// The base case is March 2024 with a gross of 3.000. mit copies a list and appends more pairs, so
// the added inputs are set after the base ones.
const Eingaben kBasis{{"edJahr", "2024"}, {"cbMonat", "M\u00E4rz"}, {"Eingabe", "3.000"}};
Eingaben mit(Eingaben e, const Eingaben& mehr) {
    e.insert(e.end(), mehr.begin(), mehr.end());
    return e;
}
} // namespace

// Worked numbers for 3.000 with two children. RE4 is in cents (300000 for 3.000), and March
// becomes Monat 3. Pension is 9.3 % (279,00), health 8.15 % (244,50) and care 1.45 % (43,50).
// Adding unemployment of 39,00 gives 606,00, which is 20.20 % of the gross. The employer pays
// 613,50 because its care share is 51,00 rather than 43,50.
TEST(Lohnabrechnung, ErgebnisseBruttoNetto2024) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"edKinderZahl", "2 Kinder"}}));
    EXPECT_EQ(lv.Monat, 3);
    EXPECT_EQ(lv.RE4, 300000);
    EXPECT_EQ(lv.PVA, 1);
    EXPECT_EQ(l.caption(Erg::showBrutto), "3.000,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showRV), "279,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showKV), "244,50 \u20AC");
    EXPECT_EQ(l.caption(Erg::showPV), "43,50 \u20AC");
    EXPECT_EQ(l.caption(Erg::showSV), "-606,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showSVProz), "(20,20 %)");
    EXPECT_EQ(l.caption(Erg::showSVAG), "613,50 \u20AC");
    EXPECT_TRUE(l.sichtbar(Zeile::Arbeitgeber));
    EXPECT_FALSE(l.sichtbar(Zeile::Euro));
    EXPECT_FALSE(l.sichtbar(Zeile::HinweisDVers));
}

// With class 2 but no child allowance, STKL is written as 1 and the wage tax equals that of class
// 1. With an allowance of 1,0, class 2 stays and the tax is lower.
TEST(Lohnabrechnung, Steuerklasse2OhneKinderfreibetragWieKlasse1) {
    LohnVar lv;
    lauf(lv, 1, mit(kBasis, {{"edStKl", "2"}, {"edKFB", "0,0"}}));
    EXPECT_EQ(lv.STKL, 1);
    Cent lst2 = lv.LSTLZZ;
    lauf(lv, 1, kBasis);
    EXPECT_EQ(lv.LSTLZZ, lst2);
    lauf(lv, 1, mit(kBasis, {{"edStKl", "2"}, {"edKFB", "1,0"}}));
    EXPECT_EQ(lv.STKL, 2);
    EXPECT_LT(lv.LSTLZZ, lst2);
}

TEST(Lohnabrechnung, Kirchensteuer) {
    EXPECT_EQ(Lohnabrechnung::kirchensteuer(9, 12345), 11.11_z);
    EXPECT_EQ(Lohnabrechnung::kirchensteuer(8, 12345), 9.87_z);
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"edKiSt", "8"}}));
    ASSERT_GT(lv.BK, 0);
    EXPECT_EQ(betrag(l, Erg::showKiSt), Zahl::bruch(lv.BK * 8 / 100, 100));
    lauf(lv, 1, mit(kBasis, {{"cbKiSt", "0"}}));
    EXPECT_EQ(lv.R, 0);
}

// The same 200 of direct insurance under three regimes; the gross shows 3.200 in each. In the
// monthly regime, RE4 rises by 54,00 and the employer's flat tax is 29,20, which is 20 % of the
// other 146,00. In the other two, RE4 stays at 3.000 and 200 is taken off the contribution base.
// Only the annual regime taxes the full 200 flat at 20 % (40,00).
TEST(Lohnabrechnung, Direktversicherung) {
    struct Fall {
        const char* regime;
        Cent re4;
        Zahl svAbzug;
        const char* lstAG;
    };
    for (const Fall& f : {Fall{"rbDV_mtl", 305400, 0, "29,20 \u20AC"},
                          Fall{"rbDV_ab2005", 300000, 200, "0,00 \u20AC"},
                          Fall{"rbDV_anno", 300000, 200, "40,00 \u20AC"}}) {
        LohnVar lv;
        Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"DVers", "200"}, {f.regime, "1"}}));
        EXPECT_EQ(lv.Brutto, Zahl(3200)) << f.regime;
        EXPECT_EQ(lv.RE4, f.re4) << f.regime;
        EXPECT_EQ(lv.SV_Abzug, f.svAbzug) << f.regime;
        EXPECT_EQ(l.caption(Erg::showLStAG), f.lstAG) << f.regime;
        EXPECT_EQ(l.caption(Erg::showDVers), "-200,00 \u20AC");
    }
}

// With salary conversion and a one-off payment of 150, the one-off is dropped entirely (no SONSTB,
// one-off caption 0,00), while the gross still shows 3.200.
TEST(Lohnabrechnung, DirektversicherungDurchGehaltsumwandlung) {
    LohnVar lv;
    Lohnabrechnung l =
        lauf(lv, 1, mit(kBasis, {{"DVers", "200"}, {"rbDV_Umwandlung", "1"}, {"edEZ", "150"}}));
    EXPECT_EQ(lv.Einmalzahlung, Zahl(0));
    EXPECT_EQ(lv.SONSTB, 0);
    EXPECT_EQ(lv.Brutto, Zahl(3200));
    EXPECT_EQ(l.caption(Erg::showEinmal), "0,00 \u20AC");
    // without a one-off payment the conversion changes nothing
    lauf(lv, 1, mit(kBasis, {{"DVers", "200"}, {"rbDV_Umwandlung", "1"}}));
    EXPECT_EQ(lv.Brutto, Zahl(3000));
}

TEST(Lohnabrechnung, DirektversicherungVor2005MitJahresgrenze) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("edJahr", "2004");
    EXPECT_TRUE(l.haken(Ein::rbDV_anno));
    EXPECT_FALSE(l.haken(Ein::rbDV_ab2005));
    EXPECT_FALSE(l.eingabeSichtbar(Ein::rbDV_ab2005));
    l.setze("Eingabe", "3.000");
    l.setze("DVers", "2.000");
    l.rechnen();
    EXPECT_EQ(lv.RE4, 500000 - 175200);
    EXPECT_EQ(l.caption(Erg::showLStAG), "350,40 \u20AC");
    EXPECT_EQ(lv.SV_Abzug, Zahl(2000));
}

// Private insurance: PKPV is the employee's 400 + 50 in cents, and the statutory KV and PV
// captions drop to 0. The payout subtracts the 450 premium and adds back the employer's 200 + 25
// subsidy.
TEST(Lohnabrechnung, PrivatVersichertUndZurueck) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    for (auto [n, t] :
         mit(kBasis,
             {{"rbFrei", "1"}, {"edKV", "400"}, {"edPV", "50"}, {"agKV", "200"}, {"agPV", "25"}}))
        l.setze(n, t);
    l.rechnen();
    EXPECT_EQ(lv.Privat, 1);
    EXPECT_EQ(lv.PKV, 2);
    EXPECT_EQ(lv.PKPV, 45000);
    EXPECT_EQ(l.caption(Erg::showKV), "0,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showPV), "0,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showKVpriv), "-450,00 \u20AC");
    EXPECT_EQ(l.caption(Erg::showKVag), "225,00 \u20AC");
    // employer: pension and unemployment 318 plus the subsidies
    EXPECT_EQ(l.caption(Erg::showSVAG), "543,00 \u20AC");
    EXPECT_EQ(betrag(l, Erg::showAuszahlung), betrag(l, Erg::showNetto) - 450 + 225);
    EXPECT_EQ(betrag(l, Erg::showAG), Zahl(3000) + 543);
    std::vector<std::string> b = berichtTexte(l);
    EXPECT_NE(std::find(b.begin(), b.end(), "\t zzgl. KV-/PV-Beitrag\t    225,00 \u20AC"), b.end());

    // On the same object, checking rbGesetz alone turns the private state back off and restores
    // the statutory health share.
    l.setze("rbGesetz", "1");
    l.rechnen();
    EXPECT_EQ(lv.Privat, 0);
    EXPECT_EQ(lv.PKV, 0);
    EXPECT_EQ(l.caption(Erg::showKV), "244,50 \u20AC");
}

// Ticking cbNoSV also checks rbFrei and writes KRV 2, and no contributions are shown.
TEST(Lohnabrechnung, KeineSVWaehltPrivat) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"cbNoSV", "1"}}));
    EXPECT_TRUE(l.haken(Ein::rbFrei));
    EXPECT_EQ(lv.KRV, 2);
    EXPECT_EQ(l.caption(Erg::showSV), "0,00 \u20AC");
}

// The flowchart keys the payroll writes for the year: from 2025 one
// pension ceiling and KRV 1 for no pension insurance, from 2026 ALV and the
// employer's subsidy PKPVAGZ in place of PKV 2.
TEST(Lohnabrechnung, SchluesselDerAblaufplaeneJeJahr) {
    struct Fall {
        const char* jahr;
        Eingaben mehr;
        int krv, alv, pkv;
        Cent pkpv, pkpvagz;
    } faelle[] = {
        {"2024", {{"edRegion", "Ost (andere)"}}, 1, 0, 0, 0, 0},
        {"2025", {{"edRegion", "Ost (andere)"}}, 0, 0, 0, 0, 0},
        {"2024", {{"cbBeamter", "1"}}, 2, 1, 0, 0, 0}, // ALV is read from 2026 only
        {"2025", {{"cbBeamter", "1"}}, 1, 1, 0, 0, 0},
        {"2026", {{"cbNoSV", "1"}}, 1, 1, 1, 0, 0},
        {"2025",
         {{"rbFrei", "1"}, {"edKV", "400"}, {"edPV", "50"}, {"agKV", "200"}, {"agPV", "25"}},
         0,
         0,
         2,
         45000,
         0},
        {"2026",
         {{"rbFrei", "1"}, {"edKV", "400"}, {"edPV", "50"}, {"agKV", "200"}, {"agPV", "25"}},
         0,
         0,
         1,
         45000,
         22500},
    };
    // Each case starts from a fresh LohnVar. The first added input's name labels the failure
    // message.
    for (const Fall& f : faelle) {
        LohnVar lv;
        Eingaben e{{"edJahr", f.jahr}, {"cbMonat", "M\u00E4rz"}, {"Eingabe", "3.000"}};
        lauf(lv, 1, mit(e, f.mehr));
        const std::string fall = std::string(f.jahr) + " " + std::string(f.mehr[0].first);
        EXPECT_EQ(lv.KRV, f.krv) << fall;
        EXPECT_EQ(lv.ALV, f.alv) << fall;
        EXPECT_EQ(lv.PKV, f.pkv) << fall;
        EXPECT_EQ(lv.PKPV, f.pkpv) << fall;
        EXPECT_EQ(lv.PKPVAGZ, f.pkpvagz) << fall;
        // Where KRV is 0, pension insurance applies: 9.3 % of 3.000 is 27900 cents.
        if (f.krv == 0) {
            EXPECT_EQ(lv.RV_AN, 27900) << fall;
        }
    }
}

// A one-off payment of 1.000 with an annual wage of 36.000. SONSTB and JRE4 are in cents. The
// pension on the one-off is 93,00, and the RV caption shows 372, which is 279 + 93. So the wage
// tax caption is likewise the sum of the regular and one-off tax in cents.
TEST(Lohnabrechnung, Einmalzahlung) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"edEZ", "1.000"}, {"edEZ_Jahr", "36.000"}}));
    EXPECT_EQ(lv.SONSTB, 100000);
    EXPECT_EQ(lv.JRE4, 3600000);
    EXPECT_EQ(l.caption(Erg::RV_EZ), "93,00 \u20AC");
    EXPECT_EQ(betrag(l, Erg::showRV), 372);
    EXPECT_EQ(l.caption(Erg::showBruttoAG), "4.000,00 \u20AC");
    EXPECT_GT(betrag(l, Erg::LSt_EZ), 0);
    EXPECT_EQ(betrag(l, Erg::showLSt), Zahl::bruch(lv.LSTLZZ + lv.LST_SONST, 100));
}

// 2001 amounts are shown in DM, and an extra line gives the payout converted with DMToEuro.
TEST(Lohnabrechnung, DMJahr2001) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, {{"edJahr", "2001"}, {"Eingabe", "3.000"}, {"edStKl", "1"}});
    EXPECT_EQ(l.caption(Erg::showBrutto), "3.000,00 DM");
    EXPECT_TRUE(l.sichtbar(Zeile::Euro));
    Zahl auszahlung = betrag(l, Erg::showAuszahlung);
    EXPECT_EQ(l.caption(Erg::showEuro),
              "(entspricht " + formatBetrag(DMToEuro(auszahlung)) + " \u20AC)");
}

// Changing the year across the currency change converts the wage text. 3.000 DM becomes 1.533,88
// euro, and converting back rounds to 3.000,01. Going from 2001 to 2000 and back leaves the text
// unchanged, as both are DM years.
TEST(Lohnabrechnung, JahreswechselRechnetDMUm) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("edJahr", "2001");
    l.setze("Eingabe", "3000");
    l.setze("edJahr", "2002");
    EXPECT_EQ(l.text(Ein::Eingabe), "1.533,88");
    l.setze("edJahr", "2001");
    EXPECT_EQ(l.text(Ein::Eingabe), "3.000,01");
    l.setze("edJahr", "2000");
    l.setze("edJahr", "2001");
    EXPECT_EQ(l.text(Ein::Eingabe), "3.000,01");
}

// From July 2009, the health rate text is set to 14,0 and the field is disabled. Returning to 2008
// restores the typed 13,9, which the run then uses, with KV_Sonderbeitrag 1. June 2005 gives 0 for
// both flags.
TEST(Lohnabrechnung, FesterKVSatzAb2009) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    l.setze("prozKV", "13,9");
    l.setze("edJahr", "2009");
    l.setze("cbMonat", "Juli");
    EXPECT_EQ(l.text(Ein::prozKV), "14,0");
    EXPECT_FALSE(l.eingabeAktiv(Ein::prozKV));
    l.setze("edJahr", "2008");
    EXPECT_EQ(l.text(Ein::prozKV), "13,9");
    l.rechnen();
    EXPECT_EQ(lv.KV_Satz, 13.9_z);
    EXPECT_EQ(lv.KV_Sonderbeitrag, 1);
    l.setze("edJahr", "2005");
    l.setze("cbMonat", "Juni");
    l.rechnen();
    EXPECT_EQ(lv.KV_Sonderbeitrag, 0);
    EXPECT_EQ(lv.KVZ_Paritaet, 0);
}

// The year-of-birth field completes short texts. One digit becomes 2007, two digits become 1958,
// and three digits are cleared. With 1960, AJAHR is 2025 (1960 + 65). An empty field gives 65.
TEST(Lohnabrechnung, GeburtsjahrUndAltersentlastung) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    for (auto [ein, aus] :
         {std::pair{"7", "2007"}, {"58", "1958"}, {"195", ""}, {"1960", "1960"}}) {
        l.setze("Geburtsjahr", ein);
        EXPECT_EQ(l.text(Ein::Geburtsjahr), aus);
    }
    l.rechnen();
    EXPECT_EQ(lv.AJAHR, 2025);
    l.setze("Geburtsjahr", "");
    l.rechnen();
    EXPECT_EQ(lv.AJAHR, 65);
    l.setze("edJahr", "2005");
    l.rechnen();
    EXPECT_EQ(lv.AJAHR, 0); // no year of birth before 2006
}

// The factor is kept only in class 4, where af is 1. In class 3 it falls back to 1 and af to 0.
TEST(Lohnabrechnung, FaktorNurInKlasse4) {
    LohnVar lv;
    lauf(lv, 1, mit(kBasis, {{"edStKl", "4"}, {"edFaktor", "0,950"}}));
    EXPECT_EQ(lv.F, 0.95_z);
    EXPECT_EQ(lv.af, 1);
    lauf(lv, 1, mit(kBasis, {{"edStKl", "3"}, {"edFaktor", "0,950"}}));
    EXPECT_EQ(lv.F, 1);
    EXPECT_EQ(lv.af, 0);
}

TEST(Lohnabrechnung, EinmalzahlungVorbelegenUndSVTage) {
    LohnVar lv;
    Lohnabrechnung l =
        lauf(lv, 1, {{"edJahr", "2024"}, {"cbMonat", "Februar"}, {"Eingabe", "2500"}});
    EXPECT_EQ(l.einmalzahlungBelegen(false), "");
    EXPECT_EQ(l.text(Ein::edEZ_Jahr), "30.000,00");
    EXPECT_EQ(l.text(Ein::edEntgelt1), "2.500,00");
    EXPECT_EQ(l.text(Ein::edM1), "1");
    EXPECT_EQ(l.text(Ein::edSVT1), "30");
    EXPECT_TRUE(l.eingabeSichtbar(Ein::edEntgelt2));

    l.setze("edM2", "13");
    l.setze("edT2", "45");
    EXPECT_EQ(l.text(Ein::edM2), "12");
    EXPECT_EQ(l.text(Ein::edT2), "30");
    EXPECT_EQ(l.text(Ein::edSVT2), "360");
    l.setze("edM2", "x");
    l.setze("edT2", "");
    EXPECT_EQ(l.text(Ein::edSVT2), "0");

    l.setze("edJahr", "2001");
    EXPECT_EQ(l.einmalzahlungBelegen(false), "Erst ab dem Jahr 2002 verf\u00FCgbar");
    Lohnabrechnung netto(lv, 2, {2024, 1});
    EXPECT_EQ(netto.einmalzahlungBelegen(false),
              "Zurzeit nur in der \u00B4normalen\u00B4 Bruttolohn-Berechnung verf\u00FCgbar");
}

// The single-parent hint needs class 2 with an allowance. In 2020 it appears from July but not in
// June. Its texts break lines with "\n\r", and the 2021 text differs. With no class 2 inputs, no
// hint is shown.
TEST(Lohnabrechnung, HinweisAlleinerziehende) {
    LohnVar lv;
    Eingaben k2{{"edStKl", "2"}, {"edKFB", "1,0"}, {"Eingabe", "3000"}};
    Lohnabrechnung juni = lauf(lv, 1, mit({{"edJahr", "2020"}, {"cbMonat", "Juni"}}, k2));
    EXPECT_FALSE(juni.sichtbar(Zeile::Hinweis_P24b));
    Lohnabrechnung juli = lauf(lv, 1, mit({{"edJahr", "2020"}, {"cbMonat", "Juli"}}, k2));
    EXPECT_TRUE(juli.sichtbar(Zeile::Hinweis_P24b));
    EXPECT_NE(juli.hinweis(Zeile::Hinweis_P24b).find("Lohnsteuer-\n\rBerechnung zu erhalten"),
              std::string::npos);
    EXPECT_NE(juli.hinweis(Zeile::Hinweis_P24b).find("Tragen Sie stattdessen einen\n\r"),
              std::string::npos);
    Lohnabrechnung j21 = lauf(lv, 1, mit({{"edJahr", "2021"}, {"cbMonat", "Januar"}}, k2));
    EXPECT_NE(j21.hinweis(Zeile::Hinweis_P24b)
                  .find("Tragen Sie f\u00FCr 2021 stattdessen\n\r"
                        "einen Freibetrag in H\u00F6he von 175,- "),
              std::string::npos);
    Lohnabrechnung k1 = lauf(lv, 1, {{"edJahr", "2021"}, {"Eingabe", "3000"}});
    EXPECT_FALSE(k1.sichtbar(Zeile::Hinweis_P24b));
}

// The direct insurance hint appears in 2024 but not in 2021.
TEST(Lohnabrechnung, HinweisDirektversicherungAb2022) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"DVers", "100"}}));
    EXPECT_TRUE(l.sichtbar(Zeile::HinweisDVers));
    EXPECT_EQ(l.hinweis(Zeile::HinweisDVers).rfind("Die Berechnung der Direktversicherung", 0), 0u);
    Lohnabrechnung vor = lauf(lv, 1, {{"edJahr", "2021"}, {"Eingabe", "3000"}, {"DVers", "100"}});
    EXPECT_FALSE(vor.sichtbar(Zeile::HinweisDVers));
}

// Unknown input or caption names throw UnbekannteEingabe, and choices the control does not offer
// throw UngueltigeEingabe. Month names are matched regardless of case and stored in the offered
// spelling. A wage text that is no number is not refused; it counts as 0.
TEST(Lohnabrechnung, FalscheEingaben) {
    LohnVar lv;
    Lohnabrechnung l(lv, 1, {2024, 1});
    EXPECT_THROW(l.setze("edBrutto", "1"), UnbekannteEingabe);
    EXPECT_THROW(l.setze("cbMonat", "Maerz"), UngueltigeEingabe);
    EXPECT_THROW(l.setze("cbKiSt", "ja"), UngueltigeEingabe);
    EXPECT_THROW(l.setze("PageControl1", "Jahr"), UngueltigeEingabe);
    EXPECT_THROW(l.caption("showNix"), UnbekannteEingabe);
    l.setze("cbMonat", "m\u00E4rz");
    EXPECT_EQ(l.text(Ein::cbMonat), "M\u00E4rz");
    // texts that are no number count as 0
    l.setze("Eingabe", "abc");
    l.rechnen();
    EXPECT_FALSE(l.ablehnung());
    EXPECT_EQ(l.caption("showBrutto"), "0,00 \u20AC");
    EXPECT_TRUE(l.sichtbar("Bruttolohn"));
}

TEST(Lohnabrechnung, BerichtZeilen) {
    LohnVar lv;
    Lohnabrechnung l = lauf(lv, 1, mit(kBasis, {{"edName", "Muster"}, {"DVers", "50"}}));
    std::vector<std::string> b = berichtTexte(l);
    ASSERT_GT(b.size(), 10u);
    EXPECT_EQ(b[1], "Brutto -> Netto - Berechnung");
    EXPECT_EQ(b[2], "\tName:\tMuster");
    EXPECT_EQ(b[3], "\tZeitraum:\tM\u00E4rz 2024");
    EXPECT_EQ(b[4], "\tSteuerklasse: 1 / 0,0 Kind(er)");
    EXPECT_EQ(b[6], "\tBruttolohn\t\t\t  3.050,00 \u20AC");
    auto hat = [&](const std::string& z) { return std::find(b.begin(), b.end(), z) != b.end(); };
    EXPECT_TRUE(hat("\t abzgl. Direktversicherung\t    -50,00 \u20AC"));
    EXPECT_TRUE(hat("Arbeitgeber"));
    EXPECT_TRUE(hat("\t Pauschale Lohnsteuer des AG\t\t\t      0,00 \u20AC"));
    EXPECT_FALSE(hat("\t abzgl. KV-/PV-Beitrag\t      0,00 \u20AC"));
    l.setze("cbAG", "0");
    l.rechnen();
    EXPECT_FALSE(l.sichtbar(Zeile::Arbeitgeber));
    b = berichtTexte(l);
    EXPECT_FALSE(hat("Arbeitgeber"));
}
