// brenvik-cli kug: the short-time allowance of one month, from inputs named
// like the KUG screen's controls.

#include "Befehle.h"
#include "JsonZeile.h"
#include "PdfAusgabe.h"

#include "KUGJahre.h"
#include "KUGabrechnung.h"
#include "Lohn_Var.h"

#include <ostream>
#include <utility>

namespace brenvik::cli {

namespace {

const char* kKUGHilfe = R"HILFE(brenvik-cli kug [--format json|text] [--pdf FILE] NAME=TEXT ...

Computes the short-time allowance (KUG) of one month of 2009 or 2010 as the
KUG screen does: the allowance from the allowance table, the payroll with the
regular and with the reduced wage, and the effect on the annual wage tax.
  --format json  every result caption, the visibility of the panels and the
                 state of every input (default)
  --format text  the printable report, one line each, columns split by tabs
  --pdf FILE     also write the printable report as a PDF file, as the
                 window's PDF output does (exit code 1, and no file, when it
                 cannot be written)

Each run starts as a freshly opened window (year 2010, current month); the
inputs are then entered in the order given, each as a user enters the field,
types the text and leaves it, and the screen recalculates after each.
  amounts        Eingabe=3.000  VWL=40  VWL_AG=26,59  istE_plus=150  edFrei=100
  hours          Soll_Stunden=160  Ist_Stunden=80   (typing the target hours
                 into an empty pair fills the actual hours too)
  spin fields    edJahr=2009  edStKl=3  KUG_Monate=6  edKiSt=8
  drop-downs     cbMonat=Juni  edRegion="Ost (Sachsen)"
  ticks, radios  cbKiSt=1  cbAEB=1  cbKinderlos=1  rbFreiwillig=1  rbPrivat=1
  other fields   edKFB=1,0  edFaktor=0,950  Geburtsjahr=45  edName=Meier
                 edKV=350  edPV=40  basisKV=300  basisPV=40
  table look-up  KUGText=1 (double-click on "Kurzarbeitergeld"), then
                 yBAL=2000 yStKl=1 yKinder=0,0 btnKUG_Leistungssatz=1
Amounts that are no number count as 0, as on the screen.

Exit codes: 0 results printed; 1 an input refused (unknown name, a choice the
control does not offer, a spin value outside its range, or a calculation the
screen refuses, such as a negative or too large amount), with a message that
names the input and nothing on standard output; 2 wrong use of the options.

Examples:
  brenvik-cli kug edJahr=2009 cbMonat=Juni Eingabe=3000 Soll_Stunden=160 Ist_Stunden=80
  brenvik-cli kug --format text edJahr=2010 Eingabe=2500 edKFB=1,0 Soll_Stunden=160 Ist_Stunden=120
)HILFE";

void alsJson(const KUGabrechnung& k, std::ostream& out) {
    out << "{\n  \"titel\": " << jsonText(KUGabrechnung::kTitel) << ",\n  \"captions\": {";
    for (std::size_t i = 0; i < kKUGErgebnisse; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(name(KUGErg(i))) << ": "
            << jsonText(k.caption(KUGErg(i)));
    out << "\n  },\n  \"sichtbar\": {";
    for (std::size_t i = 0; i < kKUGPanels; ++i)
        out << (i ? ",\n    " : "\n    ") << jsonText(name(KUGPanel(i))) << ": "
            << (k.sichtbar(KUGPanel(i)) ? "true" : "false");
    out << "\n  },\n  \"eingaben\": {";
    for (std::size_t i = 0; i < kKUGEingaben; ++i) {
        KUGEin e = KUGEin(i);
        out << (i ? ",\n    " : "\n    ") << jsonText(name(e))
            << ": {\"text\": " << jsonText(k.text(e))
            << ", \"aktiv\": " << (k.aktiv(e) ? "true" : "false")
            << ", \"sichtbar\": " << (k.sichtbar(e) ? "true" : "false") << "}";
    }
    out << "\n  }\n}\n";
}

// A spin field takes a number within its range; the window would pull any
// other value into the range silently, which a batch must not do.
bool spinwertGueltig(KUGEin e, const std::string& text, std::string& fehler) {
    Zahl z;
    KUGabrechnung::Bereich b = KUGabrechnung::bereich(e);
    if (!Zahl::ausText(text, z) || z < b.von || z > b.bis) {
        fehler =
            "a number from " + std::to_string(b.von) + " to " + std::to_string(b.bis) + " expected";
        return false;
    }
    return true;
}

} // namespace

int kugBefehl(const std::vector<std::string>& argumente, std::istream&, std::ostream& out,
              std::ostream& err) {
    std::vector<std::string> args = argumente;
    std::optional<std::string> pdf;
    if (!pdfOption(args, pdf, "brenvik-cli kug: ", err)) return 2;
    bool text = false;
    std::vector<std::pair<std::string, std::string>> eingaben;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kKUGHilfe;
            return 0;
        }
        if (a == "--format") {
            if (i + 1 >= args.size() || (args[i + 1] != "json" && args[i + 1] != "text")) {
                err << "brenvik-cli kug: --format must be json or text\n";
                return 2;
            }
            text = args[++i] == "text";
            continue;
        }
        auto gleich = a.find('=');
        if (gleich == std::string::npos || gleich == 0) {
            err << "brenvik-cli kug: expected NAME=TEXT, got '" << a << "' (see --help)\n";
            return 2;
        }
        eingaben.emplace_back(a.substr(0, gleich), a.substr(gleich + 1));
    }

    LohnVar lv{};
    KUGabrechnung k(lv);
    for (const auto& eingabe : eingaben) {
        // Named references, not a structured binding: clang (the fuzz
        // build) does not let a lambda capture a binding.
        const std::string& n = eingabe.first;
        const std::string& t = eingabe.second;
        auto abgelehnt = [&](const std::string& warum) {
            err << "brenvik-cli kug: " << n << "=" << t << ": " << warum << "\n";
            return 1;
        };
        if (n == "KUGText" || n == "btnKUG_Leistungssatz") {
            if (t != "1") return abgelehnt("1 expected (the click)");
            if (n == "KUGText")
                k.KUGTextDblClick();
            else
                k.plKUG_LeistungssatzClick();
            continue;
        }
        KUGEin e = findeKUGEingabe(n);
        if (e == KUGEin::Anzahl) return abgelehnt("no such input (see --help)");
        std::string fehler;
        if (info(e).art == KUGArt::Zahl && !spinwertGueltig(e, t, fehler)) return abgelehnt(fehler);
        try {
            k.eingeben(e, t);
        } catch (const std::invalid_argument& ex) {
            return abgelehnt(ex.what());
        }
    }
    if (!k.abgelehnt().empty()) {
        std::string wer = k.abgelehntWegen() == KUGEin::Anzahl
                              ? std::string("calculation")
                              : std::string(name(k.abgelehntWegen()));
        for (const auto& [n, t] : eingaben)
            if (n == wer) wer += "=" + t;
        err << "brenvik-cli kug: " << wer << ": " << k.abgelehnt() << "\n";
        return 1;
    }
    if (!pdfSchreiben(k.bericht(), pdf, "KUG-Abrechnung", "brenvik-cli kug: ", err)) return 1;
    if (text)
        out << BerichtAlsText(k.bericht());
    else
        alsJson(k, out);
    return 0;
}

} // namespace brenvik::cli
