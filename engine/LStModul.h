#pragma once
// One wage-tax module: the flowchart of one year (or of part of a year).

#include "Lohn_Var.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace brenvik {

class LStModul {
public:
    virtual ~LStModul() = default;
    virtual std::string_view name() const = 0;
    // Reads its inputs from the record and writes its results into it.
    virtual void Lohnsteuer(LohnVar& lv) = 0;
    // The output fields of the record this module writes, in record order.
    virtual std::span<const std::string_view> ausgaben() const = 0;
    // Whether the module's flowchart has the input field of that name; the
    // command-line tool refuses the others. Every input but those that only
    // the flowcharts from 2026 have, unless a module says otherwise.
    virtual bool liestEingabe(std::string_view name) const {
        return name != "ALV" && name != "PKPVAGZ";
    }
    // The largest value of a key whose range the flowchart narrowed (KRV from
    // 2025, PKV from 2026); `feldMax`, the record's own limit, otherwise.
    virtual std::int64_t hoechsterWert(std::string_view name, std::int64_t feldMax) const {
        (void)name;
        return feldMax;
    }
    // Back to the state at program start: the working variables keep their
    // values between runs, so a caller whose runs must not depend on earlier
    // ones (the command-line tool) calls this before each run.
    virtual void zuruecksetzen() = 0;
};

} // namespace brenvik
