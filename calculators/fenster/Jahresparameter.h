#pragma once
// The year parameter file "Param24.ini" in the current folder: the payroll
// keeps the additional health-insurance rate last used there. Nothing reads
// it back.

#include "Zahl.h"

#include <QString>

namespace brenvik {

// The file in the current folder (an existing one of any letter case).
QString JahresparameterDatei();

// Writes x with decimal comma ("2,5") as "KVZusatz" under "Standards"; every
// other line of the file stays. False when the file could not be written.
bool KVZusatz_speichern(const Zahl& x);

} // namespace brenvik
