// Wage tax 2025 (official flowchart 2025, pseudo-code as of 7 January 2025).
// New against 2024: no multi-year pay any more (VMT, VKAPA, ENTSCH and STV,
// SOLZV, BKV are gone), one pension ceiling for West and East with KRV 1
// meaning "not in the statutory pension insurance", the pension tables run to
// 2058.
#include "Module.h"
#include "PapAb2010.h"

namespace brenvik {

namespace {
const PapJahr kJahr2025{
    .name = "LStPap25",
    .jahr = 2025,
    // MPARA: pension ceiling 96,600 (8,050 a month, one for all), health and
    // care 66,150 (5,512.50 a month; Sozialversicherungs-
    // Rechengroessenverordnung 2025); employee pension rate 9.3 %
    .BBGRV_West = 96600,
    .BBGRV_Ost = 96600,
    .RVSATZAN = 0.093_z,
    .TBSVORV = 1,
    .BBGKVPV = 66150,
    // health: half the general rate plus half the insurer's additional rate;
    // the employer's with half the average additional rate of 2.5 %
    .kvzAnteil = 1_z / 2,
    .KVSATZAN = 0.07_z,
    .KVSATZAG = 0.0825_z,
    // care 3.6 % (Saxony 2.3 / 1.3), childless surcharge 0.6 points, 0.25
    // points less for each further child
    .pv = {.anSachsen = 0.023_z,
           .agSachsen = 0.013_z,
           .sonst = 0.018_z,
           .zuschlagKinderlos = 0.006_z},
    .pvaAbschlag = true,
    // UPTAB25: basic allowance 12,096 euros
    .tarif = {.GFB = 12096,
              .B2 = 17444,
              .A2 = 932.30_z,
              .S3 = 17443,
              .B3 = 68481,
              .A3 = 176.64_z,
              .C3 = 1015.13_z,
              .B4 = 277826,
              .D4 = 10911.92_z,
              .D5 = 19246.67_z},
    .W1STKL5 = 13785,
    .W2STKL5 = 34240,
    .W3STKL5 = 222260,
    .SOLZFREI = 19950,
    .solzMilderung = 11.9_z / 100,
    .anpLohn = 1230,
    .EFA = 4260,
    // MZTABFB: 9,600 a child (4,800 in class IV)
    .kinderfreibetrag = 9600,
    .mehrjaehrig = false,
    .krvEinheitlich = true,
    .staffel = Staffel::bis2058,
};
} // namespace

LStModul& LStPap25() {
    static PapAb2010 modul(kJahr2025);
    return modul;
}

} // namespace brenvik
