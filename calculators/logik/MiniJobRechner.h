#pragma once
// The mini-job frame without its widgets: the inputs by component name with
// their change handlers, the calculation of a mini-job's contributions,
// levies and flat tax, and every caption, line and message the screen shows.
// A window binds its controls to the names here; the command-line tool sets
// the same names.

#include "Ablehnung.h"
#include "Berichtszeile.h"
#include "Lohn_Var.h"
#include "Stichtag.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik {

// X(name, kind, start value, caption on the screen)
#define BRENVIK_MINIJOB_EINGABEN(X)                                                                \
    X(edName, Text, "", "Name")                                                                    \
    X(cbMonat, Auswahl, "Januar", "Monat / Jahr")                                                  \
    X(edJahr, Text, "", "")                                                                        \
    X(Eingabe, Text, "0", "Monats-Lohn")                                                           \
    X(cbRV_AN, Haken, "1", "Aufstockung durch Arbeitnehmer - \u00A7 6 (1b) SGB VI")                \
    X(cbRVFrei, Haken, "0", "Befreiung - \u00A7 5 (4) SGB VI")                                     \
    X(cbKVprivat, Haken, "0", "Arbeitnehmer ist privat krankenversichert")                         \
    X(cbKeineLSt, Haken, "0", "LSt-Karte (Klasse I - IV) liegt vor")                               \
    X(cbLStAN, Haken, "0", "Abw\u00E4lzung auf den Arbeitnehmer")                                  \
    X(cbPrivat, Haken, "0", "Haushaltsnahe Besch\u00E4ftigung im Privathaushalt")                  \
    X(cbKlein, Haken, "0", "Kleinbetrieb bis 30 Mitarbeiter")                                      \
    X(cbU1, Haken, "0", "Umlage U1")                                                               \
    X(cbU2, Haken, "1", "Umlage U2")

enum class MiniEin {
#define BRENVIK_MINI_EIN(name, art, start, text) name,
    BRENVIK_MINIJOB_EINGABEN(BRENVIK_MINI_EIN)
#undef BRENVIK_MINI_EIN
        Anzahl
};
constexpr std::size_t kMiniEingaben = std::size_t(MiniEin::Anzahl);

// X(label, caption of its line)
#define BRENVIK_MINIJOB_ERGEBNISSE(X)                                                              \
    X(showBrutto, "Bruttolohn")                                                                    \
    X(showRV, "Renten-Versicherung")                                                               \
    X(showLSt, "Vom AN getragene Lohnsteuer")                                                      \
    X(showNetto, "Nettolohn")                                                                      \
    X(showBruttoAG, "Bruttolohn")                                                                  \
    X(showRVAG, "Renten-Versicherung")                                                             \
    X(showKVAG, "Kranken-Versicherung")                                                            \
    X(showU1AG, "Umlage U1 zur Lohnfortzahlung")                                                   \
    X(showU2AG, "Umlage U2 zur Lohnfortzahlung")                                                   \
    X(showLStAG, "Pauschale Lohnsteuer des AG ")                                                   \
    X(showBG, "Beitr\u00E4ge zur gesetzlichen Unfallversicherung")                                 \
    X(showIGU, "Insolvenzgeldumlage")                                                              \
    X(showAG, "Gesamt-Aufwand Arbeitgeber")

enum class MiniErg {
#define BRENVIK_MINI_ERG(name, text) name,
    BRENVIK_MINIJOB_ERGEBNISSE(BRENVIK_MINI_ERG)
#undef BRENVIK_MINI_ERG
        Anzahl
};
constexpr std::size_t kMiniErgebnisse = std::size_t(MiniErg::Anzahl);

// What the screen shows or hides.
#define BRENVIK_MINIJOB_ZEILEN(X)                                                                  \
    X(Ergebnisse)  /* the result lines as a whole */                                               \
    X(lbMiniJob)   /* the warning above the limit, instead of the results */                       \
    X(lbAbgelehnt) /* the reason a calculation is refused, instead of the results */               \
    X(lbBG)        /* caption of the accident-insurance line */                                    \
    X(showBG)                                                                                      \
    X(lbIGU) /* caption of the insolvency-levy line */                                             \
    X(showIGU)

