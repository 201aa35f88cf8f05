/*
 * Declares LohnVar, the record of every input, output and working value of a wage-tax run, built
 * from one X-macro list in which each entry gives a type, name, group and FeldRegel. The struct
 * expands that list into members, so the list order is the member order, and other code can expand
 * the same list with its own X to walk the fields by name, group or rule. Alongside it come the
 * accessor for the program's single record, the reset of optional inputs, parsing of amount text,
 * DM and rounding helpers, threshold lookups, and alsCent, which narrows 64-bit results into
 * 32-bit cent fields or throws FeldUeberlauf.
 */
#pragma once
// The calculation record shared by every calculator and year module, and its
// rounding and conversion routines.

#include "Zahl.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brenvik {

using byte = std::uint8_t;
using Cent = std::int32_t; // whole cents (whole Pfennig in 2000 and 2001)

// Where a field belongs; the command-line tool accepts only Eingabe fields
// as inputs and prints the Ausgabe fields a module writes.
enum class FeldGruppe { Eingabe, Ausgabe, Sonstige };

// Permitted values of an input: min..max, and for decimals the number of
// decimal places (or a step such as 0.5 for ZKF).
struct FeldRegel {
    // Lowest permitted value, for example 1 for LZZ and INT32_MIN for VKAPA and kSonst fields.
    std::int64_t min;
    // Highest permitted value. The cent rules stop at INT32_MAX, so every accepted input fits a
    // Cent field.
    std::int64_t max;
    // The default of 0 means whole numbers only. F takes three places, KVZ and PV32b two, and ZKF
    // one.
    int stellen = 0;  // decimals allowed
    // ZKF is the only entry that sets a step: 1_z / 2 together with one decimal place admits 0,
    // 0.5, 1 and so on up to 99.
    Zahl schritt = 0; // value must be a multiple of this (0: no rule)
};

// Rule for byte switches such as af, R, PVS, PVZ and ALV, and for the 0/1 markers among the
// Sonstige fields.
constexpr FeldRegel kFlag{0, 1};
// Non-negative cents up to INT32_MAX. Most cent inputs use it, so a value that passes the rule
// already fits Cent.
constexpr FeldRegel kCent{0, INT32_MAX};
// Signed cents, so negative inputs are allowed. VKAPA is the only entry in the list that uses it.
constexpr FeldRegel kCentVorzeichen{INT32_MIN, INT32_MAX};
// Years 0 to 9999, used by AJAHR, VJAHR and Jahr.
constexpr FeldRegel kJahr{0, 9999};
// The full int32 range, given to every output and to most Sonstige entries, including the 64-bit
// WVFRB fields, whose rule is narrower than their type.
constexpr FeldRegel kSonst{INT32_MIN, INT32_MAX};

