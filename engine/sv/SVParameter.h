#pragma once
// Statutory social-insurance constants, one row per year: all of a year's
// facts in one place.

#include "Zahl.h"

namespace brenvik::sv {

// The years the table covers.
inline constexpr int kSVJahrVon = 2000;
inline constexpr int kSVJahrBis = 2026;

struct SVJahr {
    int jahr;
    Zahl rv;       // pension rate, both sides together
    Zahl av;       // unemployment rate
    Zahl pv;       // care rate (first half of the year where it changed)
    Zahl pvAbJuli; // care rate from July
    Zahl zuschlag; // childless surcharge on the employee's care rate
    Zahl zuschlagAbJuli;
    Zahl bbgWest; // monthly pension/unemployment ceilings
    Zahl bbgOst;
    Zahl kvBbg;   // monthly health/care ceiling (2000: three quarters of the region's)
    Zahl vorWest; // previous year's monthly pension ceilings (March clause)
    Zahl vorOst;
    Zahl vorKvJahr; // previous year's annual health/care ceiling
    Zahl faktorF;   // factor F of the transition zone from October 2022 (0 before)
    Zahl mindestlohn; // hourly minimum wage of the mini-job limit from October 2022 (0 before)
};

// The row of that year (kSVJahrVon to kSVJahrBis); throws std::out_of_range
// otherwise.
const SVJahr& svJahr(int jahr);

} // namespace brenvik::sv
