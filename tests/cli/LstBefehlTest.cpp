/*
 * Runs the lst command in-process through lstBefehl, giving it an argument list and an optional
 * stdin text and capturing the return code and both output streams. A single case takes KEY=value
 * fields plus the --jahr, --monat or --modul options and prints one JSON object with the module
 * name and its outputs. The --batch option reads one JSON object per input line and writes one
 * result or error line for each. The tests pin down which module a year selects, which fields each
 * module refuses, how numbers are checked, and that a refused case writes nothing to stdout.
 */
#include "Befehle.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace brenvik::cli;

namespace {
// Everything one run produced: the return code and the full text of each stream.
struct Lauf {
    int rc;
    std::string out, err;
};
// The streams are local to each call, so every run starts with empty output and an input holding
// only the given text.
Lauf lst(std::vector<std::string> args, const std::string& eingabe = "") {
    std::istringstream in(eingabe);
    std::ostringstream out, err;
    int rc = lstBefehl(args, in, out, err);
    return {rc, out.str(), err.str()};
}
// Tests search for fragments rather than compare whole lines, so the order of other JSON members
// does not matter.
bool enthaelt(const std::string& s, const std::string& teil) {
    return s.find(teil) != std::string::npos;
}
} // namespace

TEST(LstBefehl, SingleCasePrintsEveryOutputOfTheModule) {
    Lauf l = lst({"--jahr", "2024", "LZZ=2", "RE4=300000", "STKL=1", "KVZ=1.7", "R=1"});
    ASSERT_EQ(l.rc, 0) << l.err;
    // The single-case JSON object ends with a line end.
    EXPECT_EQ(l.out.back(), '\n');
    EXPECT_TRUE(enthaelt(l.out, "\"modul\":\"LStPap24\""));
    // With R=1 the test expects BK to equal LSTLZZ, both 32208; the loop below checks only that
    // each other 2024 output appears as a key, not its value.
    EXPECT_TRUE(enthaelt(l.out, "\"LSTLZZ\":32208"));
    EXPECT_TRUE(enthaelt(l.out, "\"BK\":32208"));
    for (const char* f : {"SOLZLZZ", "LST_SONST", "SOLZS", "BKS", "STV", "SOLZV", "BKV", "VKVLZZ",
                          "VKVSONST", "VFRB", "VFRBS1", "VFRBS2", "WVFRB", "WVFRBO", "WVFRBM"})
        EXPECT_TRUE(enthaelt(l.out, std::string("\"") + f + "\":")) << f;
}

// Without a year the last year's module runs; it prints the outputs its
// flowchart has, no more.
TEST(LstBefehl, WithoutYearTheLastYearsModuleAndItsOutputs) {
    // Without --jahr the module is LStPap26, and none of the five keys below may appear in its
    // output.
    Lauf l = lst({"LZZ=2", "RE4=300000", "STKL=1", "KVZ=2.9"});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(enthaelt(l.out, "\"modul\":\"LStPap26\"")) << l.out;
    EXPECT_TRUE(enthaelt(l.out, "\"LSTLZZ\":29800"));
    for (const char* f : {"STV", "SOLZV", "BKV", "VKVLZZ", "VKVSONST"})
        EXPECT_FALSE(enthaelt(l.out, std::string("\"") + f + "\":")) << f;
    // Outputs drop out in stages: 2025 still prints VKVLZZ but no longer STV.
    Lauf l25 = lst({"--jahr", "2025", "LZZ=2", "RE4=300000", "STKL=1", "KVZ=2.5"});
    EXPECT_TRUE(enthaelt(l25.out, "\"VKVLZZ\":")) << l25.out;
    EXPECT_FALSE(enthaelt(l25.out, "\"STV\":")) << l25.out;
}

