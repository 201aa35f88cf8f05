// Wage tax 2006.
#include "Module2000bis2009.h"

namespace brenvik {

namespace {
using alt::AltePauschale;
// Same tariff, class-V bounds, lump-sum amounts and solidarity values as 2005. What changes is
// BBGRV, now 63000, TBSVORV, now 0.24, and the rounding choices of the provident lump sum:
// aufCent, aufEuro and restAufCent true, where 2005 had aufrunden, aufrunden and false.
// fassung2007 false marks this as the 2006 table of the type it shares with 2007.
const PapJahr2006bis2007 kJahr2006{
    .name = "LStPap06",
    .jahr = 2006,
    .fassung2007 = false,
    .BBGRV = 63000,
    .TBSVORV = 0.24_z,
    .RVSATZAN = 0.0975_z,
    .pauschale = {.VSPVOR = 3068,
                  .VSPMAX1 = 1334,
                  .VSPMAX2 = 667,
                  .VSPKURZ = 1134,
                  .kurz = AltePauschale::Kurz::aufCent,
                  .restAufCent = true,
                  .schluss = AltePauschale::Schluss::aufEuro},
    // zone 4 is open: no 45 % zone, no third class-V bound
    .tarif = {.t = {.GFB = 7664,
                    .B2 = 12740,
                    .A2 = 883.74_z,
                    .S3 = 12739,
                    .B3 = 52152,
                    .A3 = 228.74_z,
                    .C3 = 989,
                    .B4 = alt::kOffen,
                    .D4 = 7914,
                    .D5 = 0},
              .zuschlag2 = 1500},
    .stkl5 = {.W1 = 9144, .W2 = 25812, .W3 = alt::kOffen, .satz = 0.42_z},
    .mindestsatz5_6 = 0.15_z,
    .anpLohn = 920,
    .EFA = 1308,
    .sapEinzel = 36,
    .sapSplitting = 72,
    .kinderfreibetrag = 5808,
    .SOLZFREI = 972,
    .solzMilderung = 20_z / 100,
};
} // namespace

PapAb2006& LStPap06() {
    // The single instance, made on the first call and returned to every later one.
    static PapAb2006 modul(kJahr2006);
    return modul;
}

} // namespace brenvik
