#include "LohnFormat.h"

#include "Lohn_Var.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace brenvik {

std::string formatZahl(const Zahl& x, int stellen, bool tausender) {
    using zahl_detail::kMaxStellen;
    i128 faktor = zahl_detail::kZehner[stellen < kMaxStellen ? stellen : kMaxStellen];
    for (int i = kMaxStellen; i < stellen; ++i)
        faktor *= 10;
    // |x| * 10^stellen + 1/2, truncated: one quotient of the fraction's terms
    // where they allow it (percentages are fractions), else step by step.
    const bool negativ = x.zaehler() < 0; // the denominator is positive
    const i128 z = negativ ? -x.zaehler() : x.zaehler();
    const i128 d = x.nenner();
    i128 zf;
    std::int64_t n;
    constexpr i128 k61 = i128(1) << 61;
    const int k = x.dezimalstellen();
    std::int64_t hoch;
    if (k >= 0 && z < k61 && k <= stellen && stellen - k <= kMaxStellen &&
        !__builtin_mul_overflow(std::int64_t(z), zahl_detail::kZehner[stellen - k], &hoch)) {
        // A decimal with no more decimals than shown (cents as cents): no
        // rounding, no division.
        n = hoch;
    } else if (k > stellen && z < k61) {
        // More decimals than shown: half of the even 10^(k - stellen) added,
        // then divided by that constant power.
        n = zahl_detail::durchZehnHoch(std::int64_t(z) + zahl_detail::kZehner[k - stellen] / 2,
                                       k - stellen);
    } else if (z < (i128(1) << 100) && faktor < (i128(1) << 20) &&
               !__builtin_mul_overflow(z, faktor, &zf)) {
        if (zf < k61 && d < k61) { // the common case in 64 bits
            n = (2 * std::int64_t(zf) + std::int64_t(d)) / (2 * std::int64_t(d));
        } else {
            const i128 q = (2 * zf + d) / (2 * d);
            if (!zahl_detail::passtIn64(q)) zahl_detail::ueberlauf("Ganzzahl zu gross");
            n = std::int64_t(q);
        }
    } else {
        Zahl skaliert = x * Zahl::bruch(faktor, 1);
        if (negativ) skaliert = -skaliert;
        n = (skaliert + 0.5_z).trunc();
    }
    // The digits of n with leading zeros up to one integer digit, written
    // into the text in place (every caption of a payroll run passes here).
    char puffer[24];
    const std::size_t laenge =
        std::size_t(std::to_chars(puffer, puffer + sizeof puffer, n).ptr - puffer);
    const std::size_t alle = std::max(laenge, std::size_t(stellen) + 1);
    const std::size_t ganz = alle - std::size_t(stellen), nullen = alle - laenge;
    auto ziffer = [&](std::size_t i) { return i < nullen ? '0' : puffer[i - nullen]; };
    std::string text(alle + ganz / 3 + 2, '\0'); // sign, dots and comma at most
    char* p = text.data();
    if (negativ && n != 0) *p++ = '-';
    for (std::size_t i = 0; i < ganz; ++i) {
        if (tausender && i > 0 && (ganz - i) % 3 == 0) *p++ = '.';
        *p++ = ziffer(i);
    }
    if (stellen > 0) {
        *p++ = ',';
        for (std::size_t i = ganz; i < alle; ++i)
            *p++ = ziffer(i);
    }
    text.resize(std::size_t(p - text.data()));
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
