// The mini-job calculation against amounts worked out by hand from the
// statutory rates of each period, and the screen's change handlers.

#include "MiniJobRechner.h"
#include "LohnEingaben.h"
#include "Lohn_Var.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace brenvik;

namespace {

using Eingaben = std::vector<std::pair<std::string, std::string>>;

// A window opened in January 2024, then typed into as listed.
struct Fenster {
    // Declared before the calculator, so it is constructed first and is already alive when the
    // calculator binds to it.
    LohnVar lv{};
    // Every fixture window starts at January 2024; tests that need another period type the year
    // and month as inputs.
    MiniJobRechner r{lv, Stichtag{2024, 1}};
    // Inputs are applied in list order, so a name given twice ends with its last text, which
    // several tests rely on to overwrite the wage.
    explicit Fenster(const Eingaben& e = {}) {
        for (const auto& [n, t] : e)
            r.eingeben(n, t);
    }
    // Lets tests read a result's caption as f[E::showRV], the text the screen shows for it.
    const std::string& operator[](MiniErg e) const { return r.caption(e); }
};

// Expected caption of every result the window leaves blank.
const std::string kLeer;
// The last year the field offers is the last year of the wage-tax modules.
const std::string kLetztesJahr = std::to_string(MiniJobRechner::jahrBis());
// Refusal text expected for any year the field cannot read; it includes the last year the field
// offers, so it follows jahrBis().
const std::string kJahrEingeben = "Jahr von 2003 bis " + kLetztesJahr + " eingeben";

// Captions show a German amount followed by a space and the euro sign, e.g. "100,00" becomes
// "100,00 €".
std::string euro(const char* betrag) {
    return std::string(betrag) + " \u20AC";
}

// Exact halves go to the even cent (0.025 to 0.02, 0.035 to 0.04, -0.025 to -0.02), anything past
// half goes up (0.0251 to 0.03), and 19.368 becomes 19.37, the top-up in the limit case below.
TEST(AufCentRunden, HalbeCentZurGeradenZahl) {
    EXPECT_EQ(AufCentRunden(0.025_z), 0.02_z);
    EXPECT_EQ(AufCentRunden(0.035_z), 0.04_z);
    EXPECT_EQ(AufCentRunden(0.0251_z), 0.03_z);
    EXPECT_EQ(AufCentRunden(-0.025_z), -0.02_z);
    EXPECT_EQ(AufCentRunden(19.368_z), 19.37_z);
}

// Every caption of one statement, independently computed.
struct Abrechnung {
    // Case name, used for the parameterised test name and for failure output.
    const char* fall;
    // Typed into a January 2024 window in this order.
    Eingaben eingaben;
    std::map<MiniErg, std::string> captions; // results not listed must be empty
};

// Makes a failing case print as its name instead of a byte dump of the struct.
void PrintTo(const Abrechnung& a, std::ostream* os) {
    *os << a.fall;
}

class MiniJobAbrechnung : public testing::TestWithParam<Abrechnung> {};

// Every case must compute without refusal and below the limit; each result caption is then
// compared, and any result not listed in the case must be blank.
TEST_P(MiniJobAbrechnung, AlleCaptions) {
    const Abrechnung& a = GetParam();
    Fenster f(a.eingaben);
    ASSERT_EQ(f.r.ablehnung(), "");
    EXPECT_TRUE(f.r.sichtbar(MiniZeile::Ergebnisse));
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::lbMiniJob));
    for (std::size_t i = 0; i < kMiniErgebnisse; ++i) {
        const MiniErg e = MiniErg(i);
        const auto soll = a.captions.find(e);
        EXPECT_EQ(f[e], soll == a.captions.end() ? kLeer : soll->second) << name(e);
    }
}

