#pragma once
// Pension-allowance and old-age-relief tables of the modules from 2007 on,
// indexed from 1; any other index yields 0.

#include "Festkomma.h"

#include <cstdint>

namespace brenvik {

// The tables of the flowcharts up to 2024 run to the pensions of 2040 (rows
// 1..36). From 2025 they run to 2058 (rows 1..54): from row 19 (2023) the
// shares fall by half the step of rows 17 and 18.
enum class Staffel { bis2040, bis2058 };

Festkomma<3> TAB1(int i, Staffel s = Staffel::bis2040); // share of the pension allowance
std::int64_t TAB2(int i, Staffel s = Staffel::bis2040); // maximum pension allowance, euros
std::int64_t TAB3(int i, Staffel s = Staffel::bis2040); // surcharge to the pension allowance, euros
inline Festkomma<3> TAB4(int i, Staffel s = Staffel::bis2040) {
    return TAB1(i, s);
} // share of the old-age relief
std::int64_t TAB5(int i, Staffel s = Staffel::bis2040); // maximum old-age relief, euros

// Row of the tables for a start year (VJAHR, AJAHR): 1 before 2006, then
// year - 2004, the last row from 2040 (2058).
inline int tabellenZeile(int jahr, Staffel s = Staffel::bis2040) {
    const int letzte = s == Staffel::bis2040 ? 36 : 54;
    return jahr < 2006 ? 1 : (jahr < 2004 + letzte ? jahr - 2004 : letzte);
}

} // namespace brenvik
