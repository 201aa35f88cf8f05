/*
 * Reads one JSON case per line, turns its members into an LstFall and computes it with an
 * LstRechner that lives as long as the LstStapel. Members named id, jahr, monat and modul steer
 * the case, and every other member is a field input. A computed line answers with the result
 * members. A line that fails while parsing, checking or computing answers with its line number and
 * the reason, plus a matching line for standard error.
 */
#include "LstStapel.h"

#include "JsonAusgabe.h"

#include <charconv>

namespace brenvik::cli {

namespace {

enum class Schluessel { feld, id, jahr, monat, modul };

// Switching on the length first means each key is compared with at most two names; "jahr" has four
// letters, while "monat" and "modul" both fall under five.
Schluessel schluessel(std::string_view s) {
    switch (s.size()) {
    case 2:
        return s == "id" ? Schluessel::id : Schluessel::feld;
    case 4:
        return s == "jahr" ? Schluessel::jahr : Schluessel::feld;
    case 5:
        return s == "monat" ? Schluessel::monat
                            : (s == "modul" ? Schluessel::modul : Schluessel::feld);
    default:
        return Schluessel::feld;
    }
}

// Only the exponent letter is looked for, so "1e3" and "2E-1" are refused while "1.5" passes on to
// the calculator.
bool mitExponent(std::string_view zahl) {
    for (char c : zahl)
        if (c == 'e' || c == 'E') return true;
    return false;
}

// Always returns false, so a caller can return its result directly.
bool doppelt(std::string_view name, std::string& fehler) {
    fehler = std::string(name) + " ist doppelt angegeben";
    return false;
}

} // namespace

// The case of the line just read; false with a message for bad members.
bool LstStapel::fallAusJson(std::string& fehler) {
    // The case object is reused for each line; leeren drops the previous line's inputs but keeps
    // the field vector's capacity.
    fall_.leeren();
    bool mitId = false, mitJahr = false, mitMonat = false, mitModul = false;
    for (const JsonWert& w : leser_.werte()) {
        const Schluessel s = schluessel(w.schluessel);
        switch (s) {
        case Schluessel::id:
            if (mitId) return doppelt(w.schluessel, fehler);
            mitId = true;
            break;
        case Schluessel::jahr:
        case Schluessel::monat: {
            bool& schon = s == Schluessel::jahr ? mitJahr : mitMonat;
            if (schon) return doppelt(w.schluessel, fehler);
            schon = true;
            long long z;
            // A value given as a word, a text that is no integer, or a number outside 0 to 9999 is
            // refused: "2024" passes, while "-1" and "10000" do not.
            if (w.art == JsonArt::Wort || !leseGanzzahl(w.text, z) || z < 0 || z > 9999) {
                fehler = std::string(w.schluessel) + " '" + std::string(w.text) +
                         "' ist keine gueltige Zahl";
                return false;
            }
            if (s == Schluessel::jahr)
                fall_.jahr = z;
            else
                fall_.monat = z;
            break;
        }
        case Schluessel::modul:
            if (mitModul) return doppelt(w.schluessel, fehler);
            mitModul = true;
            if (w.art != JsonArt::Text) return (fehler = "modul muss ein Text sein", false);
            fall_.modul = w.text;
            break;
        case Schluessel::feld:
            if (w.art == JsonArt::Wort) {
                fehler = "Feld " + std::string(w.schluessel) + ": Zahl erwartet";
                return false;
            }
            if (w.art == JsonArt::Zahl && mitExponent(w.text)) {
                fehler = "Feld " + std::string(w.schluessel) +
                         ": Zahl ohne Exponent erwartet, nicht " + std::string(w.text);
                return false;
            }
            // Name and text are taken as the reader gives them, together with whether the name has
            // readable padding behind it.
            fall_.felder.push_back({w.schluessel, w.text, w.schluesselGepolstert});
            break;
        }
    }
    // Without jahr, the year must come from the module name, so a case with neither is refused; an
    // empty modul text counts as none.
    if (!mitJahr && fall_.modul.empty()) return (fehler = "jahr fehlt", false);
    return true;
}

LstStapel::Ergebnis LstStapel::zeile(std::string_view zeile, long nr, std::string& ausgabe,
                                     std::string& meldung, bool gepolstert) {
    // A line of only spaces, tabs or carriage returns writes nothing and is not counted as
    // refused.
    if (zeile.find_first_not_of(" \t\r") == std::string_view::npos) return Ergebnis::leer;
    bool ok = gepolstert ? leser_.leseGepolstert(zeile, fehler_) : leser_.lese(zeile, fehler_);
    // The id goes with every answer to a readable line, wherever it stands.
    std::string_view id;
    // The id is looked up before fallAusJson runs, so a case refused for a duplicate or bad member
    // still carries the first id found.
    if (ok)
        for (const JsonWert& w : leser_.werte())
            if (schluessel(w.schluessel) == Schluessel::id) {
                // The raw member text is copied as it stood, so a string id keeps its quotes and a
                // numeric id stays a number.
                id = w.roh;
                break;
            }
    ok = ok && fallAusJson(fehler_);

    ausgabe += '{';
    if (!id.empty()) {
        ausgabe += "\"id\":";
        ausgabe += id;
        ausgabe += ',';
    }
    // rechne appends nothing when it fails, so the error members follow directly after "{" and the
    // id.
    if (ok && rechner_.rechne(fall_, ausgabe, fehler_)) {
        ausgabe += "}\n";
        return Ergebnis::berechnet;
    }
    // 24 bytes hold the decimal form of any long, sign included.
    char zahl[24];
    const std::string_view nummer(
        zahl, std::size_t(std::to_chars(zahl, zahl + sizeof zahl, nr).ptr - zahl));
    ausgabe += "\"zeile\":";
    ausgabe += nummer;
    ausgabe += ",\"fehler\":";
    jsonTextAnhaengen(ausgabe, fehler_);
    ausgabe += "}\n";

    meldung = "brenvik-cli lst: Zeile ";
    meldung += nummer;
    if (!id.empty()) {
        meldung += " (id ";
        meldung += id;
        meldung += ')';
    }
    meldung += ": ";
    meldung += fehler_;
    meldung += '\n';
    return Ergebnis::abgelehnt;
}

LstZeilenErgebnis lstStapelZeile(std::string_view zeile, long nr) {
    // Each call builds a fresh LstStapel, so no reader buffer, cached module or case carries over.
    LstStapel stapel;
    LstZeilenErgebnis e;
    stapel.zeile(zeile, nr, e.ausgabe, e.meldung);
    return e;
}

} // namespace brenvik::cli