using E = MiniErg;
// Employer totals add the gross wage and the employer's lines, e.g. haushalt2024 gives 100 + 5 + 5
// + 0,24 + 2 + 1,60 = 113,84 and steuerAbgewaelzt gives 300 + 45 + 39 + 0,72 + 0,18 = 384,90. In
// halberCentAufwaerts, 1,75 × 2 % = 0,035 rounds up to 0,04 because 4 is even. A caption that is
// blank rather than "0,00" marks a line switched off, as with the top-up in
// lohnNullOhneAufstockung and the flat tax in lstKarte. Test names come from the case names, so
// these must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MiniJobAbrechnung,
    testing::Values(
        // base 175 x 18.6 % - 100 x 15 % = 32.55 - 15.00
        Abrechnung{"gewerblich2024",
                   {{"edJahr", "2024"}, {"Eingabe", "100"}},
                   {{E::showBrutto, euro("100,00")},
                    {E::showRV, euro("-17,55")},
                    {E::showNetto, euro("82,45")},
                    {E::showBruttoAG, euro("100,00")},
                    {E::showRVAG, euro("15,00")},
                    {E::showKVAG, euro("13,00")},
                    {E::showU2AG, euro("0,24")},
                    {E::showLStAG, euro("2,00")},
                    {E::showIGU, euro("0,06")},
                    {E::showAG, euro("130,30")}}},
        // 175 x 18.6 % - 100 x 5 % = 27.55; accident insurance instead of the
        // insolvency levy
        Abrechnung{"haushalt2024",
                   {{"edJahr", "2024"}, {"Eingabe", "100"}, {"cbPrivat", "1"}},
                   {{E::showBrutto, euro("100,00")},
                    {E::showRV, euro("-27,55")},
                    {E::showNetto, euro("72,45")},
                    {E::showBruttoAG, euro("100,00")},
                    {E::showRVAG, euro("5,00")},
                    {E::showKVAG, euro("5,00")},
                    {E::showU2AG, euro("0,24")},
                    {E::showLStAG, euro("2,00")},
                    {E::showBG, euro("1,60")},
                    {E::showAG, euro("113,84")}}},
        // at the limit: 538 x 3.6 % = 19.368; U2 1.2912, levy 0.3228
        Abrechnung{"grenze2024",
                   {{"edJahr", "2024"}, {"Eingabe", "538"}},
                   {{E::showBrutto, euro("538,00")},
                    {E::showRV, euro("-19,37")},
                    {E::showNetto, euro("518,63")},
                    {E::showBruttoAG, euro("538,00")},
                    {E::showRVAG, euro("80,70")},
                    {E::showKVAG, euro("69,94")},
                    {E::showU2AG, euro("1,29")},
                    {E::showLStAG, euro("10,76")},
                    {E::showIGU, euro("0,32")},
                    {E::showAG, euro("701,01")}}},
        // base 155 and 19.6 %: 30.38 - 15.00
        Abrechnung{"gewerblich2012",
                   {{"edJahr", "2012"}, {"cbMonat", "Mai"}, {"Eingabe", "100"}},
                   {{E::showBrutto, euro("100,00")},
                    {E::showRV, euro("-15,38")},
                    {E::showNetto, euro("84,62")},
                    {E::showBruttoAG, euro("100,00")},
                    {E::showRVAG, euro("15,00")},
                    {E::showKVAG, euro("13,00")},
                    {E::showU2AG, euro("0,14")},
                    {E::showLStAG, euro("2,00")},
                    {E::showIGU, euro("0,04")},
                    {E::showAG, euro("130,18")}}},
        // 12 % and 11 % up to June 2006; no levy in small businesses only
        Abrechnung{"juni2006",
                   {{"edJahr", "2006"}, {"cbMonat", "Juni"}, {"Eingabe", "300"}},
                   {{E::showBrutto, euro("300,00")},
                    {E::showRV, euro("-22,50")},
                    {E::showNetto, euro("277,50")},
                    {E::showBruttoAG, euro("300,00")},
                    {E::showRVAG, euro("36,00")},
                    {E::showKVAG, euro("33,00")},
                    {E::showLStAG, euro("6,00")},
                    {E::showAG, euro("375,00")}}},
        Abrechnung{"juli2006",
                   {{"edJahr", "2006"}, {"cbMonat", "Juli"}, {"Eingabe", "300"}},
                   {{E::showBrutto, euro("300,00")},
                    {E::showRV, euro("-13,50")},
                    {E::showNetto, euro("286,50")},
                    {E::showBruttoAG, euro("300,00")},
                    {E::showRVAG, euro("45,00")},
                    {E::showKVAG, euro("39,00")},
                    {E::showLStAG, euro("6,00")},
                    {E::showAG, euro("390,00")}}},
        // wage 0: the top-up shows its zero, the rest is 0
        Abrechnung{"lohnNull",
                   {{"edJahr", "2024"}},
                   {{E::showBrutto, euro("0,00")},
                    {E::showRV, euro("0,00")},
                    {E::showNetto, euro("0,00")},
                    {E::showBruttoAG, euro("0,00")},
                    {E::showRVAG, euro("0,00")},
                    {E::showKVAG, euro("0,00")},
                    {E::showU2AG, euro("0,00")},
                    {E::showLStAG, euro("0,00")},
                    {E::showIGU, euro("0,00")},
                    {E::showAG, euro("0,00")}}},
        Abrechnung{"lohnNullOhneAufstockung",
                   {{"edJahr", "2024"}, {"cbRV_AN", "0"}},
                   {{E::showBrutto, euro("0,00")},
                    {E::showNetto, euro("0,00")},
                    {E::showBruttoAG, euro("0,00")},
                    {E::showRVAG, euro("0,00")},
                    {E::showKVAG, euro("0,00")},
                    {E::showU2AG, euro("0,00")},
                    {E::showLStAG, euro("0,00")},
                    {E::showIGU, euro("0,00")},
                    {E::showAG, euro("0,00")}}},
        // the flat tax passed on: 2 % off the net pay, 0 for the employer
        Abrechnung{"steuerAbgewaelzt",
                   {{"edJahr", "2024"}, {"Eingabe", "300"}, {"cbLStAN", "1"}},
                   {{E::showBrutto, euro("300,00")},
                    {E::showRV, euro("-10,80")},
                    {E::showLSt, euro("-6,00")},
                    {E::showNetto, euro("283,20")},
                    {E::showBruttoAG, euro("300,00")},
                    {E::showRVAG, euro("45,00")},
                    {E::showKVAG, euro("39,00")},
                    {E::showU2AG, euro("0,72")},
                    {E::showLStAG, euro("0,00")},
                    {E::showIGU, euro("0,18")},
                    {E::showAG, euro("384,90")}}},
        // taxed by tax card: no flat tax at all, passed on or not
        Abrechnung{"lstKarte",
                   {{"edJahr", "2024"},
                    {"Eingabe", "300"},
                    {"cbLStAN", "1"},
                    {"cbKeineLSt", "1"},
                    {"cbRV_AN", "0"}},
                   {{E::showBrutto, euro("300,00")},
                    {E::showNetto, euro("300,00")},
                    {E::showBruttoAG, euro("300,00")},
                    {E::showRVAG, euro("45,00")},
                    {E::showKVAG, euro("39,00")},
                    {E::showU2AG, euro("0,72")},
                    {E::showIGU, euro("0,18")},
                    {E::showAG, euro("384,90")}}},
        // exempt and privately insured: no top-up, no flat contributions;
        // small business: U1 1.1 %
        Abrechnung{"befreitPrivatKlein",
                   {{"edJahr", "2024"},
                    {"Eingabe", "300"},
                    {"cbRVFrei", "1"},
                    {"cbKVprivat", "1"},
                    {"cbKlein", "1"}},
                   {{E::showBrutto, euro("300,00")},
                    {E::showNetto, euro("300,00")},
                    {E::showBruttoAG, euro("300,00")},
                    {E::showRVAG, euro("0,00")},
                    {E::showKVAG, euro("0,00")},
                    {E::showU1AG, euro("3,30")},
                    {E::showU2AG, euro("0,72")},
                    {E::showLStAG, euro("6,00")},
                    {E::showIGU, euro("0,18")},
                    {E::showAG, euro("310,20")}}},
        // half cents go to the even cent: 1.25 x 2 % = 0.025 -> 0.02
        Abrechnung{"halberCent",
                   {{"edJahr", "2024"}, {"Eingabe", "1,25"}, {"cbRV_AN", "0"}, {"cbU2", "0"}},
                   {{E::showBrutto, euro("1,25")},
                    {E::showNetto, euro("1,25")},
                    {E::showBruttoAG, euro("1,25")},
                    {E::showRVAG, euro("0,19")},
                    {E::showKVAG, euro("0,16")},
                    {E::showLStAG, euro("0,02")},
                    {E::showIGU, euro("0,00")},
                    {E::showAG, euro("1,62")}}},
        Abrechnung{"halberCentAufwaerts",
                   {{"edJahr", "2024"},
                    {"Eingabe", "1,75"},
                    {"cbRV_AN", "0"},
                    {"cbU2", "0"},
                    {"cbLStAN", "1"}},
                   {{E::showBrutto, euro("1,75")},
                    {E::showLSt, euro("-0,04")},
                    {E::showNetto, euro("1,71")},
                    {E::showBruttoAG, euro("1,75")},
                    {E::showRVAG, euro("0,26")},
                    {E::showKVAG, euro("0,23")},
                    {E::showLStAG, euro("0,00")},
                    {E::showIGU, euro("0,00")},
                    {E::showAG, euro("2,24")}}}),
    [](const testing::TestParamInfo<Abrechnung>& i) { return std::string(i.param.fall); });

