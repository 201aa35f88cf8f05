/*
 * Turns the wage-tax screen's numeric inputs into a calculation record, runs the year's module on
 * it, and formats the results as euro texts. berechnen resets the record, writes the period,
 * class, insurance keys and amounts, checks each amount against its field rule, and reads tax,
 * solidarity surcharge and church tax back from the record. Exceptions thrown along the way are
 * turned by LohnsteuerBerechnen into a refused result that carries only a reason.
 * LohnsteuerBericht builds the printable lines separately from captions that are already
 * formatted.
 */
#include "Lohnsteuerrechner.h"

#include "Ablehnung.h"
#include "Jahresauswahl.h"
#include "LohnVarFelder.h"
#include "PapSchluessel.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace brenvik {

namespace {

// Two decimals, halves away from zero, optional thousands separators.
std::string zweiStellen(const Zahl& wert, bool tausender) {
    bool negativ = wert < 0;
    Zahl betrag = negativ ? -wert : wert;
    // Rounds the absolute value to cents by adding half a cent and truncating. Example: 1234.565
    // gives 123457 cents, shown as "1.234,57" with separators.
    std::int64_t cent = (betrag * 100 + Zahl::bruch(1, 2)).trunc();
    std::string ganz = std::to_string(cent / 100);
    if (tausender)
        for (int i = int(ganz.size()) - 3; i > 0; i -= 3)
            ganz.insert(std::size_t(i), 1, '.');
    std::string nach = std::to_string(cent % 100);
    // Single-digit cents are padded, so 5 cents become "05".
    if (nach.size() < 2) nach.insert(0, "0");
    std::string s = ganz + "," + nach;
    // The minus sign is dropped when the value rounds to zero cents. Example: -0.004 gives "0,00".
    return negativ && cent != 0 ? "-" + s : s;
}

std::int32_t steuerklasse(double wert) {
    double t = std::trunc(wert);
    // The negated test also rejects NaN. Any class outside 0..6 after truncation throws, and the
    // caller turns that into a refusal.
    if (!(t >= 0 && t <= 6)) throw std::out_of_range("Steuerklasse");
    return std::int32_t(t);
}

int pvAbschlagKinder(int kinder) {
    // kinder is an index in kLStKinder. Indices 3 to 6 ("2 Kinder" to "5 oder mehr Kinder") give 1
    // to 4, and every lower index gives 0.
    return kinder >= 3 && kinder <= 6 ? kinder - 2 : 0;
}

constexpr const char* kHinweisP24b =
    "Die Erh\u00f6hung des Alleinerziehenden Entlastungsbetrags i.S. d. \u00a7 24b EStG\n\r"
    "ab dem zweiten Halbjahr 2020 hat die Finanzverwaltung im amtlichen Programm-\n\r"
    "ablaufplan nicht ber\u00fccksichtigt. Tragen Sie stattdessen einen Freibetrag in\n\r"
    "H\u00f6he von 2.100,- \u20ac ein, um eine zutreffende Lohnsteuer-Berechnung zu\n\r"
    "erhalten. (4.008 - 1.908 = 2.100)\n\r";

} // namespace

std::string Betragstext(const Zahl& euro) {
    return zweiStellen(euro, true) + " \u20ac";
}

int LStJahrBis() {
    return letztesJahr();
}

// Period index 0 is "Jahr".
bool LohnersatzMoeglich(int zeitraum, double steuerklasse) {
    return zeitraum == 0 && steuerklasse <= 4;
}

std::string BeamterText(double jahr) {
    return jahr < 2010 ? "Besondere LSt-Tabelle (Beamte)" : "Keine RV-Pflicht (Beamte)";
}