// X(type, name, group, rule) in the declared order of the record.
#define BRENVIK_LOHNVAR_FELDER(X)                                                                  \
    /* Inputs of the wage-tax modules */                                                           \
    X(byte, af, Eingabe, kFlag)                                                                    \
    X(std::int32_t, AJAHR, Eingabe, kJahr)                                                         \
    X(byte, ALTER1, Eingabe, kFlag)                                                                \
    X(Cent, ENTSCH, Eingabe, kCent)                                                                \
    X(Zahl, F, Eingabe, (FeldRegel{0, 1, 3}))                                                      \
    X(Cent, HINZUR, Eingabe, kCent)                                                                \
    X(Cent, JFREIB, Eingabe, kCent)                                                                \
    X(Cent, JHINZU, Eingabe, kCent)                                                                \
    X(Cent, JRE4, Eingabe, kCent)                                                                  \
    X(Cent, JRE4ENT, Eingabe, kCent)                                                               \
    X(Cent, JVBEZ, Eingabe, kCent)                                                                 \
    X(byte, KRV, Eingabe, (FeldRegel{0, 2}))                                                       \
    X(Zahl, KVZ, Eingabe, (FeldRegel{0, 100, 2}))                                                  \
    X(byte, LZZ, Eingabe, (FeldRegel{1, 4}))                                                       \
    X(Cent, LZZFREIB, Eingabe, kCent)                                                              \
    X(Cent, LZZHINZU, Eingabe, kCent)                                                              \
    X(Cent, PKPV, Eingabe, kCent)                                                                  \
    X(byte, PKV, Eingabe, (FeldRegel{0, 2}))                                                       \
    X(byte, PVS, Eingabe, kFlag)                                                                   \
    X(byte, PVZ, Eingabe, kFlag)                                                                   \
    X(byte, R, Eingabe, kFlag)                                                                     \
    X(Cent, RE4, Eingabe, kCent)                                                                   \
    X(Cent, SONSTB, Eingabe, kCent)                                                                \
    X(Cent, SONSTENT, Eingabe, kCent)                                                              \
    X(Cent, STERBE, Eingabe, kCent)                                                                \
    X(byte, STKL, Eingabe, (FeldRegel{0, 6}))                                                      \
    X(Cent, VBEZ, Eingabe, kCent)                                                                  \
    X(Cent, VBEZM, Eingabe, kCent)                                                                 \
    X(Cent, VBEZS, Eingabe, kCent)                                                                 \
    X(Cent, VBS, Eingabe, kCent)                                                                   \
    X(std::int32_t, VJAHR, Eingabe, kJahr)                                                         \
    X(Cent, VKAPA, Eingabe, kCentVorzeichen)                                                       \
    X(Cent, VMT, Eingabe, kCent)                                                                   \
    X(Cent, WFUNDF, Eingabe, kCent)                                                                \
    X(Zahl, ZKF, Eingabe, (FeldRegel{0, 99, 1, 1_z / 2}))                                          \
    X(std::int32_t, ZMVB, Eingabe, (FeldRegel{0, 12}))                                             \
    X(Cent, HINZUR_EUR, Eingabe, kCent)                                                            \
    X(Cent, RE4_EUR, Eingabe, kCent)                                                               \
    X(Cent, VBEZ_EUR, Eingabe, kCent)                                                              \
    X(Cent, WFUNDF_EUR, Eingabe, kCent)                                                            \
    /* Outputs of the wage-tax modules; the three annual WVFRB values are */                       \
    /* 64-bit so that the largest wages fit */                                                     \
    X(Cent, BK, Ausgabe, kSonst)                                                                   \
    X(Cent, BKS, Ausgabe, kSonst)                                                                  \
    X(Cent, BKV, Ausgabe, kSonst)                                                                  \
    X(Cent, LSTLZZ, Ausgabe, kSonst)                                                               \
    X(Cent, SOLZLZZ, Ausgabe, kSonst)                                                              \
    X(Cent, SOLZS, Ausgabe, kSonst)                                                                \
    X(Cent, SOLZV, Ausgabe, kSonst)                                                                \
    X(Cent, LST_SONST, Ausgabe, kSonst)                                                            \
    X(Cent, STV, Ausgabe, kSonst)                                                                  \
    X(Cent, VKVLZZ, Ausgabe, kSonst)                                                               \
    X(Cent, VKVSONST, Ausgabe, kSonst)                                                             \
    X(Cent, VFRB, Ausgabe, kSonst)                                                                 \
    X(Cent, VFRBS1, Ausgabe, kSonst)                                                               \
    X(Cent, VFRBS2, Ausgabe, kSonst)                                                               \
    X(std::int64_t, WVFRB, Ausgabe, kSonst)                                                        \
    X(std::int64_t, WVFRBO, Ausgabe, kSonst)                                                       \
    X(std::int64_t, WVFRBM, Ausgabe, kSonst)                                                       \
    X(Cent, BK_EUR, Ausgabe, kSonst)                                                               \
    X(Cent, LSTLZZ_EUR, Ausgabe, kSonst)                                                           \
    X(Cent, SOLZLZZ_EUR, Ausgabe, kSonst)                                                          \
    /* Inputs added later to the flowchart interface */                                            \
    X(Cent, MBV, Eingabe, kCent)                                                                   \
    X(std::int32_t, PVA, Eingabe, (FeldRegel{0, 4}))                                               \
    /* ALV: 1 = not insured in the unemployment insurance (flowchart, 2026 on) */                  \
    X(byte, ALV, Eingabe, kFlag)                                                                   \
    /* PKPVAGZ: employer's monthly subsidy to a private health and care insurance, */              \
    /* cents (flowchart, 2026 on; replaces PKV 2) */                                               \
    X(Cent, PKPVAGZ, Eingabe, kCent)                                                               \
    /* Social insurance and calculators */                                                         \
    X(Cent, PV_EZ_Differenz, Sonstige, kSonst)                                                     \
    X(std::int32_t, PV_Kinder, Sonstige, kSonst)                                                   \
    X(std::int32_t, KeineSV, Sonstige, kFlag)                                                      \
    X(Cent, RV_AG, Sonstige, kSonst)                                                               \
    X(Cent, RV_AN, Sonstige, kSonst)                                                               \
    X(Cent, KV_AG, Sonstige, kSonst)                                                               \
    X(Cent, KV_AN, Sonstige, kSonst)                                                               \
    X(Cent, AV_AG, Sonstige, kSonst)                                                               \
    X(Cent, AV_AN, Sonstige, kSonst)                                                               \
    X(Cent, PV_AG, Sonstige, kSonst)                                                               \
    X(Cent, PV_AN, Sonstige, kSonst)                                                               \
    X(std::string, Waehrung, Sonstige, kSonst)                                                     \
    X(std::string, Region, Sonstige, kSonst)                                                       \
    X(Zahl, SV_Abzug, Sonstige, kSonst)                                                            \
    X(Zahl, KV_Satz, Sonstige, kSonst)                                                             \
    X(Zahl, PKV_Beitrag, Sonstige, kSonst)                                                         \
    X(Zahl, PPV_Beitrag, Sonstige, kSonst)                                                         \
    X(Zahl, PKV_PV_Beitrag, Sonstige, kSonst)                                                      \
    X(Zahl, PKV_Zuschuss, Sonstige, kSonst)                                                        \
    X(Zahl, PPV_Zuschuss, Sonstige, kSonst)                                                        \
    X(Zahl, PKV_PV_Zuschuss, Sonstige, kSonst)                                                     \
    X(Zahl, UB_AG_Gesamt, Sonstige, kSonst)                                                        \
    X(Zahl, UB_RV_Gesamt, Sonstige, kSonst)                                                        \
    X(Zahl, UB_KV_Gesamt, Sonstige, kSonst)                                                        \
    X(Zahl, UB_AV_Gesamt, Sonstige, kSonst)                                                        \
    X(Zahl, UB_PV_Gesamt, Sonstige, kSonst)                                                        \
    X(byte, KV_Sonderbeitrag, Sonstige, kFlag)                                                     \
    X(byte, Kinderlos, Sonstige, kFlag)                                                            \
    X(byte, Privat, Sonstige, kFlag)                                                               \
    X(byte, KVZ_Paritaet, Sonstige, kFlag)                                                         \
    X(Zahl, Entgelt_Vormonate, Sonstige, kSonst)                                                   \
    X(Zahl, Entgelt_Vorjahr, Sonstige, kSonst)                                                     \
    X(Zahl, Einmalzahlung, Sonstige, kSonst)                                                       \
    X(Zahl, Jahreslohn_ohne_EZ, Sonstige, kSonst)                                                  \
    X(Cent, RV_Einmal, Sonstige, kSonst)                                                           \
    X(Cent, KV_Einmal_AG, Sonstige, kSonst)                                                        \
    X(Cent, KV_Einmal_AN, Sonstige, kSonst)                                                        \
    X(Cent, AV_Einmal, Sonstige, kSonst)                                                           \
    X(Cent, PV_Einmal_AG, Sonstige, kSonst)                                                        \
    X(Cent, PV_Einmal_AN, Sonstige, kSonst)                                                        \
    X(std::int32_t, Monat, Sonstige, (FeldRegel{0, 12}))                                           \
    X(std::int32_t, SV_Tage_Jahr, Sonstige, kSonst)                                                \
    X(std::int32_t, SV_Tage_Vorjahr, Sonstige, kSonst)                                             \
    X(Zahl, Brutto, Sonstige, kSonst)                                                              \
    X(Zahl, PV32b, Sonstige, (FeldRegel{0, INT32_MAX, 2}))                                         \
    X(Zahl, Geringfuegigkeitsgrenze, Sonstige, kSonst)                                             \
    X(Zahl, Uebergangsgrenze, Sonstige, kSonst)                                                    \
    X(byte, Eintritt_vor_2013, Sonstige, kFlag)                                                    \
    X(byte, Eintritt_ab_2013, Sonstige, kFlag)                                                     \
    X(byte, Gleitzone_neu_800_850, Sonstige, kFlag)                                                \
    X(byte, Uebergangsbereich_neu, Sonstige, kFlag)                                                \
    X(std::int32_t, Jahr, Sonstige, kJahr)

