#include "LstStapel.h"
#include "Befehle.h"
#include "Eingabefelder.h"
#include "JsonZeile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace brenvik;
using namespace brenvik::cli;

namespace {

std::string stapel(const std::string& eingabe, std::string* meldungen = nullptr) {
    std::istringstream in(eingabe);
    std::ostringstream out, err;
    lstBefehl({"--batch"}, in, out, err);
    if (meldungen) *meldungen = err.str();
    return out.str();
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);)
        z.push_back(s);
    return z;
}

std::string datei(const std::string& name) {
    std::ifstream f(std::string(BRENVIK_CLI_TESTDATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string verbunden(const std::vector<std::string>& z) {
    std::string s;
    for (const auto& zeile : z)
        s += zeile + "\n";
    return s;
}

bool enthaelt(std::string_view s, std::string_view teil) {
    return s.find(teil) != std::string_view::npos;
}

// A program of its own for one line: the case as it runs when the program
// has just started.
std::string frischesProgramm(const std::string& zeile) {
    // One file per process: other test runs may use the same temporary folder.
    const std::string datei =
        testing::TempDir() + "brenvik-lst-zeile-" + std::to_string(getpid()) + ".jsonl";
    std::ofstream(datei, std::ios::binary) << zeile << "\n";
    const std::string befehl = std::string("'") + BRENVIK_CLI + "' lst --batch < '" + datei + "'";
    std::string aus;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
            aus.append(puffer, n);
        pclose(p);
    }
    return aus;
}

} // namespace

// 400 varied cases of every year: every module, months, most inputs, ids of
// every kind, some refused lines.
const char* const kFaelle = "gemischte-faelle.jsonl";

// The lines recorded by tests/cli/gemischte-faelle-aufzeichnen.sh, each case
// in a process of its own. They change only when the flowcharts' results
// change; then record them again and look at the difference.
TEST(LstStapel, MixedCasesGiveTheRecordedLines) {
    EXPECT_EQ(stapel(datei(kFaelle)), datei("gemischte-faelle.erwartet.jsonl"));
}

TEST(LstStapel, MixedCasesGiveTheSameLinesInOneBatchReversedAndEachInAFreshProgram) {
    const std::vector<std::string> faelle = zeilen(datei(kFaelle));
    const std::vector<std::string> antworten = zeilen(stapel(datei(kFaelle)));
    ASSERT_EQ(faelle.size(), antworten.size());

    // Refused lines name their line number, so only the computed ones are
    // compared on their own and turned round.
    std::vector<std::string> rueckwaerts, rueckwaertsErwartet;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        if (enthaelt(antworten[i], "\"fehler\"")) continue;
        EXPECT_EQ(frischesProgramm(faelle[i]), antworten[i] + "\n") << faelle[i];
        EXPECT_EQ(lstStapelZeile(faelle[i]).ausgabe, antworten[i] + "\n") << faelle[i];
        rueckwaerts.insert(rueckwaerts.begin(), faelle[i]);
        rueckwaertsErwartet.insert(rueckwaertsErwartet.begin(), antworten[i]);
    }
    ASSERT_GT(rueckwaerts.size(), 350u);
    EXPECT_EQ(stapel(verbunden(rueckwaerts)), verbunden(rueckwaertsErwartet));
}

TEST(LstStapel, ACaseKeepsNoOutputOfTheCaseBefore) {
    const std::string mitSonstigem =
        R"({"jahr":2024,"LZZ":2,"STKL":1,"RE4":300000,"SONSTB":500000,"JRE4":3600000})";
    const std::string klein = R"({"jahr":2024,"LZZ":4,"STKL":6,"RE4":66698})";
    const std::vector<std::string> z = zeilen(stapel(mitSonstigem + "\n" + klein + "\n"));
    ASSERT_EQ(z.size(), 2u);
    EXPECT_TRUE(enthaelt(z[0], "\"VFRBS1\":123000")) << z[0];
    EXPECT_TRUE(enthaelt(z[1], "\"VFRBS1\":0,")) << z[1];
    EXPECT_EQ(z[1] + "\n", lstStapelZeile(klein).ausgabe);
}

