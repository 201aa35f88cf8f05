// Inputs of the short-time allowance frame and the change handlers of the
// screen: rates of the month, the factor field, the childless tick, the copy
// mode of the hours and the completion of the year of birth.

#include "KUGabrechnung.h"

#include "Ablehnung.h"
#include "Eingabepruefung.h"
#include "KUGJahre.h"
#include "LohnFormat.h"

#include <algorithm>
#include <stdexcept>

namespace brenvik {

namespace {
const std::string kAus = "0";
} // namespace

// Each input starts from the start text of its info, and the year starts at the last supported
// short-time year.
KUGabrechnung::KUGabrechnung(LohnVar& lv, Datum start) : lv_(lv) {
    for (std::size_t i = 0; i < kKUGEingaben; ++i)
        ein_[i] = std::string(kugEingabeInfos()[i].start);
    ein_[std::size_t(KUGEin::edJahr)] = std::to_string(letztesKUGJahr());
    // Raised while the rate and month are set up and lowered just before the one explicit
    // NettoLohn call that ends construction.
    nettoLohnGesperrt_ = true;
    // Initialisieren
    KV_Satz_setzen();
    // FrameEnter: the current month, December gives January.
    int m = start.monat >= 1 && start.monat <= 11 ? start.monat : 1;
    ein_[std::size_t(KUGEin::cbMonat)] =
        std::string(auswahlEintraege(KUGEin::cbMonat)[std::size_t(m - 1)]);
    // Only 2009 has different rates before and after June, so only then must the rate be set again
    // once the month is known.
    if (jahr() == 2009) KV_Satz_setzen();
    nettoLohnGesperrt_ = false;
    NettoLohn();
}

// The year range follows the supported short-time years. Fields not listed get {0, 0}.
KUGabrechnung::Bereich KUGabrechnung::bereich(KUGEin e) {
    switch (e) {
    case KUGEin::edJahr:
        return {erstesKUGJahr(), letztesKUGJahr()};
    case KUGEin::KUG_Monate:
        return {1, 12};
    case KUGEin::edStKl:
    case KUGEin::yStKl:
        return {1, 6};
    case KUGEin::edKiSt:
        return {8, 9};
    default:
        return {0, 0};
    }
}

void KUGabrechnung::setze(std::string_view n, std::string_view t) {
    KUGEin e = findeKUGEingabe(n);
    // findeKUGEingabe answers Anzahl for a name it does not know.
    if (e == KUGEin::Anzahl) throw UnbekannteEingabe("unbekannte Eingabe: " + std::string(n));
    setze(e, t);
}

// Stores the text according to the kind of control first, then runs the change handler of that
// control, so every handler sees the new value.
void KUGabrechnung::setze(KUGEin e, std::string_view t) {
    const KUGEingabeInfo& i = info(e);
    std::string& wert = ein_[std::size_t(e)];
    switch (i.art) {
    case KUGArt::Anzeige:
        throw UngueltigeEingabe(std::string(i.name) + ": wird berechnet, nicht eingegeben");
    case KUGArt::Auswahl:
        wert = gewaehlterEintrag(i.name, e, t);
        break;
    case KUGArt::Haken:
    case KUGArt::Radio:
        pruefeHaken(i.name, t);
        // a radio button is switched off only by choosing another
        if (i.art == KUGArt::Radio && t == "0") return;
        wert = std::string(t);
        if (i.art == KUGArt::Radio) gruppeAusschalten(ein_, kugEingabeInfos(), std::size_t(e));
        break;
    case KUGArt::Text:
    case KUGArt::Zahl:
        wert = std::string(t);
        break;
    }

    // The name and the table look-up fields (yBAL, yStKl, yKinder) do not trigger a recalculation.
    switch (e) {
    case KUGEin::edName:
    case KUGEin::yBAL:
    case KUGEin::yStKl:
    case KUGEin::yKinder:
        break;
    case KUGEin::edJahr:
        edJahrChange();
        break;
    case KUGEin::cbMonat:
        cbMonatChange();
        break;
    case KUGEin::Soll_Stunden:
    case KUGEin::Ist_Stunden:
        StundenChange(e);
        break;
    case KUGEin::edStKl: // edStKlChange: KinderChange, then Faktor_zeigen
    case KUGEin::edKFB:
        KinderChange();
        break;
    default: // rbGesetzClick, cbAEBClick and the plain NettoLohn handlers
        NettoLohn();
        break;
    }
}

void KUGabrechnung::betreten(KUGEin e) {
    if (e != KUGEin::Soll_Stunden) return;
    // Soll_StundenEnter
    const std::string& ist = text(KUGEin::Ist_Stunden);
    // Copy mode is on when the actual hours are empty or equal the planned ones. With both at
    // "40", changing the planned hours to "38" also sets the actual hours to "38".
    kopieren_ = ist.empty() || ist == text(KUGEin::Soll_Stunden);
}

void KUGabrechnung::verlassen(KUGEin e) {
    if (e == KUGEin::Geburtsjahr) {
        GeburtsjahrExit();
        return;
    }
    // Only number fields are kept within range. A clamped value goes through setze again, so its
    // handler runs: edStKl "9" becomes "6" and then KinderChange runs.
    if (info(e).art != KUGArt::Zahl) return;
    Bereich b = bereich(e);
    Zahl w = spinWert(e);
    Zahl geklemmt = w < b.von ? Zahl(b.von) : w > b.bis ? Zahl(b.bis) : w;
    if (geklemmt != w) setze(e, geklemmt.text());
}

// Same order as a user's focus: the copy mode is decided before the new text replaces the old.
void KUGabrechnung::eingeben(KUGEin e, std::string_view t) {
    betreten(e);
    setze(e, t);
    verlassen(e);
}

Zahl KUGabrechnung::spinWert(KUGEin e) const {
    Zahl z;
    const std::string t(ohneRandLeerzeichen(text(e)));
    // Empty or unreadable text gives the lower bound of the range, so an empty year reads as the
    // first supported year. verlassen then sees no change and leaves the field empty.
    if (!t.empty() && Zahl::ausText(t, z)) return z;
    return bereich(e).von;
}

int KUGabrechnung::jahr() const {
    Zahl j = spinWert(KUGEin::edJahr);
    // Values outside 0 to 9999 give 0. Other values are rounded, so "2009.6" gives 2010.
    if (j < 0 || j > 9999) return 0;
    return int(j.round());
}

int KUGabrechnung::monat() const {
    return auswahlIndex(KUGEin::cbMonat, text(KUGEin::cbMonat)) + 1;
}

byte KUGabrechnung::steuerklasse() const {
    Zahl k = spinWert(KUGEin::edStKl);
    // Truncates and clamps: "4.9" gives 4, "0" gives 1, "7" gives 6.
    return k < 1 ? 1 : k > 6 ? 6 : byte(k.trunc());
}

int KUGabrechnung::regionIndex() const {
    return auswahlIndex(KUGEin::edRegion, text(KUGEin::edRegion));
}

bool KUGabrechnung::aktiv(KUGEin e) const {
    switch (e) {
    case KUGEin::KUG_Stunden:
    case KUGEin::prozKV:
        return false;
    case KUGEin::edFaktor: // Faktor_zeigen
        // The factor applies from 2010, and only to tax class 4.
        return sichtbar(e) && steuerklasse() == 4;
    case KUGEin::Geburtsjahr:
        return haken(KUGEin::cbAEB);
    case KUGEin::cbKinderlos:
        // Compares the raw text of the tax class, and needs no child allowance entered.
        return text(KUGEin::edStKl) != "2" && betrag(KUGEin::edKFB) <= 0;
    case KUGEin::edKV:
    case KUGEin::edPV:
    case KUGEin::basisKV:
    case KUGEin::basisPV:
        return privat();
    default:
        return true;
    }
}

bool KUGabrechnung::sichtbar(KUGEin e) const {
    if (e == KUGEin::edFaktor) return jahr() >= 2010;
    if (e == KUGEin::yBAL || e == KUGEin::yStKl || e == KUGEin::yKinder) return tabelleGezeigt_;
    return true;
}

// KV_Satz_setzen: the general health rate of the month and the employee's
// additional 0.9 %.
void KUGabrechnung::KV_Satz_setzen() {
    const KUGJahr* j = kugJahr(jahr());
    // A year without a row falls back to the July rate of the last row. The rate is shown with one
    // decimal.
    Zahl satz = j ? kugKVSatz(*j, monat()) : kugJahre().back().kvSatzAbJuli;
    ein_[std::size_t(KUGEin::prozKV)] = formatZahl(satz, 1, false);
    lv_.KV_Sonderbeitrag = 1;
}

void KUGabrechnung::edJahrChange() {
    // The rate is set with recalculation blocked, then one NettoLohn follows.
    nettoLohnGesperrt_ = true;
    KV_Satz_setzen();
    nettoLohnGesperrt_ = false;
    NettoLohn();
}

void KUGabrechnung::cbMonatChange() {
    if (jahr() == 2009) KV_Satz_setzen();
    NettoLohn();
}

void KUGabrechnung::KinderChange() {
    // An inactive childless tick is cleared to "0", so a tick that can no longer be changed does
    // not stay set.
    if (!aktiv(KUGEin::cbKinderlos)) ein_[std::size_t(KUGEin::cbKinderlos)] = kAus;
    NettoLohn();
}

void KUGabrechnung::StundenChange(KUGEin sender) {
    // Copies only in copy mode and only for positive planned hours.
    if (sender == KUGEin::Soll_Stunden && kopieren_ && betrag(KUGEin::Soll_Stunden) > 0)
        ein_[std::size_t(KUGEin::Ist_Stunden)] = text(KUGEin::Soll_Stunden);
    // Hours too large for an amount leave the difference empty; the
    // calculation refuses them by name.
    std::string& kugStunden = ein_[std::size_t(KUGEin::KUG_Stunden)];
    try {
        // Planned minus actual hours: 160 and 120 give 40.
        kugStunden = formatBetrag(betrag(KUGEin::Soll_Stunden) - betrag(KUGEin::Ist_Stunden));
    } catch (const std::overflow_error&) {
        kugStunden.clear();
    }
    NettoLohn();
}

void KUGabrechnung::GeburtsjahrExit() {
    geburtsjahrVervollstaendigen(ein_[std::size_t(KUGEin::Geburtsjahr)]);
    NettoLohn();
}

// Only shows the table panels and sets tabelleGezeigt_, which makes the look-up fields visible.
// Nothing is computed here.
void KUGabrechnung::KUGTextDblClick() {
    tabelleGezeigt_ = true;
    auto& s = anzeige_.sichtbar;
    s[std::size_t(KUGPanel::plKUG_Leistungssatz)] = true;
    s[std::size_t(KUGPanel::plHint)] = false;
    s[std::size_t(KUGPanel::lsatz1)] = s[std::size_t(KUGPanel::lsatz2)] =
        s[std::size_t(KUGPanel::minus1)] = true;
}

// Checks in order: amount text too large, negative amount, unsupported year. Only then does it
// compute, with region 0 and a private contribution and subsidy of zero.
void KUGabrechnung::plKUG_LeistungssatzClick() {
    std::string& e = anzeige_.caption[std::size_t(KUGErg::ergebnis)];
    const Zahl bal = betrag(KUGEin::yBAL);
    if (betragZuGross(text(KUGEin::yBAL))) {
        e = kBetragZuGross;
        return;
    }
    if (bal < 0) {
        e = "Negativer Wert nicht m\u00F6glich";
        return;
    }
    if (!kugJahr(jahr())) {
        e = "Jahr " + std::to_string(erstesKUGJahr()) + " oder " +
            std::to_string(letztesKUGJahr()) + " w\u00E4hlen";
        return;
    }
    try {
        Zahl k = spinWert(KUGEin::yStKl);
        // Same clamping as steuerklasse, but read from the table's own class field.
        byte stkl = k < 1 ? 1 : k > 6 ? 6 : byte(k.trunc());
        e = formatBetrag(Leistungssatz(jahr(), stkl, betrag(KUGEin::yKinder) > 0, 0, 0, 0, bal));
    } catch (const std::overflow_error&) {
        e = kBetragZuGross;
    }
}

} // namespace brenvik
