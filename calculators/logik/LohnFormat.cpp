#include "LohnFormat.h"

#include "Lohn_Var.h"

#include <charconv>
#include <cstdint>

namespace brenvik {

std::string formatZahl(const Zahl& x, int stellen, bool tausender) {
    i128 faktor = 1;
    for (int i = 0; i < stellen; ++i)
        faktor *= 10;
    Zahl skaliert = x * Zahl::bruch(faktor, 1);
    bool negativ = skaliert < 0;
    if (negativ) skaliert = -skaliert;
    std::int64_t n = (skaliert + Zahl::bruch(1, 2)).trunc();
    std::string ziffern = std::to_string(n);
    if (int(ziffern.size()) <= stellen)
        ziffern.insert(0, std::size_t(stellen + 1) - ziffern.size(), '0');
    std::string ganz = ziffern.substr(0, ziffern.size() - std::size_t(stellen));
    std::string text;
    if (negativ && n != 0) text += '-';
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (tausender && i > 0 && (ganz.size() - i) % 3 == 0) text += '.';
        text += ganz[i];
    }
    if (stellen > 0) {
        text += ',';
        text.append(ziffern, ziffern.size() - std::size_t(stellen), std::size_t(stellen));
    }
    return text;
}

std::string formatProzent(const Zahl& x) {
    std::string s(1, '(');
    s += formatZahl(x, 2, false);
    s += " %)";
    return s;
}

Zahl hoechstbetrag() {
    return Zahl::bruch(INT32_MAX, 100);
}

bool betragZuGross(std::string_view text) {
    // StrToBetrag's reading: every '.' dropped, blanks around, one decimal
    // comma, an optional sign.
    std::string t;
    for (char c : text)
        if (c != '.') t += c;
    std::size_t a = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
    if (a == std::string::npos) return false;
    std::string_view s(t.data() + a, e - a + 1);
    if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
    bool ziffer = false, komma = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            ziffer = true;
        else if (c == ',' && !komma)
            komma = true;
        else
            return false; // no number: counts as 0
    }
    if (!ziffer) return false;
    Zahl z;
    if (!Zahl::ausText(std::string_view(t.data() + a, e - a + 1), z)) return true;
    return z > hoechstbetrag() || z < -hoechstbetrag();
}

bool ganzzahlAusText(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const char* a = text.data();
    const char* e = a + text.size();
    if (*a == '+') ++a;
    auto [p, fehler] = std::from_chars(a, e, out);
    return fehler == std::errc() && p == e && a != e;
}

} // namespace brenvik
