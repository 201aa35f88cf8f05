#pragma once
// The years of the short-time allowance calculator and the facts it needs of
// each: the module of its tables and the health rate of each month. The years
// are those for which the year dispatch has a short-time module; windows and
// the command-line tool take the range from here.

#include "LStModul.h"
#include "Zahl.h"

#include <span>

namespace brenvik {

struct KUGJahr {
    int jahr;
    const char* tabellenModul;   // flowchart of the allowance table
    Zahl kvSatzBisJuni;          // general health rate, January to June
    Zahl kvSatzAbJuli;           // July to December
    Zahl kvZusatzAN;             // the employee's additional health rate
    Zahl svPauschale;            // flat social-insurance share of the tables
    Zahl kindSatz, ohneKindSatz; // benefit rates in percent
};

std::span<const KUGJahr> kugJahre();
// The row of that year, or nullptr.
const KUGJahr* kugJahr(int jahr);
int erstesKUGJahr();
int letztesKUGJahr();

// "14,6" or "14,0": the general health rate of the month as the screen shows it.
Zahl kugKVSatz(const KUGJahr& j, int monat);

// The module of that name; throws std::logic_error when it is missing.
LStModul& kugModul(const char* name);
// The module of the payroll and annual runs of that year, or nullptr.
LStModul* kugAbrechnungsModul(int jahr);

} // namespace brenvik
