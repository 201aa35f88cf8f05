// Wage tax 2007: 45 % zone from 250,001 euros.
#include "Module2000bis2009.h"

namespace brenvik {

namespace {
using alt::AltePauschale;
// Differs from 2006 in fassung2007 true, TBSVORV 0.28, RVSATZAN 0.0995 and abrunden for both
// lump-sum roundings. The tariff now closes zone 4 with B4 250001 and D5 15414, and the class-V
// table gets a third bound, W3 200000; 2006 had alt::kOffen in both places.
const PapJahr2006bis2007 kJahr2007{
    .name = "LStPap07",
    .jahr = 2007,
    .fassung2007 = true,
    .BBGRV = 63000,
    .TBSVORV = 0.28_z,
    .RVSATZAN = 0.0995_z,
    .pauschale = {.VSPVOR = 3068,
                  .VSPMAX1 = 1334,
                  .VSPMAX2 = 667,
                  .VSPKURZ = 1134,
                  .kurz = AltePauschale::Kurz::abrunden,
                  .restAufCent = true,
                  .schluss = AltePauschale::Schluss::abrunden},
    .tarif = {.t = {.GFB = 7664,
                    .B2 = 12740,
                    .A2 = 883.74_z,
                    .S3 = 12739,
                    .B3 = 52152,
                    .A3 = 228.74_z,
                    .C3 = 989,
                    .B4 = 250001,
                    .D4 = 7914,
                    .D5 = 15414},
              .zuschlag2 = 1500},
    .stkl5 = {.W1 = 9144, .W2 = 25812, .W3 = 200000, .satz = 0.42_z},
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

PapAb2006& LStPap07() {
    // Same class as LStPap06, built from this year's table. Only one object exists, created on the
    // first call.
    static PapAb2006 modul(kJahr2007);
    return modul;
}

} // namespace brenvik
