// Inputs of the payroll frame and the change handlers that adjust other
// inputs (year adaptation, Deutsche Mark conversion, SV days, ...).

#include "Lohnabrechnung.h"

#include "Eingabepruefung.h"
#include "Jahresauswahl.h"
#include "LohnFormat.h"

#include <algorithm>

namespace brenvik {

namespace {
// The reduced-contribution zone of the low-wage mode begins in April 2003.
constexpr int kNiedriglohnAb = 2003;
// The text an empty day field is given in tageGeaendert, so that the field shows a number rather
// than nothing.
const std::string kAus = "0";
} // namespace

// A mode outside 1..3 is taken as mode 1, so every later test on modus_ sees only 1, 2 or 3.
Lohnabrechnung::Lohnabrechnung(LohnVar& lv, int modus, Datum start)
    : lv_(lv), modus_(modus < 1 || modus > 3 ? 1 : modus) {
    // Every input starts with the start text of its info entry before the year and month are set
    // from `start`.
    for (std::size_t i = 0; i < kEingaben; ++i)
        ein_[i] = std::string(eingabeInfos()[i].start);
    // Opening: current year within the field's range, current month with
    // December giving January.
    int jahr = std::clamp(start.jahr, jahrVon(), jahrBis());
    // The year comes from the clamp above, so a start year after the last module year opens on
    // jahrBis(), and one before the range opens on jahrVon().
    ein_[std::size_t(Ein::edJahr)] = std::to_string(jahr);
    // A month outside 1..12 also gives January; m - 1 is the index into the month items.
    int m = start.monat >= 1 && start.monat <= 11 ? start.monat : 1;
    ein_[std::size_t(Ein::cbMonat)] =
        std::string(auswahlEintraege(Ein::cbMonat)[std::size_t(m - 1)]);
    // letztesJahr_ and the field hold the same year, so jahrGeaendert converts no amounts here;
    // only its rule for the DV regime before 2005 can act.
    letztesJahr_ = jahr;
    jahrGeaendert(jahr);
    // Changes made while opening leave no message for the screen.
    meldung_.clear();
}

int Lohnabrechnung::jahrVon() const {
    return modus_ == 3 ? std::max(kNiedriglohnAb, erstesJahr()) : erstesJahr();
}

int Lohnabrechnung::jahrBis() const {
    return letztesJahr();
}

std::string_view Lohnabrechnung::titel() const {
    switch (modus_) {
    case 2:
        return "Netto -> Brutto - Berechnung";
    case 3:
        return "Niedriglohn-Berechnung";
    default:
        return "Brutto -> Netto - Berechnung";
    }
}

std::string_view Lohnabrechnung::eingabeBeschriftung() const {
    return modus_ == 2 ? "&Netto-Monats-Lohn" : "&Brutto-Monats-Lohn";
}

std::string_view Lohnabrechnung::zusatzbeitragBeschriftung() const {
    return jahrOderNull() < 2015 ? "Besonderer %-Satz" : "Zusatzbeitrag in %";
}

std::string_view Lohnabrechnung::zusatzbeitragHinweis() const {
    int j = jahrOderNull();
    if (j < 2015)
        return "Der besondere KV-Satz i.H.v. 0,9%, den der AN allein zu tragen hat, wird ab Juli "
               "2005 automatisch ber\u00FCcksichtigt.";
    if (j <= 2018)
        return "Erfassen Sie hier den zus\u00E4tzlichen KV-Beitrag, den ausschlie\u00DFlich der "
               "Arbeitnehmer zu tragen hat.";
    return "Erfassen Sie hier den zus\u00E4tzlichen KV-Beitrag.";
}

void Lohnabrechnung::setze(std::string_view name, std::string_view text) {
    Ein e = findeEingabe(name);
    if (e == Ein::Anzahl) throw UnbekannteEingabe("unbekannte Eingabe: " + std::string(name));
    setze(e, text);
}

void Lohnabrechnung::setzeMonat(int m) {
    if (m < 1 || m > 12) throw UngueltigeEingabe("Monat ausserhalb 1..12");
    setze(Ein::cbMonat, auswahlEintraege(Ein::cbMonat)[std::size_t(m - 1)]);
}

// tippe may leave a message, such as the April 2003 note or the tab refusal. verlasse clears
// meldung_ first, so that message is saved and restored unless verlasse leaves one of its own.
void Lohnabrechnung::setze(Ein e, std::string_view text) {
    tippe(e, text);
    std::string m = meldung_;
    verlasse(e);
    if (meldung_.empty()) meldung_ = std::move(m);
}

// Stores the text by the kind of control, then runs the change handler of that control. A handler
// may call tippe again, as for cbNoSV and the DV regime.
void Lohnabrechnung::tippe(Ein e, std::string_view text) {
    const EingabeInfo& i = info(e);
    meldung_.clear();
    std::string& wert = ein_[std::size_t(e)];
    switch (i.art) {
    case EingabeArt::Auswahl:
        wert = gewaehlterEintrag(i.name, e, text);
        break;
    case EingabeArt::Haken:
    case EingabeArt::Radio:
        // A radio button set to "1" switches off the rest of its group, so at most one button of
        // the group stays ticked.
        pruefeHaken(i.name, text);
        wert = std::string(text);
        if (i.art == EingabeArt::Radio && text == "1")
            gruppeAusschalten(ein_, eingabeInfos(), std::size_t(e));
        break;
    case EingabeArt::Text:
        wert = std::string(text);
        break;
    }

    switch (e) {
    case Ein::edJahr: {
        // Only a year the field offers is a change of year: the texts on the
        // way to it ("2", "20", "200") convert nothing.
        int neu = jahrOderNull();
        if (neu >= jahrVon() && neu <= jahrBis()) {
            jahrGeaendert(letztesJahr_);
            letztesJahr_ = neu;
        }
        break;
    }
    case Ein::cbMonat:
        // The note applies only in mode 3, for January to March 2003.
        if (modus_ == 3 && jahrOderNull() == kNiedriglohnAb && monat() <= 3)
            meldung_ = "Die neue Berechnung gilt erst ab April 2003.";
        break;
    case Ein::edStKl:
    case Ein::edKFB:
        kinderGeaendert();
        break;
    case Ein::cbNoSV:
        // Ticking cbNoSV also ticks rbFrei through tippe, so its group is switched off as well.
        // Unticking cbNoSV leaves rbFrei as it is.
        if (text == "1") tippe(Ein::rbFrei, "1");
        break;
    case Ein::edM1:
    case Ein::edT1:
        // Each month and day pair keeps its own SV-day sum: edM1 and edT1 feed edSVT1, and edM2
        // and edT2 feed edSVT2.
        tageGeaendert(Ein::edM1, Ein::edT1, Ein::edSVT1);
        break;
    case Ein::edM2:
    case Ein::edT2:
        tageGeaendert(Ein::edM2, Ein::edT2, Ein::edSVT2);
        break;
    case Ein::PageControl1:
        reiterGewechselt();
        break;
    default:
        break;
    }
}

// The year of birth is the only control with an action on leaving.
void Lohnabrechnung::verlasse(Ein e) {
    meldung_.clear();
    if (e == Ein::Geburtsjahr) // GeburtsjahrExit
        geburtsjahrVervollstaendigen(ein_[std::size_t(Ein::Geburtsjahr)]);
}

// PageControl1Change: the one-off tab only in the gross-to-net mode and from
// 2002; otherwise the first tab comes back with a message.
void Lohnabrechnung::reiterGewechselt() {
    // Item 1 is the one-off tab. einmalzahlungBelegen(false) keeps proposals the user has edited,
    // and it returns "" when the tab may stay open.
    if (roh(Ein::PageControl1) == auswahlEintraege(Ein::PageControl1)[1])
        meldung_ = einmalzahlungBelegen(false);
}

// edJahrChange: Deutsche Mark and euro between 2001 and 2002, then the year
// adaptation.
void Lohnabrechnung::jahrGeaendert(int altesJahr) {
    int jahr = jahrOderNull();
    // Amounts are converted only on a direct step between 2001 and 2002. Jumping from 2000 to 2002
    // converts nothing.
    bool zuEuro = altesJahr == 2001 && jahr == 2002;
    bool zuDM = altesJahr == 2002 && jahr == 2001;
    if (zuEuro || zuDM) {
        for (Ein f : {Ein::Eingabe, Ein::SB, Ein::VWL, Ein::VWL_AG, Ein::edFrei, Ein::edKV,
                      Ein::edPV, Ein::agKV, Ein::agPV}) {
            std::string& t = ein_[std::size_t(f)];
            // An amount the calculation cannot hold stays as typed; the run
            // refuses it.
            if (t.empty() || betragZuGross(t)) continue;
            Zahl z = StrToBetrag(t);
            z = zuEuro ? DMToEuro(z) : EuroToDM(z);
            // edFrei is written with zero decimals; every other amount uses formatBetrag.
            t = f == Ein::edFrei ? formatZahl(z, 0, true) : formatBetrag(z);
        }
    }
    // Below 2005 there is no "DV ab 2005"; the annual limit is the regime then.
    if (jahr < 2005 && haken(Ein::rbDV_ab2005)) tippe(Ein::rbDV_anno, "1");
}

// KinderChange: child allowances imply children for the care insurance.
void Lohnabrechnung::kinderGeaendert() {
    // An allowance above 0 always sets the field to "1 Kind". An allowance of 0 leaves the child
    // count as it was. Changes of edStKl run this too.
    if (StrToBetrag(roh(Ein::edKFB)) > 0) ein_[std::size_t(Ein::edKinderZahl)] = "1 Kind";
}

// Tage1Change / Tage2Change: months and days to SV days, at most 360.
void Lohnabrechnung::tageGeaendert(Ein monate, Ein tage, Ein summe) {
    long long m = 0, t = 0;
    std::string& mt = ein_[std::size_t(monate)];
    std::string& tt = ein_[std::size_t(tage)];
    // An unreadable month text counts as 0 but stays as typed. Only clamped values are written
    // back.
    if (!ganzzahlAusText(mt, m)) m = 0;
    if (m > 12 || m < 0) {
        m = m < 0 ? 0 : 12;
        mt = std::to_string(m);
    }
    if (tt.empty()) tt = kAus;
    if (!ganzzahlAusText(tt, t)) t = 0;
    if (t > 30 || t < 0) {
        t = t < 0 ? 0 : 30;
        tt = std::to_string(t);
    }
    // Each month counts 30 days, and the sum is capped at 360. Example: 3 months and 5 days give
    // 95; 12 months and 30 days give 390, which is capped to 360.
    ein_[std::size_t(summe)] = std::to_string(std::min<long long>(m * 30 + t, 360));
}

// The tab is allowed only in mode 1 from 2002. Otherwise the tab goes back to item 0, and the
// message is both stored and returned.
std::string Lohnabrechnung::einmalzahlungBelegen(bool immer) {
    meldung_.clear();
    if (modus_ != 1)
        meldung_ = "Zurzeit nur in der \u00B4normalen\u00B4 Bruttolohn-Berechnung verf\u00FCgbar";
    else if (jahrOderNull() < 2002)
        meldung_ = "Erst ab dem Jahr 2002 verf\u00FCgbar";
    if (!meldung_.empty()) {
        ein_[std::size_t(Ein::PageControl1)] = std::string(auswahlEintraege(Ein::PageControl1)[0]);
        return meldung_;
    }

    // the hidden gross field edRE4 of the inputs as they stand now
    Zahl g = 0;
    // If any of the three amounts is too large for the record, the base stays 0 and the proposals
    // become zero amounts.
    if (!betragZuGross(roh(Ein::Eingabe)) && !betragZuGross(roh(Ein::SB)) &&
        !betragZuGross(roh(Ein::VWL_AG)))
        g = betrag(Ein::Eingabe) + betrag(Ein::SB) + betrag(Ein::VWL_AG);
    // k is the number of months before the chosen one. For March it is 2.
    int k = monat() - 1;
    auto vorschlagen = [&](Ein feld, const Zahl& wert, std::string& letzter) {
        std::string& t = ein_[std::size_t(feld)];
        std::string neu = formatBetrag(wert);
        // A field is overwritten when immer is set, when it is empty, or when it still holds the
        // last proposal, which means the user has not edited it. Example: a gross of 2000 in March
        // proposes 24000 for the year and 4000 for the previous months.
        if (immer || t.empty() || t == letzter) t = neu;
        letzter = neu;
    };
    vorschlagen(Ein::edEZ_Jahr, g * 12, vorschlagJahr_);
    vorschlagen(Ein::edEntgelt1, g * k, vorschlagVormonate_);
    // edM1 is filled only when empty or forced. The SV days follow at once: for March, 2 months
    // and 0 days give 60.
    if (immer || roh(Ein::edM1).empty()) {
        ein_[std::size_t(Ein::edM1)] = std::to_string(k);
        tageGeaendert(Ein::edM1, Ein::edT1, Ein::edSVT1);
    }
    return {};
}

// Looks up the result by name; Erg::Anzahl marks a name that is not found.
const std::string& Lohnabrechnung::caption(std::string_view n) const {
    Erg e = findeErgebnis(n);
    if (e == Erg::Anzahl) throw UnbekannteEingabe("unbekanntes Ergebnis: " + std::string(n));
    return caption(e);
}

bool Lohnabrechnung::sichtbar(std::string_view n) const {
    Zeile z = findeZeile(n);
    if (z == Zeile::Anzahl) throw UnbekannteEingabe("unbekannte Zeile: " + std::string(n));
    return sichtbar(z);
}

std::string Lohnabrechnung::text(Ein e) const {
    // From 2009 the rate shown is the fixed one from kvSatz with one decimal, whatever text the
    // field holds.
    if (e == Ein::prozKV && jahrOderNull() >= 2009) return formatZahl(kvSatz(), 1, false);
    return roh(e);
}

// In modes 1 and 2 only cbRVVoll is ignored, plus the one-off and SV-day fields in mode 2. Mode 3
// ignores a fixed list that includes the private insurance and DV choice inputs.
bool Lohnabrechnung::ignoriert(Ein e) const {
    if (modus_ != 3) {
        // one-off payments only in the gross-to-net mode
        if (modus_ == 2) switch (e) {
            case Ein::edEZ:
            case Ein::edEZ_Jahr:
            case Ein::edSVT1:
            case Ein::edEntgelt1:
            case Ein::edSVT2:
            case Ein::edEntgelt2:
                return true;
            default:
                break;
            }
        return e == Ein::cbRVVoll;
    }
    switch (e) {
    case Ein::SB:
    case Ein::VWL_AG:
    case Ein::VWL:
    case Ein::DVers:
    case Ein::rbDV_Umwandlung:
    case Ein::cbBeamter:
    case Ein::cbNoSV:
    case Ein::rbFrei:
    case Ein::edKV:
    case Ein::edPV:
    case Ein::agKV:
    case Ein::agPV:
    case Ein::edEZ:
    case Ein::edEZ_Jahr:
    case Ein::edSVT1:
    case Ein::edEntgelt1:
    case Ein::edSVT2:
    case Ein::edEntgelt2:
        return true;
    default:
        return false;
    }
}

bool Lohnabrechnung::eingabeSichtbar(Ein e) const {
    int j = jahrOderNull();
    switch (e) {
    case Ein::edKinderZahl:
        return j >= 2005;
    case Ein::rbDV_ab2005:
        return j >= 2005 && !ignoriert(Ein::DVers);
    case Ein::Geburtsjahr:
        return j >= 2006;
    case Ein::edFaktor:
        return j >= 2010;
    case Ein::prozKVbes:
        // The special rate appears from July 2005. A year of 0 hides this input, as it hides every
        // input that depends on the year.
        return j > 2005 || (j == 2005 && monat() >= 7);
    case Ein::cbRVVoll:
        return modus_ == 3;
    case Ein::rbVor2013:
    case Ein::rbAb2013:
    case Ein::cbWie2013:
        return modus_ == 3 && j >= 2013 && j <= 2018;
    case Ein::edM2:
    case Ein::edT2:
    case Ein::edSVT2:
    case Ein::edEntgelt2:
        // The second month and day set is shown only for January to March.
        return monat() <= 3 && !ignoriert(e);
    case Ein::rbDV_anno:
    case Ein::rbDV_mtl:
        return !ignoriert(Ein::DVers);
    case Ein::rbGesetz:
        // alone it offers no choice: shown where "privat:" is
        return !ignoriert(Ein::rbFrei);
    default:
        return !ignoriert(e);
    }
}

bool Lohnabrechnung::eingabeAktiv(Ein e) const {
    int j = jahrOderNull();
    switch (e) {
    case Ein::prozKV:
        return j < 2009 && !privat();
    case Ein::prozKVbes:
        return j >= 2015;
    case Ein::edFaktor:
        // The factor is enabled only from 2010, and only when the tax class text has the integral
        // value 4.
        return j >= 2010 && StrToBetrag(roh(Ein::edStKl)).trunc() == 4;
    case Ein::Geburtsjahr:
        // In 2006 the year of birth is always enabled. From 2007 it is enabled only when cbAEB is
        // ticked.
        return j == 2006 || (j >= 2007 && haken(Ein::cbAEB));
    case Ein::edKV:
    case Ein::edPV:
    case Ein::agKV:
    case Ein::agPV:
        return privat();
    default:
        return eingabeSichtbar(e);
    }
}

// An ignored input counts 0, whatever text it holds.
Zahl Lohnabrechnung::betrag(Ein e) const {
    return ignoriert(e) ? Zahl(0) : StrToBetrag(roh(e));
}

int Lohnabrechnung::jahrOderNull() const {
    long long j;
    // The text is trimmed and must be an integer from 1 to 9999. Example: " 2024 " gives 2024, and
    // "abc" gives 0.
    return ganzzahlAusText(ohneRandLeerzeichen(roh(Ein::edJahr)), j) && j > 0 && j < 10000 ? int(j)
                                                                                           : 0;
}

int Lohnabrechnung::monat() const {
    return auswahlIndex(Ein::cbMonat, roh(Ein::cbMonat)) + 1;
}

int Lohnabrechnung::regionIndex() const {
    return auswahlIndex(Ein::edRegion, roh(Ein::edRegion));
}

// The monthly regime takes priority, then "ab 2005" but only from 2005. The annual regime is also
// the result when nothing is ticked.
Ein Lohnabrechnung::dvRegime() const {
    if (haken(Ein::rbDV_mtl)) return Ein::rbDV_mtl;
    if (haken(Ein::rbDV_ab2005) && jahrOderNull() >= 2005) return Ein::rbDV_ab2005;
    return Ein::rbDV_anno;
}

bool Lohnabrechnung::privat() const {
    return gewaehlt(Ein::rbFrei);
}

Zahl Lohnabrechnung::kvSatz() const {
    int j = jahrOderNull();
    // From 2009 the rate is fixed by year and month: 14.6 for January to June 2009, 14.0 for the
    // rest of 2009 and for 2010, and 14.6 from 2011. Before 2009 the typed rate is used.
    if (j == 2009) return monat() <= 6 ? 14.6_z : 14.0_z;
    if (j == 2010) return 14.0_z;
    if (j > 2010) return 14.6_z;
    return StrToBetrag(roh(Ein::prozKV));
}

Zahl Lohnabrechnung::dvPauschalbetrag() const {
    Zahl d = betrag(Ein::DVers);
    if (d < 0) d = 0;
    Ein regime = dvRegime();
    // Negative entries count as 0. The annual regime caps the amount at 1752 and the monthly
    // regime at 146; "ab 2005" is not capped here. Example: 2000 under the annual regime gives
    // 1752.
    if (regime == Ein::rbDV_anno && d > 1752) d = 1752;
    if (regime == Ein::rbDV_mtl && d > 146) d = 146;
    return d;
}

bool Lohnabrechnung::dvEingetragen() const {
    // In mode 3 DVers is ignored, so it never counts as entered there. A blank text does not count
    // either.
    return !ignoriert(Ein::DVers) && !ohneRandLeerzeichen(roh(Ein::DVers)).empty();
}

} // namespace brenvik
