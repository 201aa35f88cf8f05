/*
 * Runs a calculator command in fixed steps. --help anywhere prints the help and ends. Otherwise
 * lesen splits the arguments into options and NAME=TEXT inputs, and the derived command opens,
 * takes each input in the given order and computes. The PDF is written before the report text or
 * JSON goes out. Exit code 2 means wrong use with nothing computed, 1 a refused input or
 * calculation or an unwritable PDF, 0 success.
 */
#include "Rechnerbefehl.h"

#include "Hilfetext.h"
#include "LohnEingaben.h"
#include "PdfAusgabe.h"

#include <algorithm>
#include <ostream>

namespace brenvik::cli {

namespace {
const char* kFormat = "--format";
const char* kPdf = "--pdf";

// "[--modus 1|2|3]", "[--pdf FILE]"
std::string aufrufteil(const Befehlsoption& o) {
    // For an option with fixed values the placeholder is left out: "--format" gives " [--format
    // json|text]" and "--pdf" gives " [--pdf FILE]".
    std::string teil = " [" + std::string(o.name) + " ";
    if (o.werte.empty()) teil += o.platzhalter;
    for (std::size_t i = 0; i < o.werte.size(); ++i)
        teil += (i ? "|" : "") + std::string(o.werte[i]);
    return teil + "]";
}
} // namespace

Rechnerbefehl::Rechnerbefehl(std::string_view name, std::string_view pdfTitel,
                             std::vector<Befehlsoption> eigene)
    : name_(name), pdfTitel_(pdfTitel), optionen_(std::move(eigene)) {
    // The shared options follow the command's own, so they come last in the usage line and the
    // help; option() returns the first match, so an own option of the same name would win.
    optionen_.push_back({kFormat, {"json", "text"}, {}, {}});
    optionen_.push_back({kPdf, {}, "FILE", {}});
}

const Befehlsoption* Rechnerbefehl::option(std::string_view name) const {
    for (const Befehlsoption& o : optionen_)
        if (o.name == name) return &o;
    return nullptr;
}

bool Rechnerbefehl::lesen(const std::vector<std::string>& args, Aufruf& aufruf,
                          std::string& fehler) const {
    Optionswerte gegeben;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const Befehlsoption* o = option(a)) {
            // An option as the last argument has no value. An empty value is refused here only for
            // options that take any text; for a fixed list it fails the check below instead.
            if (i + 1 >= args.size() || (o->werte.empty() && args[i + 1].empty()))
                return (fehler = a + (o->werte.empty() ? " needs a file name" : " needs a value"),
                        false);
            const std::string& wert = args[++i];
            // The value is consumed before the repeat check, so a second "--format json" is
            // reported by its option name.
            if (gegeben.count(o->name)) return (fehler = a + " is given twice", false);
            if (!o->werte.empty() &&
                std::find(o->werte.begin(), o->werte.end(), wert) == o->werte.end())
                return (fehler =
                            a + " must be " + aufgezaehlt(o->werte, "or") + ", not '" + wert + "'",
                        false);
            gegeben[o->name] = wert;
            continue;
        }
        // Any unknown argument starting with '-' is refused before NAME=TEXT is tried, so an input
        // name can never start with '-'.
        if (!a.empty() && a[0] == '-')
            return (fehler = "unknown option '" + a + "' (see --help)", false);
        const std::size_t gleich = a.find('=');
        // "abc" and "=5" are refused. "a=" gives input a with empty text, and only the first '='
        // splits, so "a=b=c" gives the text "b=c".
        if (gleich == std::string::npos || gleich == 0)
            return (fehler = "expected NAME=TEXT, got '" + a + "' (see --help)", false);
        std::string name = a.substr(0, gleich);
        if (!kennt(name)) return (fehler = "unknown input '" + name + "' (see --help)", false);
        aufruf.eingaben.emplace_back(std::move(name), a.substr(gleich + 1));
    }
    // --format and --pdf go to their own members, so only the command's own options reach oeffnen.
    for (auto& [name, wert] : gegeben) {
        if (name == kFormat)
            aufruf.alsText = wert == "text";
        else if (name == kPdf)
            aufruf.pdf = std::move(wert);
        else
            aufruf.optionen[name] = std::move(wert);
    }
    return true;
}

