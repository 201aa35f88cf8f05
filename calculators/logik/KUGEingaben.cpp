/*
 * Builds the look-up tables behind the input, result and panel enumerations from the same lists
 * that define those enums, so each enumerator's value is the index of its table row. Name look-ups
 * go through shared generic helpers. Labels for messages fall back to the component name, and the
 * month and region lists come from the matching payroll inputs.
 */
#include "KUGEingaben.h"

#include "LohnEingaben.h"
#include "Namenssuche.h"

namespace brenvik {

namespace {
// One row per input in enum order: the stringized name, its kind, radio group and start text.
constexpr std::array<KUGEingabeInfo, kKUGEingaben> kInfos{{
#define BRENVIK_KUG_EIN(name, art, gruppe, start) {#name, KUGArt::art, gruppe, start},
    BRENVIK_KUG_EINGABEN(BRENVIK_KUG_EIN)
#undef BRENVIK_KUG_EIN
}};
constexpr std::array<std::string_view, kKUGErgebnisse> kErgNamen{
#define BRENVIK_KUG_ERG(name) #name,
    BRENVIK_KUG_ERGEBNISSE(BRENVIK_KUG_ERG)
#undef BRENVIK_KUG_ERG
};
constexpr std::array<std::string_view, kKUGPanels> kPanelNamen{
#define BRENVIK_KUG_PANEL(name) #name,
    BRENVIK_KUG_PANELS(BRENVIK_KUG_PANEL)
#undef BRENVIK_KUG_PANEL
};

// The payroll screen has the same month and region lists.
Ein lohnListe(KUGEin e) {
    switch (e) {
    case KUGEin::cbMonat:
        return Ein::cbMonat;
    case KUGEin::edRegion:
        return Ein::edRegion;
    default:
        return Ein::Anzahl;
    }
}
} // namespace

std::span<const KUGEingabeInfo, kKUGEingaben> kugEingabeInfos() {
    return kInfos;
}

// e must be below KUGEin::Anzahl, since std::array's operator[] does not check.
const KUGEingabeInfo& info(KUGEin e) {
    return kInfos[std::size_t(e)];
}

KUGEin findeKUGEingabe(std::string_view n) {
    return eingabeNamens<KUGEin>(kugEingabeInfos(), n);
}

std::string_view name(KUGEin e) {
    return kInfos[std::size_t(e)].name;
}

std::string_view beschriftung(KUGEin e) {
    switch (e) {
    case KUGEin::edJahr:
        return "Jahr";
    case KUGEin::edKFB:
        return "Anzahl KFB";
    case KUGEin::Eingabe:
        return "Regul\u00E4rer Brutto-Monats-Lohn";
    case KUGEin::VWL:
        return "VWL";
    case KUGEin::VWL_AG:
        return "VWL / AG-Anteil";
    case KUGEin::istE_plus:
        return "Soll-/Ist-Entgelt (KUG) erh\u00F6hende Betr\u00E4ge";
    case KUGEin::Soll_Stunden:
        return "Soll-Stunden";
    case KUGEin::Ist_Stunden:
        return "Ist-Stunden";
    case KUGEin::edFrei:
        return "Freibetrag";
    case KUGEin::edKV:
        return "Beitrag KV";
    case KUGEin::edPV:
        return "Beitrag PV";
    case KUGEin::basisKV:
        return "Basis-Beitrag KV";
    case KUGEin::basisPV:
        return "Basis-Beitrag PV";
    case KUGEin::yBAL:
        return "BAL";
    default:
        // Fields without a label here, such as KUG_Monate, use their component name.
        return name(e);
    }
}

std::span<const std::string_view> auswahlEintraege(KUGEin e) {
    Ein l = lohnListe(e);
    return l == Ein::Anzahl ? std::span<const std::string_view>{} : auswahlEintraege(l);
}

int auswahlIndex(KUGEin e, std::string_view text) {
    Ein l = lohnListe(e);
    return l == Ein::Anzahl ? -1 : auswahlIndex(l, text);
}

std::string_view name(KUGErg e) {
    return kErgNamen[std::size_t(e)];
}

std::string_view name(KUGPanel p) {
    return kPanelNamen[std::size_t(p)];
}

KUGErg findeKUGErgebnis(std::string_view n) {
    return wertNamens<KUGErg>(kErgNamen, n);
}

KUGPanel findeKUGPanel(std::string_view n) {
    return wertNamens<KUGPanel>(kPanelNamen, n);
}

} // namespace brenvik
