#pragma once
// Why a calculation was refused, in the one line a screen shows in place of
// its results and the command line prints.

#include <exception>
#include <string>

namespace brenvik {

inline constexpr const char* kBetragZuGross = "Betrag zu gro\u00df f\u00fcr die Berechnung";
inline constexpr const char* kBetragNegativ = "Negative Betr\u00e4ge sind nicht m\u00f6glich";

// An overflow (an amount beyond what the calculation's fields hold) gives
// kBetragZuGross; any other error "Berechnung nicht möglich: " + its text.
std::string Ablehnungsgrund(const std::exception& fehler);

} // namespace brenvik
