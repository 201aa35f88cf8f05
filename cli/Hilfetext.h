#pragma once
// The help texts of the commands: paragraphs wrapped to the terminal's 79
// columns, tables of names with their text beside them, and the years the
// modules cover.

#include <string>
#include <string_view>
#include <vector>

namespace brenvik::cli {

// The text with every "{von}" replaced by the first and every "{bis}" by the
// last year of the wage-tax modules.
std::string mitJahren(std::string_view hilfe);

// Column of the text beside a name in a help table.
inline constexpr std::size_t kHilfeSpalte = 19;

// `text` wrapped at 79 columns, every line indented by `einzug`; a '\n' in
// the text starts a new line, a quoted text ("Ost (Sachsen)") is not split.
std::string umbrochen(std::string_view text, std::size_t einzug);

// One row of a table: "  NAME" and its text wrapped from `spalte` on; a name
// that reaches into the column gets its text on the next line.
std::string hilfeZeile(std::string_view name, std::string_view text,
                       std::size_t spalte = kHilfeSpalte);

// "1, 2 or 3"
std::string aufgezaehlt(const std::vector<std::string_view>& woerter, std::string_view und);

} // namespace brenvik::cli
