#include "Rententabellen.h"

namespace brenvik {

namespace {
// Falls by `schritt1` per row up to row 16, then by `schritt2` up to row 35;
// in thousandths for the shares, in euros for the amounts.
std::int64_t staffel(int i, std::int64_t start, std::int64_t schritt1, std::int64_t schritt2) {
    if (i < 1 || i > 35) return 0;
    if (i <= 16) return start - schritt1 * (i - 1);
    return start - schritt1 * 15 - schritt2 * (i - 16);
}
} // namespace

Festkomma<3> TAB1(int i) {
    return Festkomma<3>::ausRoh(staffel(i, 400, 16, 8));
}
std::int64_t TAB2(int i) {
    return staffel(i, 3000, 120, 60);
}
std::int64_t TAB3(int i) {
    return staffel(i, 900, 36, 18);
}
std::int64_t TAB5(int i) {
    return staffel(i, 1900, 76, 38);
}

} // namespace brenvik
