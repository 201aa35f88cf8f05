// Wage tax December 2015. The basic allowance, the single-parent relief and
// the child allowance rose retroactively for the whole of 2015; December
// settles the year under the old and the new law.
#include "Module2010bis2023.h"
#include "PapDezember.h"

namespace brenvik {

namespace {
// New law; the old is that of January to November (parameter2015).
const Rechtsstand kNeu{.tarif = {.GFB = 8472,
                                 .B2 = 13470,
                                 .A2 = 997.60_z,
                                 .S3 = 13469,
                                 .B3 = 52882,
                                 .A3 = 228.74_z,
                                 .C3 = 948.68_z,
                                 .B4 = 250731,
                                 .D4 = 8261.29_z,
                                 .D5 = 15783.19_z},
                       .W1STKL5 = 9873,
                       .EFA = 1908,
                       .kinderfreibetrag = 7152};
} // namespace

LStModul& LStPap15_Dez() {
    static PapDezember modul(parameter2015(), "LStPap15_Dez", kNeu);
    return modul;
}

} // namespace brenvik
