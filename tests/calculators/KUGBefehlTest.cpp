// brenvik-cli kug, driven in-process.

#include "Befehle.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// Holds the command's exit code and everything it wrote to each stream, so a failed assertion can
// print the error text.
struct Ergebnis {
    int code;
    std::string out, err;
};
// Runs the kug command in-process with an empty input stream and string streams for output and
// errors, so no process is started.
Ergebnis kug(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = brenvik::cli::kugBefehl(args, in, out, err);
    return {code, out.str(), err.str()};
}
bool hat(const std::string& s, const std::string& teil) {
    return s.find(teil) != std::string::npos;
}
// Base inputs shared by the JSON test and the text report test.
const std::vector<std::string> kFall{"edJahr=2009", "cbMonat=Juni", "Eingabe=3000",
                                     "Soll_Stunden=160", "Ist_Stunden=80"};
} // namespace

TEST(KUGBefehl, JsonMitCaptionsPanelsUndEingaben) {
    Ergebnis r = kug(kFall);
    ASSERT_EQ(r.code, 0) << r.err;
    // The JSON output carries formatted amounts with a comma decimal and the euro sign, panel
    // visibility as booleans, and each input field as an object with its text and active state.
    EXPECT_TRUE(hat(r.out, "\"showKUG\": \"445,61 \u20AC\"")) << r.out;
    EXPECT_TRUE(hat(r.out, "\"showNettoVerlust\": \"360,69 \u20AC\""));
    EXPECT_TRUE(hat(r.out, "\"plKUGJahr\": true"));
    EXPECT_TRUE(hat(r.out, "\"plKUG_Leistungssatz\": false"));
    EXPECT_TRUE(hat(r.out, "\"KUG_Stunden\": {\"text\": \"80,00\", \"aktiv\": false"));
    EXPECT_TRUE(hat(r.out, "\"prozKV\": {\"text\": \"14,6\""));
}

TEST(KUGBefehl, TextIstDerBericht) {
    std::vector<std::string> a{"--format", "text", "edName=Meier"};
    a.insert(a.end(), kFall.begin(), kFall.end());
    Ergebnis r = kug(a);
    ASSERT_EQ(r.code, 0) << r.err;
    // rfind with start 0 only matches at position 0, so this checks that the report begins with
    // the header, name and period.
    EXPECT_EQ(r.out.rfind("\nLohnabrechnung mit KUG\n\tName:\tMeier\n\tZeitraum:\tJuni 2009\n", 0),
              0u);
    EXPECT_TRUE(hat(r.out, "\t Verminderte Auszahlung\t\t\t    307,03 \u20AC\n"));
}

// Each run starts afresh: the same inputs give the same output.
TEST(KUGBefehl, JederAufrufWieEinFrischesFenster) {
    std::vector<std::string> privat{"edJahr=2010", "Eingabe=3000", "rbPrivat=1", "edKV=400",
                                    "edPV=50",     "basisKV=350",  "basisPV=50"};
    // Comparing two runs of the same private-insurance inputs shows that nothing carries over from
    // one call to the next.
    EXPECT_EQ(kug(privat).out, kug(privat).out);
}

TEST(KUGBefehl, TabellenAbfrage) {
    // A single click-style argument together with a table value gives a lookup result and shows
    // the matching panel.
    Ergebnis r = kug({"KUGText=1", "yBAL=2000", "btnKUG_Leistungssatz=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(hat(r.out, "\"ergebnis\": \"806,00\""));
    EXPECT_TRUE(hat(r.out, "\"plKUG_Leistungssatz\": true"));
}

TEST(KUGBefehl, AbgelehnteEingabenNennenDasFeld) {
    struct Fall {
        std::vector<std::string> args;
        std::string nennt;
    };
    // The message starts with the input's name, as in every calculator
    // command; the text that was typed follows in the reason where it helps.
    const Fall faelle[] = {
        {{"Eingabe=21.474.837"}, "Eingabe: Betrag zu gro\u00DF"},
        {{"Eingabe=3000", "Soll_Stunden=160", "Ist_Stunden=-1"}, "Ist_Stunden: "},
        {{"edJahr=2011"}, "edJahr: '2011' is no number from 2009 to 2010"},
        {{"edStKl=7"}, "edStKl: '7' is no number from 1 to 6"},
        {{"KUG_Monate=zwölf"}, "KUG_Monate: 'zw\u00F6lf' is no number"},
        {{"cbMonat=Maerz"}, "cbMonat: kein Eintrag \"Maerz\""},
        {{"KUG_Stunden=5"}, "KUG_Stunden: "},
        {{"rbPrivat=ja"}, "rbPrivat: "},
        {{"KUGText=2"}, "KUGText: '2' is no click"},
    };
    for (const Fall& f : faelle) {
        Ergebnis r = kug(f.args);
        // A rejected value ends with exit code 1 and no standard output; the error line names the
        // program and the field.
        EXPECT_EQ(r.code, 1) << f.nennt;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(hat(r.err, "brenvik-cli kug: " + f.nennt)) << r.err;
    }
    // An unknown name is a wrong use (2), as in the other calculator commands.
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"--format", "xml"}, std::vector<std::string>{"Eingabe"},
          std::vector<std::string>{"Brutto=3000"}}) {
        Ergebnis r = kug(a);
        // Exit code 2 covers an unknown format, an argument without "=" and an unknown field name.
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
    }
    // a text that is no number counts as 0, as on the screen
    Ergebnis null = kug({"Eingabe=viel"});
    EXPECT_EQ(null.code, 0);
    EXPECT_TRUE(hat(null.out, "\"showBrutto\": \"0,00 \u20AC\""));
    // Asking for help is no error and also exits with code 0.
    EXPECT_EQ(kug({"--help"}).code, 0);
}
