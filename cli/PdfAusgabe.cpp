/*
 * Loads the PDF writer module at the first PDF request and caches its entry point for the rest of
 * the process. berichtAlsPdf calls that entry point. pdfOption and pdfSchreiben wrap option
 * handling and writing for a command, prefixing each failure with the command's header on standard
 * error.
 */
#include "PdfAusgabe.h"

#include <dlfcn.h>
#include <filesystem>
#include <ostream>

namespace brenvik::cli {

namespace {
using PdfFunktion = bool (*)(const Bericht&, const char*, const char*, std::string&);

const char* kModul = "brenvik_cli_pdf.so";

PdfFunktion pdfFunktion(std::string& fehler) {
    // Set only after a successful lookup; a failed search leaves it null, so the next call
    // searches again.
    static PdfFunktion funktion = nullptr;
    if (funktion) return funktion;
    std::vector<std::string> orte;
    std::error_code ec;
    // /proc/self/exe links to the running program, so the module is looked for beside it first,
    // and at the build location second when that is defined.
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) orte.push_back((programm.parent_path() / kModul).string());
#ifdef BRENVIK_CLI_PDF_BAUORT
    orte.push_back(BRENVIK_CLI_PDF_BAUORT);
#endif
    for (const std::string& ort : orte) {
        // A path that does not exist is skipped, but the first existing one decides: a load or
        // symbol failure there ends the search without trying the next path.
        if (!std::filesystem::exists(ort, ec)) continue;
        // The module stays loaded until the process ends.
        void* modul = dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) {
            fehler = std::string("cannot load the PDF writer: ") + dlerror();
            return nullptr;
        }
        funktion = reinterpret_cast<PdfFunktion>(dlsym(modul, "brenvik_bericht_als_pdf"));
        if (!funktion) fehler = std::string("the PDF writer lacks its entry point: ") + ort;
        return funktion;
    }
    fehler = std::string("PDF output is not available: ") + kModul +
             " was not found next to the program (built without Qt?)";
    return nullptr;
}

// Takes "--pdf FILE" out of `args`. False (with `fehler`) when the file name
// is missing or the option is given twice.
bool pdfOptionAbtrennen(std::vector<std::string>& args, std::optional<std::string>& datei,
                        std::string& fehler) {
    // The index advances only past other arguments; after the erase, the same index holds whatever
    // followed the file name.
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] != "--pdf") {
            ++i;
            continue;
        }
        if (datei) return (fehler = "--pdf is given twice", false);
        // "--pdf" as the last argument, or followed by an empty one, is a usage error; "--pdf a
        // --pdf b" fails at the second, since datei is already set.
        if (i + 1 >= args.size() || args[i + 1].empty())
            return (fehler = "--pdf needs a file name", false);
        datei = args[i + 1];
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
    }
    return true;
}
} // namespace

bool berichtAlsPdf(const Bericht& bericht, const std::string& datei, const std::string& titel,
                   std::string& fehler) {
    PdfFunktion f = pdfFunktion(fehler);
    if (!f) return false;
    std::string ursache;
    if (f(bericht, datei.c_str(), titel.c_str(), ursache)) return true;
    // The writer's own reason is appended after the file name.
    fehler = "cannot write the PDF file '" + datei + "': " + ursache;
    return false;
}

bool pdfOption(std::vector<std::string>& args, std::optional<std::string>& datei,
               const std::string& kopf, std::ostream& err) {
    std::string fehler;
    if (pdfOptionAbtrennen(args, datei, fehler)) return true;
    err << kopf << fehler << "\n";
    return false;
}

bool pdfSchreiben(const Bericht& bericht, const std::optional<std::string>& datei,
                  const std::string& titel, const std::string& kopf, std::ostream& err) {
    // Without --pdf nothing is written and the call succeeds.
    if (!datei) return true;
    std::string fehler;
    if (berichtAlsPdf(bericht, *datei, titel, fehler)) return true;
    err << kopf << fehler << "\n";
    return false;
}

} // namespace brenvik::cli
