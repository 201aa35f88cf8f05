// The modules of December 2024, 2025 and 2026 beyond the official tables:
// the worked cases, what December 2024 changes against November, and cases
// of the flowcharts' new steps. The expected amounts were computed apart
// from this code, from the flowcharts' pseudo-code.
#include "Jahresauswahl.h"
#include "LohnVarFelder.h"
#include "Module.h"
#include "PapAb2010.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace brenvik;

namespace {

struct Fall {
    int jahr, monat;
    // inputs by flowchart name, the text as the command-line tool reads it
    std::vector<std::pair<std::string, std::string>> ein;
    Cent lstlzz, solzlzz, bk;
    Zahl zve; // the last ZVE of the run (with the child allowances); -1: not checked
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.jahr << "/" << f.monat;
    for (const auto& [name, text] : f.ein)
        *os << " " << name << "=" << text;
}

LohnVar satz(const Fall& f) {
    LohnVar lv;
    LohnVarReset(lv);
    lv.Monat = f.monat;
    for (const auto& [name, text] : f.ein) {
        const FeldInfo* feld = findeFeld(name);
        Zahl wert;
        if (!feld || !Zahl::ausText(text, wert)) throw std::invalid_argument(name);
        std::visit(
            [&](auto LohnVar::*m) {
                using T = std::remove_reference_t<decltype(lv.*m)>;
                if constexpr (std::is_same_v<T, Zahl>)
                    lv.*m = wert;
                else if constexpr (std::is_integral_v<T>)
                    lv.*m = T(wert.trunc());
            },
            feld->feld);
    }
    return lv;
}

// The worked cases (LZZ 2, RE4 300000, class I unless named) and cases of
// the new steps: pension tables to 2058 (VJAHR 2023 and 2024: rows 19 and
// 20, 40 % of ZMVB's twelfths of 1050 rounded up), old-age relief of 2025
// (row 21), the 2026 lump sum with the unemployment part capped together
// with health and care (private premium less the employer's subsidy; ALV 1
// and class VI without it), PKV 2 of 2025, surcharge and church-tax base.
const Fall kFaelle[] = {
    {2024, 11, {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "300000"}, {"KVZ", "1.7"}}, 32208, 0, 0, -1},
    {2024, 12, {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "300000"}, {"KVZ", "1.7"}}, 28808, 0, 0, -1},
    {2025, 1, {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "300000"}, {"KVZ", "2.5"}}, 30650, 0, 0, 27768},
    {2026, 1, {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "300000"}, {"KVZ", "2.9"}}, 29800, 0, 0, 27696},
    {2026,
     1,
     {{"LZZ", "2"}, {"STKL", "3"}, {"RE4", "500000"}, {"ZKF", "1"}, {"KVZ", "2.9"}},
     40966,
     0,
     0,
     37248},
    {2025,
     6,
     {{"LZZ", "1"},
      {"STKL", "1"},
      {"RE4", "3000000"},
      {"VBEZ", "3000000"},
      {"VBEZM", "100000"},
      {"ZMVB", "1"},
      {"VJAHR", "2023"},
      {"KRV", "1"},
      {"PKV", "1"}},
     370000,
     0,
     0,
     27847},
    {2025,
     6,
     {{"LZZ", "2"},
      {"STKL", "1"},
      {"RE4", "250000"},
      {"VBEZ", "250000"},
      {"VBEZM", "250000"},
      {"VJAHR", "2024"},
      {"KRV", "1"},
      {"KVZ", "2.5"}},
     25550,
     0,
     0,
     25521},
    {2026,
     6,
     {{"LZZ", "1"},
      {"STKL", "1"},
      {"RE4", "4000000"},
      {"KVZ", "2.9"},
      {"ALTER1", "1"},
      {"AJAHR", "2025"}},
     429800,
     0,
     0,
     30287},
    {2026,
     6,
     {{"LZZ", "2"},
      {"STKL", "1"},
      {"RE4", "300000"},
      {"PKV", "1"},
      {"PKPV", "10000"},
      {"PKPVAGZ", "5000"}},
     35883,
     0,
     0,
     30318},
    {2026,
     6,
     {{"LZZ", "2"},
      {"STKL", "1"},
      {"RE4", "300000"},
      {"PKV", "1"},
      {"PKPV", "10000"},
      {"PKPVAGZ", "5000"},
      {"ALV", "1"}},
     36991,
     0,
     0,
     30786},
    {2026,
     6,
     {{"LZZ", "2"},
      {"STKL", "6"},
      {"RE4", "300000"},
      {"PKV", "1"},
      {"PKPV", "10000"},
      {"PKPVAGZ", "5000"}},
     79216,
     0,
     0,
     32652},
    {2025,
     6,
     {{"LZZ", "2"},
      {"STKL", "1"},
      {"RE4", "300000"},
      {"PKV", "2"},
      {"PKPV", "60000"},
      {"KVZ", "2.5"}},
     30733,
     0,
     0,
     27804},
    {2025,
     6,
     {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "800000"}, {"KVZ", "2.5"}, {"R", "1"}},
     186116,
     2364,
     186116,
     79157},
    {2026,
     6,
     {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "1000000"}, {"KVZ", "2.9"}, {"R", "1"}},
     264741,
     11323,
     264741,
     102154},
    {2026,
     6,
     {{"LZZ", "2"}, {"STKL", "3"}, {"RE4", "2500000"}, {"ZKF", "1"}, {"KVZ", "2.9"}, {"R", "1"}},
     801933,
     42228,
     767783,
     272398},
    {2026, 6, {{"LZZ", "2"}, {"STKL", "5"}, {"RE4", "200000"}, {"KVZ", "2.9"}}, 30300, 0, 0, 18042},
};

class JahreAb2024 : public testing::TestWithParam<Fall> {};

