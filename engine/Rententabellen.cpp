#include "Rententabellen.h"

namespace brenvik {

namespace {
// Falls by `schritt1` per row up to row 16, then by `schritt2` up to row 35;
// from 2025 by `schritt2` only up to row 18, then by half of it up to row 54.
// In thousandths for the shares, in euros for the amounts (every step even).
std::int64_t staffel(int i, std::int64_t start, std::int64_t schritt1, std::int64_t schritt2,
                     Staffel s) {
    if (i < 1) return 0;
    if (i <= 16) return start - schritt1 * (i - 1);
    const std::int64_t zeile16 = start - schritt1 * 15;
    if (s == Staffel::bis2040) return i <= 35 ? zeile16 - schritt2 * (i - 16) : 0;
    if (i <= 18) return zeile16 - schritt2 * (i - 16);
    return i <= 54 ? zeile16 - schritt2 * 2 - schritt2 / 2 * (i - 18) : 0;
}
} // namespace

Festkomma<3> TAB1(int i, Staffel s) {
    return Festkomma<3>::ausRoh(staffel(i, 400, 16, 8, s));
}
std::int64_t TAB2(int i, Staffel s) {
    return staffel(i, 3000, 120, 60, s);
}
std::int64_t TAB3(int i, Staffel s) {
    return staffel(i, 900, 36, 18, s);
}
std::int64_t TAB5(int i, Staffel s) {
    return staffel(i, 1900, 76, 38, s);
}

} // namespace brenvik
