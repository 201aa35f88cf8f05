#pragma once
// The help texts of the commands name the years the modules cover.

#include <string>
#include <string_view>

namespace brenvik::cli {

// The text with every "{von}" replaced by the first and every "{bis}" by the
// last year of the wage-tax modules.
std::string mitJahren(std::string_view hilfe);

} // namespace brenvik::cli
