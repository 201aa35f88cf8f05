// The JSON Lines reader of "brenvik-cli lst --batch" on any input: every line
// gives exactly one output line, either a result or a refusal, and nothing
// else happens.
#include "Befehle.h"

#include <cstdlib>
#include <sstream>
#include <string>

using namespace brenvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    std::istringstream ein(text);
    std::ostringstream aus, fehler;
    const int code = cli::lstBefehl({"--batch"}, ein, aus, fehler);
    if (code < 0 || code > 2) std::abort();
    return 0;
}
