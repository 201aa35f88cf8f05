// brenvik-cli minijob, driven in-process.

#include "Befehle.h"
#include "Berichtszeile.h"
#include "Lohn_Var.h"
#include "MiniJobRechner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Holds what one run of the command leaves behind: its exit code and everything it wrote to
// standard output and standard error.
struct Ergebnis {
    int code;
    std::string out, err;
};
// Runs the command in-process with an empty standard input and returns the exit code with the two
// captured streams as strings, so each test can inspect all three without spawning a process.
Ergebnis minijob(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = brenvik::cli::miniJobBefehl(args, in, out, err);
    return {code, out.str(), err.str()};
}
// Substring check used for every output assertion, since the tests pin single fragments rather
// than whole JSON or help texts.
bool enthaelt(const std::string& s, const std::string& teil) {
    return s.find(teil) != std::string::npos;
}

// Checks that the JSON output carries each part of the screen: result captions as strings,
// visibility as booleans, each checkbox as tick and enabled state, the typed inputs echoed back,
// and an empty message list when there is nothing to report.
TEST(MiniJobBefehl, JsonMitCaptionsSichtbarkeitEingabenUndMeldungen) {
    Ergebnis r = minijob({"edJahr=2024", "cbMonat=Januar", "Eingabe=100", "cbPrivat=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* teil :
         {"\"showRV\": \"-27,55 \u20AC\"", "\"showBG\": \"1,60 \u20AC\"", "\"showIGU\": \"\"",
          "\"lbTitel\": \"Mini-Jobs bis zur Geringf\u00FCgigkeitsgrenze (538 \u20AC)\"",
          "\"showBG\": true", "\"showIGU\": false", "\"lbIGU\": true", "\"Ergebnisse\": true",
          "\"cbU1\": {\"haken\": false, \"aktiv\": false}", "\"Eingabe\": \"100\"",
          "\"meldungen\": []"})
        EXPECT_TRUE(enthaelt(r.out, teil)) << teil;
    // For each result index, the result's name must appear as a key followed by a string value, so
    // no caption is missing from the JSON.
    for (std::size_t i = 0; i < brenvik::kMiniErgebnisse; ++i)
        EXPECT_TRUE(enthaelt(r.out, "\"" + std::string(name(brenvik::MiniErg(i))) + "\": \""));

    // February 2003 lies before the first month the calculation covers; the notice lands in the
    // message list while the exit code stays 0.
    Ergebnis april = minijob({"cbMonat=Februar", "edJahr=2003"});
    ASSERT_EQ(april.code, 0);
    EXPECT_TRUE(
        enthaelt(april.out, "\"meldungen\": [\"Diese Berechnung gilt erst ab April 2003.\"]"));
}

// Every invocation starts as a freshly opened window.
TEST(MiniJobBefehl, JedeAusfuehrungBeginntFrisch) {
    // The first run sets the month in the shared record returned by Lohn_Var(), and the record
    // keeps June after the run; the second run must still show the small-business box unticked and
    // a zero wage, so nothing from the first run's window carries over.
    ASSERT_EQ(minijob({"edJahr=2010", "cbKlein=1", "Eingabe=300", "cbMonat=Juni"}).code, 0);
    EXPECT_EQ(brenvik::Lohn_Var().Monat, 6);
    Ergebnis r = minijob({"edJahr=2010", "cbMonat=Juni"});
    EXPECT_TRUE(enthaelt(r.out, "\"cbKlein\": {\"haken\": false"));
    EXPECT_TRUE(enthaelt(r.out, "\"showBrutto\": \"0,00 \u20AC\""));
}

// The text format must be exactly the report of a window built by hand with the same year, month
// and wage; 130,30 is the employer total of 100 plus 15, 13, 0,24, 2 and 0,06.
TEST(MiniJobBefehl, TextIstDieAbrechnung) {
    Ergebnis r = minijob({"--format", "text", "edJahr=2024", "cbMonat=Mai", "Eingabe=100"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Record zero-initialised and window opened at May 2024, matching the command's "edJahr=2024"
    // and "cbMonat=Mai".
    brenvik::LohnVar lv{};
    brenvik::MiniJobRechner fenster(lv, {2024, 5});
    fenster.eingeben("Eingabe", "100");
    EXPECT_EQ(r.out, BerichtAlsText(fenster.bericht()));
    EXPECT_TRUE(enthaelt(r.out, "\tGesamt-Aufwand Arbeitgeber\t\t\t    130,30 \u20AC\n"));
}

// Help exits 0 and must mention each input by name, checked against the input enumeration, plus
// the section on exit codes.
TEST(MiniJobBefehl, HilfeNenntJedeEingabe) {
    Ergebnis r = minijob({"--help"});
    EXPECT_EQ(r.code, 0);
    for (std::size_t i = 0; i < brenvik::kMiniEingaben; ++i)
        EXPECT_TRUE(enthaelt(r.out, std::string(name(brenvik::MiniEin(i))))) << i;
    EXPECT_TRUE(enthaelt(r.out, "Exit codes"));
}

// Refused inputs exit 1 and name the input; a refused calculation still
// prints what the screen shows, with the reason.
TEST(MiniJobBefehl, AbgelehnteEingabenEnden1) {
    // Each case pairs arguments with a fragment expected on standard error: a 40-digit wage, a
    // negative wage, an unreadable year, ticking U1 while it is disabled in 2024, a non-boolean
    // checkbox value and a month spelt without its umlaut.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"edJahr=2024", "Eingabe=" + std::string(40, '9')},
         "Eingabe: Betrag zu gro\u00DF f\u00FCr die Berechnung"},
        {{"edJahr=2024", "Eingabe=-3000"}, "Eingabe: Ein negativer Lohn"},
        {{"edJahr=abc", "Eingabe=100"}, "edJahr: Jahr von 2003 bis "},
        {{"edJahr=2024", "cbU1=1"}, "cbU1: das Feld ist gesperrt"},
        {{"cbRV_AN=ja"}, "cbRV_AN: 1 oder 0 erwartet"},
        {{"cbMonat=Maerz"}, "cbMonat: kein Eintrag"},
    };
    for (const auto& [args, meldung] : faelle) {
        Ergebnis r = minijob(args);
        EXPECT_EQ(r.code, 1) << meldung;
        EXPECT_TRUE(enthaelt(r.err, meldung)) << r.err;
    }
    // A refused calculation still prints the screen: the refusal label visible and the pension
    // caption blank.
    Ergebnis r = minijob({"edJahr=2024", "Eingabe=-3000"});
    EXPECT_TRUE(enthaelt(r.out, "\"lbAbgelehnt\": true"));
    EXPECT_TRUE(enthaelt(r.out, "\"showRV\": \"\""));

    // Above the limit is no error.
    Ergebnis drueber = minijob({"edJahr=2024", "Eingabe=538,01"});
    // A wage one cent over the 2024 limit of 538 exits 0 and only raises the mini-job warning.
    EXPECT_EQ(drueber.code, 0);
    EXPECT_TRUE(enthaelt(drueber.out, "\"lbMiniJob\": true"));
}

// Call errors exit 2 with nothing on standard output: an input the window does not have, an input
// without "=", an unknown format and "--format" without a value.
TEST(MiniJobBefehl, AufrufFehlerEnden2) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"Brutto=3000"}, std::vector<std::string>{"Eingabe"},
          std::vector<std::string>{"--format", "xml"}, std::vector<std::string>{"--format"}}) {
        Ergebnis r = minijob(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
    // The message for an unknown input quotes its name.
    EXPECT_TRUE(enthaelt(minijob({"Brutto=3000"}).err, "'Brutto'"));
}

} // namespace
