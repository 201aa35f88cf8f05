/*
 * Lays out the help texts: the placeholder years filled in, words wrapped to 79 terminal columns
 * under a given indent, two-column table rows, and lists joined with a final conjunction. Widths
 * count characters as a terminal shows them, so UTF-8 text wraps by what is seen rather than by
 * its bytes. hilfeZeile relies on umbrochen starting its first line with exactly `spalte` spaces,
 * and puts the name in their place.
 */
#include "Hilfetext.h"

#include "Jahresauswahl.h"

#include <algorithm>

namespace brenvik::cli {

namespace {
constexpr std::size_t kBreite = 79;

// Characters as a terminal shows them: UTF-8 continuation bytes take no place.
std::size_t zeichen(std::string_view s) {
    // Counts every byte except the 10xxxxxx continuation bytes: "Grüße" is 7 bytes but 5
    // characters.
    std::size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
} // namespace

std::string mitJahren(std::string_view hilfe) {
    std::string text(hilfe);
    // Each placeholder is replaced until none is left; the year's digits contain no brace, so a
    // replacement never creates a new match and the loop ends.
    for (auto [platz, jahr] : {std::pair{"{von}", erstesJahr()}, {"{bis}", letztesJahr()}})
        for (std::size_t i; (i = text.find(platz)) != std::string::npos;)
            text.replace(i, std::string_view(platz).size(), std::to_string(jahr));
    return text;
}

std::string umbrochen(std::string_view text, std::size_t einzug) {
    std::string aus;
    std::size_t belegt = 0; // characters on the current line; 0: none yet
    // Runs of spaces are dropped and rebuilt as single spaces, so the text's own spacing is not
    // kept.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '\n') {
            aus += '\n';
            belegt = 0;
            ++i;
            continue;
        }
        // a quoted item ("Ost (Sachsen)") stays on one line
        const std::size_t zitatende = text[i] == '"' ? text.find('"', i + 1) : i;
        const std::size_t ende =
            std::min(text.find_first_of(" \n", std::min(zitatende, text.size())), text.size());
        const std::string_view wort = text.substr(i, ende - i);
        // Example: with 70 characters on the line, a word of 9 gives 70+1+9 = 80 > 79, so it
        // starts a new line; a word too long even for a fresh line is still placed there whole,
        // since belegt is then 0.
        if (belegt && belegt + 1 + zeichen(wort) > kBreite) {
            aus += '\n';
            belegt = 0;
        }
        if (belegt) {
            aus += ' ';
            ++belegt;
        } else {
            aus.append(einzug, ' ');
            belegt = einzug;
        }
        aus += wort;
        belegt += zeichen(wort);
        i = ende;
    }
    // Only the last line gets its '\n' here; empty or all-space text gives an empty string, which
    // hilfeZeile tests for.
    if (belegt) aus += '\n';
    return aus;
}

std::string hilfeZeile(std::string_view name, std::string_view text, std::size_t spalte) {
    const std::string zeile = "  " + std::string(name);
    const std::string rest = umbrochen(text, spalte);
    if (rest.empty()) return zeile + '\n';
    // Example: with spalte 19, a 17-character name makes "  NAME" 19 wide, and 19+1 > 19, so the
    // text goes on the next line.
    if (zeichen(zeile) + 1 > spalte) return zeile + '\n' + rest;
    // Otherwise the name takes the place of the start of the first line's indent: "  edName" is 8
    // characters, so 11 of the 19 spaces remain and the text still starts at column 19.
    return zeile + rest.substr(zeichen(zeile));
}

std::string aufgezaehlt(const std::vector<std::string_view>& woerter, std::string_view und) {
    std::string aus;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        // There is no comma before the last word: "a", "b", "c" with "or" gives "a, b or c"; a
        // single word stands alone, and an empty list gives "".
        if (i) aus += i + 1 == woerter.size() ? " " + std::string(und) + " " : ", ";
        aus += woerter[i];
    }
    return aus;
}

} // namespace brenvik::cli
