#pragma once
// A report as the calculators build it: lines of text with their look. The
// windows render it as rich text, print it and write it as PDF; the
// command-line tool prints its text. Built without Qt.

#include <string>
#include <vector>

namespace brenvik {

struct Berichtszeile {
    std::string text; // tabs separate the columns
    bool zentriert = false;
    int punkt = 10; // font size in points
    bool fett = false;
    std::string schrift;   // font face; empty: the document's default
    std::vector<int> tabs; // left tab stops in points
};

using Bericht = std::vector<Berichtszeile>;

// The report's lines joined by newlines, as `--format text` prints them.
std::string BerichtAlsText(const Bericht& b);

// The text padded on the left with blanks to `breite` characters, so that
// amounts in a fixed-width font line up at their right edge.
std::string BerichtsSpalte(const std::string& text, std::size_t breite);

} // namespace brenvik
