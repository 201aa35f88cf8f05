#pragma once
// What the 2009 and 2010 modules offer the short-time allowance calculator
// beyond the wage tax: the table amount of a monthly pay and the health and
// care contributions of voluntary and private members during short-time work.

#include "Lohn_Var.h"

namespace brenvik {

namespace kug2009 {
// Table amount (euros, not rounded) of a monthly pay: 67 % (child) or 60 % of
// the flat net of the pay's 20-euro band, taxed by the tariff before the
// second stimulus package. Overwrites the record's wage-tax inputs.
Zahl KUG_Leistungssatz(LohnVar& lv, byte stkl, bool kind, const Zahl& entgelt);
// Runs the 2009 social insurance in `modus`, then the short-time rule for a
// voluntary or private member on the pay difference `differenz`.
void KVPV_Kurzarbeit(LohnVar& lv, int modus, bool freiwillig, bool privat, const Zahl& differenz,
                     const Zahl& beitragKV, const Zahl& beitragPV);
} // namespace kug2009

namespace kug2010 {
// region: 0 West, 1 Saxony, 2 other east.
Zahl KUG_Leistungssatz(LohnVar& lv, byte stkl, int region, bool kind, bool gesetzlich,
                       const Zahl& privatBeitrag, const Zahl& zuschuss, const Zahl& entgelt);
// The short-time rule alone; the 2010 social insurance must have run.
void KVPV_Kurzarbeit(LohnVar& lv, bool freiwillig, bool privat, const Zahl& differenz,
                     const Zahl& beitragKV, const Zahl& beitragPV);
} // namespace kug2010

} // namespace brenvik
