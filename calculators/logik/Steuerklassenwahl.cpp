// The tax-class choice frame without widgets: inputs, year change with the
// currency conversion, the checks that refuse a calculation, and the
// calculation itself (Berechnung).

#include "Steuerklassenwahl.h"

#include "Ablehnung.h"
#include "Jahresauswahl.h"
#include "LohnEingaben.h"
#include "LohnFormat.h"
#include "Lohnsteuerrechner.h"

#include <algorithm>
#include <ctime>

namespace brenvik {

namespace {

constexpr int kAbFaktorverfahren = 2010;
constexpr int kLetztesDMJahr = 2001;

const std::string kZuGross = kBetragZuGross;

// Raised by the checks; turned into the refusal the screen shows.
struct Abgewiesen {
    StklEin feld;
    std::string meldung;
};

[[noreturn]] void abweisen(StklEin feld, std::string_view grund) {
    throw Abgewiesen{feld, std::string(grund) + " (" + std::string(info(feld).text) + ")"};
}

// Without the blanks and tabs around it, as StrToBetrag reads a text.
std::string_view getrimmt(std::string_view s) {
    const std::size_t anfang = s.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

enum class Lesart { Leer, Zahl, KeineZahl, ZuLang };

// An amount as StrToBetrag reads it, telling an empty text, one that is no
// number, and one with more digits than any amount has apart.
Lesart liesBetrag(std::string_view text, Zahl& wert) {
    std::string ohnePunkte;
    for (char c : text)
        if (c != '.') ohnePunkte += c;
    const std::string_view t = getrimmt(ohnePunkte);
    wert = 0;
    if (t.empty()) return Lesart::Leer;
    if (Zahl::ausText(t, wert)) return Lesart::Zahl;
    wert = 0;
    std::size_t i = t.front() == '-' || t.front() == '+' ? 1 : 0;
    int ziffern = 0, kommas = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++ziffern;
        else if (t[i] == ',')
            ++kommas;
        else
            return Lesart::KeineZahl;
    }
    return ziffern > 0 && kommas <= 1 ? Lesart::ZuLang : Lesart::KeineZahl;
}

// The number in the year field, rounded; a number beyond every year
// saturates instead of overflowing. False when the text is no number.
bool jahresZahl(std::string_view text, std::int64_t& jahr) {
    Zahl wert;
    if (!Zahl::ausText(getrimmt(text), wert)) return false;
    try {
        jahr = wert.round();
    } catch (const ZahlUeberlauf&) {
        jahr = wert < 0 ? INT64_MIN : INT64_MAX;
    }
    return true;
}

bool imJahrbereich(std::int64_t jahr) {
    return jahr >= erstesJahr() && jahr <= letztesJahr();
}

// The label i of the monthly runs, the person and the class.
struct Lauf {
    int person;
    byte stkl;
    bool faktor;
    StklErg label;
};
constexpr Lauf kLaeufe[8] = {
    {1, 3, false, StklErg::showEr3},  {1, 4, false, StklErg::showEr4},
    {2, 5, false, StklErg::showSie5}, {2, 4, false, StklErg::showSie4},
    {1, 5, false, StklErg::showEr5},  {2, 3, false, StklErg::showSie3},
    {1, 4, true, StklErg::showEr4f},  {2, 4, true, StklErg::showSie4f},
};

constexpr StklEin kDMBetraege[] = {StklEin::edBAL1,  StklEin::edBAL2, StklEin::edVers1,
                                   StklEin::edVers2, StklEin::edFB1,  StklEin::edFB2};

int listenIndex(const std::vector<std::string>& liste, std::string_view text) {
    auto it = std::find(liste.begin(), liste.end(), text);
    return it == liste.end() ? -1 : int(it - liste.begin());
}

const std::vector<std::string>& liste(StklFeldArt art) {
    return art == StklFeldArt::Kinder ? kLStKinder : kLStRegionen;
}

} // namespace

int Steuerklassenwahl::heutigesJahr() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

Steuerklassenwahl::Steuerklassenwahl(LohnVar& lv, int aktuellesJahr) : lv_(lv) {
    for (std::size_t i = 0; i < kStklEingaben; ++i)
        ein_[i] = std::string(stklEingabeInfos()[i].start);
    const int jahr = std::clamp(aktuellesJahr, erstesJahr(), letztesJahr());
    ein_[std::size_t(StklEin::edJahr)] = std::to_string(jahr);
    letztesJahr_ = jahr;
    rechnen();
}

void Steuerklassenwahl::setze(std::string_view name, std::string_view text) {
    const StklEin e = findeStklEingabe(name);
    if (e == StklEin::Anzahl) throw UnbekannteEingabe("unbekannte Eingabe: " + std::string(name));
    setze(e, text);
}

void Steuerklassenwahl::setze(StklEin e, std::string_view text) {
    const StklEingabeInfo& i = info(e);
    std::string wert(text);
    if (i.art == StklFeldArt::Haken && text != "0" && text != "1")
        throw UngueltigeEingabe(std::string(i.name) + ": 1 oder 0 erwartet");
    if (i.art == StklFeldArt::Kinder || i.art == StklFeldArt::Region) {
        if (listenIndex(liste(i.art), text) < 0)
            throw UngueltigeEingabe(std::string(i.name) + ": kein Eintrag \"" + wert + "\"");
    }
    ein_[std::size_t(e)] = std::move(wert);
    if (e == StklEin::edJahr) jahrGeaendert();
    rechnen();
}

void Steuerklassenwahl::verlasse(StklEin e) {
    const StklEingabeInfo& i = info(e);
    const std::string& alt = text(e);
    std::string neu = alt;
    Zahl wert;
    std::int64_t gerundet;
    if (i.art == StklFeldArt::Jahr) {
        // The spin field pulls a number outside its range into it.
        if (jahresZahl(alt, gerundet) && !imJahrbereich(gerundet))
            neu = std::to_string(std::clamp<std::int64_t>(gerundet, erstesJahr(), letztesJahr()));
    } else if (liesBetrag(alt, wert) == Lesart::Zahl) {
        try {
            if (i.art == StklFeldArt::Betrag) neu = formatZahl(wert, 2, true);
            if (i.art == StklFeldArt::Satz) neu = formatZahl(wert, 2, false);
            if (i.art == StklFeldArt::Faktor) neu = formatZahl(wert, 3, false);
        } catch (const ZahlUeberlauf&) {
            // More digits than the format holds: the text stays, the
            // calculation refuses it.
        }
    }
    if (neu == alt) return;
    ein_[std::size_t(e)] = std::move(neu);
    if (e == StklEin::edJahr) jahrGeaendert();
    rechnen();
}

std::string Steuerklassenwahl::pdfName() const {
    return std::string(kDruckauftrag) + " " + text(StklEin::edName) + " - " +
           std::to_string(gueltigesJahr());
}

int Steuerklassenwahl::jahr() const {
    std::int64_t gerundet;
    // Like the spin field: a text that is no number counts as its lowest year.
    if (!jahresZahl(text(StklEin::edJahr), gerundet)) return erstesJahr();
    return imJahrbereich(gerundet) ? int(gerundet) : 0;
}

void Steuerklassenwahl::jahrGeaendert() {
    const int neu = jahr();
    // While a year is typed digit by digit the field holds no year yet; the
    // conversion compares with the last year the field showed.
    if (neu == 0) return;
    Zahl (*umrechnen)(const Zahl&) = nullptr;
    if (letztesJahr_ == kLetztesDMJahr && neu == kLetztesDMJahr + 1) umrechnen = DMToEuro;
    if (letztesJahr_ == kLetztesDMJahr + 1 && neu == kLetztesDMJahr) umrechnen = EuroToDM;
    if (umrechnen)
        for (StklEin e : kDMBetraege) {
            Zahl wert;
            if (liesBetrag(text(e), wert) != Lesart::Zahl) continue;
            try {
                ein_[std::size_t(e)] = formatZahl(umrechnen(wert), 2, true);
            } catch (const ZahlUeberlauf&) {
                // beyond every amount: left as it is, the calculation refuses it
            }
        }
    letztesJahr_ = neu;
}

int Steuerklassenwahl::region() const {
    return std::max(0, listenIndex(kLStRegionen, text(StklEin::edRegion)));
}

StklPerson Steuerklassenwahl::person(int nummer) const {
    const bool a = nummer == 1;
    StklPerson p;
    p.lohn = betrag(a ? StklEin::edBAL1 : StklEin::edBAL2);
    p.versorgung = betrag(a ? StklEin::edVers1 : StklEin::edVers2);
    p.freibetrag = betrag(a ? StklEin::edFB1 : StklEin::edFB2);
    p.altersentlastung = haken(a ? StklEin::cbAEB1 : StklEin::cbAEB2);
    p.besondereTabelle = haken(a ? StklEin::cbLStB1 : StklEin::cbLStB2);
    p.kvZusatz = betrag(a ? StklEin::edKVZ1 : StklEin::edKVZ2);
    p.rentenversichert = haken(a ? StklEin::cbRV1 : StklEin::cbRV2);
    p.krankenversichert = haken(a ? StklEin::cbKV1 : StklEin::cbKV2);
    p.kinder = std::max(
        0, listenIndex(kLStKinder, text(a ? StklEin::edKinderZahl1 : StklEin::edKinderZahl2)));
    p.privatBeitrag = betrag(a ? StklEin::edPKPV_AN1 : StklEin::edPKPV_AN2);
    p.privatZuschuss = betrag(a ? StklEin::edPKPV_AG1 : StklEin::edPKPV_AG2);
    p.andereEinkuenfte = betrag(a ? StklEin::AndereEink1 : StklEin::AndereEink2);
    return p;
}

Zahl Steuerklassenwahl::betrag(StklEin e) const {
    Zahl wert;
    liesBetrag(text(e), wert);
    return wert;
}

// Refuses inputs that no calculation can hold or that would make up a
// result: amounts beyond the record's fields (the annual runs hold twelve
// months), negative wages, pensions and allowances, a pension above the wage,
// rates outside 0 to 100 and a negative factor.
void Steuerklassenwahl::pruefen(int jahr) const {
    if (jahr == 0)
        throw Abgewiesen{StklEin::edJahr, "Das Jahr muss zwischen " + std::to_string(erstesJahr()) +
                                              " und " + std::to_string(letztesJahr()) + " liegen"};
    // Trunc(amount * 100) must fit the record's 32-bit cent fields.
    const Zahl grenze = Zahl(INT32_MAX) + 1;
    for (std::size_t i = 0; i < kStklEingaben; ++i) {
        const StklEin e = StklEin(i);
        const StklFeldArt art = info(e).art;
        if (art != StklFeldArt::Betrag && art != StklFeldArt::Satz && art != StklFeldArt::Faktor)
            continue;
        Zahl wert;
        if (liesBetrag(text(e), wert) == Lesart::ZuLang) abweisen(e, kZuGross);
        if (art == StklFeldArt::Betrag && (wert * 100 >= grenze || wert * 100 <= -grenze))
            abweisen(e, kZuGross);
    }
    const bool faktorJahr = jahr >= kAbFaktorverfahren;
    for (int n = 1; n <= 2; ++n) {
        const bool a = n == 1;
        const StklPerson p = person(n);
        const StklEin lohn = a ? StklEin::edBAL1 : StklEin::edBAL2;
        const StklEin vers = a ? StklEin::edVers1 : StklEin::edVers2;
        const StklEin frei = a ? StklEin::edFB1 : StklEin::edFB2;
        const StklEin andere = a ? StklEin::AndereEink1 : StklEin::AndereEink2;
        const StklEin kvz = a ? StklEin::edKVZ1 : StklEin::edKVZ2;
        for (StklEin e : {lohn, vers, frei})
            if (betrag(e) < 0) abweisen(e, kBetragNegativ);
        if (p.versorgung > p.lohn)
            abweisen(vers, "Versorgungsbez\u00fcge h\u00f6her als der Bruttoarbeitslohn");
        if (p.kvZusatz < 0 || p.kvZusatz > 100)
            abweisen(kvz, "Der Satz muss zwischen 0 und 100 % liegen");
        if (!faktorJahr) continue;
        const Zahl jahrGrenze = Zahl(INT32_MAX);
        const Zahl lohnJahr = Zahl((p.lohn * 100).trunc()) * 12;
        if (lohnJahr > jahrGrenze) abweisen(lohn, kZuGross);
        if (lohnJahr + (p.andereEinkuenfte * 100).trunc() > jahrGrenze) abweisen(andere, kZuGross);
        if (Zahl((p.versorgung * 100).trunc()) * 12 > jahrGrenze) abweisen(vers, kZuGross);
        if (Zahl((p.freibetrag * 100).trunc()) * 12 > jahrGrenze) abweisen(frei, kZuGross);
    }
    const std::string& f = text(StklEin::edFaktor);
    if (faktorJahr && !f.empty() && f != faktorCalc_ && betrag(StklEin::edFaktor) < 0)
        abweisen(StklEin::edFaktor, "Negativer Faktor ist nicht m\u00f6glich");
}

Zahl Steuerklassenwahl::faktorFuer(int jahr, const StklPerson& a, const StklPerson& b) {
    const std::string& t = text(StklEin::edFaktor);
    if (t.empty() || t == faktorCalc_) {
        const Zahl f = FaktorBerechnen(lv_, jahr, a, b, region());
        faktorCalc_ = formatZahl(f, 3, false);
        ein_[std::size_t(StklEin::edFaktor)] = faktorCalc_;
        faktorBerechnet_ = true;
        return f;
    }
    faktorBerechnet_ = false;
    if (betrag(StklEin::edFaktor) > 1) return 1;
    // Three decimals, as the field shows the factor once it is left.
    const Zahl f =
        Zahl::bruch((betrag(StklEin::edFaktor) * 1000 + Zahl::bruch(1, 2)).trunc(), 1000);
    return f > 1 ? Zahl(1) : f;
}

void Steuerklassenwahl::ergebnisLeeren() {
    for (std::string& c : caption_)
        c.clear();
    sichtbar_[std::size_t(StklZeile::showBilliger)] = false;
    sichtbar_[std::size_t(StklZeile::showFazit2)] = false;
}

void Steuerklassenwahl::rechnen() {
    const int j = jahr();
    abweisung_.reset();
    const bool abFaktor = gueltigesJahr() >= kAbFaktorverfahren;
    sichtbar_[std::size_t(StklZeile::plSozialversicherung)] = abFaktor;
    sichtbar_[std::size_t(StklZeile::Faktorzeile)] = abFaktor;
    sichtbar_[std::size_t(StklZeile::showMeldung)] = false;
    StklEin laufFeld = StklEin::edBAL1;
    try {
        pruefen(j);
        const StklPerson personen[2] = {person(1), person(2)};
        const bool mitFaktor = j >= kAbFaktorverfahren;
        if (!mitFaktor) faktorBerechnet_ = false;
        const Zahl f = mitFaktor ? faktorFuer(j, personen[0], personen[1]) : Zahl(1);
        Zahl lst[8];
        for (int i = 0; i < (mitFaktor ? 8 : 6); ++i) {
            const Lauf& l = kLaeufe[i];
            laufFeld = l.person == 1 ? StklEin::edBAL1 : StklEin::edBAL2;
            Grunddaten_setzen(lv_, j);
            lv_.STKL = l.stkl;
            Person_setzen(lv_, j, personen[l.person - 1], region());
            lv_.LZZFREIB = lv_.WFUNDF;
            if (l.faktor) {
                lv_.af = 1;
                lv_.F = f;
            }
            Jahresmodul_rechnen(lv_, j);
            lst[i] = Zahl::bruch(lv_.LSTLZZ, 100);
        }
        faktor_ = f;
        const StklSummen s{lst[0] + lst[2], lst[1] + lst[3], lst[4] + lst[5], lst[6] + lst[7]};
        const std::string& w = lv_.Waehrung;
        auto zeige = [&](StklErg e, const Zahl& x) {
            caption_[std::size_t(e)] = formatBetrag(x) + w;
        };
        for (int i = 0; i < 8; ++i)
            zeige(kLaeufe[i].label, lst[i]);
        zeige(StklErg::show35, s.s35);
        zeige(StklErg::show44, s.s44);
        zeige(StklErg::show53, s.s53);
        zeige(StklErg::show44f, s.s44f);
        const StklUrteil u = Urteil(j, s);
        caption_[std::size_t(StklErg::showFazit)] = u.fazit;
        caption_[std::size_t(StklErg::showBilliger)] =
            u.billiger ? formatBetrag(*u.billiger) + w : std::string();
        caption_[std::size_t(StklErg::showFazit2)] = "g\u00fcnstiger.";
        caption_[std::size_t(StklErg::showMeldung)].clear();
        sichtbar_[std::size_t(StklZeile::showBilliger)] = u.billiger.has_value();
        sichtbar_[std::size_t(StklZeile::showFazit2)] = u.billiger.has_value();
    } catch (const Abgewiesen& a) {
        ergebnisLeeren();
        abweisung_ = StklAbweisung{a.feld, a.meldung};
    } catch (const std::exception& f) {
        // The checks keep every amount within the record; a module that
        // still cannot hold a value refuses the run of that person's wage.
        ergebnisLeeren();
        abweisung_ = StklAbweisung{laufFeld, Ablehnungsgrund(f) + " (" +
                                                 std::string(info(laufFeld).text) + ")"};
    }
    if (abweisung_) {
        caption_[std::size_t(StklErg::showMeldung)] = abweisung_->meldung;
        sichtbar_[std::size_t(StklZeile::showMeldung)] = true;
    }
}

} // namespace brenvik