// Every refused line gives one line of valid JSON (read back by the reader)
// that names the fault, with the id when the line could be read.
TEST(LstStapel, RefusedLinesNameTheFaultInValidJson) {
    const std::string fall = R"("LZZ":2,"STKL":1,"RE4":300000)";
    struct Fall {
        std::string zeile;
        std::string fehler;
        std::string id; // echoed as written, empty: none
    } faelle[] = {
        // JSON syntax, named as before
        {"kein json", "JSON-Objekt erwartet", ""},
        {R"({"k" 1})", R"(':' erwartet nach \"k\")", ""},
        {R"({1:2})", "Zeichenkette erwartet", ""},
        {R"({"a":1,})", "Zeichenkette erwartet", ""},
        {R"({"a":1 "b":2})", "',' oder '}' erwartet", ""},
        {R"({"a":1} x)", "Text nach dem JSON-Objekt", ""},
        {R"({"a":1}})", "Text nach dem JSON-Objekt", ""},
        {R"({"a":"x)", "Zeichenkette nicht abgeschlossen", ""},
        {"{\"a\":\"x\ty\"}", "Steuerzeichen in Zeichenkette", ""},
        {R"({"a":"\x"})", "ungueltige Escape-Folge", ""},
        {R"({"a":[1]})", R"(Wert von \"a\" ist weder Zahl noch Text)", ""},
        {R"({"a":.5})", R"(Wert von \"a\" ist weder Zahl noch Text)", ""},
        {R"({"a":-})", R"(ungueltige Zahl bei \"a\")", ""},
        // members of a case
        {R"({"id":3,"jahr":2024,"LZZ":2,"STKL":1,"R":true})", "Feld R: Zahl erwartet", "3"},
        {R"({"id":3,"jahr":2024,"LZZ":2,"STKL":1,"KVZ":1e2})",
         "Feld KVZ: Zahl ohne Exponent erwartet, nicht 1e2", "3"},
        {R"({"jahr":"x","id":4,"LZZ":2,"STKL":1})", "jahr 'x' ist keine gueltige Zahl", "4"},
        {R"({"id":5,"modul":7,"LZZ":2,"STKL":1})", "modul muss ein Text sein", "5"},
        {R"({"id":6,"LZZ":2,"STKL":1})", "jahr fehlt", "6"},
        // leading zeros are no JSON number: refused, not echoed
        {R"({"id":007,"jahr":2024,)" + fall + "}", R"(ungueltige Zahl bei \"id\")", ""},
        {R"({"id":1,"jahr":2024,"RE4":0300000,"LZZ":2,"STKL":1})", R"(ungueltige Zahl bei \"RE4\")",
         ""},
        // a surrogate pair is one character; a lone surrogate or a byte
        // that is no UTF-8 is refused
        {R"({"id":"\ud83d\ude00","jahr":2024,"KVZ":"\ud83d\ude00",)" + fall + "}",
         "Feld KVZ: '\xF0\x9F\x98\x80' ist keine Zahl", R"("\ud83d\ude00")"},
        {R"({"id":"\ud83d","jahr":2024,)" + fall + "}", "ungueltige Escape-Folge", ""},
        {"{\"id\":\"\xFF\",\"jahr\":2024," + fall + "}", "kein gueltiges UTF-8", ""},
        // year 0 in every spelling is no year
        {R"({"id":8,"jahr":0,)" + fall + "}", "kein Lohnsteuer-Modul fuer das Jahr 0", "8"},
        {R"({"id":8,"jahr":-0,)" + fall + "}", "kein Lohnsteuer-Modul fuer das Jahr 0", "8"},
        {R"({"id":8,"jahr":"-0",)" + fall + "}", "kein Lohnsteuer-Modul fuer das Jahr 0", "8"},
        {R"({"id":8,"jahr":"0","modul":"LStPap24",)" + fall + "}",
         "kein Lohnsteuer-Modul fuer das Jahr 0", "8"},
        {R"({"id":8,"jahr":1999,)" + fall + "}", "kein Lohnsteuer-Modul fuer das Jahr 1999", "8"},
        // every key once
        {R"({"id":9,"jahr":2024,"jahr":2023,)" + fall + "}", "jahr ist doppelt angegeben", "9"},
        {R"({"id":9,"jahr":2024,"monat":1,"monat":2,)" + fall + "}", "monat ist doppelt angegeben",
         "9"},
        {R"({"id":9,"modul":"LStPap23","modul":"LStPap24",)" + fall + "}",
         "modul ist doppelt angegeben", "9"},
        {R"({"id":9,"jahr":2024,"id":10,)" + fall + "}", "id ist doppelt angegeben", "9"},
        {R"({"id":9,"jahr":2024,"RE4":1,)" + fall + "}", "Feld RE4 ist doppelt angegeben", "9"},
    };
    JsonZeilenLeser leser;
    for (const Fall& f : faelle) {
        const LstZeilenErgebnis e = lstStapelZeile(f.zeile, 12);
        SCOPED_TRACE(f.zeile);
        ASSERT_FALSE(e.ausgabe.empty());
        EXPECT_EQ(e.ausgabe.back(), '\n');
        std::string fehler;
        ASSERT_TRUE(leser.lese(e.ausgabe, fehler)) << e.ausgabe << fehler;
        const auto w = leser.werte();
        const auto fehlerWert = std::find_if(
            w.begin(), w.end(), [](const JsonWert& v) { return v.schluessel == "fehler"; });
        ASSERT_NE(fehlerWert, w.end()) << e.ausgabe;
        EXPECT_TRUE(enthaelt(e.ausgabe, f.fehler)) << e.ausgabe;
        EXPECT_EQ(w.front().schluessel == "id" ? std::string(w.front().roh) : "", f.id);
        EXPECT_TRUE(enthaelt(e.ausgabe, "\"zeile\":12")) << e.ausgabe;
        EXPECT_TRUE(enthaelt(e.meldung, "Zeile 12")) << e.meldung;
    }
}

