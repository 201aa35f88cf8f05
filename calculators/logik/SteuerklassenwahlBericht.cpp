// The report of the tax-class choice: the couple's wages, the monthly wage
// tax of the four combinations, the verdict and the notes.

#include "Steuerklassenwahl.h"

#include "LohnFormat.h"

namespace brenvik {

namespace {

constexpr std::size_t kSpalte = 14;
constexpr const char* kTitelschrift = "MS Sans Serif";
constexpr const char* kTabellenschrift = "Courier New";
// Labels from 30 points, the name from 100, the three amount columns each
// wide enough for 14 characters of the table font.
const std::vector<int> kTabs{30, 100, 270, 360, 450};

const char* const kHinweise[] = {
    "Beachten Sie aber zus\u00e4tzlich, dass sich einige Leistungen gem. Sozialgesetzbuch",
    "(z. B. das Elterngeld) am letzten Nettogehalt orientieren. Entsprechend kann unter",
    "nicht-steuerlichen Aspekten eine andere Lohnsteuerklassen-Wahl g\u00fcnstiger sein.",
};

// "#,##0.00" and the currency; an amount with more digits than any the
// calculation takes (it refuses it) as its plain digits.
std::string betragstext(const Zahl& x, const std::string& waehrung) {
    try {
        return formatBetrag(x) + waehrung;
    } catch (const ZahlUeberlauf&) {
        return x.text(2) + waehrung;
    }
}

std::string spalten(const std::string& a, const std::string& b, const std::string& c) {
    return BerichtsSpalte(a, kSpalte) + "\t" + BerichtsSpalte(b, kSpalte) + "\t" +
           BerichtsSpalte(c, kSpalte);
}

} // namespace

Bericht Steuerklassenwahl::bericht() const {
    Bericht b;
    auto zeile = [&](std::string text, bool fett, int punkt = 10,
                     const char* schrift = kTabellenschrift) {
        b.push_back({std::move(text), false, punkt, fett, schrift, kTabs});
    };
    b.push_back({"", true, 14, true, kTitelschrift, kTabs});
    b.push_back({"Belastungs-Vergleich", true, 14, true, kTitelschrift, kTabs});
    const std::string& name = text(StklEin::edName);
    if (!name.empty()) zeile("\tName:\t" + name, true, 12, kTitelschrift);
    zeile("", false, 12, kTitelschrift);
    zeile("", false, 12, kTitelschrift);

    zeile("\t\t\t" + spalten("Antragsteller", "Ehegatte", "Summe"), true);
    zeile("", true);
    // The inputs with the currency of the year, so that a Deutsche Mark
    // wage cannot be read as euros.
    const std::string waehrung = gueltigesJahr() <= 2001 ? " DM" : " \u20ac";
    auto betraege = [&](const std::string& titel, StklEin a, StklEin e, bool immer) {
        const Zahl x = betrag(a), y = betrag(e);
        if (!immer && !(x + y > 0)) return;
        zeile("\t" + titel + "\t" +
                  spalten(betragstext(x, waehrung), betragstext(y, waehrung),
                          betragstext(x + y, waehrung)),
              true);
    };
    betraege("Bruttoarbeitslohn", StklEin::edBAL1, StklEin::edBAL2, true);
    betraege("- davon Versorgungsbez\u00fcge", StklEin::edVers1, StklEin::edVers2, false);
    betraege("Freibetrag lt. LSt-Karte (monatlich)", StklEin::edFB1, StklEin::edFB2, false);
    zeile("", true);
    zeile("\tMonatliche Lohnsteuer", true);
    zeile("", true);

    if (abweisung_) {
        zeile("\t " + abweisung_->meldung, true);
    } else {
        auto kombination = [&](const char* titel, StklErg er, StklErg sie, StklErg summe) {
            zeile(std::string("\t Steuerklassen ") + titel + "\t" +
                      spalten(caption(er), caption(sie), caption(summe)),
                  false);
        };
        kombination("3/5", StklErg::showEr3, StklErg::showSie5, StklErg::show35);
        kombination("4/4", StklErg::showEr4, StklErg::showSie4, StklErg::show44);
        kombination("5/3", StklErg::showEr5, StklErg::showSie3, StklErg::show53);
        kombination("4/4 und Faktorverfahren", StklErg::showEr4f, StklErg::showSie4f,
                    StklErg::show44f);
        zeile("", false);
        zeile("", false);
        zeile("\tErgebnis", true);
        zeile("", false);
        std::string fazit = "\t " + caption(StklErg::showFazit);
        if (sichtbar(StklZeile::showBilliger))
            fazit += " " + caption(StklErg::showBilliger) + " " + caption(StklErg::showFazit2);
        zeile(fazit, true);
    }
    zeile("", false);
    zeile("", false);
    zeile("\tHinweise", true);
    zeile("", false);
    for (const char* h : kHinweise)
        zeile(std::string("\t ") + h, false);
    zeile("", false);
    return b;
}

} // namespace brenvik
