// Cases computed by the official flowchart of each year, with every output:
// the ministry's sample cases, and cases where a careful reading of the
// flowchart's roundings once gave another amount (found by comparing many
// varied cases with an independent implementation of the flowcharts).
// One JSON object a line: {"jahr": .., "monat": .., "ein": {...}, "aus": {...}};
// a missing input is 0 (F 1), "LST_SONST" is the flowchart's STS.
#include "Jahresauswahl.h"
#include "LohnVarFelder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

using namespace brenvik;

namespace {

// One data-file line: zeile is its line number in the file, empty lines included, so a failure
// message points at the right line.
struct Fall {
    int zeile = 0;
    int jahr = 0, monat = 0;
    // Inputs stay as text and in file order, because only setze knows each field's type; a name
    // given twice is applied twice and the later value wins.
    std::vector<std::pair<std::string, std::string>> ein; // name, value text
    // Expected outputs by name; a repeated name keeps the last value read.
    std::map<std::string, long long> aus;
};

// The few JSON forms of these files: an object of numbers, strings and
// objects of numbers.
class Leser {
public:
    // Only a reference to the text is kept, so the string must outlive the reader; the cursor
    // starts at its first character.
    explicit Leser(const std::string& t) : t_(t) {}
    // Reads '{', then for each member its quoted name and ':', and hands the reader to wert, which
    // must consume exactly that member's value; a ',' after it continues the loop, where ++i_
    // skips the comma and is always nonzero.
    template <class Wert> void objekt(Wert wert) {
        zeichen('{');
        // An empty object: the '}' is consumed and wert is never called.
        if (naechstes() == '}') return void(++i_);
        do {
            std::string name = text();
            zeichen(':');
            wert(name, *this);
        } while (naechstes() == ',' && ++i_);
        zeichen('}');
    }
    // A quoted value comes back without its quotes. Otherwise the longest run of number characters
    // comes back as unchecked text, so the later stoi, stoll or ausText does the validation;
    // "-0.5e3" is returned as is.
    std::string skalar() {
        if (naechstes() == '"') return text();
        std::size_t start = i_;
        while (i_ < t_.size() &&
               std::string_view("-+.0123456789eE").find(t_[i_]) != std::string_view::npos)
            ++i_;
        if (start == i_) throw std::runtime_error("Zahl erwartet: " + t_.substr(start, 20));
        return t_.substr(start, i_ - start);
    }

private:
    // Skips spaces only, not tabs, and returns '\0' at the end of the text without moving past it.
    char naechstes() {
        while (i_ < t_.size() && t_[i_] == ' ')
            ++i_;
        return i_ < t_.size() ? t_[i_] : '\0';
    }
    void zeichen(char c) {
        if (naechstes() != c) throw std::runtime_error(std::string("erwartet: ") + c);
        ++i_;
    }
    // Takes everything up to the next quote; escapes are not recognised, so a name or value must
    // contain no quote.
    std::string text() {
        zeichen('"');
        std::size_t ende = t_.find('"', i_);
        std::string s = t_.substr(i_, ende - i_);
        i_ = ende + 1;
        return s;
    }
    const std::string& t_;
    std::size_t i_ = 0;
};

// The directory comes from the BRENVIK_TESTDATA macro. A file that does not open records a failure
// and yields no cases, and the test then stops on the empty result.
std::vector<Fall> lies(const std::string& datei) {
    std::ifstream in(std::string(BRENVIK_TESTDATA) + "/" + datei);
    EXPECT_TRUE(in) << datei;
    std::vector<Fall> faelle;
    std::string zeile;
    for (int nr = 1; std::getline(in, zeile); ++nr) {
        if (zeile.empty()) continue;
        Fall f;
        f.zeile = nr;
        // Top-level members may come in any order. An unknown member must be a scalar and is read
        // and dropped, so a new nested member needs its own branch.
        Leser(zeile).objekt([&](const std::string& name, Leser& l) {
            if (name == "ein")
                l.objekt(
                    [&](const std::string& n, Leser& w) { f.ein.emplace_back(n, w.skalar()); });
            else if (name == "aus")
                l.objekt(
                    [&](const std::string& n, Leser& w) { f.aus[n] = std::stoll(w.skalar()); });
            else if (name == "jahr")
                f.jahr = std::stoi(l.skalar());
            else if (name == "monat")
                f.monat = std::stoi(l.skalar());
            else
                l.skalar();
        });
        faelle.push_back(std::move(f));
    }
    return faelle;
}

// Finds the field by name and writes the text by the field's type: Zahl through its own parser,
// integral fields through stoll and then a conversion to the field type. An ASSERT or FAIL here
// returns from setze only, but gtest still marks the test failed.
void setze(LohnVar& lv, const std::string& name, const std::string& wert) {
    const FeldInfo* info = findeFeld(name);
    ASSERT_NE(info, nullptr) << name;
    std::visit(
        [&](auto feld) {
            using T = std::remove_reference_t<decltype(lv.*feld)>;
            if constexpr (std::is_same_v<T, Zahl>) {
                ASSERT_TRUE(Zahl::ausText(wert, lv.*feld)) << name << "=" << wert;
            } else if constexpr (std::is_integral_v<T>) {
                lv.*feld = T(std::stoll(wert));
            } else {
                FAIL() << name;
            }
        },
        info->feld);
}

long long ausgabe(const LohnVar& lv, const std::string& name) {
    // The flowchart's STS is stored under the name LST_SONST.
    const FeldInfo* info = findeFeld(name == "STS" ? "LST_SONST" : name);
    EXPECT_NE(info, nullptr) << name;
    if (!info) return 0;
    // Only integral fields yield their value; any other field type yields -1.
    return std::visit(
        [&](auto feld) -> long long {
            using T = std::remove_cvref_t<decltype(lv.*feld)>;
            if constexpr (std::is_integral_v<T>)
                return lv.*feld;
            else
                return -1;
        },
        info->feld);
}

class AblaufplanFaelle : public testing::TestWithParam<const char*> {};

TEST_P(AblaufplanFaelle, EveryOutputAsTheFlowchart) {
    const std::vector<Fall> faelle = lies(GetParam());
    ASSERT_FALSE(faelle.empty());
    for (const Fall& f : faelle) {
        // The module is chosen by year and month; a year without a module stops the whole test.
        LStModul* m = lohnsteuerModul(Rechner::Lohnabrechnung, f.jahr, f.monat);
        ASSERT_NE(m, nullptr) << f.jahr;
        // Each case as if the program had just started: some outputs are
        // written only on some paths.
        m->zuruecksetzen();
        // LohnVarReset gives every field its starting value, so an input absent from the line
        // keeps it; Jahr and Monat are set before the inputs are applied.
        LohnVar lv;
        LohnVarReset(lv);
        lv.Jahr = f.jahr;
        lv.Monat = f.monat;
        for (const auto& [name, wert] : f.ein)
            setze(lv, name, wert);
        // Only outputs listed in aus are checked, and each mismatch names the file, line and
        // module.
        m->Lohnsteuer(lv);
        for (const auto& [name, soll] : f.aus)
            EXPECT_EQ(ausgabe(lv, name), soll)
                << GetParam() << " line " << f.zeile << " (" << m->name() << "): " << name;
    }
}

// One test per data file. The suffix is Official for the file whose name contains amtlich and
// Differential for the other.
INSTANTIATE_TEST_SUITE_P(Daten, AblaufplanFaelle,
                         testing::Values("ablaufplan-amtlich.jsonl", "ablaufplan-vergleich.jsonl"),
                         [](const auto& info) {
                             return std::string(info.param).find("amtlich") != std::string::npos
                                        ? "Official"
                                        : "Differential";
                         });

} // namespace