// One member per list entry, in list order, each value-initialized by {}, so numbers start at 0
// and strings start empty. LohnVarReset names its fields by hand, so a new optional input added to
// the list must also be added there to be cleared.
struct LohnVar {
// Each entry expands to "typ name{};". The group and rule are ignored here and used only by other
// expansions of the same list.
#define BRENVIK_FELD(typ, name, gruppe, regel) typ name{};
    BRENVIK_LOHNVAR_FELDER(BRENVIK_FELD)
#undef BRENVIK_FELD
};

// The one record of the program (zero at start). Calculators and modules may
// also be handed a record of their own, as the tests do.
LohnVar& Lohn_Var();

// Resets the optional inputs of a run (F becomes 1, the rest 0).
void LohnVarReset(LohnVar& lv);

// Text to euros: drops every '.', converts with decimal comma; 0 on failure.
Zahl StrToBetrag(std::string_view text);
// Caption to euros: drops '.', ' ' and "€", then as StrToBetrag.
Zahl LabelToBetrag(std::string_view caption);
// Divides by 1.95583 and rounds to whole cents.
Zahl DMToEuro(const Zahl& dm);
// Example: 10 euros × 1.95583 = 19.5583; in cents that is 1955.83, which rounds to 1956, giving
// 19.56.
Zahl EuroToDM(const Zahl& euro);
// Scales to cents, adds 0.99 and truncates, so a fractional cent lifts the result to the next
// cent.
Zahl AufCentAufrunden(const Zahl& x);
// Adds 0.99 and truncates, returning whole euros as int64; for example, 12.30 gives 13.
std::int64_t AufEuroAufrunden(const Zahl& x);
// Drops every digit after the second decimal place; for example, 12.349 gives 12.34.
Zahl AufCentAbrunden(const Zahl& x);
// Drops the fraction and returns the whole part as int64.
std::int64_t Abschneiden(const Zahl& x);
// Mini-job limit in euros. monat matters only in 2022, which switches in October.
Zahl GrenzeMinijob(int monat, int jahr);
// Transition-zone upper limit in euros. monat matters only in 2019 (switch in July) and 2022
// (switch in October).
Zahl GrenzeUebergangsbereich(int monat, int jahr);

// Assigns a computed amount to a 32-bit record field; a value that does not
// fit is an error, never a wrapped number.
class FeldUeberlauf : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};
// Always throws FeldUeberlauf. alsCent calls it only for values outside the int32 range.
[[noreturn]] void feldUeberlauf(std::int64_t wert, const char* feld);
// Example: 3,000,000,000 cents exceeds INT32_MAX and throws with feld in the message; any value
// from INT32_MIN to INT32_MAX is returned unchanged as Cent.
inline Cent alsCent(std::int64_t wert, const char* feld) {
    if (wert < INT32_MIN || wert > INT32_MAX) feldUeberlauf(wert, feld);
    return Cent(wert);
}

} // namespace brenvik
