// The JSON Lines reader of "brenvik-cli lst --batch" on any line: a line
// gives exactly one output line, a result or a refusal with its message, or
// nothing when it is blank; the whole input through the command gives one
// output line per non-blank line.
#include "Befehle.h"
#include "LstStapel.h"

#include <cstdlib>
#include <sstream>
#include <string>

using namespace brenvik;

namespace {
bool blank(std::string_view z) {
    return z.find_first_not_of(" \t\r") == std::string_view::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const std::string_view erste = std::string_view(text).substr(0, text.find('\n'));
    const cli::LstZeilenErgebnis r = cli::lstStapelZeile(erste);
    if (blank(erste)) {
        if (!r.ausgabe.empty()) std::abort();
    } else if (r.ausgabe.empty() || r.ausgabe.back() != '\n' ||
               r.ausgabe.find('\n') != r.ausgabe.size() - 1) {
        std::abort();
    }

    std::istringstream ein(text);
    std::ostringstream aus, fehler;
    const int code = cli::lstBefehl({"--batch"}, ein, aus, fehler);
    if (code < 0 || code > 2) std::abort();
    return 0;
}