TEST_P(JahreAb2024, LohnsteuerSolidaritaetszuschlagKirchensteuerbasis) {
    const Fall& f = GetParam();
    LohnVar lv = satz(f);
    LStModul* m = lohnsteuerModul(Rechner::Lohnabrechnung, f.jahr, f.monat);
    ASSERT_NE(m, nullptr);
    m->zuruecksetzen();
    m->Lohnsteuer(lv);
    EXPECT_EQ(lv.LSTLZZ, f.lstlzz);
    EXPECT_EQ(lv.SOLZLZZ, f.solzlzz);
    EXPECT_EQ(lv.BK, f.bk);
    if (f.zve != -1) {
        EXPECT_EQ(dynamic_cast<PapAb2010&>(*m).zwischenwerte().ZVE, f.zve);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, JahreAb2024, testing::ValuesIn(kFaelle));

// An other payment of 5,000 euros beside an annual wage of 36,000 (the
// difference of the two annual taxes, computed apart): 2026 through the new
// lump sum with a private premium less the employer's subsidy. 2026 has no
// private-premium outputs and leaves those fields of the record alone.
TEST(JahreAb2025, SonstigerBezug) {
    struct {
        Fall ein;
        Cent lstSonst;
        std::int64_t wvfrbo, wvfrbm;
        bool vkv;
    } const faelle[] = {
        {{2025,
          3,
          {{"LZZ", "2"},
           {"STKL", "1"},
           {"RE4", "300000"},
           {"JRE4", "3600000"},
           {"SONSTB", "500000"},
           {"KVZ", "2.5"},
           {"R", "1"}},
          30650,
          0,
          30650,
          -1},
         114200,
         1567200,
         1970400,
         true},
        {{2026,
          3,
          {{"LZZ", "2"},
           {"STKL", "1"},
           {"RE4", "300000"},
           {"JRE4", "3600000"},
           {"SONSTB", "500000"},
           {"KVZ", "2.9"},
           {"R", "1"},
           {"PKV", "1"},
           {"PKPV", "30000"},
           {"PKPVAGZ", "15000"}},
          33933,
          0,
          33933,
          -1},
         130600,
         1713800,
         2167300,
         false},
    };
    for (const auto& f : faelle) {
        LohnVar lv = satz(f.ein);
        lv.VKVLZZ = lv.VKVSONST = 77;
        LStModul* m = lohnsteuerModul(Rechner::Lohnabrechnung, f.ein.jahr, f.ein.monat);
        m->zuruecksetzen();
        m->Lohnsteuer(lv);
        EXPECT_EQ(lv.LSTLZZ, f.ein.lstlzz) << f.ein.jahr;
        EXPECT_EQ(lv.BK, f.ein.bk) << f.ein.jahr;
        EXPECT_EQ(lv.LST_SONST, f.lstSonst) << f.ein.jahr;
        EXPECT_EQ(lv.BKS, f.lstSonst) << f.ein.jahr;
        EXPECT_EQ(lv.SOLZS, 0) << f.ein.jahr;
        EXPECT_EQ(lv.WVFRBO, f.wvfrbo) << f.ein.jahr;
        EXPECT_EQ(lv.WVFRBM, f.wvfrbm) << f.ein.jahr;
        EXPECT_EQ(lv.VKVSONST, f.vkv ? 0 : 77) << f.ein.jahr;
    }
}

// December 2024 changes the current wage's tax, surcharge and church-tax
// base of the periods below the year and, through the raised basic
// allowance, the unused part of it (WVFRB); every other output is
// November's. An annual period and an other payment fall under the new law
// in full: the December module computes them as the annual table of
// December does, so they differ from November as well.
TEST(Dezember2024, AendertNurWasDerAblaufplanSagt) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> eingaben = {
        {{"LZZ", "2"}, {"STKL", "1"}, {"RE4", "300000"}, {"KVZ", "1.7"}},
        {{"LZZ", "2"}, {"STKL", "3"}, {"RE4", "900000"}, {"ZKF", "2"}, {"R", "1"}},
        {{"LZZ", "4"}, {"STKL", "5"}, {"RE4", "12000"}, {"PKV", "2"}, {"PKPV", "45000"}},
        {{"LZZ", "3"},
         {"STKL", "2"},
         {"RE4", "90000"},
         {"ZKF", "1"},
         {"VBEZ", "30000"},
         {"VBEZM", "120000"},
         {"VJAHR", "2019"}},
        {{"LZZ", "2"}, {"STKL", "6"}, {"RE4", "150000"}, {"R", "1"}},
    };
    const std::vector<std::string_view> anders = {"LSTLZZ", "SOLZLZZ", "BK", "WVFRB"};
    int geaendert = 0;
    for (const auto& e : eingaben) {
        LohnVar nov = satz({2024, 11, e, 0, 0, 0, 0}), dez = satz({2024, 12, e, 0, 0, 0, 0});
        for (auto [name, lv] : {std::pair{"LStPap24", &nov}, {"LStPap24_Dez", &dez}}) {
            LStModul* m = findeModul(name);
            m->zuruecksetzen(); // outputs a run does not reach keep earlier values
            m->Lohnsteuer(*lv);
        }
        for (const FeldInfo& feld : lohnVarFelder()) {
            if (feld.gruppe != FeldGruppe::Ausgabe) continue;
            const bool gleich =
                std::visit([&](auto LohnVar::*m) { return nov.*m == dez.*m; }, feld.feld);
            if (std::find(anders.begin(), anders.end(), feld.name) == anders.end())
                EXPECT_TRUE(gleich) << feld.name << " of " << e[2].second;
            else
                geaendert += !gleich;
        }
    }
    EXPECT_GE(geaendert, 8);
}

} // namespace
