// Wage tax December 2024 (official flowchart for December 2024). The basic
// allowance rose retroactively for the whole of 2024 from 11,604 to 11,784
// euros and the child allowance from 3,192 to 3,306 euros a parent (Gesetz
// zur steuerlichen Freistellung des Existenzminimums 2024); December settles
// the year under the old and the new law (the flowchart's MLST1224:
// 12 x new - 11 x old for the pay periods below the year).
#include "Module.h"
#include "PapDezember.h"

namespace brenvik {

namespace {
// The flowchart's second pass: UPTAB24 with the new tariff (section 32a EStG
// as of the raised basic allowance), W1STKL5 13432, child allowances 9540 a
// child (6,612 + 2,928), 4770 in class IV; W2STKL5, W3STKL5, the relief for
// single parents and the surcharge's exemption limit stay.
const Rechtsstand kNeu{.tarif = {.GFB = 11784,
                                 .B2 = 17006,
                                 .A2 = 954.80_z,
                                 .S3 = 17005,
                                 .B3 = 66761,
                                 .A3 = 181.19_z,
                                 .C3 = 991.21_z,
                                 .B4 = 277826,
                                 .D4 = 10636.31_z,
                                 .D5 = 18971.06_z},
                       .W1STKL5 = 13432,
                       .EFA = 4260,
                       .kinderfreibetrag = 9540};
} // namespace

LStModul& LStPap24_Dez() {
    static PapDezember modul(parameter2024(), "LStPap24_Dez", kNeu);
    return modul;
}

} // namespace brenvik
