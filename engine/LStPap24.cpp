// Wage tax 2024 (basic allowance 11,604 euros).
#include "Module.h"
#include "PapAb2010.h"

namespace brenvik {

// The law of January to November; December's old-law pass uses it too.
namespace {
// constinit forces constant initialization, so parameter2024() returns a ready object even when
// called during another file's dynamic initialization. Fields not named here, such as the switches
// that earlier years set to false, take PapJahr's defaults for omitted members.
constinit const PapJahr kJahr2024{
    .name = "LStPap24",
    .jahr = 2024,
    .BBGRV_West = 90600,
    .BBGRV_Ost = 89400,
    .RVSATZAN = 0.093_z,
    .TBSVORV = 1,
    .BBGKVPV = 62100,
    .kvzAnteil = 1_z / 2,
    .KVSATZAN = 0.07_z,
    .KVSATZAG = 0.0785_z,
    .pv = {.anSachsen = 0.022_z,
           .agSachsen = 0.012_z,
           .sonst = 0.017_z,
           .zuschlagKinderlos = 0.006_z},
    .pvaAbschlag = true,
    .tarif = {.GFB = 11604,
              .B2 = 17006,
              .A2 = 922.98_z,
              .S3 = 17005,
              .B3 = 66761,
              .A3 = 181.19_z,
              .C3 = 1025.38_z,
              .B4 = 277826,
              .D4 = 10602.13_z,
              .D5 = 18936.88_z},
    .W1STKL5 = 13279,
    .W2STKL5 = 33380,
    .W3STKL5 = 222260,
    .SOLZFREI = 18130,
    .solzMilderung = 11.9_z / 100,
    .anpLohn = 1230,
    .EFA = 4260,
    .kinderfreibetrag = 9312,
};
} // namespace

// Exposes the constant by reference, so LStPap24 and LStPap24_Dez read their old-law values from
// one and the same object.
const PapJahr& parameter2024() {
    return kJahr2024;
}

// Returns one shared PapAb2010, built on the first call from the object that parameter2024()
// returns.
LStModul& LStPap24() {
    static PapAb2010 modul(parameter2024());
    return modul;
}

} // namespace brenvik
