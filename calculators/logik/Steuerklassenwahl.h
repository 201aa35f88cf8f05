#pragma once
// The tax-class choice without its screen: the inputs of the frame by
// component name, the factor of the factor procedure, the monthly wage tax of
// each spouse in each class, the verdict and the report. It calculates on the
// shared calculation record and does not reset it. A window binds its
// controls to the names here and passes every change to setze().

#include "Berichtszeile.h"
#include "Lohn_Var.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brenvik {

// X(name, kind, start value, caption for messages)
#define BRENVIK_STKL_EINGABEN(X)                                                                   \
    X(edName, Text, "", "Name")                                                                    \
    X(edJahr, Jahr, "", "Jahr")                                                                    \
    X(edBAL1, Betrag, "0", "Bruttoarbeitslohn, Antragsteller")                                     \
    X(edBAL2, Betrag, "0", "Bruttoarbeitslohn, Ehegatte")                                          \
    X(edVers1, Betrag, "", "Versorgungsbez\u00fcge, Antragsteller")                                \
    X(edVers2, Betrag, "", "Versorgungsbez\u00fcge, Ehegatte")                                     \
    X(edFB1, Betrag, "", "Freibetrag lt. LSt-Karte, Antragsteller")                                \
    X(edFB2, Betrag, "", "Freibetrag lt. LSt-Karte, Ehegatte")                                     \
    X(cbAEB1, Haken, "0", "Altersentlastungsbetrag, Antragsteller")                                \
    X(cbAEB2, Haken, "0", "Altersentlastungsbetrag, Ehegatte")                                     \
    X(cbLStB1, Haken, "0", "Besondere Lohnsteuertabelle, Antragsteller")                           \
    X(cbLStB2, Haken, "0", "Besondere Lohnsteuertabelle, Ehegatte")                                \
    X(edKVZ1, Satz, "1,70", "Zusatzbeitrag zur KV, Antragsteller")                                 \
    X(edKVZ2, Satz, "1,70", "Zusatzbeitrag zur KV, Ehegatte")                                      \
    X(cbRV1, Haken, "1", "Pflichtversichert i. d. gesetzl. RV, Antragsteller")                     \
    X(cbRV2, Haken, "1", "Pflichtversichert i. d. gesetzl. RV, Ehegatte")                          \
    X(cbKV1, Haken, "1", "Pflichtversichert i. d. gesetzl. KV/PV, Antragsteller")                  \
    X(cbKV2, Haken, "1", "Pflichtversichert i. d. gesetzl. KV/PV, Ehegatte")                       \
    X(edKinderZahl1, Kinder, "1 Kind", "Kinder i.S.d. PV, Antragsteller")                          \
    X(edKinderZahl2, Kinder, "1 Kind", "Kinder i.S.d. PV, Ehegatte")                               \
    X(edRegion, Region, "West", "Region")                                                          \
    X(edPKPV_AN1, Betrag, "", "Beitr\u00e4ge zur priv. KV/PV, Antragsteller")                      \
    X(edPKPV_AN2, Betrag, "", "Beitr\u00e4ge zur priv. KV/PV, Ehegatte")                           \
    X(edPKPV_AG1, Betrag, "", "AG-Zusch\u00fcsse zur priv. KV/PV, Antragsteller")                  \
    X(edPKPV_AG2, Betrag, "", "AG-Zusch\u00fcsse zur priv. KV/PV, Ehegatte")                       \
    X(AndereEink1, Betrag, "", "Voraussichtliche andere Eink\u00fcnfte, Antragsteller")            \
    X(AndereEink2, Betrag, "", "Voraussichtliche andere Eink\u00fcnfte, Ehegatte")                 \
    X(edFaktor, Faktor, "", "Faktor")

enum class StklEin {
#define BRENVIK_STKL_EIN(name, art, start, text) name,
    BRENVIK_STKL_EINGABEN(BRENVIK_STKL_EIN)
#undef BRENVIK_STKL_EIN
        Anzahl
};
constexpr std::size_t kStklEingaben = std::size_t(StklEin::Anzahl);

