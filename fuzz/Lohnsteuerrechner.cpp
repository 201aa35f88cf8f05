// The wage-tax calculator's logic on random screen inputs: a run either gives
// captions that belong to the inputs or is refused with a reason; nothing else
// may happen.
#include "Lohnsteuerrechner.h"
#include "FuzzDaten.h"
#include "Jahresauswahl.h"

#include <cstdlib>
#include <stdexcept>

using namespace brenvik;

namespace {
Zahl betrag(fuzz::Daten& d) {
    // Up to 18 digits, as the money field holds them, with two decimals.
    return Zahl::bruch(d.zwischen(-999'999'999'999'999'999LL, 999'999'999'999'999'999LL), 100);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Daten d(daten, groesse);
    LStEingaben e;
    e.zeitraum = int(d.zwischen(0, 3));
    e.jahr = double(d.zwischen(erstesJahr() - 2, letztesJahr() + 2));
    e.steuerklasse = double(d.zwischen(1, 6));
    e.kinderfreibetraege = Zahl::bruch(d.zwischen(0, 99), 10);
    e.freibetrag = betrag(d);
    e.kirchensteuer = d.schalter();
    e.kirchensteuerSatz = Zahl(d.zwischen(8, 9));
    e.altersentlastung = d.schalter();
    e.beamter = d.schalter();
    e.region = int(d.zwischen(-1, 2));
    e.kinder = int(d.zwischen(0, 6));
    e.kvZusatz = betrag(d);
    e.brutto = betrag(d);
    e.lohnersatz = betrag(d);
    LohnVar lv;
    const LStErgebnis r = LohnsteuerBerechnen(e, lv);
    if (!r.abgelehnt.empty()) {
        if (!r.brutto.empty() || !r.lohnsteuer.empty() || !r.summe.empty()) std::abort();
        return 0;
    }
    if (r.brutto != Betragstext(Zahl::bruch((e.brutto * 100).trunc(), 100)) && e.brutto >= 0)
        std::abort();
    return 0;
}