// The levies and the full pension rate of every period, at a wage of 300 in
// a small business (U1 and U2 ticked): U1, U2, insolvency levy (or none) and
// the top-up 300 x (full rate - employer's rate).
struct Periode {
    // Year as typed into the year field.
    const char* jahr;
    // Month name as offered by the month list.
    const char* monat;
    // Expected U1 caption amount at a wage of 300.
    const char* u1;
    // Expected U2 caption amount at a wage of 300.
    const char* u2;
    // An empty string here means the period has no insolvency levy, so the caption must be blank
    // and the levy and accident labels hidden.
    const char* insolvenz; // "" before 2009
    // Expected employee top-up caption, negative because it is deducted.
    const char* aufstockung;
};

// Failure output names the period, e.g. "Juni 2010".
void PrintTo(const Periode& p, std::ostream* os) {
    *os << p.monat << " " << p.jahr;
}

class MiniJobSaetzeJePeriode : public testing::TestWithParam<Periode> {};

// Periods without the levy are told apart by an empty insolvency text. The accident-insurance
// amount stays hidden throughout, because no case ticks the private-household box.
TEST_P(MiniJobSaetzeJePeriode, UmlagenUndAufstockung) {
    const Periode& p = GetParam();
    Fenster f({{"edJahr", p.jahr}, {"cbMonat", p.monat}, {"cbKlein", "1"}, {"Eingabe", "300"}});
    EXPECT_EQ(f[E::showU1AG], euro(p.u1));
    EXPECT_EQ(f[E::showU2AG], euro(p.u2));
    const bool ab2009 = *p.insolvenz != 0;
    EXPECT_EQ(f[E::showIGU], ab2009 ? euro(p.insolvenz) : kLeer);
    EXPECT_EQ(f.r.sichtbar(MiniZeile::lbIGU), ab2009);
    EXPECT_EQ(f.r.sichtbar(MiniZeile::lbBG), ab2009);
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::showBG));
    EXPECT_EQ(f[E::showRV], euro(p.aufstockung));
}

