#pragma once
// The short-time allowance frame without its widgets: the inputs by component
// name, the change handlers of the screen, the calculation (table amounts,
// two payroll runs, annual tax effect) on one calculation record, and every
// caption, panel and report line the screen shows. The window binds its
// controls to the names here; the command-line tool drives the same object.

#include "Berichtszeile.h"
#include "KUGEingaben.h"
#include "Lohn_Var.h"
#include "LohnEingaben.h"
#include "Stichtag.h"

#include <array>
#include <string>
#include <string_view>

namespace brenvik {

class KUGabrechnung {
public:
    using Datum = Stichtag;

    // A freshly opened window on the day `start` (Initialisieren, FrameEnter
    // and the first calculation). The record is not reset: what the previous
    // calculation left in it carries over, as the screen's does.
    explicit KUGabrechnung(LohnVar& lv, Datum start = heute());

    // A change of a control as the screen reports it (typed text, a chosen
    // item, a tick or radio button "1"/"0"), with its change handler; most
    // handlers recalculate. Throws UnbekannteEingabe or UngueltigeEingabe.
    void setze(KUGEin e, std::string_view text);
    void setze(std::string_view name, std::string_view text);
    // Focus entering and leaving a control: the copy mode of the hours,
    // completion of the year of birth, spin fields kept within their range.
    void betreten(KUGEin e);
    void verlassen(KUGEin e);
    // All three, as a user enters a field, types and leaves it.
    void eingeben(KUGEin e, std::string_view text);

    const std::string& text(KUGEin e) const { return ein_[std::size_t(e)]; }
    bool haken(KUGEin e) const { return text(e) == "1"; }
    bool aktiv(KUGEin e) const;
    bool sichtbar(KUGEin e) const;
    // Range of a spin field.
    struct Bereich {
        int von, bis;
    };
    static Bereich bereich(KUGEin e);

    // Double-click on the caption "Kurzarbeitergeld": the table look-up.
    void KUGTextDblClick();
    // Its button "Berechnen".
    void plKUG_LeistungssatzClick();

    const std::string& caption(KUGErg e) const { return anzeige_.caption[std::size_t(e)]; }
    bool sichtbar(KUGPanel p) const { return anzeige_.sichtbar[std::size_t(p)]; }
    // The one line that replaces the results when the calculation is
    // refused ("" otherwise), and the input it names (KUGEin::Anzahl: none).
    const std::string& abgelehnt() const { return anzeige_.abgelehnt; }
    KUGEin abgelehntWegen() const { return anzeige_.abgelehntWegen; }
    // Whether the last calculation was a short-time case.
    bool kurzarbeit() const { return anzeige_.kurzarbeit; }

    // The report (Berechnung_als_RTF).
    Bericht bericht() const;
    // Proposed name of its PDF file ("KUG-Abrechnung Meier - März 2010").
    std::string pdfDateiname() const;

    // The calculator's procedures.
    Zahl Leistungssatz(int jahr, byte stkl, bool kind, int region, const Zahl& privatBeitrag,
                       const Zahl& zuschuss, const Zahl& entgelt);
    void NettoLohn();
    Zahl Jahressteuer(const Zahl& leistungen, const Zahl& jahresBrutto);

    // The year and month as the calculation reads them.
    int jahr() const;
    int monat() const;
    LohnVar& record() { return lv_; }

    static constexpr std::string_view kTitel = "KUG-Abrechnung";

private:
    struct Anzeige {
        std::array<std::string, kKUGErgebnisse> caption{};
        std::array<bool, kKUGPanels> sichtbar{};
        std::string abgelehnt;
        KUGEin abgelehntWegen = KUGEin::Anzahl;
        bool kurzarbeit = false;
    };
    struct Ablehnung {
        KUGEin eingabe;
        std::string text;
    };

    Zahl betrag(KUGEin e) const { return StrToBetrag(text(e)); }
    Zahl spinWert(KUGEin e) const;
    byte steuerklasse() const; // Trunc(edStKl) within 1..6
    int regionIndex() const;
    bool privat() const { return haken(KUGEin::rbPrivat); }
    bool freiwillig() const { return haken(KUGEin::rbFreiwillig); }
    bool pruefen(Ablehnung& a) const;

    void KV_Satz_setzen();
    void edJahrChange();
    void cbMonatChange();
    void KinderChange();
    void StundenChange(KUGEin sender);
    void GeburtsjahrExit();

    void rechnen(Anzeige& a);
    void Berechne(Anzeige& a);
    void Monatsabrechnung(const Anzeige& a);
    void jahressteuerEffekt(Anzeige& a, const Zahl& kug, const Zahl& verlust,
                            const Zahl& bruttoRegulaer, const Zahl& bruttoKurz);

    LohnVar& lv_;
    std::array<std::string, kKUGEingaben> ein_{};
    Anzeige anzeige_;
    bool nettoLohnGesperrt_ = false;
    bool kopieren_ = false;       // copy mode of the hours
    bool tabelleGezeigt_ = false; // table look-up requested
    std::string edBAL_, edRE4_;
};

} // namespace brenvik
