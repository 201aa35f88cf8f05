#pragma once
// Keys of the flowchart interface whose meaning changed over the years: the
// calculators say what holds for the employee, these routines write the keys
// as the flowchart of that year reads them.

#include "Lohn_Var.h"

namespace brenvik {

// Pension key KRV. Up to 2009: 0 general, 1 special table (not compulsorily
// insured). 2010 to 2024: 0 insured under the western ceiling, 1 under the
// eastern one, 2 not insured. From 2025 (one ceiling for all): 0 insured,
// 1 not insured.
byte krvSchluessel(int jahr, bool rentenversichert, bool ost);

// Unemployment key ALV (2026 on): 0 insured, 1 not.
byte alvSchluessel(bool arbeitslosenversichert);

// Private health and care insurance from 2010: PKV, the monthly premium PKPV
// and the employer's monthly subsidy, which up to 2025 only selects PKV 2 and
// from 2026 is the input PKPVAGZ (PKV is then 1). Statutory insurance clears
// all three. Amounts in cents; a negative amount counts as 0.
void privateKVSchluessel(LohnVar& lv, int jahr, bool privat, Cent beitrag, Cent zuschuss);

} // namespace brenvik