// A field the year's flowchart does not have, or a key value it no longer
// knows, is refused with the field and the module named; the same fields
// in the years that have them compute.
TEST(LstBefehl, FieldsTheYearDoesNotKnowAreRefused) {
    // A non-empty message must appear on stderr with return code 1 and empty stdout; an empty
    // message means the same arguments must compute with code 0.
    struct Fall {
        std::vector<std::string> args;
        std::string meldung; // empty: computed
    } faelle[] = {
        {{"--jahr", "2025", "LZZ=2", "STKL=1", "VMT=100"},
         "Feld VMT gibt es im Ablaufplan von LStPap25 nicht"},
        {{"--jahr", "2026", "LZZ=2", "STKL=1", "VKAPA=0"},
         "Feld VKAPA gibt es im Ablaufplan von LStPap26 nicht"},
        {{"--jahr", "2025", "LZZ=2", "STKL=1", "ENTSCH=1"}, "Feld ENTSCH"},
        {{"--jahr", "2025", "LZZ=2", "STKL=1", "ALV=1"},
         "Feld ALV gibt es im Ablaufplan von LStPap25 nicht"},
        {{"--jahr", "2024", "--monat", "12", "LZZ=2", "STKL=1", "PKPVAGZ=100"},
         "LStPap24_Dez nicht"},
        {{"--jahr", "2009", "LZZ=2", "STKL=1", "ALV=0"}, "Feld ALV"},
        {{"--jahr", "2025", "LZZ=2", "STKL=1", "KRV=2"},
         "Feld KRV: 2 liegt ausserhalb von 0 bis 1 (Ablaufplan von LStPap25)"},
        {{"--jahr", "2026", "LZZ=2", "STKL=1", "PKV=2"},
         "Feld PKV: 2 liegt ausserhalb von 0 bis 1"},
        {{"--modul", "LStPap26", "LZZ=2", "STKL=1", "ALV=2"}, "Feld ALV"},
        {{"--jahr", "2024", "LZZ=2", "STKL=1", "VMT=100", "KRV=2", "PKV=2"}, ""},
        {{"--jahr", "2025", "LZZ=2", "STKL=1", "KRV=1", "PKV=2"}, ""},
        {{"--jahr", "2026", "LZZ=2", "STKL=1", "KRV=1", "ALV=1", "PKV=1", "PKPVAGZ=20000"}, ""},
    };
    for (const auto& f : faelle) {
        Lauf l = lst(f.args);
        if (f.meldung.empty()) {
            EXPECT_EQ(l.rc, 0) << l.err;
            continue;
        }
        // Refusals here must return exactly 1, while the bad-input test below only requires a
        // nonzero code.
        EXPECT_EQ(l.rc, 1) << f.meldung;
        EXPECT_TRUE(l.out.empty()) << l.out;
        EXPECT_TRUE(enthaelt(l.err, f.meldung)) << l.err;
    }
}

// The help states the year range and the default, lists the field groups of each flowchart, and
// must not contain the literal text {bis}.
TEST(LstBefehl, HelpNamesTheYearsAndTheFieldsOfEachFlowchart) {
    Lauf l = lst({"--help"});
    ASSERT_EQ(l.rc, 0);
    EXPECT_TRUE(enthaelt(l.out, "calculation year, 2000 to 2026 (default 2026")) << l.out;
    for (const char* f : {"ALV", "PKPVAGZ", "VMT, VKAPA, ENTSCH", "LStPap24_Dez"})
        EXPECT_TRUE(enthaelt(l.out, f)) << f;
    EXPECT_FALSE(enthaelt(l.out, "{bis}"));
}

// KVZ=1.70 is read as an exact decimal; with LZZ=1 and RE4=2400000 the expected LSTLZZ is 202500.
TEST(LstBefehl, DecimalsAreReadExactlyAndProvisoApplies) {
    Lauf l = lst({"--jahr", "2024", "LZZ=1", "RE4=2400000", "STKL=1", "KVZ=1.70", "PV32b=5000"});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(enthaelt(l.out, "\"LSTLZZ\":202500"));
}

// STKL=0 is accepted and gives LSTLZZ 0, while STKL=7 is refused in the next test.
TEST(LstBefehl, TaxClassZeroComputesNoTax) {
    Lauf l = lst({"LZZ=2", "RE4=300000", "STKL=0"});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(enthaelt(l.out, "\"LSTLZZ\":0"));
}