// A refusal without an input reads "calculation refused: reason"; otherwise it reads "name:
// reason".
std::string Rechnerbefehl::meldung(const Abweisung& a) {
    if (a.eingabe.empty()) return "calculation refused: " + a.grund;
    return a.eingabe + ": " + a.grund;
}

int Rechnerbefehl::ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err) {
    // All arguments are scanned before parsing, so --help wins even where it would stand as
    // another option's value.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        out << hilfe();
        return 0;
    }
    const std::string kopf = "brenvik-cli " + name_ + ": ";
    Aufruf aufruf;
    std::string fehler;
    if (!lesen(args, aufruf, fehler)) {
        err << kopf << fehler << "\n";
        return 2;
    }
    // The first refused or thrown input ends the run with 1, and nothing is printed on out.
    oeffnen(aufruf.optionen);
    for (const auto& [name, text] : aufruf.eingaben) {
        std::optional<Abweisung> a;
        try {
            a = eingeben(name, text);
        } catch (const UngueltigeEingabe& e) {
            err << kopf << e.what() << "\n";
            return 1;
        }
        if (a) {
            err << kopf << meldung(*a) << "\n";
            return 1;
        }
    }
    const std::optional<Abweisung> abgewiesen = rechnen();
    // A refused calculation ends here, unless the command prints what the window shows anyway.
    if (abgewiesen && !zeigtAbgewiesenes()) {
        err << kopf << meldung(*abgewiesen) << "\n";
        return 1;
    }
    // The PDF is written only for a computed case and before any output, so a PDF failure returns
    // 1 with nothing on out.
    if (!abgewiesen && !pdfSchreiben(bericht(), aufruf.pdf, pdfTitel_, kopf, err)) return 1;
    if (aufruf.alsText) {
        out << BerichtAlsText(bericht());
    } else {
        JsonObjekt json(out);
        alsJson(json);
        json.schliesse();
    }
    // For a refusal that is shown, the output comes first and the message after, still with exit
    // code 1.
    if (abgewiesen) {
        err << kopf << meldung(*abgewiesen) << "\n";
        return 1;
    }
    return 0;
}

std::string Rechnerbefehl::hilfe() const {
    const Befehlshilfe h = hilfetext();
    std::string aufruf = "brenvik-cli " + name_;
    std::string optionen;
    for (const Befehlsoption& o : optionen_) {
        aufruf += aufrufteil(o);
        for (const auto& [links, text] : o.hilfe)
            optionen += hilfeZeile(links, text);
    }
    std::string text =
        aufruf + " NAME=TEXT ...\n\n" + umbrochen(h.zweck, 0) + "\nOptions (each at most once):\n" +
        optionen + hilfeZeile("--format json", h.json + " (default)") +
        hilfeZeile("--format text",
                   "the printable " + h.bericht + ", one line each, columns split by tabs") +
        hilfeZeile("--pdf FILE", "also write the printable " + std::string(h.bericht) +
                                     " as a PDF file, as the window's PDF "
                                     "output does") +
        hilfeZeile("--help, -h", "this text") + "\nInputs, NAME=TEXT:\n" + umbrochen(h.eingabe, 2) +
        "\n";
    // An input with a list gets its items quoted and joined by aufgezaehlt with "or".
    for (const Eingabehilfe& e : h.namen) {
        std::string zeile = e.text;
        if (!e.auswahl.empty()) {
            std::vector<std::string> zitiert;
            for (std::string_view a : e.auswahl)
                zitiert.push_back("\"" + std::string(a) + "\"");
            zeile +=
                "; one of " +
                aufgezaehlt(std::vector<std::string_view>(zitiert.begin(), zitiert.end()), "or");
        }
        text += hilfeZeile(e.name, zeile);
    }
    if (!h.nachNamen.empty()) text += "\n" + umbrochen(h.nachNamen, 2);
    text += "\nExit codes:\n" + hilfeZeile("0", h.code0, 5) +
            hilfeZeile("1",
                       h.code1 + " Standard error names the input and says why. The same code "
                                 "when the PDF file cannot be written; no file is left then.",
                       5) +
            hilfeZeile("2",
                       "usage: an unknown option or input name, an option without its "
                       "value or given twice, an argument that is not NAME=TEXT. Nothing "
                       "is computed, standard error says what is wrong.",
                       5) +
            "\nExamples:\n";
    for (const std::string& b : h.beispiele)
        text += "  brenvik-cli " + name_ + " " + b + "\n";
    return mitJahren(text);
}

} // namespace brenvik::cli
