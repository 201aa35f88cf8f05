// The official annual test tables from 2010: every row and tax class must
// give exactly the published annual wage tax.
#include "Jahresauswahl.h"
#include "Module.h"
#include "PapSchluessel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace brenvik;

namespace {

struct Tabelle {
    const char* datei;
    const char* modul;
    int monat;          // Monat of the run (2011 and 2015 versions, 2023 half)
    int kvzHundertstel; // extra health rate of the general tables, 1/100 percent
                        // (not read before 2015)
};

// general: statutory insurance, western pension ceiling, childless surcharge
// except in class II; special: no statutory pension (and from 2026 no
// unemployment) insurance, private health cover without premium.
const Tabelle kTabellen[] = {
    {"2010-general.csv", "LStPap10", 0, 0},
    {"2010-special.csv", "LStPap10", 0, 0},
    {"2011-general-dec.csv", "LStPap11", 12, 0},
    {"2011-special-dec.csv", "LStPap11", 12, 0},
    {"2012-general.csv", "LStPap12", 0, 0},
    {"2012-special.csv", "LStPap12", 0, 0},
    {"2013-general.csv", "LStPap13", 0, 0},
    {"2013-special.csv", "LStPap13", 0, 0},
    {"2014-general.csv", "LStPap14", 0, 0},
    {"2014-special.csv", "LStPap14", 0, 0},
    {"2015-general-nov.csv", "LStPap15", 11, 90},
    {"2015-special-nov.csv", "LStPap15", 11, 90},
    {"2015-general-dec.csv", "LStPap15_Dez", 12, 90},
    {"2015-special-dec.csv", "LStPap15_Dez", 12, 90},
    {"2016-general.csv", "LStPap16", 0, 110},
    {"2016-special.csv", "LStPap16", 0, 110},
    {"2017-general.csv", "LStPap17", 0, 110},
    {"2017-special.csv", "LStPap17", 0, 110},
    {"2018-general.csv", "LStPap18", 0, 100},
    {"2018-special.csv", "LStPap18", 0, 100},
    {"2019-general.csv", "LStPap19", 0, 90},
    {"2019-special.csv", "LStPap19", 0, 90},
    {"2020-general.csv", "LStPap20", 0, 110},
    {"2020-special.csv", "LStPap20", 0, 110},
    {"2021-general.csv", "LStPap21", 0, 130},
    {"2021-special.csv", "LStPap21", 0, 130},
    {"2022-general.csv", "LStPap22", 0, 130},
    {"2022-special.csv", "LStPap22", 0, 130},
    {"2023-general.csv", "LStPap23", 1, 160}, // table of January to June
    {"2023-special.csv", "LStPap23", 1, 160},
    {"2024-general.csv", "LStPap24", 0, 170}, // the flowchart of January to November
    {"2024-special.csv", "LStPap24", 0, 170},
    {"2024-general-dec.csv", "LStPap24_Dez", 12, 170}, // the December flowchart
    {"2024-special-dec.csv", "LStPap24_Dez", 12, 170},
    {"2025-general.csv", "LStPap25", 0, 250},
    {"2025-special.csv", "LStPap25", 0, 250},
    {"2026-general.csv", "LStPap26", 0, 290},
    {"2026-special.csv", "LStPap26", 0, 290},
};

std::vector<std::vector<long>> zeilen(const std::string& pfad) {
    std::ifstream in(pfad);
    std::vector<std::vector<long>> ergebnis;
    std::string zeile;
    std::getline(in, zeile); // title and tax classes
    while (std::getline(in, zeile)) {
        if (zeile.empty()) continue;
        std::vector<long> werte;
        std::stringstream s(zeile);
        for (std::string feld; std::getline(s, feld, ',');)
            werte.push_back(std::stol(feld));
        ergebnis.push_back(werte);
    }
    return ergebnis;
}

class Pruefdaten : public testing::TestWithParam<Tabelle> {};

TEST_P(Pruefdaten, AnnualTaxOfEveryRowAndClass) {
    const Tabelle& t = GetParam();
    const bool allgemein = std::string(t.datei).find("general") != std::string::npos;
    LStModul* modul = findeModul(t.modul);
    ASSERT_NE(modul, nullptr) << t.modul;
    auto tabelle = zeilen(std::string(BRENVIK_TESTDATA) + "/" + t.datei);
    ASSERT_GE(tabelle.size(), 20u) << t.datei;
    const Zahl kvz = Zahl::bruch(t.kvzHundertstel, 100);
    const int jahr = std::stoi(t.datei);

    for (const auto& reihe : tabelle) {
        ASSERT_EQ(reihe.size(), 7u) << t.datei;
        for (int stkl = 1; stkl <= 6; ++stkl) {
            LohnVar lv;
            LohnVarReset(lv);
            lv.LZZ = 1;
            lv.STKL = byte(stkl);
            lv.RE4 = Cent(reihe[0] * 100);
            lv.Monat = t.monat;
            if (allgemein) {
                lv.KRV = 0;
                lv.PKV = 0;
                lv.PVZ = stkl == 2 ? 0 : 1;
                lv.KVZ = kvz;
            } else {
                lv.KRV = krvSchluessel(jahr, false, false);
                lv.ALV = 1;
                lv.PKV = 1;
                lv.PKPV = 0;
            }
            modul->Lohnsteuer(lv);
            EXPECT_EQ(lv.LSTLZZ, reihe[stkl] * 100)
                << t.datei << ": wage " << reihe[0] << ", class " << stkl;
        }
    }
}

std::string testname(const testing::TestParamInfo<Tabelle>& info) {
    std::string name = info.param.datei;
    name = name.substr(0, name.size() - 4);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(JahreAb2010, Pruefdaten, testing::ValuesIn(kTabellen), testname);

// December 2024 settles the year: for a monthly wage the December tax is
// twelve times the new annual tax less eleven times the old one (0 where
// negative), November's a twelfth of the old; both annual taxes stand in the
// two general tables. The church-tax base follows the same rule.
TEST(Pruefdaten, Dezember2024AusBeidenTabellen) {
    const auto alt = zeilen(std::string(BRENVIK_TESTDATA) + "/2024-general.csv");
    const auto neu = zeilen(std::string(BRENVIK_TESTDATA) + "/2024-general-dec.csv");
    ASSERT_EQ(alt.size(), neu.size());
    int geprueft = 0;
    for (std::size_t z = 0; z < alt.size(); ++z) {
        ASSERT_EQ(alt[z][0], neu[z][0]);
        const long jahreslohn = alt[z][0];
        if (jahreslohn * 100 % 12 != 0) continue;
        for (int stkl = 1; stkl <= 6; ++stkl) {
            const long a = alt[z][stkl] * 100, n = neu[z][stkl] * 100;
            for (int monat : {11, 12}) {
                LohnVar lv;
                LohnVarReset(lv);
                lv.LZZ = 2;
                lv.STKL = byte(stkl);
                lv.RE4 = Cent(jahreslohn * 100 / 12);
                lv.Monat = monat;
                lv.PVZ = stkl == 2 ? 0 : 1;
                lv.KVZ = 1.7_z;
                lv.R = 1;
                lohnsteuerModul(Rechner::Lohnabrechnung, 2024, monat)->Lohnsteuer(lv);
                const long erwartet = monat == 11 ? a / 12 : std::max(0L, 12 * n - 11 * a) / 12;
                EXPECT_EQ(lv.LSTLZZ, erwartet) << jahreslohn << ", class " << stkl << ", " << monat;
                EXPECT_EQ(lv.BK, erwartet) << jahreslohn << ", class " << stkl << ", " << monat;
                ++geprueft;
            }
        }
    }
    EXPECT_GE(geprueft, 100);
}

} // namespace