namespace {

// Only the reason is set; every caption keeps its empty default.
LStErgebnis abgelehnt(std::string grund) {
    LStErgebnis r;
    r.abgelehnt = std::move(grund);
    return r;
}

// An amount for a record field, checked against that field's permitted range.
void pruefen(const Zahl& wert, std::string_view feld) {
    const FeldRegel& r = findeFeld(feld)->regel;
    // Below the minimum throws invalid_argument, whose text is shown directly; above the maximum
    // throws overflow_error, which goes through Ablehnungsgrund.
    if (wert < Zahl(r.min)) throw std::invalid_argument(kBetragNegativ);
    if (wert > Zahl(r.max)) throw std::overflow_error(kBetragZuGross);
}

LStErgebnis berechnen(const LStEingaben& e, LohnVar& lv) {
    // Resetting first keeps inputs from an earlier run out of this one.
    LohnVarReset(lv);
    // The period code is the list index plus one, so "Jahr" becomes 1.
    lv.LZZ = byte(e.zeitraum + 1);
    lv.STKL = byte(steuerklasse(e.steuerklasse));
    lv.ZKF = e.kinderfreibetraege;
    lv.R = e.kirchensteuer ? 1 : 0;
    lv.ALTER1 = e.altersentlastung ? 1 : 0;

    // Any text can stand in the year field while the user types; a value
    // far outside the years simply has no module.
    const double gerundet = std::nearbyint(e.jahr);
    // Values outside 0..9999, and NaN, become 0. Year 0 has no module, so the run is refused.
    const int jahr = gerundet >= 0 && gerundet <= 9999 ? int(gerundet) : 0;
    lv.KRV = krvSchluessel(jahr, !e.beamter, e.region == 1 || e.region == 2);
    if (jahr >= 2010) {
        // a civil servant: neither pension nor unemployment insurance, private
        // health insurance of unknown premium
        lv.ALV = alvSchluessel(!e.beamter);
        privateKVSchluessel(lv, jahr, e.beamter, 0, 0);
        lv.KVZ = e.kvZusatz;
        lv.F = 1;
        // Region 1 is "Ost (Sachsen)". Childless status applies only outside tax class 2.
        lv.PVS = e.region == 1 ? 1 : 0;
        lv.PVZ = e.kinder == kLStKinderKinderlos && lv.STKL != 2 ? 1 : 0;
        lv.PVA = pvAbschlagKinder(e.kinder);
    }

    // The amounts are checked before they are converted to cents, so an amount out of range is
    // refused with its reason instead of being written.
    pruefen(e.freibetrag * 100, "LZZFREIB");
    pruefen(e.brutto * 100, "RE4");
    pruefen(e.lohnersatz, "PV32b");
    if (jahr >= 2010) pruefen(e.kvZusatz, "KVZ");
    lv.LZZFREIB = alsCent((e.freibetrag * 100).trunc(), "LZZFREIB");
    // The second allowance field gets the same cents as LZZFREIB.
    lv.WFUNDF = lv.LZZFREIB;
    lv.Brutto = e.brutto;
    lv.RE4 = alsCent((e.brutto * 100).trunc(), "RE4");
    lv.PV32b = e.lohnersatz;

    LStErgebnis r;
    LStModul* m = lohnsteuerModul(Rechner::Lohnsteuer, jahr, lv.Monat);
    // Without a module the record would still hold another run's results.
    if (!m)
        return abgelehnt("Kein Berechnungsjahr: " + std::to_string(kLStJahrVon) + " bis " +
                         std::to_string(LStJahrBis()));
    r.modul = std::string(m->name());
    LohnsteuerRechnen(lv, jahr);

    const Zahl lst = Zahl::bruch(lv.LSTLZZ, 100);
    const Zahl solz = Zahl::bruch(lv.SOLZLZZ, 100);
    // Church tax is taken in whole cents, rounded down. Example: a rate of 9 on BK 123456 gives
    // 11111.04, which becomes 11111 cents, or 111,11 €.
    const Zahl kist = Zahl::bruch((e.kirchensteuerSatz * lv.BK / 100).trunc(), 100);
    const Zahl summe = lst + solz + kist;
    r.brutto = Betragstext(lv.Brutto);
    r.lohnsteuer = Betragstext(lst);
    r.solz = Betragstext(solz);
    r.kirchensteuer = Betragstext(kist);
    // The total is shown negative, as a deduction.
    r.summe = Betragstext(-summe);
    // With a gross of 0 the share is left unset, which avoids a division by zero.
    if (lv.Brutto != 0) r.anteil = "(" + zweiStellen(summe / lv.Brutto * 100, false) + " %)";
    r.hinweisSichtbar = (jahr == 2020 || jahr == 2021) && lv.STKL == 2;
    if (r.hinweisSichtbar) r.hinweis = kHinweisP24b;
    return r;
}

} // namespace

LStErgebnis LohnsteuerBerechnen(const LStEingaben& e, LohnVar& lv) {
    try {
        return berechnen(e, lv);
    } catch (const std::invalid_argument& f) {
        return abgelehnt(f.what());
    } catch (const std::exception& f) {
        return abgelehnt(Ablehnungsgrund(f));
    }
}

std::string BerichtsBetrag(const std::string& betrag) {
    return BerichtsSpalte(betrag, 12);
}

std::vector<LStBerichtszeile> LohnsteuerBericht(const LStBerichtsdaten& d) {
    const std::vector<int> tabs{30, 100, 350, 400, 550};
    const std::vector<int> tabsBetraege{30, 31, 350, 400, 550};
    const std::string titel = "MS Sans Serif", courier = "Courier New";
    std::vector<LStBerichtszeile> z;
    z.push_back({"", true, 14, true, titel, tabs});
    z.push_back({d.ueberschrift, true, 14, true, titel, tabs});
    if (!d.name.empty()) z.push_back({"\tName:\t" + d.name, false, 12, true, titel, tabs});
    z.push_back({"\tZeitraum:\t" + d.zeitraum + " " + d.jahr, false, 12, true, titel, tabs});
    z.push_back({"", false, 12, true, titel, tabs});
    z.push_back(
        {"\tBruttolohn\t\t\t" + BerichtsBetrag(d.brutto), false, 10, true, courier, tabsBetraege});
    z.push_back({"", false, 10, true, courier, tabsBetraege});
    z.push_back({"\t Lohnsteuer\t" + BerichtsBetrag(d.lohnsteuer), false, 10, false, courier,
                 tabsBetraege});
    z.push_back({"\t Solidarit\u00e4tszuschlag\t" + BerichtsBetrag(d.solz), false, 10, false,
                 courier, tabsBetraege});
    z.push_back({"\t Kirchensteuer\t" + BerichtsBetrag(d.kirchensteuer), false, 10, false, courier,
                 tabsBetraege});
    z.push_back({"\t Summe Steuerabz\u00fcge\t\t\t" + BerichtsBetrag(d.summe), false, 10, true,
                 courier, tabsBetraege});
    z.push_back({"", false, 10, true, courier, tabsBetraege});
    z.push_back({"", false, 10, true, courier, tabsBetraege});
    return z;
}

} // namespace brenvik
