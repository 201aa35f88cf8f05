/*
 * Declares three lists (the frame's inputs, its result labels and its panels) and expands each
 * into an enum class whose last member Anzahl gives the count. Each enum and its name table come
 * from one list, so adding, removing or reordering an entry changes enum values and table rows
 * together; the position is what links a component name to its index. The input list also carries
 * each field's kind, radio group and start text. The free functions map between enumerators,
 * component names, message labels and drop-down items, and the find functions return Anzahl when a
 * name is unknown.
 */
#pragma once
// The inputs of the short-time allowance frame by component name, with the
// kind of control behind each and the text it holds in a freshly opened
// window; the result labels and the panels that the frame shows or hides.

#include <array>
#include <span>
#include <string_view>

namespace brenvik {

// X(name, kind, radio group, start text)
#define BRENVIK_KUG_EINGABEN(X)                                                                    \
    X(edName, Text, 0, "Test")                                                                     \
    X(cbMonat, Auswahl, 0, "Januar")                                                               \
    X(edJahr, Zahl, 0, "")                                                                         \
    X(Eingabe, Text, 0, "0")                                                                       \
    X(VWL, Text, 0, "")                                                                            \
    X(VWL_AG, Text, 0, "")                                                                         \
    X(istE_plus, Text, 0, "")                                                                      \
    X(Soll_Stunden, Text, 0, "")                                                                   \
    X(Ist_Stunden, Text, 0, "")                                                                    \
    X(KUG_Stunden, Anzeige, 0, "0,00")                                                             \
    X(KUG_Monate, Zahl, 0, "12")                                                                   \
    X(edStKl, Zahl, 0, "1")                                                                        \
    X(edKFB, Text, 0, "0,0")                                                                       \
    X(edFaktor, Text, 0, "0,000")                                                                  \
    X(edFrei, Text, 0, "")                                                                         \
    X(cbKiSt, Haken, 0, "0")                                                                       \
    X(edKiSt, Zahl, 0, "9")                                                                        \
    X(cbAEB, Haken, 0, "0")                                                                        \
    X(Geburtsjahr, Text, 0, "")                                                                    \
    X(edRegion, Auswahl, 0, "West")                                                                \
    X(cbKinderlos, Haken, 0, "0")                                                                  \
    X(rbGesetz, Radio, 1, "1")                                                                     \
    X(rbFreiwillig, Radio, 1, "0")                                                                 \
    X(rbPrivat, Radio, 1, "0")                                                                     \
    X(prozKV, Anzeige, 0, "14,0")                                                                  \
    X(edKV, Text, 0, "")                                                                           \
    X(edPV, Text, 0, "")                                                                           \
    X(basisKV, Text, 0, "")                                                                        \
    X(basisPV, Text, 0, "")                                                                        \
    X(yBAL, Text, 0, "0,00")                                                                       \
    X(yStKl, Zahl, 0, "1")                                                                         \
    X(yKinder, Text, 0, "0,0")

// Anzahl follows the list and serves both as the count and as the value for no field.
enum class KUGEin {
#define BRENVIK_KUG_EIN(name, art, gruppe, start) name,
    BRENVIK_KUG_EINGABEN(BRENVIK_KUG_EIN)
#undef BRENVIK_KUG_EIN
        Anzahl
};
// Size of the input table; every KUGEin below Anzahl indexes it.
constexpr std::size_t kKUGEingaben = std::size_t(KUGEin::Anzahl);

// Text: typed text; Zahl: spin field (a number kept within its range when
// the field is left); Auswahl: drop-down list; Haken, Radio: "1" or "0";
// Anzeige: filled by the frame, never typed.
enum class KUGArt { Text, Zahl, Auswahl, Haken, Radio, Anzeige };

// One row of the input list.
struct KUGEingabeInfo {
    // The stringized enumerator, which is the name findeKUGEingabe matches.
    std::string_view name;
    KUGArt art;
    // 0 for every field here except the three insurance radio buttons, which share group 1.
    int gruppe;
    // Written as the screen shows it, with a decimal comma. In group 1 only rbGesetz starts as
    // "1", so exactly one button of the group starts checked.
    std::string_view start;
};

// All rows in enum order.
std::span<const KUGEingabeInfo, kKUGEingaben> kugEingabeInfos();
// e must be below KUGEin::Anzahl.
const KUGEingabeInfo& info(KUGEin e);
KUGEin findeKUGEingabe(std::string_view name); // KUGEin::Anzahl if none
std::string_view name(KUGEin e);
// The label a user reads beside the field, for messages.
std::string_view beschriftung(KUGEin e);
// Items of the drop-down lists.
std::span<const std::string_view> auswahlEintraege(KUGEin e);
int auswahlIndex(KUGEin e, std::string_view text); // -1 if none

// lsatz1, lsatz2 and minus1 also appear in the panel list, but as separate enums. Captions are
// indexed by KUGErg and visibility by KUGPanel, so KUGErg::minus1 and KUGPanel::minus1 are not
// interchangeable.
#define BRENVIK_KUG_ERGEBNISSE(X)                                                                  \
    X(showBrutto)                                                                                  \
    X(showKUG)                                                                                     \
    X(showLSt)                                                                                     \
    X(showSolZ)                                                                                    \
    X(showKiSt)                                                                                    \
    X(showSteuer)                                                                                  \
    X(showSteuerProz)                                                                              \
    X(showRV)                                                                                      \
    X(showKV)                                                                                      \
    X(showPV)                                                                                      \
    X(showAV)                                                                                      \
    X(showSV)                                                                                      \
    X(showSVProz)                                                                                  \
    X(showNetto)                                                                                   \
    X(showNettoProz)                                                                               \
    X(showVWLZahlung)                                                                              \
    X(showKVpriv)                                                                                  \
    X(showKVag)                                                                                    \
    X(showAuszahlung)                                                                              \
    X(showZahlungProz)                                                                             \
    X(showAuszahlung_ohneKUG)                                                                      \
    X(showAuszahlung_mitKUG)                                                                       \
    X(showAuszahlung_Diff)                                                                         \
    X(showNettolohnverlust)                                                                        \
    X(showKUGproz)                                                                                 \
    X(showNettolohnverlust_proz)                                                                   \
    X(showKUGproz2)                                                                                \
    X(showKUG2)                                                                                    \
    X(showNettolohnverlust_Diff)                                                                   \
    X(showNettolohnverlust_Diff_proz)                                                              \
    X(showKUG3)                                                                                    \
    X(showESt_ohneKUG)                                                                             \
    X(showESt_mitKUG)                                                                              \
    X(showESt_Diff_pa)                                                                             \
    X(showESt_Diff_mtl)                                                                            \
    X(showMinusSumme)                                                                              \
    X(showNettoVerlust_proz)                                                                       \
    X(showNettoVerlust)                                                                            \
    X(lsatz1)                                                                                      \
    X(lsatz2)                                                                                      \
    X(minus1)                                                                                      \
    X(ergebnis)

// Indexes the caption array of a display; Anzahl is the count and the value for no result.
enum class KUGErg {
#define BRENVIK_KUG_ERG(name) name,
    BRENVIK_KUG_ERGEBNISSE(BRENVIK_KUG_ERG)
#undef BRENVIK_KUG_ERG
        Anzahl
};
// Number of result captions.
constexpr std::size_t kKUGErgebnisse = std::size_t(KUGErg::Anzahl);

// Panels and labels that the frame shows or hides.
#define BRENVIK_KUG_PANELS(X)                                                                      \
    X(plKUG_Auswirkung)         /* effect of short-time work */                                    \
    X(plKUG_NettolohnAusgleich) /* net loss and its compensation */                                \
    X(plKUGJahr)                /* annual tax effect, classes 1 to 4 */                            \
    X(plHint)                   /* note on the progression proviso */                              \
    X(plKUG_Leistungssatz)      /* table look-up, on request */                                    \
    X(lsatz1)                                                                                      \
    X(lsatz2)                                                                                      \
    X(minus1)                                                                                      \
    X(lbFaktor)    /* label and field of the factor, from 2010 */                                  \
    X(lbAbgelehnt) /* the one-line message of a refused calculation */

// Indexes the visibility flags of a display; Anzahl is the count and the value for no panel.
enum class KUGPanel {
#define BRENVIK_KUG_PANEL(name) name,
    BRENVIK_KUG_PANELS(BRENVIK_KUG_PANEL)
#undef BRENVIK_KUG_PANEL
        Anzahl
};
// Number of visibility flags.
constexpr std::size_t kKUGPanels = std::size_t(KUGPanel::Anzahl);

std::string_view name(KUGErg e);
// A panel name is the stringized enumerator, as with results and inputs.
std::string_view name(KUGPanel p);
KUGErg findeKUGErgebnis(std::string_view name); // KUGErg::Anzahl if none
KUGPanel findeKUGPanel(std::string_view name);  // KUGPanel::Anzahl if none

} // namespace brenvik