TEST(LstStapel, WhiteSpaceOfAnyLengthAndLineEnds) {
    const std::string kurz = R"({"id":1,"jahr":2024,"LZZ":2,"STKL":1,"RE4":300000})";
    const std::string erwartet = lstStapelZeile(kurz).ausgabe;
    ASSERT_TRUE(enthaelt(erwartet, "\"LSTLZZ\":32925")) << erwartet;

    // One megabyte of blanks before a value, after a key and at the ends:
    // read in one pass and across the read buffer's borders.
    const std::string leer(1 << 20, ' ');
    const std::string lang = leer + R"({"id":)" + leer + "1," + leer + R"("jahr" )" + leer +
                             R"(:2024,"LZZ":2,"STKL":1,"RE4":300000})" + leer;
    EXPECT_EQ(stapel(lang + "\n" + lang), erwartet + erwartet);

    // Windows line ends, blank lines and a last line without its line end.
    EXPECT_EQ(stapel(kurz + "\r\n\r\n  \t\n" + kurz), erwartet + erwartet);
}

TEST(Eingabefelder, EveryInputOfTheRecordIsFoundByItsNameAndNothingElse) {
    for (const FeldInfo& f : lohnVarFelder()) {
        const bool eingabe = istEingabe(f.name, f.gruppe);
        EXPECT_EQ(eingabefeld(f.name), eingabe ? &f : nullptr) << f.name;
    }
    for (std::string_view name :
         {"", "re4", "RE4 ", "RE", "RE44", "id", "jahr", "monat", "modul", "Jahr", "LSTLZZ",
          "PV32B", "\xFF", "ZMVBZMVBZMVBZMVBZMVBZMVBZMVBZMVB"})
        EXPECT_EQ(eingabefeld(name), nullptr) << name;
    // Names are compared as words of their bytes: a trailing zero byte, a
    // name over the eighth byte and one past the longest name still differ.
    using namespace std::string_view_literals;
    for (std::string_view name : {"R\0"sv, "RE4\0\0"sv, "HINZUR_EUR\0"sv, "HINZUR_EUX"sv,
                                  "HINZUR_EUR_HINZUR"sv, "WFUNDF_EURWFUNDF"sv})
        EXPECT_EQ(eingabefeld(name), nullptr) << name;
    EXPECT_NE(eingabefeld("HINZUR_EUR"), nullptr);

    // Inside a padded line the name is read in two words: the bytes after it
    // (here the rest of a longer name, or quotes and digits) do not count.
    for (const FeldInfo& f : lohnVarFelder()) {
        const std::string zeile = std::string(f.name) + "4\":12345678901234567890";
        const std::string_view name(zeile.data(), f.name.size());
        EXPECT_EQ(eingabefeld(name, true), eingabefeld(f.name)) << f.name;
    }
    const std::string zeile = "RE4ENTSCHJRE4ENT\":0,\"SONSTB\":1}                ";
    EXPECT_EQ(eingabefeld(std::string_view(zeile).substr(0, 2), true), nullptr);
    EXPECT_EQ(eingabefeld(std::string_view(zeile).substr(0, 3), true), eingabefeld("RE4"));
    EXPECT_EQ(eingabefeld(std::string_view(zeile).substr(3, 6), true), eingabefeld("ENTSCH"));
    EXPECT_EQ(eingabefeld(std::string_view(zeile).substr(9, 7), true), eingabefeld("JRE4ENT"));
    EXPECT_EQ(eingabefeld(std::string_view(zeile).substr(0, 16), true), nullptr);
}
