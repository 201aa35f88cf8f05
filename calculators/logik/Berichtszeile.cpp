/*
 * Helpers that turn a report into plain text and right-align amounts for fixed-width output.
 */
#include "Berichtszeile.h"

namespace brenvik {

std::string BerichtAlsText(const Bericht& b) {
    std::string s;
    for (const Berichtszeile& z : b) {
        s += z.text;
        s += '\n';
    }
    return s;
}

std::string BerichtsSpalte(const std::string& text, std::size_t breite) {
    std::size_t zeichen = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen; // UTF-8: count the lead bytes only
    // Counts code points, not display width. For example, "12,50" at width 8 is 5 characters and
    // gets 3 blanks; longer text is returned unchanged.
    return zeichen >= breite ? text : std::string(breite - zeichen, ' ') + text;
}

} // namespace brenvik