// Each case must give a nonzero code, no stdout and an error naming the field or option. RE4 takes
// whole numbers from 0 to 2147483647. ZKF, KVZ and F reject the decimals shown, including a
// decimal comma and three places. Output names such as LSTLZZ are not inputs, and the lowercase
// names are matched as written. Year 0 and -0 are both reported as Jahr 0, even alongside --modul,
// and each option may appear only once.
TEST(LstBefehl, BadInputNamesTheFieldAndPrintsNothing) {
    struct Fall {
        std::vector<std::string> args;
        std::string meldung;
    } faelle[] = {
        {{"LZZ=2", "STKL=1", "FOO=1"}, "FOO"},
        {{"LZZ=2", "STKL=1", "RE4=abc"}, "RE4"},
        {{"LZZ=0", "STKL=1"}, "LZZ"},
        {{"LZZ=5", "STKL=1"}, "LZZ"},
        {{"LZZ=2", "STKL=7"}, "STKL"},
        {{"LZZ=2", "STKL=1", "R=2"}, "R"},
        {{"LZZ=2", "STKL=1", "af=-1"}, "af"},
        {{"LZZ=2", "STKL=1", "RE4=2147483648"}, "RE4"},
        {{"LZZ=2", "STKL=1", "RE4=-1"}, "RE4"},
        {{"LZZ=2", "STKL=1", "RE4=100.5"}, "RE4"},
        {{"LZZ=2", "STKL=1", "ZKF=0.3"}, "ZKF"},
        {{"LZZ=2", "STKL=1", "KVZ=1.234"}, "KVZ"},
        {{"LZZ=2", "STKL=1", "KVZ=1,7"}, "KVZ"},
        {{"LZZ=2", "STKL=1", "F=1.5"}, "F"},
        {{"LZZ=2", "STKL=1", "PVA=5"}, "PVA"},
        {{"LZZ=2", "STKL=1", "LSTLZZ=5"}, "LSTLZZ"}, // an output, not an input
        {{"LZZ=2", "STKL=1", "RE4=1", "RE4=2"}, "RE4"},
        {{"STKL=1"}, "LZZ"},
        {{"LZZ=2"}, "STKL"},
        {{"--jahr", "1999", "LZZ=2", "STKL=1"}, "1999"},
        {{"--modul", "LStPap99", "LZZ=2", "STKL=1"}, "LStPap99"},
        {{"--monat", "13", "LZZ=2", "STKL=1"}, "13"},
        {{"--jahr", "0", "LZZ=2", "STKL=1"}, "Jahr 0"},
        {{"--jahr", "-0", "LZZ=2", "STKL=1"}, "Jahr 0"},
        {{"--jahr", "0", "--modul", "LStPap24", "LZZ=2", "STKL=1"}, "Jahr 0"},
        {{"--jahr", "2024", "--jahr", "2023", "LZZ=2", "STKL=1"}, "--jahr ist doppelt"},
        {{"--monat", "1", "--monat", "1", "LZZ=2", "STKL=1"}, "--monat ist doppelt"},
        {{"--modul", "LStPap24", "--modul", "LStPap24", "LZZ=2", "STKL=1"}, "--modul ist doppelt"},
    };
    for (const auto& f : faelle) {
        Lauf l = lst(f.args);
        EXPECT_NE(l.rc, 0) << f.meldung;
        EXPECT_TRUE(l.out.empty()) << f.meldung << ": " << l.out;
        EXPECT_TRUE(enthaelt(l.err, f.meldung)) << l.err;
    }
}