enum class MiniZeile {
#define BRENVIK_MINI_ZEILE(name) name,
    BRENVIK_MINIJOB_ZEILEN(BRENVIK_MINI_ZEILE)
#undef BRENVIK_MINI_ZEILE
        Anzahl
};
constexpr std::size_t kMiniZeilen = std::size_t(MiniZeile::Anzahl);

// Round(x * 100) / 100 with halves to the even cent.
Zahl AufCentRunden(const Zahl& x);

std::string_view name(MiniEin e);
std::string_view name(MiniErg e);
std::string_view name(MiniZeile z);
// The caption of an input (check-box text, label before a field).
std::string_view beschriftung(MiniEin e);
// The caption before a result label.
std::string_view beschriftung(MiniErg e);
bool istHaken(MiniEin e);

class MiniJobRechner {
public:
    static constexpr std::string_view kFensterTitel = "Mini-Jobs";
    static constexpr std::string_view kErgebnisTitel = "Lohnabrechnung";
    static constexpr std::string_view kNameHinweis =
        "Nur f\u00FCr den Ausdruck der Lohnabrechnung erforderlich";
    static constexpr std::string_view kMeldungApril2003 =
        "Diese Berechnung gilt erst ab April 2003.";
    static constexpr std::string_view kZuGross = kBetragZuGross;

    // The years of the year field.
    static int jahrVon();
    static int jahrBis();

    // A freshly opened window on the day `start`: that month, that year
    // within the years of the field, a wage of 0, and the results.
    explicit MiniJobRechner(LohnVar& lv, Stichtag start = heute());
    void oeffnen(Stichtag start);

    // Puts a text into a control as the user types or chooses it (check
    // boxes "1"/"0", the month by its name) and runs the control's change
    // handler, which recalculates. Throws UnbekannteEingabe for a name the
    // frame does not have and UngueltigeEingabe for a text the control
    // cannot hold, also for a change of a disabled check box.
    void setze(std::string_view name, std::string_view text);
    void setze(MiniEin e, std::string_view text);
    // setze, then what leaving the control does: a year outside the field's
    // years is pulled into them.
    void eingeben(std::string_view name, std::string_view text);

    const std::string& text(MiniEin e) const { return ein_[std::size_t(e)]; }
    bool haken(MiniEin e) const { return text(e) == "1"; }
    bool aktiv(MiniEin e) const;
    // Messages the last setze or eingeben would have shown in message boxes.
    const std::vector<std::string>& meldungen() const { return meldungen_; }

    // lbTitel and lbMiniJob: "Mini-Jobs bis zur Geringfügigkeitsgrenze (538 €)".
    const std::string& titel() const { return titel_; }
    const std::string& caption(MiniErg e) const { return anzeige_.caption[std::size_t(e)]; }
    bool sichtbar(MiniZeile z) const { return anzeige_.sichtbar[std::size_t(z)]; }
    // Why the last calculation was refused ("" when it was not) and the
    // input that made it so.
    const std::string& ablehnung() const { return anzeige_.ablehnung; }
    MiniEin abgelehnteEingabe() const { return anzeige_.abgelehnteEingabe; }

    // The printable statement (empty amount lines are left out).
    Bericht bericht() const;
    // Proposed file name of the PDF statement, without the folder.
    std::string pdfDateiname() const;

private:
    struct Anzeige {
        std::array<std::string, kMiniErgebnisse> caption{};
        std::array<bool, kMiniZeilen> sichtbar{};
        std::string ablehnung;
        MiniEin abgelehnteEingabe = MiniEin::Anzahl;
    };

    static MiniEin finde(std::string_view name);
    int monat() const; // 1..12
    // The year when the field holds one of its years, else 0.
    int jahr() const;
    void setzeText(MiniEin e, std::string_view text);
    void cbMonatChange();
    void edJahrChange();
    void cbKleinClick();
    void geringfuegigkeitsgrenzeAnpassen();
    void berechne();
    void rechne(Anzeige& a) const;

    LohnVar& lv_;
    std::array<std::string, kMiniEingaben> ein_{};
    std::array<bool, kMiniEingaben> aktiv_{};
    std::vector<std::string> meldungen_;
    std::string titel_;
    Anzeige anzeige_;
};

} // namespace brenvik
