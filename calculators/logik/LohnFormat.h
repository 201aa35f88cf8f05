#pragma once
// Number texts of the payroll screen, German style.

#include "Zahl.h"

#include <string>
#include <string_view>

namespace brenvik {

// x rounded to `stellen` decimals (ties away from zero) with decimal comma;
// `tausender` groups the integer part with '.' as in "#,##0.00".
std::string formatZahl(const Zahl& x, int stellen, bool tausender);
// "#,##0.00": 1234.5 -> "1.234,50".
inline std::string formatBetrag(const Zahl& x) {
    return formatZahl(x, 2, true);
}
// "(" + "0.00" + " %)": 12.345 -> "(12,35 %)".
std::string formatProzent(const Zahl& x);

// The largest amount the calculation record holds: 2^31 - 1 cents,
// 21.474.836,47.
Zahl hoechstbetrag();
// Whether an amount text is a number (as StrToBetrag reads it) that the
// calculation cannot hold: more digits than a Zahl takes, or above
// hoechstbetrag() in either direction. Texts that are no number are not.
bool betragZuGross(std::string_view text);

// Whole number in a strict decimal text (optional sign, digits only).
bool ganzzahlAusText(std::string_view text, long long& out);

} // namespace brenvik