// The kind of control behind an input, and with it the display format the
// control gives its text when it is left.
enum class StklFeldArt {
    Text,   // free text
    Jahr,   // spin field, whole years within the module years
    Betrag, // money field "#,##0.00"
    Satz,   // money field "0.00"
    Faktor, // money field "0.000"
    Haken,  // check box, "1" or "0"
    Kinder, // drop-down list of the care-insurance children
    Region, // drop-down list of the regions
};

struct StklEingabeInfo {
    std::string_view name;
    StklFeldArt art;
    std::string_view start;
    std::string_view text; // what a message calls it
};

std::span<const StklEingabeInfo, kStklEingaben> stklEingabeInfos();
const StklEingabeInfo& info(StklEin e);
// The input of that component name (exact spelling), or StklEin::Anzahl.
StklEin findeStklEingabe(std::string_view name);

#define BRENVIK_STKL_ERGEBNISSE(X)                                                                 \
    X(showEr3)                                                                                     \
    X(showSie5)                                                                                    \
    X(show35)                                                                                      \
    X(showEr4)                                                                                     \
    X(showSie4)                                                                                    \
    X(show44)                                                                                      \
    X(showEr5)                                                                                     \
    X(showSie3)                                                                                    \
    X(show53)                                                                                      \
    X(showEr4f)                                                                                    \
    X(showSie4f)                                                                                   \
    X(show44f)                                                                                     \
    X(showFazit)                                                                                   \
    X(showBilliger)                                                                                \
    X(showFazit2)                                                                                  \
    X(showMeldung)

enum class StklErg {
#define BRENVIK_STKL_ERG(name) name,
    BRENVIK_STKL_ERGEBNISSE(BRENVIK_STKL_ERG)
#undef BRENVIK_STKL_ERG
        Anzahl
};
constexpr std::size_t kStklErgebnisse = std::size_t(StklErg::Anzahl);
std::string_view name(StklErg e);

// Lines and panels that the screen shows or hides.
#define BRENVIK_STKL_ZEILEN(X)                                                                     \
    X(plSozialversicherung) /* "Angaben zur Sozialversicherung", from 2010 */                      \
    X(Faktorzeile)          /* the result row of the factor procedure, from 2010 */                \
    X(showBilliger)         /* the saving, before 2010 */                                          \
    X(showFazit2)           /* "günstiger.", before 2010 */                                       \
    X(showMeldung)          /* a refused calculation, in place of the results */

enum class StklZeile {
#define BRENVIK_STKL_ZEILE(name) name,
    BRENVIK_STKL_ZEILEN(BRENVIK_STKL_ZEILE)
#undef BRENVIK_STKL_ZEILE
        Anzahl
};
constexpr std::size_t kStklZeilen = std::size_t(StklZeile::Anzahl);
std::string_view name(StklZeile z);

// One spouse's inputs as numbers (amounts in euros, in Deutsche Mark in 2000
// and 2001; monthly unless said otherwise).
struct StklPerson {
    Zahl lohn = 0;
    Zahl versorgung = 0;
    Zahl freibetrag = 0;
    bool altersentlastung = false;
    bool besondereTabelle = false; // before 2010
    Zahl kvZusatz = 0;             // percent
    bool rentenversichert = true;
    bool krankenversichert = true;
    int kinder = 2; // index in kLStKinder
    Zahl privatBeitrag = 0;
    Zahl privatZuschuss = 0;
    Zahl andereEinkuenfte = 0; // of the year
};

// Region index in kLStRegionen.
inline constexpr int kRegionWest = 0, kRegionSachsen = 1;

// The steps of one run on the record, in the Part's words. Grunddaten_setzen
// prepares the record for one run without resetting it; Person_setzen writes
// one spouse's data (monthly pension also to VBEZM, which the modules from
// 2005 read); Jahresmodul_rechnen runs the year's module.
void Grunddaten_setzen(LohnVar& lv, int jahr);
void Person_setzen(LohnVar& lv, int jahr, const StklPerson& p, int region);
void Jahresmodul_rechnen(LohnVar& lv, int jahr);

// The factor from the four annual taxes (euros): the splitting tax (X2 + X4)
// over the tax in classes IV/IV (X1 + X3), cut to three decimals, at most 1;
// 1 when X1 and X2 are 0 or the division fails.
Zahl FaktorAusJahressteuern(const Zahl& x1, const Zahl& x2, const Zahl& x3, const Zahl& x4);

