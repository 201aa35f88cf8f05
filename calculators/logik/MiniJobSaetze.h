#pragma once
// The rates of a mini-job by period: levies, flat contributions, flat tax and
// the pension top-up. One entry per period in which anything changed; a new
// year is one more entry in MiniJobSaetze.cpp.

#include "Zahl.h"

#include <optional>

namespace brenvik {

// All rates in percent of the monthly wage.
struct MiniJobSaetze {
    int abJahr;
    int abMonat; // 1..12: the rates apply from this month on
    Zahl umlageU1;
    Zahl umlageU2;
    // Insolvency levy (commercial) and statutory accident insurance
    // (household); none before they were charged with the mini-job.
    std::optional<Zahl> insolvenzgeldumlage;
    std::optional<Zahl> unfallversicherungHaushalt;
    Zahl rvGewerblich; // employer's flat pension contribution, commercial
    Zahl kvGewerblich; // employer's flat health contribution, commercial
    Zahl rvHaushalt;
    Zahl kvHaushalt;
    Zahl pauschsteuer;
    Zahl rvVollerSatz;   // full pension rate, for the employee's top-up
    Zahl rvMindestBasis; // euros: the top-up is computed on at least this wage
    // Levy U2 for every employer, not only for small businesses.
    bool u2FuerAlleBetriebe;
};

// The first year the calculator covers.
int miniJobErstesJahr();

// The rates of that month; a year after the last entry keeps its rates, a
// year before the first is an error (std::out_of_range).
const MiniJobSaetze& miniJobSaetze(int jahr, int monat);

} // namespace brenvik
