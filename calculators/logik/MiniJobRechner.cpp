// Inputs, change handlers and the calculation of the mini-job frame.

#include "MiniJobRechner.h"

#include "Eingabepruefung.h"
#include "Jahresauswahl.h"
#include "LohnEingaben.h"
#include "LohnFormat.h"
#include "Lohnsteuerrechner.h"
#include "MiniJobSaetze.h"

#include <algorithm>

namespace brenvik {

namespace {

// One entry per input as listed in BRENVIK_MINIJOB_EINGABEN: its component name, start text and
// caption, and whether it is a check box (kind Haken).
struct EingabeText {
    std::string_view name, start, beschriftung;
    bool haken;
};
// Expanded from the same X-macro as MiniEin, so position i describes MiniEin(i), and every lookup
// below indexes by std::size_t(e).
constexpr std::array<EingabeText, kMiniEingaben> kMiniInfos{{
#define BRENVIK_MINI_EIN(name, art, start, text)                                                   \
    {#name, start, text, EingabeArt::art == EingabeArt::Haken},
    BRENVIK_MINIJOB_EINGABEN(BRENVIK_MINI_EIN)
#undef BRENVIK_MINI_EIN
}};
// Result names and captions in MiniErg order, from the same macro expanded twice.
constexpr std::array<std::string_view, kMiniErgebnisse> kErgebnisNamen{
#define BRENVIK_MINI_ERG(name, text) #name,
    BRENVIK_MINIJOB_ERGEBNISSE(BRENVIK_MINI_ERG)
#undef BRENVIK_MINI_ERG
};
constexpr std::array<std::string_view, kMiniErgebnisse> kErgebnisTexte{
#define BRENVIK_MINI_ERG(name, text) text,
    BRENVIK_MINIJOB_ERGEBNISSE(BRENVIK_MINI_ERG)
#undef BRENVIK_MINI_ERG
};
constexpr std::array<std::string_view, kMiniZeilen> kZeilenNamen{
#define BRENVIK_MINI_ZEILE(name) #name,
    BRENVIK_MINIJOB_ZEILEN(BRENVIK_MINI_ZEILE)
#undef BRENVIK_MINI_ZEILE
};

// The calculation is meant for the months from the reform of April 2003 on.
constexpr Stichtag kGiltAb{2003, 4};

// Trims only spaces, not tabs; a text of nothing but spaces gives an empty view, e.g. "  12 "
// gives "12".
std::string_view ohneRand(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string_view{}
                                       : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A decimal text with optional sign and decimal comma, at least one digit.
bool zahlform(std::string_view t) {
    // The sign is skipped only for the character check; any_of still demands a digit somewhere, so
    // "-" and "," fail while ",5" and "+3" pass.
    const std::size_t start = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    return std::any_of(t.begin(), t.end(), ziffer) && std::count(t.begin(), t.end(), ',') <= 1 &&
           std::all_of(t.begin() + std::ptrdiff_t(start), t.end(),
                       [&](char c) { return c == ',' || ziffer(c); });
}

// Drops the zeros that carry no value ("000450,00" is "450"), so that only
// the significant digits count toward what a number can hold.
std::string ohneNullen(std::string t) {
    // Trailing zeros go only when there is a comma, so "4500" keeps its zeros; the comma itself
    // stops find_last_not_of, so the erase never runs off the front.
    const std::size_t komma = t.find(',');
    if (komma != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == ',') t.pop_back();
    }
    // t is never empty here because zahlform required a digit.
    const std::size_t start = t[0] == '+' || t[0] == '-' ? 1 : 0;
    std::size_t ende = start;
    // Leading zeros are dropped but one survives before a comma or as the last digit: "000" gives
    // "0", "00,5" gives "0,5", "000450" gives "450".
    while (ende + 1 < t.size() && t[ende] == '0' && t[ende + 1] != ',')
        ++ende;
    return t.erase(start, ende - start);
}

// The wage as the screen reads it: "." separates thousands, an empty or
// unreadable text counts as 0. A number too long to be held exactly and a
// negative wage are refused: the reason, else "".
std::string liesLohn(std::string_view text, Zahl& wert) {
    // Dots are dropped anywhere after trimming, so "1.234,50" becomes "1234,50".
    std::string t;
    for (char c : ohneRand(text))
        if (c != '.') t += c;
    // Zeroed first so that every refusal, and an unreadable text, leaves the wage at 0.
    wert = 0;
    // An unreadable text is not refused: it yields "" with a value of 0.
    if (!zahlform(t)) return "";
    t = ohneNullen(std::move(t));
    // zahlform already passed, so a failure here means more digits than Zahl holds; more than 18
    // decimals gets its own message, anything else counts as too large.
    if (!Zahl::ausText(t, wert)) {
        wert = 0;
        const std::size_t komma = t.find(',');
        if (komma != std::string::npos && t.size() - komma - 1 > 18)
            return "Zu viele Nachkommastellen f\u00FCr die Berechnung";
        return std::string(MiniJobRechner::kZuGross);
    }
    return wert < 0 ? "Ein negativer Lohn kann nicht berechnet werden" : "";
}

// The limit as its shortest number text: "538", "520".
std::string grenzeText(const Zahl& grenze) {
    std::string s = grenze.text(2);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

// Scales to cents, rounds to a whole number and divides back exactly, e.g. 2.6666 gives 266.66,
// then 267, then 2.67.
Zahl AufCentRunden(const Zahl& x) {
    return Zahl::bruch((x * 100).round(), 100);
}

// e must be a real input, not Anzahl, since the index is not checked.
std::string_view name(MiniEin e) {
    return kMiniInfos[std::size_t(e)].name;
}
std::string_view name(MiniErg e) {
    return kErgebnisNamen[std::size_t(e)];
}
std::string_view name(MiniZeile z) {
    return kZeilenNamen[std::size_t(z)];
}
std::string_view beschriftung(MiniEin e) {
    return kMiniInfos[std::size_t(e)].beschriftung;
}
std::string_view beschriftung(MiniErg e) {
    return kErgebnisTexte[std::size_t(e)];
}
bool istHaken(MiniEin e) {
    return kMiniInfos[std::size_t(e)].haken;
}

// The year field runs from the first rate period to the last year the calculators know.
int MiniJobRechner::jahrVon() {
    return miniJobErstesJahr();
}
int MiniJobRechner::jahrBis() {
    return letztesJahr();
}

// Only a reference to lv is kept, so the LohnVar must outlive this object.
MiniJobRechner::MiniJobRechner(LohnVar& lv, Stichtag start) : lv_(lv) {
    oeffnen(start);
}

// Resets every input to its start text, enables all controls but U1 and clears messages before the
// handlers run.
void MiniJobRechner::oeffnen(Stichtag start) {
    for (std::size_t i = 0; i < kMiniEingaben; ++i)
        ein_[i] = std::string(kMiniInfos[i].start);
    aktiv_.fill(true);
    aktiv_[std::size_t(MiniEin::cbU1)] = false;
    meldungen_.clear();
    // Initialisieren: the month of the day and a wage of 0; entering the
    // frame: the year of the day within the field's years.
    const int m = std::clamp(start.monat, 1, 12);
    ein_[std::size_t(MiniEin::cbMonat)] =
        std::string(auswahlEintraege(Ein::cbMonat)[std::size_t(m - 1)]);
    ein_[std::size_t(MiniEin::edJahr)] =
        std::to_string(std::clamp(start.jahr, jahrVon(), jahrBis()));
    // Runs the month handler (title, April-2003 message, calculation) and then the small-business
    // handler, which sets U1 and U2 for the year.
    edJahrChange();
}

MiniEin MiniJobRechner::finde(std::string_view n) {
    for (std::size_t i = 0; i < kMiniEingaben; ++i)
        if (kMiniInfos[i].name == n) return MiniEin(i);
    throw UnbekannteEingabe("unbekannte Eingabe: " + std::string(n));
}

void MiniJobRechner::setze(std::string_view n, std::string_view text) {
    setze(finde(n), text);
}

// Messages are cleared first, so meldungen() reports only this change; the name field triggers no
// recalculation, and the wage and the remaining check boxes go straight to berechne.
void MiniJobRechner::setze(MiniEin e, std::string_view text) {
    meldungen_.clear();
    setzeText(e, text);
    switch (e) {
    case MiniEin::edName:
        break;
    case MiniEin::cbMonat:
        cbMonatChange();
        break;
    case MiniEin::edJahr:
        edJahrChange();
        break;
    case MiniEin::cbKlein:
        cbKleinClick();
        break;
    default:
        berechne();
    }
}

// A year outside the field is set a second time, clamped, e.g. "1999" becomes the first year, and
// the messages of both setze calls are kept in order.
void MiniJobRechner::eingeben(std::string_view n, std::string_view text) {
    const MiniEin e = finde(n);
    setze(e, text);
    Zahl j;
    if (e != MiniEin::edJahr || !Zahl::ausText(ohneRand(text), j)) return;
    // The year field pulls a number outside its years into them when left.
    const int geklemmt = j < jahrVon() ? jahrVon() : j > jahrBis() ? jahrBis() : 0;
    if (geklemmt == 0) return;
    std::vector<std::string> bisher = meldungen_;
    setze(e, std::to_string(geklemmt));
    bisher.insert(bisher.end(), meldungen_.begin(), meldungen_.end());
    meldungen_ = std::move(bisher);
}

// A disabled check box accepts only its current value; the month is stored as gewaehlterEintrag
// returns it, not as the raw text.
void MiniJobRechner::setzeText(MiniEin e, std::string_view text) {
    std::string& wert = ein_[std::size_t(e)];
    if (istHaken(e)) {
        pruefeHaken(name(e), text);
        if (!aktiv(e) && text != wert)
            throw UngueltigeEingabe(std::string(name(e)) + ": das Feld ist gesperrt");
    } else if (e == MiniEin::cbMonat) {
        wert = gewaehlterEintrag("cbMonat", Ein::cbMonat, text);
        return;
    }
    wert = std::string(text);
}

bool MiniJobRechner::aktiv(MiniEin e) const {
    return aktiv_[std::size_t(e)];
}

int MiniJobRechner::monat() const {
    return auswahlIndex(Ein::cbMonat, text(MiniEin::cbMonat)) + 1;
}

// 0 when the text is no whole number or lies outside jahrVon()..jahrBis(); callers use 0 to mean
// "no year".
int MiniJobRechner::jahr() const {
    long long j;
    if (!ganzzahlAusText(ohneRand(text(MiniEin::edJahr)), j) || j < jahrVon() || j > jahrBis())
        return 0;
    return int(j);
}

// Keeps lv_.Monat in step and warns for January to March 2003, before kGiltAb.
void MiniJobRechner::cbMonatChange() {
    lv_.Monat = monat();
    geringfuegigkeitsgrenzeAnpassen();
    if (jahr() == kGiltAb.jahr && monat() < kGiltAb.monat)
        meldungen_.emplace_back(kMeldungApril2003);
    berechne();
}

void MiniJobRechner::edJahrChange() {
    cbMonatChange();
    cbKleinClick();
}

// Overwrites the user's U1 and U2 ticks each time: U1 is enabled and ticked only for a small
// business; U2 is changed only for a valid year, e.g. off and locked for a large firm in 2008, on
// from 2009 when the rates apply U2 to all employers.
void MiniJobRechner::cbKleinClick() {
    const bool klein = haken(MiniEin::cbKlein);
    auto setzeUmlage = [this](MiniEin e, bool an) {
        aktiv_[std::size_t(e)] = an;
        ein_[std::size_t(e)] = an ? "1" : "0";
    };
    setzeUmlage(MiniEin::cbU1, klein);
    if (const int j = jahr())
        setzeUmlage(MiniEin::cbU2, klein || miniJobSaetze(j, monat()).u2FuerAlleBetriebe);
    berechne();
}

void MiniJobRechner::geringfuegigkeitsgrenzeAnpassen() {
    // Without a valid year the previous title stays.
    if (const int j = jahr())
        titel_ = "Mini-Jobs bis zur Geringf\u00FCgigkeitsgrenze (" +
                 grenzeText(GrenzeMinijob(monat(), j)) + " \u20AC)";
}

// An overflow anywhere in rechne discards partial results and refuses the wage field; lbAbgelehnt
// is visible exactly when there is a refusal.
void MiniJobRechner::berechne() {
    Anzeige a;
    try {
        rechne(a);
    } catch (const std::overflow_error&) {
        a = Anzeige{};
        a.ablehnung = kZuGross;
        a.abgelehnteEingabe = MiniEin::Eingabe;
    }
    a.sichtbar[std::size_t(MiniZeile::lbAbgelehnt)] = !a.ablehnung.empty();
    anzeige_ = std::move(a);
}

// Checks run in order: year, then wage, then the limit; each refusal returns with every line
// hidden.
void MiniJobRechner::rechne(Anzeige& a) const {
    const int j = jahr();
    if (j == 0) {
        a.ablehnung = "Jahr von " + std::to_string(jahrVon()) + " bis " +
                      std::to_string(jahrBis()) + " eingeben";
        a.abgelehnteEingabe = MiniEin::edJahr;
        return;
    }
    Zahl w;
    a.ablehnung = liesLohn(text(MiniEin::Eingabe), w);
    if (!a.ablehnung.empty()) {
        a.abgelehnteEingabe = MiniEin::Eingabe;
        return;
    }
    auto zeige = [&a](MiniErg e, const Zahl& betrag) {
        a.caption[std::size_t(e)] = Betragstext(betrag);
    };
    auto sichtbar = [&a](MiniZeile z) { a.sichtbar[std::size_t(z)] = true; };
    // Percentage of basis rounded to the cent, e.g. 450 at 2 % gives 9.00.
    auto anteil = [](const Zahl& basis, const Zahl& satz) {
        return AufCentRunden(basis * satz / 100);
    };

    // Above the limit only the lbMiniJob warning shows and all captions stay empty.
    if (w > GrenzeMinijob(monat(), j)) {
        sichtbar(MiniZeile::lbMiniJob);
        return;
    }
    sichtbar(MiniZeile::Ergebnisse);
    const MiniJobSaetze& s = miniJobSaetze(j, monat());
    const bool haushalt = haken(MiniEin::cbPrivat);
    const Zahl agRV = haushalt ? s.rvHaushalt : s.rvGewerblich;
    const Zahl agKV = haushalt ? s.kvHaushalt : s.kvGewerblich;
    zeige(MiniErg::showBrutto, w);
    zeige(MiniErg::showBruttoAG, w);

    Zahl aufstockung = 0;
    if (haken(MiniEin::cbRV_AN) && !haken(MiniEin::cbRVFrei)) {
        // The employee pays the full pension rate on at least the minimum base, less the
        // employer's flat share: 2025, wage 100, commercial gives 175 × 18.6 % = 32.55 − 15.00 =
        // 17.55; a wage of 0 shows a top-up of 0.
        const Zahl basis = std::max(w, s.rvMindestBasis);
        if (w != 0) aufstockung = AufCentRunden(basis * s.rvVollerSatz / 100 - w * agRV / 100);
        zeige(MiniErg::showRV, -aufstockung);
    }
    Zahl steuerAN = 0;
    // cbKeineLSt means a tax card exists, so no flat tax; otherwise the tax falls on the employee
    // only when shifted to them.
    if (haken(MiniEin::cbLStAN) && !haken(MiniEin::cbKeineLSt)) {
        steuerAN = anteil(w, s.pauschsteuer);
        zeige(MiniErg::showLSt, -steuerAN);
    }
    zeige(MiniErg::showNetto, w - aufstockung - steuerAN);

    const Zahl rv = haken(MiniEin::cbRVFrei) ? Zahl(0) : anteil(w, agRV);
    const Zahl kv = haken(MiniEin::cbKVprivat) ? Zahl(0) : anteil(w, agKV);
    zeige(MiniErg::showRVAG, rv);
    zeige(MiniErg::showKVAG, kv);
    Zahl u1 = 0, u2 = 0, steuerAG = 0, unfall = 0, insolvenz = 0;
    if (haken(MiniEin::cbU1)) zeige(MiniErg::showU1AG, u1 = anteil(w, s.umlageU1));
    if (haken(MiniEin::cbU2)) zeige(MiniErg::showU2AG, u2 = anteil(w, s.umlageU2));
    // With the tax shifted to the employee, the employer's line shows 0.
    if (!haken(MiniEin::cbKeineLSt)) {
        if (!haken(MiniEin::cbLStAN)) steuerAG = anteil(w, s.pauschsteuer);
        zeige(MiniErg::showLStAG, steuerAG);
    }
    // Both captions show when either rate exists, but only one amount: accident insurance for a
    // household, insolvency levy for a commercial employer; before 2009 both lines stay hidden.
    if (s.insolvenzgeldumlage || s.unfallversicherungHaushalt) {
        sichtbar(MiniZeile::lbBG);
        sichtbar(MiniZeile::lbIGU);
        if (haushalt && s.unfallversicherungHaushalt) {
            zeige(MiniErg::showBG, unfall = anteil(w, *s.unfallversicherungHaushalt));
            sichtbar(MiniZeile::showBG);
        } else if (!haushalt && s.insolvenzgeldumlage) {
            zeige(MiniErg::showIGU, insolvenz = anteil(w, *s.insolvenzgeldumlage));
            sichtbar(MiniZeile::showIGU);
        }
    }
    // The employer's total is the wage plus every employer charge; the employee's top-up and
    // shifted tax are not included.
    zeige(MiniErg::showAG, w + rv + kv + u1 + u2 + steuerAG + unfall + insolvenz);
}

// Uses the texts as they stand, so an empty name or a year as typed appears unchanged.
std::string MiniJobRechner::pdfDateiname() const {
    return "Minijob-Abrechnung " + text(MiniEin::edName) + " - " + text(MiniEin::cbMonat) + " " +
           text(MiniEin::edJahr);
}

} // namespace brenvik