// The four annual runs and the factor. In these runs the monthly pension,
// allowance and their counts are scaled to the year, so that the factor does
// not depend on what an earlier run left in the record.
Zahl FaktorBerechnen(LohnVar& lv, int jahr, const StklPerson& antragsteller,
                     const StklPerson& ehegatte, int region);

// Sums of the four combinations: 3/5, 4/4, 5/3 and 4/4 with factor.
struct StklSummen {
    Zahl s35 = 0, s44 = 0, s53 = 0, s44f = 0;
};
struct StklUrteil {
    std::string fazit;
    std::optional<Zahl> billiger; // the saving, before 2010 only
};
// The verdict of the year: before 2010 the cheaper of 3/5, 5/3 against 4/4
// with the saving, from 2010 the strictly cheapest of the four combinations.
StklUrteil Urteil(int jahr, const StklSummen& s);

// A calculation that is refused, with the input it refers to.
struct StklAbweisung {
    StklEin feld;
    std::string meldung; // one line for the result column
};

class Steuerklassenwahl {
public:
    // The start state of a freshly opened window in the year `aktuellesJahr`
    // (clamped to the module years): start values, the year, one calculation.
    explicit Steuerklassenwahl(LohnVar& lv, int aktuellesJahr = heutigesJahr());
    static int heutigesJahr();

    // A change of one input as typed or chosen (drop-down lists by item
    // text, check boxes "1"/"0"), with its change handler (the year converts
    // amounts between 2001 and 2002 and shows or hides the panels) and the
    // calculation. Throws UnbekannteEingabe or UngueltigeEingabe.
    void setze(std::string_view name, std::string_view text);
    void setze(StklEin e, std::string_view text);
    // Leaving the field: the text takes the field's display format (the
    // year is pulled into its range) and, if that changed it, the calculation
    // runs again. A text that is no number stays as it is.
    void verlasse(StklEin e);

    const std::string& text(StklEin e) const { return ein_[std::size_t(e)]; }
    bool haken(StklEin e) const { return text(e) == "1"; }
    // The year the calculation uses; 0 while the field holds no year of the
    // module range.
    int jahr() const;

    const std::string& caption(StklErg e) const { return caption_[std::size_t(e)]; }
    bool sichtbar(StklZeile z) const { return sichtbar_[std::size_t(z)]; }
    const std::optional<StklAbweisung>& abweisung() const { return abweisung_; }
    // The hidden field edFaktorCalc: the last computed factor, "0.000".
    const std::string& faktorBerechnet() const { return faktorCalc_; }
    // The factor of the last calculation and whether it was computed.
    const Zahl& faktor() const { return faktor_; }
    bool faktorIstBerechnet() const { return faktorBerechnet_; }

    // The report (Berechnung_als_RTF), the title of its print job and the
    // proposed name of its PDF file ("Steuerklassenwahl Meier - 2024").
    Bericht bericht() const;
    static constexpr const char* kDruckauftrag = "Steuerklassenwahl";
    std::string pdfName() const;

    // The spouse's inputs as numbers.
    StklPerson person(int nummer) const; // 1 applicant, 2 spouse

    // Berechnung: steps A to D.
    void rechnen();

private:
    // The amount of a field as StrToBetrag reads it; 0 for no number.
    Zahl betrag(StklEin e) const;
    int region() const;
    int gueltigesJahr() const { return letztesJahr_; }
    void jahrGeaendert();
    void pruefen(int jahr) const;
    Zahl faktorFuer(int jahr, const StklPerson& a, const StklPerson& b);
    void ergebnisLeeren();

    LohnVar& lv_;
    std::array<std::string, kStklEingaben> ein_{};
    std::array<std::string, kStklErgebnisse> caption_{};
    std::array<bool, kStklZeilen> sichtbar_{};
    std::optional<StklAbweisung> abweisung_;
    std::string faktorCalc_;
    Zahl faktor_ = 1;
    bool faktorBerechnet_ = false;
    int letztesJahr_ = 0; // the last year of the module range the field showed
};

} // namespace brenvik
