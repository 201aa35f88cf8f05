// brenvik-cli minijob: the mini-job statement from inputs named like the
// mini-job screen's controls.

#include "Befehle.h"
#include "JsonZeile.h"
#include "PdfAusgabe.h"

#include "LohnEingaben.h"
#include "Lohn_Var.h"
#include "MiniJobRechner.h"

#include <ostream>
#include <utility>

namespace brenvik::cli {

namespace {

const char* kMiniJobHilfe =
    R"HILFE(brenvik-cli minijob [--format json|text] [--pdf FILE] NAME=TEXT ...

Computes a mini-job's monthly statement as the mini-job screen does.
  --format json  every caption, the visibility of each line, the state of
                 every input and the messages (default)
  --format text  the printable statement, one line each, columns split by tabs
  --pdf FILE     also write the printable statement as a PDF file, as the
                 window's PDF output does (exit code 1, and no file, when it
                 cannot be written)

Inputs are the screen's component names with the text a user types or
chooses, applied in the order given; each invocation starts as a freshly
opened window (current month, current year within the field's years, wage 0).
  edName       name for the statement
  cbMonat      month by name: Januar ... Dezember
  edJahr       year; a number outside the field's years is pulled into them
  Eingabe      monthly wage as typed (1.234,56; "." groups thousands)
  check boxes, "1" ticked or "0" not ticked:
  cbRV_AN      pension top-up by the employee (start: 1)
  cbRVFrei     exempt from pension insurance
  cbKVprivat   privately health-insured
  cbKeineLSt   taxed by tax card, no flat tax
  cbLStAN      flat tax passed on to the employee
  cbPrivat     employment in a private household
  cbKlein      small business up to 30 employees (ticks and enables cbU1,
               before 2009 also cbU2)
  cbU1, cbU2   levies U1 and U2; a box the screen disables cannot change
Changing the month or the year runs their handlers as the screen does: limit
texts, levy boxes, and the message for the months before April 2003.

Exit codes:
  0  computed (a wage above the limit is no error: the warning line shows)
  1  an input was refused: a text its control cannot hold (no such month,
     a tick other than 1/0, a disabled box), or a calculation the screen
     refuses (no year of the field's years, a negative or too long wage);
     the message names the input. A refused calculation still prints its
     captions, with the reason in lbAbgelehnt.
  2  usage: an unknown option or component name, an argument not NAME=TEXT

Examples:
  brenvik-cli minijob edJahr=2024 cbMonat=Januar Eingabe=100
  brenvik-cli minijob --format text edJahr=2024 Eingabe=538 cbPrivat=1
)HILFE";

void alsJson(const MiniJobRechner& r, const std::vector<std::string>& meldungen,
             std::ostream& out) {
    out << "{\n  \"eingaben\": {";
    for (std::size_t i = 0; i < kMiniEingaben; ++i) {
        const MiniEin e = MiniEin(i);
        out << (i ? ",\n    " : "\n    ") << jsonText(name(e)) << ": ";
        if (istHaken(e))
            out << "{\"haken\": " << (r.haken(e) ? "true" : "false")
                << ", \"aktiv\": " << (r.aktiv(e) ? "true" : "false") << "}";
        else
            out << jsonText(r.text(e));
    }
    out << "\n  },\n  \"captions\": {\n    \"lbTitel\": " << jsonText(r.titel());
    for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
        out << ",\n    " << jsonText(name(MiniErg(i))) << ": " << jsonText(r.caption(MiniErg(i)));
    out << ",\n    \"lbMiniJob\": " << jsonText(r.titel())
        << ",\n    \"lbAbgelehnt\": " << jsonText(r.ablehnung()) << "\n  },\n  \"sichtbar\": {";
    for (std::size_t i = 0; i < kMiniZeilen; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(name(MiniZeile(i))) << ": "
            << (r.sichtbar(MiniZeile(i)) ? "true" : "false");
    out << "\n  },\n  \"meldungen\": [";
    for (std::size_t i = 0; i < meldungen.size(); ++i)
        out << (i ? ", " : "") << jsonText(meldungen[i]);
    out << "]\n}\n";
}

} // namespace

int miniJobBefehl(const std::vector<std::string>& argumente, std::istream&, std::ostream& out,
                  std::ostream& err) {
    std::vector<std::string> args = argumente;
    std::optional<std::string> pdf;
    if (!pdfOption(args, pdf, "brenvik-cli minijob: ", err)) return 2;
    bool text = false;
    std::vector<std::pair<std::string, std::string>> eingaben;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kMiniJobHilfe;
            return 0;
        }
        if (a == "--format") {
            if (i + 1 >= args.size() || (args[i + 1] != "json" && args[i + 1] != "text")) {
                err << "brenvik-cli minijob: --format must be json or text\n";
                return 2;
            }
            text = args[++i] == "text";
            continue;
        }
        const auto gleich = a.find('=');
        if (gleich == std::string::npos || gleich == 0) {
            err << "brenvik-cli minijob: expected NAME=TEXT, got '" << a << "' (see --help)\n";
            return 2;
        }
        eingaben.emplace_back(a.substr(0, gleich), a.substr(gleich + 1));
    }

    MiniJobRechner r(Lohn_Var());
    std::vector<std::string> meldungen = r.meldungen();
    for (const auto& [n, t] : eingaben) {
        try {
            r.eingeben(n, t);
            meldungen.insert(meldungen.end(), r.meldungen().begin(), r.meldungen().end());
        } catch (const UnbekannteEingabe&) {
            err << "brenvik-cli minijob: unknown input '" << n << "' (see --help)\n";
            return 2;
        } catch (const UngueltigeEingabe& e) {
            err << "brenvik-cli minijob: refused input " << e.what() << "\n";
            return 1;
        }
    }
    if (r.ablehnung().empty() &&
        !pdfSchreiben(r.bericht(), pdf, "Mini-Jobs", "brenvik-cli minijob: ", err))
        return 1;
    if (text)
        out << BerichtAlsText(r.bericht());
    else
        alsJson(r, meldungen, out);
    if (!r.ablehnung().empty()) {
        err << "brenvik-cli minijob: refused input " << name(r.abgelehnteEingabe()) << ": "
            << r.ablehnung() << "\n";
        return 1;
    }
    return 0;
}

} // namespace brenvik::cli
