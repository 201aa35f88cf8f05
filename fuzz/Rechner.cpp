// Every calculator's logic under random inputs, typed into random controls
// as a user would (including the items of the drop-down lists): a control
// may refuse a text, a calculation may be refused with its reason, and
// nothing else may happen - no crash, no other error, no overflow.
#include "FuzzDaten.h"
#include "Jahresauswahl.h"
#include "KUGabrechnung.h"
#include "LohnEingaben.h"
#include "Lohnabrechnung.h"
#include "MiniJobRechner.h"
#include "Steuerklassenwahl.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace brenvik;

namespace {

// A text for a control: free text, or an item of its drop-down list.
template <class Eintraege> std::string text(fuzz::Daten& d, Eintraege eintraege) {
    const auto l = eintraege();
    if (!l.empty() && d.schalter())
        return std::string(l[std::size_t(d.zwischen(0, std::int64_t(l.size()) - 1))]);
    return d.text();
}

// Up to 12 changes, each refused or taken; then the calculator's own runs.
template <class Aendern> void eingeben(fuzz::Daten& d, std::size_t anzahl, Aendern aendern) {
    for (int i = 0; i < 12 && !d.leer(); ++i) {
        const auto e = std::size_t(d.zwischen(0, std::int64_t(anzahl) - 1));
        try {
            aendern(e);
        } catch (const std::invalid_argument&) {
            // the control refuses the text, as the screen does
        }
    }
}

[[noreturn]] void unerwartet(const char* rechner, const std::exception& f) {
    std::fprintf(stderr, "%s: unexpected error: %s\n", rechner, f.what());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Daten d(daten, groesse);
    LohnVar lv;
    const int welcher = int(d.zwischen(0, 5));
    const Stichtag tag{int(d.zwischen(erstesJahr(), letztesJahr())), int(d.zwischen(1, 12))};
    const char* rechner = ""; // named in the report of an unexpected error
    try {
        switch (welcher) {
        case 0:
        case 1:
        case 2: {
            rechner = "Lohnabrechnung";
            Lohnabrechnung l(lv, welcher + 1, {tag.jahr, tag.monat});
            eingeben(d, kEingaben, [&](std::size_t e) {
                l.setze(Ein(e), text(d, [e] { return auswahlEintraege(Ein(e)); }));
            });
            l.rechnen();
            l.bericht();
            break;
        }
        case 3: {
            rechner = "MiniJobRechner";
            MiniJobRechner m(lv, tag);
            eingeben(d, kMiniEingaben, [&](std::size_t e) { m.setze(MiniEin(e), d.text()); });
            m.bericht();
            break;
        }
        case 4: {
            rechner = "Steuerklassenwahl";
            Steuerklassenwahl s(lv, tag.jahr);
            eingeben(d, kStklEingaben, [&](std::size_t e) {
                s.setze(StklEin(e), d.text());
                s.verlasse(StklEin(e));
            });
            s.rechnen();
            s.bericht();
            break;
        }
        default: {
            rechner = "KUGabrechnung";
            KUGabrechnung k(lv, {tag.jahr, tag.monat});
            eingeben(d, kKUGEingaben, [&](std::size_t e) {
                k.eingeben(KUGEin(e), text(d, [e] { return auswahlEintraege(KUGEin(e)); }));
            });
            k.plKUG_LeistungssatzClick();
            k.bericht();
            break;
        }
        }
    } catch (const std::exception& f) {
        unerwartet(rechner, f);
    }
    return 0;
}
