/*
 * Lists the result captions and the shown or hidden lines of the payroll frame once each, as
 * X-macros, and expands them into the enums Erg and Zeile. Their values index the name tables in
 * LohnErgebnisse.cpp. name() maps an enumerator to its spelling, findeErgebnis and findeZeile map
 * the other way, and Anzahl is both the count and the "not found" value. kHinweise picks out the
 * three note lines among the Zeile values.
 */
#pragma once
// The result captions, conditional lines and notes of the payroll frame.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace brenvik {

// Each value of Erg is its position in this list, so showBrutto is 0 and showEinmal is 1.
// Inserting an entry moves every later value and name together. The seven entries ending in _EZ
// and the four ending in Proz come after the employer captions.
#define BRENVIK_LOHN_ERGEBNISSE(X)                                                                 \
    X(showBrutto)                                                                                  \
    X(showEinmal)                                                                                  \
    X(showLSt)                                                                                     \
    X(showSolZ)                                                                                    \
    X(showKiSt)                                                                                    \
    X(showSteuer)                                                                                  \
    X(showRV)                                                                                      \
    X(showKV)                                                                                      \
    X(showPV)                                                                                      \
    X(showAV)                                                                                      \
    X(showSV)                                                                                      \
    X(showNetto)                                                                                   \
    X(showVWLZahlung)                                                                              \
    X(showDVers)                                                                                   \
    X(showSB)                                                                                      \
    X(showKVpriv)                                                                                  \
    X(showKVag)                                                                                    \
    X(showAuszahlung)                                                                              \
    X(showEuro)                                                                                    \
    X(showBruttoAG)                                                                                \
    X(showSVAG)                                                                                    \
    X(showKVAG_Anteil)                                                                             \
    X(showLStAG)                                                                                   \
    X(showAG)                                                                                      \
    X(RV_EZ)                                                                                       \
    X(KV_EZ)                                                                                       \
    X(PV_EZ)                                                                                       \
    X(AV_EZ)                                                                                       \
    X(LSt_EZ)                                                                                      \
    X(SolZ_EZ)                                                                                     \
    X(KiSt_EZ)                                                                                     \
    X(showSteuerProz)                                                                              \
    X(showSVProz)                                                                                  \
    X(showNettoProz)                                                                               \
    X(showZahlungProz)

// The report passes these values to caption() to fetch the shown text of each amount.
enum class Erg {
#define BRENVIK_ERG(name) name,
    BRENVIK_LOHN_ERGEBNISSE(BRENVIK_ERG)
#undef BRENVIK_ERG
        Anzahl
};
// 35 results. This count sizes the name table kErgNamen.
constexpr std::size_t kErgebnisse = std::size_t(Erg::Anzahl);

// Lines and blocks that the screen shows or hides.
#define BRENVIK_LOHN_ZEILEN(X)                                                                     \
    X(Bruttolohn)                       /* "Bruttolohn" and showBrutto */                          \
    X(Abzuege)                          /* the deductions after the net pay, not in mode 3 */      \
    X(Euro)                             /* showEuro, 2001 only */                                  \
    X(Arbeitgeber)                      /* the employer block */                                   \
    X(cbAG)                             /* its check box "AG-Aufwand zeigen" */                    \
    X(DavonKV)                          /* "davon KV", on request */                               \
    X(Einmalspalten)                    /* the one-off columns, on request */                      \
    X(Hinweis_P24b)                     /* lone-parent note */                                     \
    X(HinweisDVers)                     /* direct-insurance note */                                \
    X(lbHinweisGeringfuegigkeitsgrenze) /* low-wage note */

// One value per line or block whose visibility the screen switches. As with Erg, Anzahl follows
// the last entry.
enum class Zeile {
#define BRENVIK_ZEILE(name) name,
    BRENVIK_LOHN_ZEILEN(BRENVIK_ZEILE)
#undef BRENVIK_ZEILE
        Anzahl
};
// 10 lines. The three notes listed in kHinweise are the last three of them.
constexpr std::size_t kZeilen = std::size_t(Zeile::Anzahl);

// Separate enum types keep the two overloads unambiguous. Both index their table without a check,
// so Anzahl must not be passed.
std::string_view name(Erg e);
std::string_view name(Zeile z);
Erg findeErgebnis(std::string_view name); // Erg::Anzahl if none
Zeile findeZeile(std::string_view name);  // Zeile::Anzahl if none

// The notes among the lines; their texts come with the visibility.
constexpr std::array<Zeile, 3> kHinweise{Zeile::Hinweis_P24b, Zeile::HinweisDVers,
                                         Zeile::lbHinweisGeringfuegigkeitsgrenze};

} // namespace brenvik