// Neighbouring months such as August and September 2015 or September and October 2020 test that
// rates change within a year, not only at new year. The top-up gives the full rate: 14,70 / 300 =
// 4,9 % over the employer's 15 % is 19,9 %, and 10,80 / 300 = 3,6 % gives 18,6 %.
INSTANTIATE_TEST_SUITE_P(
    Perioden, MiniJobSaetzeJePeriode,
    testing::Values(Periode{"2003", "April", "3,60", "0,30", "", "-22,50"},
                    Periode{"2004", "Dezember", "3,60", "0,30", "", "-22,50"},
                    Periode{"2005", "Januar", "0,30", "0,00", "", "-22,50"},
                    Periode{"2006", "Juli", "0,30", "0,00", "", "-13,50"},
                    Periode{"2007", "Januar", "0,30", "0,00", "", "-14,70"},
                    Periode{"2008", "Dezember", "0,30", "0,00", "", "-14,70"},
                    Periode{"2009", "Januar", "1,80", "0,21", "0,30", "-14,70"},
                    Periode{"2010", "Juni", "1,80", "0,21", "1,23", "-14,70"},
                    Periode{"2011", "Juni", "1,80", "0,42", "0,00", "-14,70"},
                    Periode{"2012", "Juni", "2,10", "0,42", "0,12", "-13,80"},
                    Periode{"2013", "Juni", "2,10", "0,42", "0,45", "-11,70"},
                    Periode{"2014", "Juni", "2,10", "0,42", "0,45", "-11,70"},
                    Periode{"2015", "August", "2,10", "0,72", "0,45", "-11,10"},
                    Periode{"2015", "September", "3,00", "0,90", "0,45", "-11,10"},
                    Periode{"2016", "Juni", "3,00", "0,90", "0,36", "-11,10"},
                    Periode{"2017", "Juni", "2,70", "0,90", "0,27", "-11,10"},
                    Periode{"2018", "Juni", "2,70", "0,72", "0,18", "-10,80"},
                    Periode{"2019", "Juni", "2,70", "0,72", "0,18", "-10,80"},
                    Periode{"2020", "September", "2,70", "0,57", "0,18", "-10,80"},
                    Periode{"2020", "Oktober", "3,00", "1,17", "0,18", "-10,80"},
                    Periode{"2021", "Juni", "3,00", "1,17", "0,36", "-10,80"},
                    Periode{"2022", "Juni", "2,70", "0,87", "0,27", "-10,80"},
                    Periode{"2023", "Juni", "3,30", "0,72", "0,18", "-10,80"},
                    Periode{"2024", "Juni", "3,30", "0,72", "0,18", "-10,80"},
                    Periode{"2025", "Juni", "3,30", "0,66", "0,45", "-10,80"},
                    Periode{"2026", "Juni", "2,40", "0,66", "0,45", "-10,80"}));

