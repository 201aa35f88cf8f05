/*
 * Declares the payroll inputs once, as an X-macro list, and expands it into the enum Ein.
 * LohnEingaben.cpp expands the same list into the EingabeInfo table, so an input's enum value is
 * its index there. Each entry gives the component name, the kind of control, a radio group number
 * (0 outside any group) and the start text, with ticks and radio states written as "1" or "0" and
 * decimals with a comma. Lookups by name and by combo item text, plus exceptions for unknown names
 * and texts a control cannot hold, complete the interface.
 */
#pragma once
// The inputs of the payroll frame by component name, with their start values
// and the kind of control behind each: the texts are what a user types or
// chooses there.

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brenvik {

// X(name, kind, group, start value)
#define BRENVIK_LOHN_EINGABEN(X)                                                                   \
    X(edName, Text, 0, "")                                                                         \
    X(edJahr, Text, 0, "")                                                                         \
    X(cbMonat, Auswahl, 0, "Januar")                                                               \
    X(Eingabe, Text, 0, "0")                                                                       \
    X(SB, Text, 0, "")                                                                             \
    X(VWL_AG, Text, 0, "")                                                                         \
    X(VWL, Text, 0, "")                                                                            \
    X(DVers, Text, 0, "")                                                                          \
    X(rbDV_anno, Radio, 1, "0")                                                                    \
    X(rbDV_mtl, Radio, 1, "0")                                                                     \
    X(rbDV_ab2005, Radio, 1, "1")                                                                  \
    X(rbDV_Umwandlung, Haken, 0, "0")                                                              \
    X(edRegion, Auswahl, 0, "West")                                                                \
    X(cbBeamter, Haken, 0, "0")                                                                    \
    X(cbNoSV, Haken, 0, "0")                                                                       \
    X(rbGesetz, Radio, 2, "1")                                                                     \
    X(rbFrei, Radio, 2, "0")                                                                       \
    X(prozKV, Text, 0, "14,6")                                                                     \
    X(prozKVbes, Text, 0, "1,7")                                                                   \
    X(edKV, Text, 0, "")                                                                           \
    X(edPV, Text, 0, "")                                                                           \
    X(agKV, Text, 0, "")                                                                           \
    X(agPV, Text, 0, "")                                                                           \
    X(edKinderZahl, Auswahl, 0, "1 Kind")                                                          \
    X(edStKl, Text, 0, "1")                                                                        \
    X(edKFB, Text, 0, "0,0")                                                                       \
    X(edKiSt, Text, 0, "9")                                                                        \
    X(cbKiSt, Haken, 0, "1")                                                                       \
    X(cbAEB, Haken, 0, "0")                                                                        \
    X(Geburtsjahr, Text, 0, "")                                                                    \
    X(edFaktor, Text, 0, "0,000")                                                                  \
    X(edFrei, Text, 0, "0")                                                                        \
    X(cbRVVoll, Haken, 0, "0")                                                                     \
    X(rbVor2013, Radio, 3, "0")                                                                    \
    X(rbAb2013, Radio, 3, "1")                                                                     \
    X(cbWie2013, Haken, 0, "0")                                                                    \
    X(cbAG, Haken, 0, "1")                                                                         \
    X(edTextEZ, Text, 0, "")                                                                       \
    X(edEZ, Text, 0, "")                                                                           \
    X(edEZ_Jahr, Text, 0, "")                                                                      \
    X(edM1, Text, 0, "")                                                                           \
    X(edT1, Text, 0, "")                                                                           \
    X(edSVT1, Text, 0, "")                                                                         \
    X(edEntgelt1, Text, 0, "")                                                                     \
    X(edM2, Text, 0, "")                                                                           \
    X(edT2, Text, 0, "")                                                                           \
    X(edSVT2, Text, 0, "")                                                                         \
    X(edEntgelt2, Text, 0, "")                                                                     \
    X(PageControl1, Auswahl, 0, "Monatslohn") /* the tab shown */

// One enumerator per list entry, in list order, followed by Anzahl. Anzahl is the count and also
// the "not found" result of findeEingabe. Inserting an entry in the list shifts the values of all
// later inputs, and enum and table stay in step by construction.
enum class Ein {
// Emits only the name. The macro is undefined right after, so LohnEingaben.cpp can define
// BRENVIK_EIN differently.
#define BRENVIK_EIN(name, art, gruppe, start) name,
    BRENVIK_LOHN_EINGABEN(BRENVIK_EIN)
#undef BRENVIK_EIN
        Anzahl
};
// 49 inputs. This count sizes kInfos and the fixed extent of the span from eingabeInfos.
constexpr std::size_t kEingaben = std::size_t(Ein::Anzahl);

// Text is free typing, Auswahl a combo box with an item list, Haken a check box, and Radio a
// button within a numbered group. The kind comes from the list's second field, not from the name
// prefix: rbDV_Umwandlung is a Haken.
enum class EingabeArt { Text, Auswahl, Haken, Radio };

struct EingabeInfo {
    // Produced by #name, so it is exactly the enumerator's spelling.
    std::string_view name;
    EingabeArt art;
    int gruppe; // radio buttons of one group share a number (> 0)
    // The text the control holds at start. In each of the three radio groups exactly one button
    // starts with "1": rbDV_ab2005, rbGesetz and rbAb2013.
    std::string_view start;
};

// The whole table in enum order, with its length fixed at kEingaben.
std::span<const EingabeInfo, kEingaben> eingabeInfos();
// Same precondition as indexing: e below Ein::Anzahl.
const EingabeInfo& info(Ein e);
// The input of that component name (exact spelling), or Ein::Anzahl.
Ein findeEingabe(std::string_view name);

// Items of the combo boxes, in list order.
std::span<const std::string_view> auswahlEintraege(Ein e);
// Index of the item (compared without regard to case), or -1.
int auswahlIndex(Ein e, std::string_view text);

// Raised for a component name the frame does not have.
class UnbekannteEingabe : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// Raised for a text a control cannot hold (no such item, a tick other than 1/0).
class UngueltigeEingabe : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace brenvik
