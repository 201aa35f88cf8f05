// brenvik-cli steuerklassen: the tax-class choice from inputs named like the
// controls of its window.

#include "Befehle.h"
#include "JsonZeile.h"
#include "PdfAusgabe.h"

#include "Jahresauswahl.h"
#include "LohnEingaben.h"
#include "Lohn_Var.h"
#include "Lohnsteuerrechner.h"
#include "Steuerklassenwahl.h"

#include <ostream>
#include <utility>

namespace brenvik::cli {

namespace {

const char* kHilfeKopf =
    R"HILFE(brenvik-cli steuerklassen [--format json|text] [--pdf FILE] NAME=TEXT ...

Compares the tax-class combinations of a married couple as the tax-class
choice window does: the monthly wage tax of applicant (1) and spouse (2) in
classes 3/5, 4/4, 5/3 and, from 2010, 4/4 with the factor procedure.
  --format json  every result caption, the visibility of each line, the
                 messages, the factor and the input texts (default)
  --format text  the printable report, one line each, columns split by tabs
  --pdf FILE     also write the printable report as a PDF file, as the
                 window's PDF output does (exit code 1, and no file, when it
                 cannot be written)

Each invocation starts as a freshly opened window (current year, start
values); the inputs are typed in the given order, each field then left as
the window does (amounts take their display format, the year is pulled into
its range; a year change between 2001 and 2002 converts the amounts).
Amounts are written as on the screen: 3000, 3.000,50, 1955,83.

Inputs:
)HILFE";

const char* kHilfeFuss = R"HILFE(
Exit codes: 0 computed; 1 an input is refused (a text that is no amount or
year, no item of the list, a tick other than 1 or 0, or a calculation the
window refuses, such as an amount too large for it) with a message naming
the input; 2 wrong usage (unknown name, option or argument).

Examples:
  brenvik-cli steuerklassen edJahr=2024 edBAL1=3000 edBAL2=1500
  brenvik-cli steuerklassen edBAL1=3000 edBAL2=1500 edFaktor=0,9 --format text
  brenvik-cli steuerklassen edJahr=2001 edBAL1=1955,83 edJahr=2002
)HILFE";

std::string_view artText(StklFeldArt art) {
    switch (art) {
    case StklFeldArt::Text:
        return "text";
    case StklFeldArt::Jahr:
        return "year";
    case StklFeldArt::Betrag:
        return "amount #,##0.00";
    case StklFeldArt::Satz:
        return "rate 0.00";
    case StklFeldArt::Faktor:
        return "factor 0.000; empty: computed";
    case StklFeldArt::Haken:
        return "tick 1 or 0";
    default:
        return "one of the list";
    }
}

