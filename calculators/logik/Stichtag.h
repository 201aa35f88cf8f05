#pragma once
// The day a calculator window is opened on, as far as its start values need
// it: year and month.

namespace brenvik {

struct Stichtag {
    int jahr;
    int monat; // 1..12
};

// Today by the system's clock and time zone.
Stichtag heute();

} // namespace brenvik