// For every LZZ value from 1 to 4, the largest accepted amount in every money field must still
// compute, both for the 2024 module and for the default module.
TEST(LstBefehl, LargestWageInEveryPeriod) {
    for (const char* lzz : {"LZZ=1", "LZZ=2", "LZZ=3", "LZZ=4"}) {
        Lauf l = lst({"--jahr", "2024", lzz, "RE4=2147483647", "STKL=1", "R=1", "SONSTB=2147483647",
                      "JRE4=2147483647", "VMT=2147483647", "VKAPA=2147483647"});
        EXPECT_EQ(l.rc, 0) << lzz << ": " << l.err;
        Lauf neu = lst({lzz, "RE4=2147483647", "STKL=5", "R=1", "SONSTB=2147483647",
                        "JRE4=2147483647", "PKV=1", "PKPV=2147483647", "PKPVAGZ=2147483647"});
        EXPECT_EQ(neu.rc, 0) << lzz << ": " << neu.err;
    }
}

// One bad line sets the return code to 1, but the run goes on. Only the blank fourth line gets no
// answer. Ids are echoed whether they are numbers or strings. KVZ is accepted as the string "1.70"
// and as the number 1.7, but not as 1e2 or an array. A case without jahr is refused.
TEST(LstBefehl, BatchWritesOneLinePerCaseAndGoesOnAfterErrors) {
    std::string eingabe =
        "{\"id\": 1, \"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"RE4\": 300000, \"KVZ\": \"1.70\"}\n"
        "{\"id\": \"zwei\", \"jahr\": 2024, \"LZZ\": 2, \"STKL\": 9}\n"
        "kein json\n"
        "\n"
        "{\"id\": 4, \"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"RE4\": 1000000, \"KVZ\": 1.7, "
        "\"R\": 1}\n"
        "{\"id\": 5, \"LZZ\": 2, \"STKL\": 1}\n"
        "{\"id\": 6, \"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"KVZ\": 1e2}\n"
        "{\"id\": 7, \"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"RE4\": [1]}\n";
    Lauf l = lst({"--batch"}, eingabe);
    EXPECT_EQ(l.rc, 1);
    std::istringstream zeilen(l.out);
    std::vector<std::string> z;
    for (std::string s; std::getline(zeilen, s);)
        z.push_back(s);
    // There are eight input lines; the blank one is skipped, which leaves seven output lines.
    ASSERT_EQ(z.size(), 7u) << l.out;
    EXPECT_TRUE(enthaelt(z[0], "{\"id\":1,\"modul\":\"LStPap24\""));
    EXPECT_TRUE(enthaelt(z[0], "\"LSTLZZ\":32208"));
    EXPECT_TRUE(enthaelt(z[1], "\"id\":\"zwei\""));
    EXPECT_TRUE(enthaelt(z[1], "\"fehler\":\"Feld STKL"));
    // Line numbers count input lines, so the third line, the non-JSON text, is reported as zeile
    // 3.
    EXPECT_TRUE(enthaelt(z[2], "\"zeile\":3"));
    EXPECT_TRUE(enthaelt(z[3], "\"LSTLZZ\":276966"));
    EXPECT_TRUE(enthaelt(z[3], "\"SOLZLZZ\":14980"));
    EXPECT_TRUE(enthaelt(z[4], "jahr fehlt"));
    EXPECT_TRUE(enthaelt(z[5], "\"fehler\""));
    EXPECT_TRUE(enthaelt(z[6], "\"fehler\""));
    EXPECT_TRUE(enthaelt(l.err, "Zeile 2"));
}

// The second case omits R; if R=1 were kept from the first case, its BK would not be 0.
TEST(LstBefehl, BatchStartsEachCaseFromAFreshRecord) {
    std::string eingabe =
        "{\"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"RE4\": 300000, \"KVZ\": 1.7, \"R\": 1}\n"
        "{\"jahr\": 2024, \"LZZ\": 2, \"STKL\": 1, \"RE4\": 300000, \"KVZ\": 1.7}\n";
    Lauf l = lst({"--batch"}, eingabe);
    ASSERT_EQ(l.rc, 0) << l.err;
    // The search starts at the first line end, so only the second case's output line is checked.
    EXPECT_TRUE(enthaelt(l.out.substr(l.out.find('\n')), "\"BK\":0"));
}
