#pragma once
// The record's input fields by flowchart name, found through a table that
// the compiler builds from the record's field list.

#include "LohnVarFelder.h"

#include <string_view>

namespace brenvik::cli {

// The inputs a wage-tax module reads: the flowchart's input fields and PV32b.
constexpr bool istEingabe(std::string_view name, FeldGruppe gruppe) {
    return gruppe == FeldGruppe::Eingabe || name == "PV32b";
}

// The input field of that name (exact spelling), or nullptr for any other
// name, outputs and the calculators' own fields included. `gepolstert`: 16
// bytes from name.data() may be read (a name inside a padded line), which
// spares taking the name apart byte by byte.
const FeldInfo* eingabefeld(std::string_view name, bool gepolstert = false);

} // namespace brenvik::cli
