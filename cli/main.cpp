/*
 * Entry point of brenvik-cli. It takes the first argument as the command name, hands the remaining
 * arguments and the standard streams to that command's function, and returns the exit code it
 * gives back. kHilfe is the usage text and is passed through mitJahren before it is printed.
 */
#include "Befehle.h"
#include "Hilfetext.h"

#include <iostream>

namespace {
const char* kHilfe = R"(brenvik-cli: German payroll calculations from the command line.

  brenvik-cli lst [--jahr YEAR] [--monat M] [--modul NAME] [--pdf FILE] FIELD=VALUE ...
  brenvik-cli lst --batch < cases.jsonl
      wage tax, solidarity surcharge and church-tax base of one pay period
      after the flowchart of a year, {von} to {bis}; FIELD is a flowchart input
  brenvik-cli lohn [--modus 1|2|3] [--format json|text] [--pdf FILE] NAME=TEXT ...
      payroll statement: gross to net, net to gross, low-wage jobs
  brenvik-cli minijob [--format json|text] [--pdf FILE] NAME=TEXT ...
      mini-job statement
  brenvik-cli steuerklassen [--format json|text] [--pdf FILE] NAME=TEXT ...
      tax-class choice of a married couple
  brenvik-cli kug [--format json|text] [--pdf FILE] NAME=TEXT ...
      short-time allowance (KUG)

lohn, minijob, steuerklassen and kug compute as their window does: NAME is a
control's component name, TEXT what a user types or chooses there, entered in
the order given into a freshly opened window. They print every caption as JSON
(default) or, with --format text, the printable report. --pdf FILE writes the
printable report of every command as a PDF file, as the window's PDF output
does.

  brenvik-cli COMMAND --help   the command's options and every input name

Exit codes:
  0  computed
  1  an input, a case or a calculation refused, or the PDF file not written;
     standard error names the input and says why
  2  usage: no command or an unknown one, an unknown option or input name, an
     option without its value or given twice, an argument of the wrong form;
     standard error says what is wrong
)";
}

int main(int argc, char** argv) {
    // Detaches the C++ streams from C stdio. This speeds up iostream output as long as nothing
    // also writes through C stdio.
    std::ios::sync_with_stdio(false);
    // argv[0] is the program name and is dropped.
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments, the help goes to standard error with exit code 2, the usage case of the
    // listed exit codes.
    if (args.empty()) {
        std::cerr << brenvik::cli::mitJahren(kHilfe);
        return 2;
    }
    // Help that was asked for goes to standard output with exit code 0.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << brenvik::cli::mitJahren(kHilfe);
        return 0;
    }
    std::string befehl = args[0];
    // The command name is removed, so each command sees only its own options and inputs.
    args.erase(args.begin());
    try {
        if (befehl == "lst") return brenvik::cli::lstBefehl(args, std::cin, std::cout, std::cerr);
        if (befehl == "lohn") return brenvik::cli::lohnBefehl(args, std::cin, std::cout, std::cerr);
        if (befehl == "minijob")
            return brenvik::cli::miniJobBefehl(args, std::cin, std::cout, std::cerr);
        if (befehl == "steuerklassen")
            return brenvik::cli::steuerklassenBefehl(args, std::cin, std::cout, std::cerr);
        if (befehl == "kug") return brenvik::cli::kugBefehl(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // Any exception escaping a command becomes exit code 1 with its message on standard error.
        std::cerr << "brenvik-cli: " << e.what() << "\n";
        return 1;
    }
    // Reached only when no command name matched; this is a usage error, so the code is 2.
    std::cerr << "brenvik-cli: unknown command '" << befehl << "' (see --help)\n";
    return 2;
}
