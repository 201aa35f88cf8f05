// The command-line tool's NAME=TEXT inputs, one argument per line of the
// fuzzer's input, into every command: each call ends with a defined exit
// code; "lst" prints one line for a computed case, the others some output.
#include "Befehle.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brenvik;

namespace {
int aufrufen(int (*befehl)(const std::vector<std::string>&, std::istream&, std::ostream&,
                           std::ostream&),
             const std::vector<std::string>& args, std::string& ausgabe) {
    std::istringstream ein;
    std::ostringstream aus, fehler;
    int code;
    try {
        code = befehl(args, ein, aus, fehler);
    } catch (const std::exception& f) {
        // A refused input is the command's to name; an error escaping it
        // names none.
        std::fprintf(stderr, "escaped: %s\n", f.what());
        std::abort();
    }
    ausgabe = aus.str();
    return code;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    std::vector<std::string> args;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        args.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    if (args.size() > 64) args.resize(64);
    // Help texts and the batch mode are not what this target is about.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h" || a == "--batch") return 0;

    std::string ausgabe;
    const int lst = aufrufen(cli::lstBefehl, args, ausgabe);
    if (lst < 0 || lst > 2) std::abort();
    if (lst == 0 &&
        (ausgabe.empty() || ausgabe.back() != '\n' || ausgabe.find('\n') != ausgabe.size() - 1))
        std::abort();
    for (auto befehl :
         {cli::lohnBefehl, cli::steuerklassenBefehl, cli::miniJobBefehl, cli::kugBefehl}) {
        const int code = aufrufen(befehl, args, ausgabe);
        if (code < 0 || code > 2 || (code == 0 && ausgabe.empty())) std::abort();
    }
    return 0;
}
