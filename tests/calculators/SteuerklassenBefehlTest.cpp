// brenvik-cli steuerklassen, driven in-process.

#include "Befehle.h"
#include "Lohn_Var.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Holds the exit code and both streams; hat searches stdout only.
struct Ergebnis {
    int code;
    std::string out, err;
    bool hat(const std::string& s) const { return out.find(s) != std::string::npos; }
};
// Runs the command in-process with an empty input stream and captures what it writes.
Ergebnis stkl(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = brenvik::cli::steuerklassenBefehl(args, in, out, err);
    return {code, out.str(), err.str()};
}
} // namespace

// Without edFaktor, the computed 0,935 fills both the field and F, and berechnet is true.
TEST(SteuerklassenBefehl, JsonMitCaptionsSichtbarkeitUndFaktor) {
    Ergebnis r = stkl({"edJahr=2024", "edBAL1=3000", "edBAL2=1500"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.hat("\"show35\": \"217,33 \u20ac\""));
    EXPECT_TRUE(r.hat("\"show44f\": \"319,74 \u20ac\""));
    EXPECT_TRUE(r.hat("\"showFazit\": \"Die Steuerklassenwahl 3/5 f\u00fchrt"));
    EXPECT_TRUE(r.hat("\"Faktorzeile\": true"));
    EXPECT_TRUE(r.hat("\"showBilliger\": false"));
    EXPECT_TRUE(r.hat("\"faktor\": {\"edFaktor\": \"0,935\", \"edFaktorCalc\": \"0,935\", "
                      "\"berechnet\": true, \"F\": 0.935}"));
    EXPECT_TRUE(r.hat("\"edBAL1\": \"3.000,00\"")); // the field as left
    EXPECT_TRUE(r.hat("\"meldungen\": []"));

    // An entered 0,9 becomes "0,900" and is used as F, while edFaktorCalc keeps the computed 0,935
    // and berechnet turns false.
    Ergebnis eingetragen = stkl({"edJahr=2024", "edBAL1=3000", "edBAL2=1500", "edFaktor=0,9"});
    EXPECT_TRUE(eingetragen.hat("\"edFaktor\": \"0,900\", \"edFaktorCalc\": \"0,935\", "
                                "\"berechnet\": false, \"F\": 0.9}"));
    // Before 2010 there is no factor row, and the savings line is shown instead.
    Ergebnis vor2010 = stkl({"edJahr=2009", "edBAL1=3000", "edBAL2=1500"});
    EXPECT_TRUE(vor2010.hat("\"Faktorzeile\": false"));
    EXPECT_TRUE(vor2010.hat("\"showBilliger\": true"));
}

// Each invocation starts as a freshly opened window, whatever ran before in
// the same process.
TEST(SteuerklassenBefehl, JederAufrufFrisch) {
    const std::vector<std::string> args{"edJahr=2024", "edBAL1=3000", "edVers1=1200", "edBAL2=1500",
                                        "edFB2=500"};
    Ergebnis erster = stkl(args);
    // An unrelated run and a separately changed Lohn_Var come in between; the second output must
    // match the first exactly, so neither may carry over.
    stkl({"edJahr=2005", "edBAL1=9000", "edVers1=9000", "cbAEB1=1"});
    brenvik::Lohn_Var().ZMVB = 3;
    EXPECT_EQ(stkl(args).out, erster.out);
}

TEST(SteuerklassenBefehl, TextIstDerBericht) {
    // edJahr is given twice and the later 2002 wins, so the 2001 amount 1955,83 DM is converted:
    // 1955,83 / 1,95583 = 1.000,00 €, as the report row shows.
    Ergebnis r =
        stkl({"--format", "text", "edJahr=2001", "edBAL1=1955,83", "edJahr=2002", "edName=Meier"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The text report begins with an empty line, then the heading and the name row.
    EXPECT_EQ(r.out.rfind("\nBelastungs-Vergleich\n\tName:\tMeier\n", 0), 0u) << r.out;
    EXPECT_TRUE(r.hat("\tBruttoarbeitslohn\t    1.000,00 \u20ac\t"));
}

// Refused values exit with 1 and name the field, usage errors exit with 2, and neither case writes
// to stdout.
TEST(SteuerklassenBefehl, AbgewieseneEingabenNennenDasFeld) {
    struct {
        std::vector<std::string> args;
        int code;
        std::string nennt;
    } const faelle[] = {
        {{"edBAL1=21.474.836,48"}, 1, "edBAL1: Betrag zu gro\u00df f\u00fcr die Berechnung"},
        {{"edBAL2=1000", "edVers2=2000"}, 1, "edVers2: Versorgungsbez\u00fcge h\u00f6her"},
        {{"edFB1=-5"}, 1, "edFB1: Negative Betr\u00e4ge"},
        {{"edBAL1=3000.50"}, 1, "edBAL1: '3000.50' is no amount"},
        {{"edBAL1=30.00"}, 1, "edBAL1: '30.00' is no amount"},
        {{"edBAL1=1200+300"}, 1, "edBAL1: '1200+300' is no amount"},
        {{"edKVZ1=viel"}, 1, "edKVZ1: 'viel' is no rate"},
        {{"edJahr=abc"}, 1, "edJahr: 'abc' is no year"},
        {{"cbAEB1=ja"}, 1, "cbAEB1: 1 oder 0 erwartet"},
        {{"edKinderZahl2=9 Kinder"}, 1, "edKinderZahl2: kein Eintrag"},
        {{"edBrutto=3000"}, 2, "unknown input 'edBrutto'"},
        {{"edBAL1"}, 2, "expected NAME=TEXT"},
        {{"--format", "xml"}, 2, "--format"},
    };
    for (const auto& c : faelle) {
        Ergebnis r = stkl(c.args);
        // The last argument labels each failing case.
        EXPECT_EQ(r.code, c.code) << c.args.back();
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_NE(r.err.find(c.nennt), std::string::npos) << r.err;
    }
    // An amount refused on the way is fine once the later input puts it right;
    // a year outside the range is pulled into it as the spin field does.
    EXPECT_EQ(stkl({"edVers1=100", "edBAL1=3000"}).code, 0);
    // A year below the range is pulled up to 2000.
    EXPECT_TRUE(stkl({"edJahr=1999"}).hat("\"jahr\": 2000"));
    // A single decimal is padded to two places, and thousands get dots.
    EXPECT_TRUE(stkl({"edBAL1=1.234.567,5"}).hat("\"edBAL1\": \"1.234.567,50\""));
}

// The help must name every input, the quoted choice values and the exit codes section.
TEST(SteuerklassenBefehl, HilfeNenntAlleEingaben) {
    Ergebnis r = stkl({"--help"});
    EXPECT_EQ(r.code, 0);
    for (const char* n :
         {"edName", "edJahr", "edBAL2", "edVers1", "edFB2", "cbAEB1", "cbLStB2", "edKVZ1", "cbRV2",
          "cbKV1", "edKinderZahl2", "edRegion", "edPKPV_AN1", "edPKPV_AG2", "AndereEink1",
          "edFaktor", "\"Ost (Sachsen)\"", "\"Kinderlos (PV erh\u00f6ht)\"", "Exit codes"})
        EXPECT_TRUE(r.hat(n)) << n;
}
