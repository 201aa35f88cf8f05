/*
 * Local year and month, undoing tm's 1900 offset and zero-based month.
 */
#include "Stichtag.h"

#include <ctime>

namespace brenvik {

Stichtag heute() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1};
}

} // namespace brenvik