// A private household pays accident insurance, 300 × 1,6 % = 4,80, instead of the insolvency levy;
// the levy's amount is hidden and blank while its label stays.
TEST(MiniJobRechner, UnfallversicherungDesHaushalts) {
    Fenster f({{"edJahr", "2009"}, {"cbMonat", "Januar"}, {"Eingabe", "300"}, {"cbPrivat", "1"}});
    EXPECT_EQ(f[E::showBG], euro("4,80"));
    EXPECT_TRUE(f.r.sichtbar(MiniZeile::showBG));
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::showIGU));
    EXPECT_TRUE(f.r.sichtbar(MiniZeile::lbIGU)); // the caption stays
    EXPECT_EQ(f[E::showIGU], kLeer);
}

// The limit appears in the title and follows year and month: 400 until December 2012, 450 from
// January 2013 through September 2022, 520 from October 2022, then 538, 556 and 603. A failure
// prints the year and month of the case.
TEST(MiniJobRechner, GrenzeJeJahrUndMonat) {
    const std::pair<Eingaben, const char*> faelle[] = {
        {{{"edJahr", "2012"}, {"cbMonat", "Dezember"}}, "400"},
        {{{"edJahr", "2013"}, {"cbMonat", "Januar"}}, "450"},
        {{{"edJahr", "2022"}, {"cbMonat", "September"}}, "450"},
        {{{"edJahr", "2022"}, {"cbMonat", "Oktober"}}, "520"},
        {{{"edJahr", "2023"}, {"cbMonat", "Januar"}}, "520"},
        {{{"edJahr", "2024"}, {"cbMonat", "Januar"}}, "538"},
        {{{"edJahr", "2025"}, {"cbMonat", "Januar"}}, "556"},
        {{{"edJahr", "2026"}, {"cbMonat", "Dezember"}}, "603"},
    };
    for (const auto& [eingaben, grenze] : faelle) {
        Fenster f(eingaben);
        EXPECT_EQ(f.r.titel(), std::string("Mini-Jobs bis zur Geringf\u00FCgigkeitsgrenze (") +
                                   grenze + " \u20AC)")
            << eingaben[0].second << " " << eingaben[1].second;
    }
}

// Above the limit the window shows only the warning: no results, no refusal and every caption
// blank, while the title still names the limit.
TEST(MiniJobRechner, UeberDerGrenzeNurDieWarnung) {
    Fenster f({{"edJahr", "2024"}, {"Eingabe", "538,01"}});
    EXPECT_TRUE(f.r.sichtbar(MiniZeile::lbMiniJob));
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::Ergebnisse));
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::lbAbgelehnt));
    EXPECT_EQ(f.r.ablehnung(), "");
    for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
        EXPECT_EQ(f[MiniErg(i)], kLeer) << name(MiniErg(i));
    EXPECT_NE(f.r.titel().find("(538 \u20AC)"), std::string::npos);

    // September 2022: 450 is the limit, one month later 520.
    f.r.eingeben("edJahr", "2022");
    f.r.eingeben("cbMonat", "September");
    f.r.eingeben("Eingabe", "450,01");
    EXPECT_TRUE(f.r.sichtbar(MiniZeile::lbMiniJob));
    // Moving to October raises the limit to 520, so the same wage is computed again and shown as
    // gross pay.
    f.r.eingeben("cbMonat", "Oktober");
    EXPECT_FALSE(f.r.sichtbar(MiniZeile::lbMiniJob));
    EXPECT_EQ(f[E::showBrutto], euro("450,01"));

    // Thirty digits still read, also as the money field shows them: far
    // above the limit.
    for (std::string text :
         {std::string(30, '9'), std::string("999.999.999.999.999.999.999.999.999.999,00")}) {
        f.r.eingeben("Eingabe", text);
        EXPECT_TRUE(f.r.sichtbar(MiniZeile::lbMiniJob)) << text;
    }
}

