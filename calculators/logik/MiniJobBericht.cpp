// The printable mini-job statement, built from the captions the screen shows.

#include "Lohnsteuerrechner.h"
#include "MiniJobRechner.h"

namespace brenvik {

// Builds a title block, the name and period, then the employee part and the employer part, each
// with amount lines read from the current captions.
Bericht MiniJobRechner::bericht() const {
    const std::vector<int> tabs{30, 100, 350, 400, 550};
    const std::vector<int> tabsBetraege{30, 31, 350, 400, 550};
    const std::string titelSchrift = "MS Sans Serif", courier = "Courier New";
    Bericht z;
    auto ueberschrift = [&](std::string_view text) {
        z.push_back({"", true, 14, true, titelSchrift, tabs});
        z.push_back({std::string(text), true, 14, true, titelSchrift, tabs});
    };
    auto leer = [&](bool fett) { z.push_back({"", false, 10, fett, courier, tabsBetraege}); };
    // A line whose amount is not shown is left out, so that no line of the
    // statement stands without its amount.
    auto betrag = [&](std::string_view text, MiniErg e, bool fett) {
        if (caption(e).empty()) return;
        z.push_back({std::string(text) + BerichtsBetrag(caption(e)), false, 10, fett, courier,
                     tabsBetraege});
    };

    ueberschrift(kErgebnisTitel);
    // The name line appears only when a name was typed.
    if (!text(MiniEin::edName).empty())
        z.push_back({"\tName:\t" + text(MiniEin::edName), false, 12, true, titelSchrift, tabs});
    z.push_back({"\tZeitraum:\t" + text(MiniEin::cbMonat) + " " + text(MiniEin::edJahr), false, 12,
                 true, titelSchrift, tabs});
    z.push_back({"", false, 12, true, titelSchrift, tabs});
    // When the results row is hidden, the statement ends after one line. That line is the title
    // when lbMiniJob is shown, and the refusal text otherwise.
    if (!sichtbar(MiniZeile::Ergebnisse)) {
        // Above the limit or refused: the one line the screen shows instead.
        z.push_back({"\t" + (sichtbar(MiniZeile::lbMiniJob) ? titel() : ablehnung()), false, 12,
                     false, titelSchrift, tabs});
        return z;
    }

    betrag("\tBruttolohn\t\t\t", MiniErg::showBrutto, true);
    leer(true);
    // Pension insurance and wage tax appear on the employee side only when their ticks are set.
    if (haken(MiniEin::cbRV_AN)) betrag("\t Renten-Versicherung\t\t\t", MiniErg::showRV, false);
    if (haken(MiniEin::cbLStAN)) betrag("\t Lohnsteuer\t\t\t", MiniErg::showLSt, false);
    betrag("\tNettolohn\t\t\t", MiniErg::showNetto, true);
    leer(true);
    leer(false);

    // The employer part repeats the gross, then lists each contribution and levy with a caption.
    ueberschrift("Arbeitgeber");
    betrag("\tBruttolohn\t\t\t", MiniErg::showBrutto, false);
    leer(false);
    betrag("\t Renten-Versicherung\t\t\t", MiniErg::showRVAG, false);
    betrag("\t Kranken-Versicherung\t\t\t", MiniErg::showKVAG, false);
    betrag("\t Pauschale Lohnsteuer\t\t\t", MiniErg::showLStAG, false);
    // The U1 and U2 levies are printed only when ticked. The accident insurance and insolvency
    // levy lines are printed only when those rows are visible on screen.
    if (haken(MiniEin::cbU1))
        betrag("\t Umlage U1 zur Lohnfortzahlung\t\t\t", MiniErg::showU1AG, false);
    if (haken(MiniEin::cbU2))
        betrag("\t Umlage U2 zur Lohnfortzahlung\t\t\t", MiniErg::showU2AG, false);
    if (sichtbar(MiniZeile::showBG))
        betrag("\t Beitr\u00E4ge zur gesetzlichen Unfallversicherung\t\t\t", MiniErg::showBG,
               false);
    if (sichtbar(MiniZeile::showIGU))
        betrag("\t Insolvenzgeldumlage\t\t\t", MiniErg::showIGU, false);
    leer(false);
    betrag("\tGesamt-Aufwand Arbeitgeber\t\t\t", MiniErg::showAG, true);
    leer(true);
    return z;
}

} // namespace brenvik
