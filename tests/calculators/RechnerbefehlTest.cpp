// The four calculator commands share their front end: the same options, the
// same messages for a wrong use and for a refused input, the same exit codes,
// and a help that documents them.

#include "Befehle.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Befehl = int (*)(const std::vector<std::string>&, std::istream&, std::ostream&,
                       std::ostream&);

struct Kommando {
    const char* name;
    Befehl befehl;
    std::string abgelehnt; // an input the window refuses
    std::string nennt;     // how the message starts after "brenvik-cli NAME: "
};

const Kommando kKommandos[] = {
    {"lohn", brenvik::cli::lohnBefehl, "Eingabe=-3000", "Eingabe: "},
    {"minijob", brenvik::cli::miniJobBefehl, "cbRV_AN=ja", "cbRV_AN: "},
    {"steuerklassen", brenvik::cli::steuerklassenBefehl, "edFB1=-5", "edFB1: "},
    {"kug", brenvik::cli::kugBefehl, "edStKl=7", "edStKl: "},
};

struct Ergebnis {
    int code;
    std::string out, err;
};
Ergebnis starte(const Kommando& k, const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int code = k.befehl(args, in, out, err);
    return {code, out.str(), err.str()};
}

std::size_t zeichen(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(Rechnerbefehle, FalscherAufrufEndet2MitDerselbenMeldung) {
    struct Fall {
        std::vector<std::string> args;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--format", "xml"}, "--format must be json or text, not 'xml'"},
        {{"--format"}, "--format needs a value"},
        {{"--format", "json", "--format", "text"}, "--format is given twice"},
        {{"--pdf"}, "--pdf needs a file name"},
        {{"--pdf", ""}, "--pdf needs a file name"},
        {{"--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf is given twice"},
        {{"--jahr", "2024"}, "unknown option '--jahr' (see --help)"},
        {{"Brutto=1"}, "unknown input 'Brutto' (see --help)"},
        {{"=1"}, "expected NAME=TEXT, got '=1' (see --help)"},
        {{"edJahr"}, "expected NAME=TEXT, got 'edJahr' (see --help)"},
    };
    for (const Kommando& k : kKommandos)
        for (const Fall& f : faelle) {
            const Ergebnis r = starte(k, f.args);
            EXPECT_EQ(r.code, 2) << k.name << " " << f.meldung;
            EXPECT_EQ(r.out, "") << k.name;
            EXPECT_EQ(r.err, "brenvik-cli " + std::string(k.name) + ": " + f.meldung + "\n");
        }
    // --modus is the payroll's own option
    EXPECT_EQ(starte(kKommandos[0], {"--modus", "2"}).code, 0);
    EXPECT_EQ(starte(kKommandos[1], {"--modus", "2"}).code, 2);
}

TEST(Rechnerbefehle, AbgelehnteEingabeEndet1UndNenntSie) {
    for (const Kommando& k : kKommandos) {
        const Ergebnis r = starte(k, {k.abgelehnt});
        EXPECT_EQ(r.code, 1) << k.name;
        EXPECT_EQ(r.err.rfind("brenvik-cli " + std::string(k.name) + ": " + k.nennt, 0), 0u)
            << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// The help is what a user reads first: options, inputs and exit codes, on
// lines a terminal of 79 columns shows whole (the call and the examples
// aside, which a user copies as they are).
TEST(Rechnerbefehle, HilfeNenntOptionenUndExitCodes) {
    for (const Kommando& k : kKommandos) {
        const std::string aufruf = "brenvik-cli " + std::string(k.name);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"},
              std::vector<std::string>{"Brutto=1", "--help"}}) {
            const Ergebnis r = starte(k, args);
            EXPECT_EQ(r.code, 0) << k.name;
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out.rfind(aufruf + " ", 0), 0u) << k.name;
            for (const char* teil :
                 {"[--format json|text] [--pdf FILE] NAME=TEXT ...\n", "\n  --format json ",
                  "\n  --format text ", "\n  --pdf FILE ", "\n  --help, -h ",
                  "\nInputs, NAME=TEXT:\n", "\nExit codes:\n  0  ", "\n  1  ",
                  "\n  2  usage: ", "\nExamples:\n", "{von}", "{bis}"}) {
                const bool platzhalter = teil[0] == '{';
                EXPECT_EQ(r.out.find(teil) != std::string::npos, !platzhalter)
                    << k.name << ": " << teil;
            }
            std::istringstream zeilen(r.out);
            for (std::string z; std::getline(zeilen, z);) {
                if (z.rfind(aufruf, 0) != 0 && z.rfind("  " + aufruf, 0) != 0) {
                    EXPECT_LE(zeichen(z), 79u) << k.name << ": " << z;
                }
            }
        }
    }
}

} // namespace
