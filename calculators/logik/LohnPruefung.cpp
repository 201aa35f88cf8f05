// Inputs a payroll run cannot compute: the run is refused with the input's
// name and one line for the result column, instead of showing amounts that
// do not belong to the inputs.

#include "Lohnabrechnung.h"

#include "Ablehnung.h"
#include "Eingabepruefung.h"
#include "LohnFormat.h"

namespace brenvik {

namespace {

// Digits with an optional sign: a whole number, however long.
bool ganzzahlText(std::string_view s) {
    s = ohneRandLeerzeichen(s);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

const std::string kZuGross = kBetragZuGross;

// What the message calls a money input: its label on the screen.
std::string_view beschriftung(Ein e, int modus) {
    switch (e) {
    case Ein::Eingabe:
        return modus == 2 ? "Netto-Monats-Lohn" : "Brutto-Monats-Lohn";
    case Ein::SB:
        return "Sachbez\u00FCge";
    case Ein::VWL_AG:
        return "VWL AG-Anteil";
    case Ein::VWL:
        return "VWL";
    case Ein::DVers:
        return "Direktversicherung";
    case Ein::edKV:
        return "Beitrag KV";
    case Ein::edPV:
        return "Beitrag PV";
    case Ein::agKV:
        return "AG-Zuschuss KV";
    case Ein::agPV:
        return "AG-Zuschuss PV";
    case Ein::prozKV:
        return "KV-%-Satz";
    case Ein::prozKVbes:
        return "KV-Zusatzbeitrag";
    case Ein::edKFB:
        return "Anzahl KFB";
    case Ein::edFrei:
        return "Freibetrag";
    case Ein::edEZ:
        return "Einmalbezug";
    case Ein::edEZ_Jahr:
        return "Jahresarbeitslohn";
    case Ein::edEntgelt1:
        return "Entgelte bis Vormonat";
    case Ein::edEntgelt2:
        return "Entgelte im Vorjahr";
    default:
        return info(e).name;
    }
}

} // namespace

std::optional<LohnAblehnung> Lohnabrechnung::pruefen() const {
    auto nein = [](std::string_view eingabe, std::string text) {
        return LohnAblehnung{std::string(eingabe), std::move(text)};
    };

    int jahr = jahrOderNull();
    if (jahr < jahrVon() || jahr > jahrBis())
        return nein("edJahr", "Jahr von " + std::to_string(jahrVon()) + " bis " +
                                  std::to_string(jahrBis()) + " eingeben");

    // Amounts in the order of the screen; those the mode or the year does
    // not use are not looked at.
    std::vector<Ein> betraege{Ein::Eingabe, Ein::SB, Ein::VWL_AG, Ein::VWL, Ein::DVers};
    if (privat()) betraege.insert(betraege.end(), {Ein::edKV, Ein::edPV, Ein::agKV, Ein::agPV});
    if (eingabeAktiv(Ein::prozKV)) betraege.push_back(Ein::prozKV);
    if (jahr > 2014) betraege.push_back(Ein::prozKVbes);
    betraege.insert(betraege.end(), {Ein::edKFB, Ein::edFrei, Ein::edEZ, Ein::edEZ_Jahr,
                                     Ein::edEntgelt1, Ein::edEntgelt2});
    for (Ein e : betraege) {
        if (ignoriert(e)) continue;
        const std::string& t = roh(e);
        auto klammer = [&] { return " (" + std::string(beschriftung(e, modus_)) + ")"; };
        if (betragZuGross(t)) return nein(info(e).name, kZuGross + klammer());
        // A negative direct insurance counts as none; every other negative
        // amount would give negative taxes or contributions.
        if (e != Ein::DVers && StrToBetrag(t) < 0)
            return nein(info(e).name, kBetragNegativ + klammer());
    }

    long long stkl;
    if (!ganzzahlAusText(ohneRandLeerzeichen(roh(Ein::edStKl)), stkl) || stkl < 1 || stkl > 6)
        return nein("edStKl", "Steuerklasse von 1 bis 6 eingeben");
    if (haken(Ein::cbKiSt)) {
        const std::string& t = roh(Ein::edKiSt);
        Zahl satz = StrToBetrag(t);
        if (ohneRandLeerzeichen(t).empty() || betragZuGross(t) || satz < 8 || satz > 9)
            return nein("edKiSt", "KiSt-Satz von 8 bis 9 eingeben");
    }
    for (Ein e : {Ein::edSVT1, Ein::edSVT2}) {
        if (ignoriert(e) || !ganzzahlText(roh(e))) continue; // no number: 0 days
        long long tage;
        if (!ganzzahlAusText(ohneRandLeerzeichen(roh(e)), tage) || tage < 0 || tage > 360)
            return nein(info(e).name, "SV-Tage von 0 bis 360 eingeben");
    }
    return std::nullopt;
}

// An amount of the run that does not fit its record field, by the field.
LohnAblehnung Lohnabrechnung::ueberlauf(const std::string& feld) const {
    auto eins = [&](Ein e) {
        return LohnAblehnung{std::string(info(e).name),
                             kZuGross + (" (" + std::string(beschriftung(e, modus_)) + ")")};
    };
    if (feld == "WFUNDF" || feld == "JFREIB") return eins(Ein::edFrei);
    if (feld == "SONSTB") return eins(Ein::edEZ);
    if (feld == "JRE4") return eins(Ein::edEZ_Jahr);
    if (feld == "PKPV") return {"edKV+edPV", kZuGross + std::string(" (Beitrag KV und PV)")};
    if (feld == "PKPVAGZ") return {"agKV+agPV", kZuGross + std::string(" (AG-Zuschuss KV und PV)")};
    // Everything else grows with the pay: in mode 2 the wanted net, in mode 3
    // the wage, in mode 1 the gross made of the wage, the benefits in kind,
    // the employer's capital-forming share and the direct insurance.
    if (modus_ != 1) return eins(Ein::Eingabe);
    return {"Eingabe+SB+VWL_AG+DVers", kZuGross + " (Bruttolohn)"};
}

} // namespace brenvik
