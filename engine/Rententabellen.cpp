#include "Rententabellen.h"

namespace brenvik {

namespace {
// Falls by `schritt1` per row up to row 16, then by `schritt2` up to row 35;
// from 2025 by `schritt2` only up to row 18, then by half of it up to row 54.
Zahl staffel(int i, Zahl start, Zahl schritt1, Zahl schritt2, Staffel s) {
    if (i < 1) return 0;
    if (i <= 16) return start - schritt1 * (i - 1);
    const Zahl zeile16 = start - schritt1 * 15;
    if (s == Staffel::bis2040) return i <= 35 ? zeile16 - schritt2 * (i - 16) : Zahl(0);
    if (i <= 18) return zeile16 - schritt2 * (i - 16);
    return i <= 54 ? zeile16 - schritt2 * 2 - schritt2 / 2 * (i - 18) : Zahl(0);
}
} // namespace

Zahl TAB1(int i, Staffel s) {
    return staffel(i, 0.400_z, 0.016_z, 0.008_z, s);
}
Zahl TAB2(int i, Staffel s) {
    return staffel(i, 3000, 120, 60, s);
}
Zahl TAB3(int i, Staffel s) {
    return staffel(i, 900, 36, 18, s);
}
Zahl TAB5(int i, Staffel s) {
    return staffel(i, 1900, 76, 38, s);
}

} // namespace brenvik
