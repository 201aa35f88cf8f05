// Wage tax 2026 (official flowchart 2026, pseudo-code as of 23 October 2025).
// New against 2025: the provident-expense lump sum with an unemployment part
// (inputs ALV and PKPVAGZ, PKV 0 or 1), no private premiums as outputs
// (VKVLZZ, VKVSONST), and the class V/VI steps take 1.25 and 0.75 of ZX in
// whole euros.
#include "Module.h"
#include "PapAb2026.h"

namespace brenvik {

namespace {
const PapJahr kJahr2026{
    .name = "LStPap26",
    .jahr = 2026,
    // MPARA: pension and unemployment ceiling 101,400 (8,450 a month), health
    // and care 69,750 (5,812.50 a month; Sozialversicherungs-
    // Rechengroessenverordnung 2026); employee pension rate 9.3 %
    .BBGRV_West = 101400,
    .BBGRV_Ost = 101400,
    .RVSATZAN = 0.093_z,
    .TBSVORV = 1,
    .BBGKVPV = 69750,
    // health: half the general rate plus half the insurer's additional rate
    .kvzAnteil = 1_z / 2,
    .KVSATZAN = 0.07_z,
    .KVSATZAG = 0, // not read from 2026
    // care 3.6 % (Saxony 2.3 for the employee), childless surcharge 0.6
    // points, 0.25 points less for each further child
    .pv = {.anSachsen = 0.023_z, .agSachsen = 0, .sonst = 0.018_z, .zuschlagKinderlos = 0.006_z},
    .pvaAbschlag = true,
    // UPTAB26: basic allowance 12,348 euros
    .tarif = {.GFB = 12348,
              .B2 = 17800,
              .A2 = 914.51_z,
              .S3 = 17799,
              .B3 = 69879,
              .A3 = 173.10_z,
              .C3 = 1034.87_z,
              .B4 = 277826,
              .D4 = 11135.63_z,
              .D5 = 19470.38_z},
    .W1STKL5 = 14071,
    .W2STKL5 = 34939,
    .W3STKL5 = 222260,
    .SOLZFREI = 20350,
    .solzMilderung = 11.9_z / 100,
    .anpLohn = 1230,
    .EFA = 4260,
    // MZTABFB: 9,756 a child (4,878 in class IV)
    .kinderfreibetrag = 9756,
    .vkv = false,
    .mehrjaehrig = false,
    .krvEinheitlich = true,
    .staffel = Staffel::bis2058,
    .up56GanzeEuro = true,
};

// MPARA: employee's unemployment rate 1.3 %; MVSPHB: cap 1,900 euros.
const VorsorgeAb2026 kVorsorge2026{.AVSATZAN = 0.013_z, .hoechstbetrag = 1900};
} // namespace

LStModul& LStPap26() {
    static PapAb2026 modul(kJahr2026, kVorsorge2026);
    return modul;
}

} // namespace brenvik
