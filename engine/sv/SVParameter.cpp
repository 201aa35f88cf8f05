#include "SVParameter.h"

#include <array>
#include <stdexcept>

namespace brenvik::sv {

namespace {
// clang-format off
const std::array<SVJahr, kSVJahrBis - kSVJahrVon + 1> kJahre{{
//   year  RV      AV     PV     PV Jul  +kinderl +Jul   West   Ost    KV/PV    prev W    prev O    prev KV p.a.  F        min. wage
    {2000, 19.3_z, 6.5_z, 1.7_z, 1.7_z,  0,       0,     8600,  7100,  0,       0,        0,        0, 0, 0},
    {2001, 19.1_z, 6.5_z, 1.7_z, 1.7_z,  0,       0,     8700,  7300,  6525,    0,        0,        0, 0, 0},
    {2002, 19.1_z, 6.5_z, 1.7_z, 1.7_z,  0,       0,     4500,  3750,  3375,    4448.24_z, 3732.43_z, 40034.16_z, 0, 0},
    {2003, 19.5_z, 6.5_z, 1.7_z, 1.7_z,  0,       0,     5100,  4250,  3450,    4500,     3750,     40500, 0, 0},
    {2004, 19.5_z, 6.5_z, 1.7_z, 1.7_z,  0,       0,     5150,  4350,  3487.5_z, 5100,    4250,     41400, 0, 0},
    {2005, 19.5_z, 6.5_z, 1.7_z, 1.7_z,  0.25_z,  0.25_z, 5200, 4400,  3525,    5150,     4350,     41850, 0, 0},
    {2006, 19.5_z, 6.5_z, 1.7_z, 1.7_z,  0.25_z,  0.25_z, 5250, 4400,  3562.5_z, 5200,    4400,     42300, 0, 0},
    {2007, 19.9_z, 4.2_z, 1.7_z, 1.7_z,  0.25_z,  0.25_z, 5250, 4550,  3562.5_z, 5250,    4400,     42750, 0, 0},
    {2008, 19.9_z, 3.3_z, 1.7_z, 1.95_z, 0.25_z,  0.25_z, 5300, 4500,  3600,    5250,     4550,     42750, 0, 0},
    {2009, 19.9_z, 2.8_z, 1.95_z, 1.95_z, 0.25_z, 0.25_z, 5400, 4550,  3675,    5300,     4500,     43200, 0, 0},
    {2010, 19.9_z, 2.8_z, 1.95_z, 1.95_z, 0.25_z, 0.25_z, 5500, 4650,  3750,    5400,     4550,     44100, 0, 0},
    {2011, 19.9_z, 3.0_z, 1.95_z, 1.95_z, 0.25_z, 0.25_z, 5500, 4800,  3712.5_z, 5500,    4650,     45000, 0, 0},
    {2012, 19.6_z, 3.0_z, 1.95_z, 1.95_z, 0.25_z, 0.25_z, 5600, 4800,  3825,    5500,     4800,     44550, 0, 0},
    {2013, 18.9_z, 3.0_z, 2.05_z, 2.05_z, 0.25_z, 0.25_z, 5800, 4900,  3937.5_z, 5600,    4800,     45900, 0, 0},
    {2014, 18.9_z, 3.0_z, 2.05_z, 2.05_z, 0.25_z, 0.25_z, 5950, 5000,  4050,    5800,     4900,     47250, 0, 0},
    {2015, 18.7_z, 3.0_z, 2.35_z, 2.35_z, 0.25_z, 0.25_z, 6050, 5200,  4125,    5950,     5000,     48600, 0, 0},
    {2016, 18.7_z, 3.0_z, 2.35_z, 2.35_z, 0.25_z, 0.25_z, 6200, 5400,  4237.5_z, 6050,    5200,     49500, 0, 0},
    {2017, 18.7_z, 3.0_z, 2.55_z, 2.55_z, 0.25_z, 0.25_z, 6350, 5700,  4350,    6200,     5400,     50850, 0, 0},
    {2018, 18.6_z, 3.0_z, 2.55_z, 2.55_z, 0.25_z, 0.25_z, 6500, 5800,  4425,    6350,     5700,     52200, 0, 0},
    {2019, 18.6_z, 2.5_z, 3.05_z, 3.05_z, 0.25_z, 0.25_z, 6700, 6150,  4537.5_z, 6500,    5800,     53100, 0, 0},
    {2020, 18.6_z, 2.4_z, 3.05_z, 3.05_z, 0.25_z, 0.25_z, 6900, 6450,  4687.5_z, 6700,    6150,     54450, 0, 0},
    {2021, 18.6_z, 2.4_z, 3.05_z, 3.05_z, 0.25_z, 0.25_z, 7100, 6700,  4837.5_z, 6900,    6450,     56250, 0, 0},
    {2022, 18.6_z, 2.4_z, 3.05_z, 3.05_z, 0.35_z, 0.35_z, 7050, 6750,  4837.5_z, 7100,    6700,     58050, 0.7009_z, 12},
    {2023, 18.6_z, 2.6_z, 3.05_z, 3.4_z,  0.35_z, 0.6_z,  7300, 7100,  4987.5_z, 7050,    6750,     58050, 0.6922_z, 12},
    {2024, 18.6_z, 2.6_z, 3.4_z,  3.4_z,  0.6_z,  0.6_z,  7550, 7450,  5175,    7300,     7100,     59850, 0.6846_z, 12.41_z},
    // 2025. Ceilings: Sozialversicherungs-Rechengroessenverordnung 2025 -
    //   pension and unemployment 96,600 a year = 8,050 a month, from now on
    //   the same in West and East (section 3); health and care 66,150 a year =
    //   5,512.50 a month (section 4). Previous year: the 2024 ceilings.
    // Rates: pension 18.6 % (section 158 SGB VI, unchanged since the
    //   Beitragssatzverordnung 2018); unemployment 2.6 % (section 341 (2)
    //   SGB III); care 3.6 % with the childless surcharge of 0.6 points
    //   (section 55 (1) and (3) SGB XI as of the Pflegebeitragssatz-
    //   Anpassungsverordnung 2025).
    // F = 28 / 41.9 = 0.6683 (section 20 (2a) SGB IV; BMAS announcement of the
    //   total rate 14.6 + 2.5 + 18.6 + 2.6 + 3.6 = 41.9 %, average
    //   additional rate 2.5 % announced by the Bundesministerium fuer
    //   Gesundheit for 2025).
    // Minimum wage 12.82 euros (Vierte Mindestlohnanpassungsverordnung).
    {2025, 18.6_z, 2.6_z, 3.6_z,  3.6_z,  0.6_z,  0.6_z,  8050,  8050,  5512.5_z, 7550,    7450,     62100, 0.6683_z, 12.82_z},
    // 2026. Ceilings: Sozialversicherungs-Rechengroessenverordnung 2026
    //   (BGBl. 2025 I Nr. 278) - pension and unemployment 101,400 a year =
    //   8,450 a month; health and care 69,750 a year = 5,812.50 a month.
    //   Previous year: the 2025 ceilings.
    // Rates unchanged: pension 18.6 %, unemployment 2.6 %, care 3.6 %,
    //   childless surcharge 0.6 points (same provisions as 2025).
    // F = 28 / 42.3 = 0.6619 (section 20 (2a) SGB IV; total rate 14.6 + 2.9 +
    //   18.6 + 2.6 + 3.6 = 42.3 %, average additional rate 2.9 % announced by
    //   the Bundesministerium fuer Gesundheit for 2026).
    // Minimum wage 13.90 euros (Fuenfte Mindestlohnanpassungsverordnung).
    {2026, 18.6_z, 2.6_z, 3.6_z,  3.6_z,  0.6_z,  0.6_z,  8450,  8450,  5812.5_z, 8050,    8050,     66150, 0.6619_z, 13.90_z},
}};
// clang-format on
} // namespace

const SVJahr& svJahr(int jahr) {
    if (jahr < kSVJahrVon || jahr > kSVJahrBis) throw std::out_of_range("kein SV-Jahr");
    return kJahre[std::size_t(jahr - kSVJahrVon)];
}

} // namespace brenvik::sv
