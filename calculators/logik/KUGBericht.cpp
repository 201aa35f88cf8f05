// The printable report of the short-time allowance frame
// (Berechnung_als_RTF): the monthly payroll with the allowance and, in the
// short-time case, the effect blocks that the screen shows.

#include "KUGabrechnung.h"

#include "Lohnsteuerrechner.h"

namespace brenvik {

namespace {
// Writes lines in the style of the moment, as the rich-text control does.
class Schreiber {
public:
    // Each line takes a copy of the current style fields, so a style change affects only lines
    // written after it.
    explicit Schreiber(Bericht& b) : b_(b) {}
    void zeile(std::string text) {
        b_.push_back({std::move(text), zentriert, punkt, fett, schrift, tabs});
    }
    void leer() { zeile(""); }
    bool zentriert = false;
    int punkt = 10;
    bool fett = false;
    std::string schrift;
    std::vector<int> tabs;

private:
    Bericht& b_;
};
} // namespace

Bericht KUGabrechnung::bericht() const {
    Bericht b;
    Schreiber s(b);
    // Prints the screen's caption for a result, passed through BerichtsBetrag, so the report shows
    // exactly what the screen shows.
    auto betrag = [&](KUGErg e) { return BerichtsBetrag(caption(e)); };
    // The header is centred, bold, 14 point; the body changes these fields line by line.
    s.tabs = {30, 100, 350, 400, 550};
    s.zentriert = true;
    s.punkt = 14;
    s.fett = true;
    s.schrift = "MS Sans Serif";
    s.leer();
    s.zeile("Lohnabrechnung mit KUG");
    s.zentriert = false;
    s.punkt = 12;
    if (!text(KUGEin::edName).empty()) s.zeile("\tName:\t" + text(KUGEin::edName));
    s.zeile("\tZeitraum:\t" + text(KUGEin::cbMonat) + " " + text(KUGEin::edJahr));
    s.leer();

    // From here on, the body uses the second tab stop moved to 31 and a fixed-width 10-point font.
    s.tabs[1] = 31;
    s.punkt = 10;
    s.schrift = "Courier New";
    // A refused calculation prints only its reason after the header, with no amounts.
    if (!abgelehnt().empty()) {
        s.zeile("\t" + abgelehnt());
        s.leer();
        return b;
    }
    s.zeile("\tBruttolohn\t\t\t" + betrag(KUGErg::showBrutto));
    s.leer();
    s.zeile("\tKurzarbeitergeld\t\t\t" + betrag(KUGErg::showKUG));
    s.leer();
    s.fett = false;

    s.zeile("\t Lohnsteuer\t" + betrag(KUGErg::showLSt));
    s.zeile("\t Solidarit\u00E4tszuschlag\t" + betrag(KUGErg::showSolZ));
    s.zeile("\t Kirchensteuer\t" + betrag(KUGErg::showKiSt));
    s.fett = true;
    s.zeile("\t Summe Steuerabz\u00FCge\t\t\t" + betrag(KUGErg::showSteuer));
    s.leer();
    s.fett = false;

    s.zeile("\t Renten-Versicherung\t" + betrag(KUGErg::showRV));
    // Statutory cover lists health and care contributions here; private cover instead shows its
    // premium and the subsidy after the net pay.
    if (!privat()) {
        s.zeile("\t Kranken-Versicherung\t" + betrag(KUGErg::showKV));
        s.zeile("\t Pflege-Versicherung\t" + betrag(KUGErg::showPV));
    }
    s.zeile("\t Arbeitslosen-Versicherung\t" + betrag(KUGErg::showAV));
    s.fett = true;
    s.zeile("\t Summe Sozialversicherung\t\t\t" + betrag(KUGErg::showSV));
    s.leer();

    s.zeile("\tNettolohn\t\t\t" + betrag(KUGErg::showNetto));
    s.leer();
    s.fett = false;
    s.zeile("\t abzgl. VWL-Zahlung durch den AG\t" + betrag(KUGErg::showVWLZahlung));
    if (privat()) {
        s.zeile("\t abzgl. KV-/PV-Beitrag\t" + betrag(KUGErg::showKVpriv));
        s.zeile("\t zzgl. KV-/PV-Beitrag\t" + betrag(KUGErg::showKVag));
    }
    s.leer();
    s.fett = true;
    s.zeile("\tAuszahlung\t\t\t" + betrag(KUGErg::showAuszahlung));

    // The separator between blocks is a tab followed by 79 underscores.
    const std::string strich = "\t" + std::string(79, '_');
    // The effect blocks follow the visibility rechnen set, so they appear only in the short-time
    // case. The annual block is nested, so it also needs plKUG_Auswirkung.
    if (sichtbar(KUGPanel::plKUG_Auswirkung)) {
        s.leer();
        s.zeile(strich);
        s.leer();
        s.zeile("\tAuswirkung der Kurzarbeit");
        s.leer();
        s.zeile("\t Auszahlungsbetrag, der sich ohne");
        s.zeile("\t Kurzarbeit ergeben h\u00E4tte\t\t\t" + betrag(KUGErg::showAuszahlung_ohneKUG));
        s.zeile("\t Tats\u00E4chlicher Auszahlungsbetrag\t\t\t" +
                betrag(KUGErg::showAuszahlung_mitKUG));
        s.leer();
        s.zeile("\t Verminderte Auszahlung\t\t\t" + betrag(KUGErg::showAuszahlung_Diff));

        if (sichtbar(KUGPanel::plKUG_NettolohnAusgleich)) {
            s.leer();
            s.zeile("\t Realer Nettolohnverlust\t" + betrag(KUGErg::showNettolohnverlust));
            // These captions hold the table rate followed by "%", as rechnen wrote them.
            s.zeile("\t davon " + caption(KUGErg::showKUGproz) + "\t" +
                    betrag(KUGErg::showNettolohnverlust_proz));
            s.zeile("\t " + caption(KUGErg::showKUGproz2) + " lt. KUG-Tabelle\t" +
                    betrag(KUGErg::showKUG2));
            s.leer();
            s.zeile("\t Differenz\t" + betrag(KUGErg::showNettolohnverlust_Diff));
            s.leer();
            s.zeile("\t Tats\u00E4chlicher Nettolohn-Ausgleich");
            s.zeile("\t durch Kurzarbeitergeld\t\t\t" +
                    betrag(KUGErg::showNettolohnverlust_Diff_proz));
        }

        if (sichtbar(KUGPanel::plKUGJahr)) {
            s.leer();
            s.zeile(strich);
            s.leer();
            s.zeile("\tAuswirkung der Kurzarbeit inkl.");
            s.zeile("\tBer\u00FCcksichtigung der steuerlichen Auswirkung");
            s.leer();
            s.zeile("\t Kurzarbeitergeld\t\t\t" + betrag(KUGErg::showKUG));
            s.leer();
            s.zeile("\t Jahressteuer ohne KUG\t" + betrag(KUGErg::showESt_ohneKUG));
            s.zeile("\t Jahressteuer mit KUG\t" + betrag(KUGErg::showESt_mitKUG));
            s.leer();
            s.zeile("\t Steuermehrbelastung p.a. / mtl.\t" + betrag(KUGErg::showESt_Diff_pa) +
                    "\t" + betrag(KUGErg::showESt_Diff_mtl));
            s.leer();
            // 32 spaces move the word to the middle of the line.
            s.zeile("\t" + std::string(32, ' ') + "verbleiben\t\t\t" +
                    betrag(KUGErg::showMinusSumme));
            s.leer();
            s.zeile("\t Ausgleich durch Kurzarbeitergeld\t\t\t" +
                    betrag(KUGErg::showNettoVerlust_proz));
            s.leer();
            s.zeile("\t Monatliche Minderung des verf\u00FCgbaren Einkommens\t\t\t" +
                    betrag(KUGErg::showNettoVerlust));
        }
    }
    // The report always ends with a blank line, including after the effect blocks.
    s.leer();
    return b;
}

// The name is title, person, month and year; an empty name leaves two spaces before the dash.
std::string KUGabrechnung::pdfDateiname() const {
    return std::string(kTitel) + " " + text(KUGEin::edName) + " - " + text(KUGEin::cbMonat) + " " +
           text(KUGEin::edJahr);
}

} // namespace brenvik
