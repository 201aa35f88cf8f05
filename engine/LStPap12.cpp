// Wage tax 2012.
#include "Module2010bis2023.h"
#include "PapAb2010.h"

namespace brenvik {

namespace {
// The 2012 parameters for PapAb2010. Unlike 2011, anpNachMonat is not named here, so it takes
// whatever PapJahr gives omitted members, as does every other field left out of this initializer.
const PapJahr kJahr2012{
    .name = "LStPap12",
    .jahr = 2012,
    .BBGRV_West = 67200,
    .BBGRV_Ost = 57600,
    .RVSATZAN = 0.098_z,
    .TBSVORV = 0.48_z,
    .BBGKVPV = 45900,
    .kvzAnteil = 0,
    .KVSATZAN = 0.079_z,
    .KVSATZAG = 0.07_z,
    .pv = {.anSachsen = 0.01475_z,
           .agSachsen = 0.00475_z,
           .sonst = 0.00975_z,
           .zuschlagKinderlos = 0.0025_z},
    .pvaAbschlag = false,
    .tarif = {.GFB = 8004,
              .B2 = 13470,
              .A2 = 912.17_z,
              .S3 = 13469,
              .B3 = 52882,
              .A3 = 228.74_z,
              .C3 = 1038,
              .B4 = 250731,
              .D4 = 8172,
              .D5 = 15694},
    .W1STKL5 = 9429,
    .W2STKL5 = 26441,
    .W3STKL5 = 200584,
    .SOLZFREI = 972,
    .solzMilderung = 20_z / 100,
    .anpLohn = 1000,
    .EFA = 1308,
    .kinderfreibetrag = 7008,
    .fvbNurBisZvbezj = false,
    .freibetragsAusgaben = false,
    .mbv = false,
    .solzsFreigrenze = false,
    .solzvFreigrenze = false,
};
} // namespace

// Returns one PapAb2010 shared by all callers, built from kJahr2012 on the first call only, with
// thread-safe construction as C++ guarantees.
LStModul& LStPap12() {
    // kJahr2012 lives for the whole program, so it outlasts the module built from it.
    static PapAb2010 modul(kJahr2012);
    return modul;
}

} // namespace brenvik