// What the calculation refuses: the reason in one line, no amounts.
TEST(MiniJobRechner, AbgelehnteBerechnung) {
    // Cases that must be refused: one digit more than the window reads, a value of that length
    // written with grouping, nineteen decimal places, a negative wage, and a year that is empty,
    // letters or a decimal.
    const std::tuple<Eingaben, MiniEin, std::string> faelle[] = {
        {{{"Eingabe", std::string(31, '9')}},
         MiniEin::Eingabe,
         "Betrag zu gro\u00DF f\u00FCr die Berechnung"},
        {{{"Eingabe", "1.000.000.000.000.000.000.000.000.000.000,00"}},
         MiniEin::Eingabe,
         "Betrag zu gro\u00DF f\u00FCr die Berechnung"},
        {{{"Eingabe", "0," + std::string(19, '1')}},
         MiniEin::Eingabe,
         "Zu viele Nachkommastellen f\u00FCr die Berechnung"},
        {{{"Eingabe", "-100"}}, MiniEin::Eingabe, "Ein negativer Lohn kann nicht berechnet werden"},
        {{{"Eingabe", "100"}, {"edJahr", ""}}, MiniEin::edJahr, kJahrEingeben},
        {{{"Eingabe", "100"}, {"edJahr", "abc"}}, MiniEin::edJahr, kJahrEingeben},
        {{{"Eingabe", "100"}, {"edJahr", "2010,5"}}, MiniEin::edJahr, kJahrEingeben},
    };
    for (const auto& [eingaben, feld, grund] : faelle) {
        // Each case starts from a valid computed window, so the refusal can only come from the
        // listed inputs; the last typed text labels failures.
        Fenster f({{"edJahr", "2024"}, {"Eingabe", "200"}});
        for (const auto& [n, t] : eingaben)
            f.r.eingeben(n, t);
        const std::string& fall = eingaben.back().second;
        EXPECT_EQ(f.r.ablehnung(), grund) << fall;
        // The refusal must name the field that caused it, which the command uses to prefix its
        // error message.
        EXPECT_EQ(f.r.abgelehnteEingabe(), feld) << fall;
        EXPECT_TRUE(f.r.sichtbar(MiniZeile::lbAbgelehnt)) << fall;
        EXPECT_FALSE(f.r.sichtbar(MiniZeile::Ergebnisse)) << fall;
        EXPECT_FALSE(f.r.sichtbar(MiniZeile::lbMiniJob)) << fall;
        for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
            EXPECT_EQ(f[MiniErg(i)], kLeer) << fall << " " << name(MiniErg(i));
    }
}

// Texts that do not read as a number count as a wage of 0 without refusal; a lone "-" is one of
// them, while "-100" is refused as negative.
TEST(MiniJobRechner, UnlesbarerLohnZaehltAlsNull) {
    for (const char* text : {"", "abc", "100+50", "1,2,3", "-", ","}) {
        Fenster f({{"edJahr", "2024"}, {"Eingabe", "300"}, {"Eingabe", text}});
        EXPECT_EQ(f.r.ablehnung(), "") << text;
        EXPECT_EQ(f[E::showBrutto], euro("0,00")) << text;
    }
    // Surrounding spaces are dropped and points are skipped wherever they stand, so " 1.00,5 "
    // reads as 100,50.
    Fenster tausender({{"edJahr", "2024"}, {"Eingabe", " 1.00,5 "}});
    EXPECT_EQ(tausender[E::showBrutto], euro("100,50"));
    // Zeros without value do not make a number too long.
    Fenster nullen(
        {{"edJahr", "2024"}, {"Eingabe", std::string(40, '0') + "450," + std::string(30, '0')}});
    EXPECT_EQ(nullen[E::showBrutto], euro("450,00"));
}

TEST(MiniJobRechner, UmlagekaestchenVorUndAb2009) {
    // In 2008 the levy boxes start unticked and disabled; from 2009 U1 stays disabled while U2 is
    // ticked and enabled.
    Fenster f(Eingaben{{"edJahr", "2008"}});
    for (MiniEin u : {MiniEin::cbU1, MiniEin::cbU2}) {
        EXPECT_FALSE(f.r.haken(u));
        EXPECT_FALSE(f.r.aktiv(u));
    }
    f.r.eingeben("edJahr", "2009");
    EXPECT_FALSE(f.r.aktiv(MiniEin::cbU1));
    EXPECT_TRUE(f.r.haken(MiniEin::cbU2));
    EXPECT_TRUE(f.r.aktiv(MiniEin::cbU2));

    // Unticked by hand, ticked again by the next change of the year.
    f.r.eingeben("cbU2", "0");
    f.r.eingeben("Eingabe", "300");
    EXPECT_EQ(f[E::showU2AG], kLeer);
    f.r.eingeben("edJahr", "2010");
    EXPECT_TRUE(f.r.haken(MiniEin::cbU2));
    EXPECT_EQ(f[E::showU2AG], euro("0,21"));

    // Small business: both levies ticked and free, before 2009 too.
    f.r.eingeben("edJahr", "2008");
    f.r.eingeben("cbKlein", "1");
    for (MiniEin u : {MiniEin::cbU1, MiniEin::cbU2}) {
        EXPECT_TRUE(f.r.haken(u));
        EXPECT_TRUE(f.r.aktiv(u));
    }
    f.r.eingeben("cbU2", "0");
    EXPECT_EQ(f[E::showU1AG], euro("0,30"));
    EXPECT_EQ(f[E::showU2AG], kLeer);
    // Unticking small business disables both boxes again and blanks the U1 caption.
    f.r.eingeben("cbKlein", "0");
    EXPECT_FALSE(f.r.aktiv(MiniEin::cbU1));
    EXPECT_FALSE(f.r.aktiv(MiniEin::cbU2));
    EXPECT_EQ(f[E::showU1AG], kLeer);
}

