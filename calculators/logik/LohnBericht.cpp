// The printable report (Berechnung_als_RTF): lines with the fonts and tab
// stops of the statement; amounts are the shown captions right-aligned in
// 12 characters.

#include "Lohnabrechnung.h"

namespace brenvik {

namespace {
// Counts UTF-8 code points by counting every byte that is not a continuation byte (10xxxxxx). For
// example, "Sachbezüge" is 11 bytes but counts 10.
std::size_t zeichen(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
// Pads on the left up to 12 characters. A longer caption comes back whole, not cut. For example,
// "1.234,50" has 8 characters and gets 4 blanks.
std::string rechts(const std::string& s) {
    std::size_t n = zeichen(s);
    return n >= 12 ? s : std::string(12 - n, ' ') + s;
}

const std::string kTitelSchrift = "MS Sans Serif";
const std::string kBetragSchrift = "Courier New";
// Stops for the heading lines: the label goes to 30 and the value to 100 in the name and period
// lines.
const std::vector<int> kKopfTabs{30, 100, 350, 400, 550};
// The second stop moves to 31: a caption longer than the first column runs
// on to the amount columns at 350 and 550.
const std::vector<int> kBetragTabs{30, 31, 350, 400, 550};

// The only builder that sets the second field. Headings are bold, with 14 in the third field, the
// title font and the heading stops.
Berichtszeile ueberschrift(std::string text) {
    return {std::move(text), true, 14, true, kTitelSchrift, kKopfTabs};
}
Berichtszeile kopf(std::string text) {
    return {std::move(text), false, 12, true, kTitelSchrift, kKopfTabs};
}
// Amount lines use the fixed-width font, so the 12-character right alignment from rechts lines up
// from line to line.
Berichtszeile zeile(std::string text, bool fett) {
    return {std::move(text), false, 10, fett, kBetragSchrift, kBetragTabs};
}
} // namespace

// Builds the report top to bottom: the heading and input details first, then either the refusal or
// the employee blocks, then the optional employer block. Each amount is the caption of its Erg,
// right-aligned.
Bericht Lohnabrechnung::bericht() const {
    Bericht b;
    // Appends the label text and the padded caption of e as one amount line.
    auto betragZeile = [&](std::string_view text, Erg e, bool fett) {
        b.push_back(zeile(std::string(text) + rechts(caption(e)), fett));
    };
    // An empty amount line used as a gap. The flag only sets its bold state.
    auto leer = [&](bool fett) { b.push_back(zeile({}, fett)); };
    // The one-off line uses the entered label, or "Einmalzahlung" when none is given, in both the
    // employee and employer blocks.
    std::string einmalText = roh(Ein::edTextEZ).empty() ? "Einmalzahlung" : roh(Ein::edTextEZ);

    // An empty heading line sits above the title.
    b.push_back(ueberschrift({}));
    b.push_back(ueberschrift(std::string(titel())));
    // The name line is left out entirely when no name was entered.
    if (!roh(Ein::edName).empty()) b.push_back(kopf("\tName:\t" + roh(Ein::edName)));
    b.push_back(kopf("\tZeitraum:\t" + roh(Ein::cbMonat) + " " + roh(Ein::edJahr)));
    b.push_back(
        kopf("\tSteuerklasse: " + roh(Ein::edStKl) + " / " + roh(Ein::edKFB) + " Kind(er)"));
    b.push_back(kopf({}));

    // A refused run shows only the header and the refusal text, with no amounts at all.
    if (ablehnung_) {
        b.push_back(zeile("\t" + ablehnung_->text, true));
        leer(true);
        return b;
    }

    betragZeile("\tBruttolohn\t\t\t", Erg::showBrutto, true);
    leer(true);
    // Shown only when the computed one-off amount is above zero.
    if (anzeige_.einmalzahlung > 0) {
        betragZeile("\t" + einmalText + "\t\t\t", Erg::showEinmal, true);
        leer(true);
    }
    // Item lines have one tab after the label, so the amount lands at 350. Sums like Bruttolohn
    // have three tabs, reaching 400 and then 550, so sums stand in a column of their own.
    betragZeile("\t Lohnsteuer\t", Erg::showLSt, false);
    betragZeile("\t Solidarit\u00E4tszuschlag\t", Erg::showSolZ, false);
    betragZeile("\t Kirchensteuer\t", Erg::showKiSt, false);
    betragZeile("\t Summe Steuerabz\u00FCge\t\t\t", Erg::showSteuer, true);
    leer(true);

    betragZeile("\t Renten-Versicherung\t", Erg::showRV, false);
    // Privately insured people get no KV or PV lines here. Their own premium and the employer
    // subsidy appear among the deductions further down instead.
    if (!privat()) {
        betragZeile("\t Kranken-Versicherung\t", Erg::showKV, false);
        betragZeile("\t Pflege-Versicherung\t", Erg::showPV, false);
    }
    betragZeile("\t Arbeitslosen-Versicherung\t", Erg::showAV, false);
    betragZeile("\t Summe Sozialversicherung\t\t\t", Erg::showSV, true);
    leer(true);
    betragZeile("\tNettolohn\t\t\t", Erg::showNetto, true);
    leer(true);

    // Mode 3 shows no deductions between net pay and payout.
    if (modus_ != 3) {
        betragZeile("\t abzgl. VWL-Zahlung durch den AG\t", Erg::showVWLZahlung, false);
        // The direct insurance deduction is listed only when one was entered.
        if (dvEingetragen()) betragZeile("\t abzgl. Direktversicherung\t", Erg::showDVers, false);
        betragZeile("\t abzgl. Sachbez\u00FCge\t", Erg::showSB, false);
        if (privat()) {
            betragZeile("\t abzgl. KV-/PV-Beitrag\t", Erg::showKVpriv, false);
            betragZeile("\t zzgl. KV-/PV-Beitrag\t", Erg::showKVag, false);
        }
    }
    // The gap before the payout is the only non-bold gap in the employee block.
    leer(false);
    betragZeile("\tAuszahlung\t\t\t", Erg::showAuszahlung, true);
    leer(true);

    // The employer block appears only when the cbAG box is ticked. It opens with a gap, an empty
    // heading and the heading "Arbeitgeber".
    if (haken(Ein::cbAG)) {
        leer(true);
        b.push_back(ueberschrift({}));
        b.push_back(ueberschrift("Arbeitgeber"));
        betragZeile("\tBruttolohn\t\t\t", Erg::showBrutto, false);
        // Here the line depends on the edEZ input being used and not empty, not on the computed
        // amount checked in the employee block.
        if (!ignoriert(Ein::edEZ) && !roh(Ein::edEZ).empty())
            betragZeile("\t" + einmalText + "\t\t\t", Erg::showEinmal, false);
        // The employer's flat-rate tax line appears only with direct insurance.
        if (dvEingetragen())
            betragZeile("\t Pauschale Lohnsteuer des AG\t\t\t", Erg::showLStAG, false);
        betragZeile("\tAG-Anteil Sozialversicherung\t\t\t", Erg::showSVAG, false);
        leer(false);
        betragZeile("\tGesamt-Aufwand Arbeitgeber\t\t\t", Erg::showAG, true);
        leer(true);
    }
    leer(false);
    return b;
}

// Joins the name, month and year as the controls show them, using text() rather than the raw
// inputs used in the report header.
std::string Lohnabrechnung::pdfDateiname() const {
    return "Lohnabrechnung " + text(Ein::edName) + " - " + text(Ein::cbMonat) + " " +
           text(Ein::edJahr);
}

} // namespace brenvik
