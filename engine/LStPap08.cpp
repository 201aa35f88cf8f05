// Wage tax 2008.
#include "Module2000bis2009.h"

namespace brenvik {

namespace {
using alt::AltePauschale;
// The nested basis part holds the health and care values BBGKVPV, kvzAnteil, KVSATZAN, KVSATZAG
// and pv, all zero or empty here, and every switch in basis is false. West and East share one
// pension ceiling, 63600. The tariff, class-V bounds, allowances and lump-sum amounts are those of
// 2007 unchanged, and the lump sum now also sets zwischenwerteAufCent. TBSVORV keeps its yearly
// step of 0.04, rising from 0.20 in 2005 to 0.32 here.
const PapJahr2008bis2009 kJahr2008{
    .basis =
        {
            .name = "LStPap08",
            .jahr = 2008,
            .BBGRV_West = 63600,
            .BBGRV_Ost = 63600,
            .RVSATZAN = 0.0995_z,
            .TBSVORV = 0.32_z,
            .BBGKVPV = 0,
            .kvzAnteil = 0,
            .KVSATZAN = 0,
            .KVSATZAG = 0,
            .pv = {},
            .pvaAbschlag = false,
            .tarif = {.GFB = 7664,
                      .B2 = 12740,
                      .A2 = 883.74_z,
                      .S3 = 12739,
                      .B3 = 52152,
                      .A3 = 228.74_z,
                      .C3 = 989,
                      .B4 = 250001,
                      .D4 = 7914,
                      .D5 = 15414},
            .W1STKL5 = 9144,
            .W2STKL5 = 25812,
            .W3STKL5 = 200000,
            .SOLZFREI = 972,
            .solzMilderung = 20_z / 100,
            .anpLohn = 920,
            .EFA = 1308,
            .kinderfreibetrag = 5808,
            .fvbNurBisZvbezj = false,
            .anpNachMonat = false,
            .freibetragsAusgaben = false,
            .vkv = false,
            .entschImMosonst = false,
            .entschImSonst = false,
            .mbv = false,
            .solzsFreigrenze = false,
            .solzvFreigrenze = false,
        },
    .tarifZuschlag2 = 1500,
    .mindestsatz5_6 = 0.15_z,
    .pauschale = {.VSPVOR = 3068,
                  .VSPMAX1 = 1334,
                  .VSPMAX2 = 667,
                  .VSPKURZ = 1134,
                  .kurz = AltePauschale::Kurz::abrunden,
                  .restAufCent = true,
                  .schluss = AltePauschale::Schluss::abrunden,
                  .zwischenwerteAufCent = true},
    .sapSplitting = 72,
    .anpLohnAufrunden = false,
    .fassung2008 = true,
    .progressionsvorbehalt = false,
};
} // namespace

PapAb2008& LStPap08() {
    // One object of PapAb2008, the same class the two 2009 modules use with their own tables.
    static PapAb2008 modul(kJahr2008);
    return modul;
}

} // namespace brenvik