// February 2010 gives no notice; switching to 2003 adds exactly one, and moving to March does not
// add a second. The wage is still computed. Typing the wage empties the list although the month is
// still March 2003, so the notice is tied to the change that raised it; April then gives none.
TEST(MiniJobRechner, MeldungVorApril2003) {
    Fenster f({{"edJahr", "2010"}, {"cbMonat", "Februar"}});
    EXPECT_TRUE(f.r.meldungen().empty());
    f.r.eingeben("edJahr", "2003");
    ASSERT_EQ(f.r.meldungen().size(), 1u);
    EXPECT_EQ(f.r.meldungen()[0], "Diese Berechnung gilt erst ab April 2003.");
    f.r.eingeben("cbMonat", "M\u00E4rz");
    EXPECT_EQ(f.r.meldungen().size(), 1u);
    EXPECT_EQ(f[E::showBrutto], euro("0,00")); // computed all the same
    f.r.eingeben("Eingabe", "100");
    EXPECT_TRUE(f.r.meldungen().empty());
    f.r.eingeben("cbMonat", "April");
    EXPECT_TRUE(f.r.meldungen().empty());

    // A year typed below the field's years is pulled to 2003 on leaving.
    Fenster frueh(Eingaben{{"cbMonat", "Januar"}});
    frueh.r.eingeben("edJahr", "1999");
    EXPECT_EQ(frueh.r.text(MiniEin::edJahr), "2003");
    EXPECT_EQ(frueh.r.meldungen().size(), 1u);
    frueh.r.eingeben("edJahr", "2099");
    EXPECT_EQ(frueh.r.text(MiniEin::edJahr), kLetztesJahr);
}

// Opening takes year and month from the given date, clamps 2099 to the last year and writes
// December into the record, replacing the month left there. Then wage "0", top-up ticked, U1
// disabled, U2 ticked, a zero top-up caption and no notice.
TEST(MiniJobRechner, OeffnenMitMonatUndJahrDesTages) {
    LohnVar lv{};
    lv.Monat = 3; // left by another calculator
    MiniJobRechner r(lv, Stichtag{2099, 12});
    EXPECT_EQ(r.text(MiniEin::edJahr), kLetztesJahr);
    EXPECT_EQ(r.text(MiniEin::cbMonat), "Dezember");
    EXPECT_EQ(lv.Monat, 12);
    EXPECT_EQ(r.text(MiniEin::Eingabe), "0");
    EXPECT_TRUE(r.haken(MiniEin::cbRV_AN));
    EXPECT_FALSE(r.aktiv(MiniEin::cbU1));
    EXPECT_TRUE(r.haken(MiniEin::cbU2));
    EXPECT_EQ(r.caption(E::showRV), euro("0,00"));
    EXPECT_TRUE(r.meldungen().empty());

    // The month on the screen decides the limit, whatever the record held.
    MiniJobRechner herbst(lv, Stichtag{2022, 9});
    EXPECT_NE(herbst.titel().find("(450 \u20AC)"), std::string::npos);
    lv.Monat = 12;
    herbst.eingeben("Eingabe", "500");
    EXPECT_TRUE(herbst.sichtbar(MiniZeile::lbMiniJob));

    // A date before 2003 opens the window at 2003 with the single notice.
    MiniJobRechner alt(lv, Stichtag{2001, 2});
    EXPECT_EQ(alt.text(MiniEin::edJahr), "2003");
    EXPECT_EQ(alt.meldungen(),
              std::vector<std::string>{"Diese Berechnung gilt erst ab April 2003."});
}

// An unknown input name throws UnbekannteEingabe. A non-boolean checkbox value, an unknown month
// spelling or ticking a disabled box throws UngueltigeEingabe.
TEST(MiniJobRechner, EingabenDieDasFeldNichtHaelt) {
    Fenster f(Eingaben{{"edJahr", "2024"}});
    EXPECT_THROW(f.r.eingeben("edBrutto", "1"), UnbekannteEingabe);
    EXPECT_THROW(f.r.eingeben("cbRV_AN", "ja"), UngueltigeEingabe);
    EXPECT_THROW(f.r.eingeben("cbMonat", "Maerz"), UngueltigeEingabe);
    EXPECT_THROW(f.r.eingeben("cbU1", "1"), UngueltigeEingabe); // disabled
    // Setting a disabled box to the state it already has is accepted.
    f.r.eingeben("cbU1", "0");                                  // no change: no harm
    // Month names match regardless of case, are shown capitalised, and write their number, 3, into
    // the record.
    f.r.eingeben("cbMonat", "m\u00E4rz");
    EXPECT_EQ(f.r.text(MiniEin::cbMonat), "M\u00E4rz");
    EXPECT_EQ(f.lv.Monat, 3);
}