void hilfe(std::ostream& out) {
    out << kHilfeKopf;
    bool kinderGezeigt = false;
    for (const StklEingabeInfo& i : stklEingabeInfos()) {
        std::string zeile = "  " + std::string(i.name);
        zeile.resize(17, ' ');
        out << zeile << std::string(i.text) << " (" << artText(i.art);
        if (!i.start.empty()) out << "; start " << i.start;
        out << ")\n";
        const std::vector<std::string>* eintraege = i.art == StklFeldArt::Kinder && !kinderGezeigt
                                                        ? &kLStKinder
                                                    : i.art == StklFeldArt::Region ? &kLStRegionen
                                                                                   : nullptr;
        kinderGezeigt = kinderGezeigt || i.art == StklFeldArt::Kinder;
        if (eintraege)
            for (const std::string& e : *eintraege)
                out << "                   \"" << e << "\"\n";
    }
    out << "  The year runs from " << erstesJahr() << " to " << letztesJahr() << ".\n"
        << kHilfeFuss;
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// An amount as the screen shows or takes it: optional sign, digits (groups
// of three after a '.'), optional decimal comma. A '.' elsewhere would be
// dropped as a thousands separator and change the amount.
bool betragstext(std::string_view t) {
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    const std::size_t komma = t.find(',');
    const std::string_view ganz = t.substr(i, komma == std::string_view::npos ? t.npos : komma - i);
    int gruppe = 0, ziffern = 0;
    bool gegliedert = false;
    for (char c : ganz) {
        if (c == '.') {
            if (gruppe == 0 || (gegliedert && gruppe != 3) || (!gegliedert && gruppe > 3))
                return false;
            gegliedert = true;
            gruppe = 0;
        } else if (ziffer(c)) {
            ++gruppe;
            ++ziffern;
        } else {
            return false;
        }
    }
    if (gegliedert && gruppe != 3) return false;
    if (komma != std::string_view::npos)
        for (char c : t.substr(komma + 1)) {
            if (!ziffer(c)) return false;
            ++ziffern;
        }
    return ziffern > 0;
}

// Whether the window's field could hold the text (an empty field counts).
bool lesbar(StklFeldArt art, std::string_view t) {
    if (t.empty()) return true;
    switch (art) {
    case StklFeldArt::Betrag:
    case StklFeldArt::Satz:
    case StklFeldArt::Faktor:
        return betragstext(t);
    case StklFeldArt::Jahr: {
        Zahl z;
        return t.find('.') == t.npos && Zahl::ausText(t, z);
    }
    default:
        return true;
    }
}

void alsJson(const Steuerklassenwahl& s, std::ostream& out) {
    out << "{\n  \"jahr\": " << s.jahr() << ",\n  \"captions\": {";
    for (std::size_t i = 0; i < kStklErgebnisse; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(name(StklErg(i))) << ": "
            << jsonText(s.caption(StklErg(i)));
    out << "\n  },\n  \"sichtbar\": {";
    for (std::size_t i = 0; i < kStklZeilen; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(name(StklZeile(i))) << ": "
            << (s.sichtbar(StklZeile(i)) ? "true" : "false");
    out << "\n  },\n  \"faktor\": {\"edFaktor\": " << jsonText(s.text(StklEin::edFaktor))
        << ", \"edFaktorCalc\": " << jsonText(s.faktorBerechnet())
        << ", \"berechnet\": " << (s.faktorIstBerechnet() ? "true" : "false")
        << ", \"F\": " << s.faktor().text(3) << "},\n  \"eingaben\": {";
    for (std::size_t i = 0; i < kStklEingaben; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(info(StklEin(i)).name) << ": "
            << jsonText(s.text(StklEin(i)));
    // The window shows no message boxes; a refused calculation ends the
    // command with exit code 1 instead.
    out << "\n  },\n  \"meldungen\": []\n}\n";
}

} // namespace

int steuerklassenBefehl(const std::vector<std::string>& argumente, std::istream&, std::ostream& out,
                        std::ostream& err) {
    std::vector<std::string> args = argumente;
    std::optional<std::string> pdf;
    if (!pdfOption(args, pdf, "brenvik-cli steuerklassen: ", err)) return 2;
    const std::string kopf = "brenvik-cli steuerklassen: ";
    bool text = false;
    std::vector<std::pair<StklEin, std::string>> eingaben;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            hilfe(out);
            return 0;
        }
        if (a == "--format") {
            if (i + 1 >= args.size() || (args[i + 1] != "json" && args[i + 1] != "text")) {
                err << kopf << "--format must be json or text\n";
                return 2;
            }
            text = args[++i] == "text";
            continue;
        }
        const auto gleich = a.find('=');
        if (gleich == std::string::npos || gleich == 0) {
            err << kopf << "expected NAME=TEXT, got '" << a << "' (see --help)\n";
            return 2;
        }
        const StklEin e = findeStklEingabe(std::string_view(a).substr(0, gleich));
        if (e == StklEin::Anzahl) {
            err << kopf << "unknown input '" << a.substr(0, gleich) << "' (see --help)\n";
            return 2;
        }
        eingaben.emplace_back(e, a.substr(gleich + 1));
    }

    // A record of its own: what ran before in this process (the 2011 and
    // 2023 modules read the payroll month) does not count.
    LohnVar lv{};
    Steuerklassenwahl s(lv);
    for (const auto& [e, t] : eingaben) {
        const std::string_view n = info(e).name;
        if (!lesbar(info(e).art, t)) {
            err << kopf << n << ": '" << t << "' is no " << artText(info(e).art) << "\n";
            return 1;
        }
        try {
            s.setze(e, t);
        } catch (const UngueltigeEingabe& f) {
            err << kopf << f.what() << "\n";
            return 1;
        }
        s.verlasse(e);
    }
    if (const auto& a = s.abweisung()) {
        err << kopf << info(a->feld).name << ": " << a->meldung << "\n";
        return 1;
    }
    if (!pdfSchreiben(s.bericht(), pdf, "Steuerklassenwahl", "brenvik-cli steuerklassen: ", err))
        return 1;
    if (text)
        out << BerichtAlsText(s.bericht());
    else
        alsJson(s, out);
    return 0;
}

} // namespace brenvik::cli
