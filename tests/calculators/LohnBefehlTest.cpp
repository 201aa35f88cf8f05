// brenvik-cli lohn, driven in-process.

#include "Befehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {
// Holds what one run of the command gave back: its exit code and everything written to standard
// output and standard error.
struct Ergebnis {
    int code;
    std::string out, err;
};
// Runs lohnBefehl in-process on the given arguments, with an empty input stream and string streams
// catching both outputs, so each test can inspect code, output and error text together.
Ergebnis lohn(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = brenvik::cli::lohnBefehl(args, in, out, err);
    return {code, out.str(), err.str()};
}
} // namespace

// With no --format given, the output is JSON. DVers=100 on top of Eingabe=3.000 shows a gross of
// 3.100,00. The last check finds an escaped \r\n sequence, so line breaks inside texts are written
// as JSON escapes.
TEST(LohnBefehl, JsonMitAllenCaptionsUndHinweisen) {
    Ergebnis r = lohn({"edJahr=2024", "cbMonat=M\u00E4rz", "Eingabe=3.000", "DVers=100"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"showBrutto\": \"3.100,00 \u20AC\""), std::string::npos);
    EXPECT_NE(r.out.find("\"showZahlungProz\": \"("), std::string::npos);
    EXPECT_NE(r.out.find("\"HinweisDVers\": {\"sichtbar\": true, \"text\": \"Die Berechnung"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"Arbeitgeber\": true"), std::string::npos);
    EXPECT_NE(r.out.find("\\r\\n"), std::string::npos);
}

// rfind with position 0 tests for a prefix. Mode 2 is the net-to-gross report, and the text form
// begins with an empty line before its heading.
TEST(LohnBefehl, TextIstDieAbrechnung) {
    Ergebnis r = lohn({"--modus", "2", "--format", "text", "edJahr=2024", "Eingabe=2000"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("\nNetto -> Brutto - Berechnung\n", 0), 0u);
    EXPECT_NE(r.out.find("\tNettolohn\t\t\t  2.000,00 \u20AC\n"), std::string::npos);
}

// Each list is a wrong use of the command: an unknown input name, mode 4, a pair without '=', and
// an unknown format. Each gives exit code 2, nothing on standard output and a message on standard
// error.
TEST(LohnBefehl, FehlerOhneAusgabe) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"edJahr=2024", "Brutto=3000"},
          std::vector<std::string>{"--modus", "4"}, std::vector<std::string>{"Eingabe"},
          std::vector<std::string>{"--format", "xml"}}) {
        Ergebnis r = lohn(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    // The message for an unknown input quotes the name as given.
    EXPECT_NE(lohn({"edJahr=2024", "Brutto=3000"}).err.find("'Brutto'"), std::string::npos);
    // A choice the control does not offer is a refused input (1), as in the
    // other calculator commands, not a wrong use of the command.
    Ergebnis monat = lohn({"cbMonat=Maerz"});
    EXPECT_EQ(monat.code, 1);
    EXPECT_EQ(monat.out, "");
    EXPECT_EQ(monat.err, "brenvik-cli lohn: cbMonat: kein Eintrag \"Maerz\"\n");
    EXPECT_EQ(lohn({"--help"}).code, 0);
    // a text that does not convert counts as 0
    Ergebnis null = lohn({"edJahr=2024", "Eingabe=viel"});
    EXPECT_EQ(null.code, 0);
    EXPECT_NE(null.out.find("\"showBrutto\": \"0,00 \u20AC\""), std::string::npos);
}

// A case that cannot be computed exits 1 and names the input, as every
// calculator command does ("brenvik-cli lohn: Eingabe: ..."); nothing is
// printed as if it were a statement.
TEST(LohnBefehl, AbgelehnteFaelleMitCode1) {
    // One refused case: the pairs added after the base pairs, and the input name the message must
    // start with.
    struct Fall {
        std::vector<std::string> args;
        const char* eingabe;
    };
    for (const Fall& f :
         {Fall{{"Eingabe=21.474.837"}, "Eingabe"},
          Fall{{"Eingabe=123456789012345678901234567890123"}, "Eingabe"},
          Fall{{"edJahr=abc"}, "edJahr"}, Fall{{"edKiSt=10000"}, "edKiSt"},
          Fall{{"edKiSt=-9"}, "edKiSt"}, Fall{{"Eingabe=-3000"}, "Eingabe"},
          Fall{{"--format", "text", "SB=-1"}, "SB"},
          Fall{{"--modus", "2", "Eingabe=20.000.000"}, "Eingabe"},
          Fall{{"edJahr=2001", "Eingabe=99999999999999999999", "edJahr=2002"}, "Eingabe"}}) {
        // The case's pairs come after the base pairs and are applied later. This is why edJahr=abc
        // is refused even though edJahr=2024 came first.
        std::vector<std::string> args{"edJahr=2024", "Eingabe=3000"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        Ergebnis r = lohn(args);
        EXPECT_EQ(r.code, 1) << f.args.back();
        EXPECT_EQ(r.out, "") << f.args.back();
        EXPECT_EQ(r.err.rfind(std::string("brenvik-cli lohn: ") + f.eingabe + ": ", 0), 0u)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The help text lists the exit codes, including 1 for a refused input.
    Ergebnis hilfe = lohn({"--help"});
    EXPECT_NE(hilfe.out.find("Exit codes:\n  0 "), std::string::npos);
    EXPECT_NE(hilfe.out.find("\n  1  an input refused"), std::string::npos);
}