TEST(MiniJobBericht, AbrechnungMitArbeitgeberteil) {
    Fenster f({{"edName", "Anna Berg"},
               {"edJahr", "2024"},
               {"cbMonat", "Mai"},
               {"Eingabe", "100"},
               {"cbPrivat", "1"},
               {"cbLStAN", "1"}});
    // Employee side 100 − 27,55 − 2,00 = 70,45, since the flat tax is passed on. The employer
    // still lists the flat tax at 0,00 and totals 100 + 5 + 5 + 0,24 + 1,60 = 111,84.
    EXPECT_EQ(BerichtAlsText(f.r.bericht()),
              "\n"
              "Lohnabrechnung\n"
              "\tName:\tAnna Berg\n"
              "\tZeitraum:\tMai 2024\n"
              "\n"
              "\tBruttolohn\t\t\t    100,00 \u20AC\n"
              "\n"
              "\t Renten-Versicherung\t\t\t    -27,55 \u20AC\n"
              "\t Lohnsteuer\t\t\t     -2,00 \u20AC\n"
              "\tNettolohn\t\t\t     70,45 \u20AC\n"
              "\n"
              "\n"
              "\n"
              "Arbeitgeber\n"
              "\tBruttolohn\t\t\t    100,00 \u20AC\n"
              "\n"
              "\t Renten-Versicherung\t\t\t      5,00 \u20AC\n"
              "\t Kranken-Versicherung\t\t\t      5,00 \u20AC\n"
              "\t Pauschale Lohnsteuer\t\t\t      0,00 \u20AC\n"
              "\t Umlage U2 zur Lohnfortzahlung\t\t\t      0,24 \u20AC\n"
              "\t Beitr\u00E4ge zur gesetzlichen Unfallversicherung\t\t\t      1,60 \u20AC\n"
              "\n"
              "\tGesamt-Aufwand Arbeitgeber\t\t\t    111,84 \u20AC\n"
              "\n");
    const Bericht b = f.r.bericht();
    EXPECT_TRUE(b[1].zentriert && b[1].fett && b[1].punkt == 14);
    EXPECT_EQ(b[5].schrift, "Courier New");
    EXPECT_EQ(b[5].tabs, (std::vector<int>{30, 31, 350, 400, 550}));
    EXPECT_FALSE(b[7].fett);
    // The PDF file name is built from the name and the period.
    EXPECT_EQ(f.r.pdfDateiname(), "Minijob-Abrechnung Anna Berg - Mai 2024");
}

// Lines without an amount are left out; above the limit or refused the
// statement says why instead of showing amounts.
TEST(MiniJobBericht, NurZeilenMitBetrag) {
    // With no flat tax both tax lines disappear. An exempt employee's top-up line is dropped
    // instead of printed blank, while the employer's pension line stays at 0,00 and the insolvency
    // levy line remains.
    Fenster karte({{"edJahr", "2024"}, {"Eingabe", "100"}, {"cbKeineLSt", "1"}, {"cbRVFrei", "1"}});
    const std::string text = BerichtAlsText(karte.r.bericht());
    EXPECT_EQ(text.find("Lohnsteuer"), std::string::npos);
    EXPECT_EQ(text.find("\t Renten-Versicherung\t\t\t            "), std::string::npos);
    EXPECT_NE(text.find("\t Renten-Versicherung\t\t\t      0,00 \u20AC"), std::string::npos);
    EXPECT_NE(text.find("Insolvenzgeldumlage"), std::string::npos);

    // Above the limit the report keeps only heading and period and then states the limit instead
    // of amounts.
    Fenster drueber({{"edJahr", "2024"}, {"cbMonat", "Mai"}, {"Eingabe", "600"}});
    EXPECT_EQ(BerichtAlsText(drueber.r.bericht()),
              "\nLohnabrechnung\n\tZeitraum:\tMai 2024\n\n"
              "\tMini-Jobs bis zur Geringf\u00FCgigkeitsgrenze (538 \u20AC)\n");
    // A refused wage likewise keeps heading and period and then gives the refusal reason.
    Fenster negativ({{"edJahr", "2024"}, {"cbMonat", "Mai"}, {"Eingabe", "-1"}});
    EXPECT_EQ(BerichtAlsText(negativ.r.bericht()),
              "\nLohnabrechnung\n\tZeitraum:\tMai 2024\n\n"
              "\tEin negativer Lohn kann nicht berechnet werden\n");
}

} // namespace
