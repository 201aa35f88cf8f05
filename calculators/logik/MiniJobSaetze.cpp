#include "MiniJobSaetze.h"

#include <array>
#include <stdexcept>
#include <string>

namespace brenvik {

namespace {

constexpr std::optional<Zahl> kKeine;

// clang-format off
//           from      U1     U2      insolv.   accident   comm. RV/KV  househ. RV/KV  tax  RV full  base   U2 for all
constexpr std::array kSaetze{
    MiniJobSaetze{2003, 1, 1.2_z, 0.1_z,  kKeine,   kKeine,    12_z, 11_z, 5_z, 5_z, 2_z, 19.5_z, 155_z, false},
    MiniJobSaetze{2005, 1, 0.1_z, 0_z,    kKeine,   kKeine,    12_z, 11_z, 5_z, 5_z, 2_z, 19.5_z, 155_z, false},
    MiniJobSaetze{2006, 7, 0.1_z, 0_z,    kKeine,   kKeine,    15_z, 13_z, 5_z, 5_z, 2_z, 19.5_z, 155_z, false},
    MiniJobSaetze{2007, 1, 0.1_z, 0_z,    kKeine,   kKeine,    15_z, 13_z, 5_z, 5_z, 2_z, 19.9_z, 155_z, false},
    MiniJobSaetze{2009, 1, 0.6_z, 0.07_z, 0.1_z,    1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 19.9_z, 155_z, true},
    MiniJobSaetze{2010, 1, 0.6_z, 0.07_z, 0.41_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 19.9_z, 155_z, true},
    MiniJobSaetze{2011, 1, 0.6_z, 0.14_z, 0_z,      1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 19.9_z, 155_z, true},
    MiniJobSaetze{2012, 1, 0.7_z, 0.14_z, 0.04_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 19.6_z, 155_z, true},
    MiniJobSaetze{2013, 1, 0.7_z, 0.14_z, 0.15_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.9_z, 175_z, true},
    MiniJobSaetze{2015, 1, 0.7_z, 0.24_z, 0.15_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.7_z, 175_z, true},
    MiniJobSaetze{2015, 9, 1.0_z, 0.3_z,  0.15_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.7_z, 175_z, true},
    MiniJobSaetze{2016, 1, 1.0_z, 0.3_z,  0.12_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.7_z, 175_z, true},
    MiniJobSaetze{2017, 1, 0.9_z, 0.3_z,  0.09_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.7_z, 175_z, true},
    MiniJobSaetze{2018, 1, 0.9_z, 0.24_z, 0.06_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    MiniJobSaetze{2020, 1, 0.9_z, 0.19_z, 0.06_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    MiniJobSaetze{2020, 10, 1.0_z, 0.39_z, 0.06_z,  1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    MiniJobSaetze{2021, 1, 1.0_z, 0.39_z, 0.12_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    MiniJobSaetze{2022, 1, 0.9_z, 0.29_z, 0.09_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    MiniJobSaetze{2023, 1, 1.1_z, 0.24_z, 0.06_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    // 2025: U1 1.1 % unchanged, U2 lowered to 0.22 % (Minijob-Zentrale, levy
    // rates of 1 January 2025); insolvency levy back at the statutory 0.15 %
    // (section 360 SGB III, no lowering ordinance for 2025); flat pension 15 %
    // and health 13 % (section 172 (3) SGB VI, section 249b SGB V), household
    // 5 % and 5 %, flat tax 2 % (section 40a (2) EStG), pension rate 18.6 %
    // (section 158 SGB VI), accident insurance of households 1.6 % (Minijob-
    // Zentrale, Haushaltsscheck).
    MiniJobSaetze{2025, 1, 1.1_z, 0.22_z, 0.15_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
    // 2026: U1 lowered to 0.8 %, U2 0.22 % unchanged (Minijob-Zentrale, levy
    // rates of 1 January 2026); insolvency levy 0.15 % unchanged (section 360
    // SGB III); everything else as in 2025.
    MiniJobSaetze{2026, 1, 0.8_z, 0.22_z, 0.15_z,   1.6_z,     15_z, 13_z, 5_z, 5_z, 2_z, 18.6_z, 175_z, true},
};
// clang-format on

constexpr bool aufsteigend() {
    for (std::size_t i = 1; i < kSaetze.size(); ++i) {
        const auto& a = kSaetze[i - 1];
        const auto& b = kSaetze[i];
        if (b.abJahr * 12 + b.abMonat <= a.abJahr * 12 + a.abMonat) return false;
    }
    return true;
}
static_assert(aufsteigend(), "the periods must follow each other");

} // namespace

int miniJobErstesJahr() {
    return kSaetze.front().abJahr;
}

const MiniJobSaetze& miniJobSaetze(int jahr, int monat) {
    const MiniJobSaetze* gefunden = nullptr;
    for (const MiniJobSaetze& s : kSaetze)
        if (s.abJahr < jahr || (s.abJahr == jahr && s.abMonat <= monat)) gefunden = &s;
    if (!gefunden) throw std::out_of_range("keine Mini-Job-Saetze vor " + std::to_string(jahr));
    return *gefunden;
}

} // namespace brenvik
