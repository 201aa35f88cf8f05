// brenvik-cli kug: the short-time allowance of one month, from inputs named
// like the KUG screen's controls.

#include "Befehle.h"
#include "Rechnerbefehl.h"

#include "KUGJahre.h"
#include "KUGabrechnung.h"
#include "Lohn_Var.h"

#include <optional>

namespace brenvik::cli {

namespace {

// The two clicks of the table look-up, entered as NAME=1.
constexpr std::string_view kTabelleOeffnen = "KUGText";
// Both click names are entered with the text 1 and are not KUGEin inputs, so kennt and eingeben
// test for them before calling findeKUGEingabe.
constexpr std::string_view kTabelleRechnen = "btnKUG_Leistungssatz";

// Runs the KUG screen as a Rechnerbefehl: k_ stays empty until oeffnen builds it, and eingeben,
// rechnen, bericht and alsJson all dereference it, so oeffnen must come first.
class KUGBefehl : public Rechnerbefehl {
public:
    KUGBefehl() : Rechnerbefehl("kug", "KUG-Abrechnung") {}

private:
    Befehlshilfe hilfetext() const override;
    // KUGEin::Anzahl is what findeKUGEingabe gives for a name it does not know, so any other
    // result is a real input.
    bool kennt(std::string_view name) const override {
        return name == kTabelleOeffnen || name == kTabelleRechnen ||
               findeKUGEingabe(name) != KUGEin::Anzahl;
    }

    // Each call replaces k_ with a screen newly built on lv_; the option values are not used.
    void oeffnen(const Optionswerte&) override { k_.emplace(lv_); }
    std::optional<Abweisung> eingeben(const std::string& name, const std::string& text) override;

    // An empty refusal text means the last calculation was accepted; a refusal blamed on
    // KUGEin::Anzahl belongs to no field and is reported with an empty name.
    std::optional<Abweisung> rechnen() override {
        if (k_->abgelehnt().empty()) return std::nullopt;
        const KUGEin e = k_->abgelehntWegen();
        return Abweisung{e == KUGEin::Anzahl ? std::string() : std::string(name(e)),
                         k_->abgelehnt()};
    }

    Bericht bericht() const override { return k_->bericht(); }
    void alsJson(JsonObjekt& json) const override;

    // lv_ is declared before k_, so it is built before k_ is made from it and is destroyed after
    // k_.
    LohnVar lv_{};
    std::optional<KUGabrechnung> k_;
};

std::optional<Abweisung> KUGBefehl::eingeben(const std::string& name, const std::string& text) {
    // A click counts only with the text exactly "1"; "0" or "1,0" is refused and the screen is
    // left untouched.
    if (name == kTabelleOeffnen || name == kTabelleRechnen) {
        if (text != "1") return Abweisung{name, "'" + text + "' is no click (1 expected)"};
        if (name == kTabelleOeffnen)
            k_->KUGTextDblClick();
        else
            k_->plKUG_LeistungssatzClick();
        return std::nullopt;
    }
    const KUGEin e = findeKUGEingabe(name);
    // The window would pull any other value into a spin field's range
    // silently, which a batch must not do.
    if (info(e).art == KUGArt::Zahl) {
        Zahl z;
        const KUGabrechnung::Bereich b = KUGabrechnung::bereich(e);
        // The bounds are inclusive: with a range of 1 to 12, "12" passes, while "13" or "abc" is
        // refused with "'13' is no number from 1 to 12".
        if (!Zahl::ausText(text, z) || z < b.von || z > b.bis)
            return Abweisung{name, "'" + text + "' is no number from " + std::to_string(b.von) +
                                       " to " + std::to_string(b.bis)};
    }
    // UngueltigeEingabe is passed on to the caller; its handler stands before the
    // std::invalid_argument one, so even if it derives from that type it never becomes an
    // Abweisung. Any other std::invalid_argument from the screen becomes a refusal of this field,
    // carrying its message.
    try {
        k_->eingeben(e, text);
    } catch (const UngueltigeEingabe&) {
        throw;
    } catch (const std::invalid_argument& f) {
        return Abweisung{name, f.what()};
    }
    return std::nullopt;
}

Befehlshilfe KUGBefehl::hilfetext() const {
    Befehlshilfe h;
    // Both KUG years joined by "or", used in the purpose text and in the edJahr row.
    const std::string jahre =
        std::to_string(erstesKUGJahr()) + " or " + std::to_string(letztesKUGJahr());
    h.zweck = "Computes the short-time allowance (KUG) of one month of " + jahre +
              " as the KUG screen does: the allowance from the allowance table, the payroll with "
              "the regular and with the reduced wage, and the effect on the annual wage tax.";
    h.json = "every result caption, the visibility of the panels and the state of every input";
    h.bericht = "report";
    h.eingabe = "The screen's component names; each run starts as a freshly opened window (year " +
                std::to_string(letztesKUGJahr()) +
                ", current month); the "
                "inputs are then entered in the order given, each as a user enters the field, "
                "types the text and leaves it, and the screen recalculates after each.";
    // The rows of the name table; one row may name several controls, and edRegion's row lists its
    // choices from the control's own entries.
    h.namen = {
        {"edName", "name for the report"},
        {"cbMonat", "month by name, Januar to Dezember"},
        {"edJahr", "year, " + jahre},
        {"Eingabe", "regular monthly gross wage (3.000 or 3000,50)"},
        {"VWL, VWL_AG", "capital-forming payments and the employer's share of them"},
        {"istE_plus", "pay added to the target and the actual pay in full (e.g. shift "
                      "premiums)"},
        {"Soll_Stunden", "target hours; typed into an empty pair it fills the actual hours too"},
        {"Ist_Stunden", "actual hours"},
        {"KUG_Stunden", "hours lost (shown only: the window computes them)"},
        {"KUG_Monate", "expected months of short-time work in the year, 1 to 12"},
        {"edStKl", "tax class 1 to 6"},
        {"edKFB", "child allowances (1,0)"},
        {"edFaktor", "factor of the factor procedure, from 2010 (0,950)"},
        {"edFrei", "monthly allowance of the wage-tax card"},
        {"cbKiSt", "liable to church tax"},
        {"edKiSt", "church-tax rate, 8 or 9"},
        {"cbAEB", "old-age relief amount"},
        {"Geburtsjahr", "year of birth (\"45\" becomes 1945)"},
        {"edRegion", "region of the contribution ceilings",
         auswahlAus(auswahlEintraege(KUGEin::edRegion))},
        {"cbKinderlos", "raised care-insurance rate for the childless"},
        {"rbGesetz, rbFreiwillig, rbPrivat", "health insurance: statutory, voluntary or private "
                                             "(start: rbGesetz)"},
        {"prozKV", "health-insurance rate (shown only)"},
        {"edKV, edPV", "private health and care premiums"},
        {"basisKV, basisPV", "their basic premiums"},
        {"KUGText", "1: the double-click on \"Kurzarbeitergeld\" that opens the table look-up"},
        {"yBAL, yStKl, yKinder", "the look-up's gross wage, tax class and child allowances "
                                 "(0,0)"},
        {"btnKUG_Leistungssatz", "1: the look-up's button \"Berechnen\""},
    };
    h.nachNamen = "Ticks and radio buttons take 1 or 0. Amounts that are no number count as 0, "
                  "as on the screen.";
    h.code0 = "computed";
    // Lists the refusals that eingeben and rechnen return as an Abweisung.
    h.code1 = "an input refused: a choice the control does not offer, a spin value outside its "
              "range, a click other than 1, a field the window computes; or a calculation the "
              "window refuses, such as a negative or too large amount. Nothing is printed.";
    // Each example is one argument line; the second also asks for text output with --format.
    h.beispiele = {"edJahr=2009 cbMonat=Juni Eingabe=3000 Soll_Stunden=160 Ist_Stunden=80",
                   "--format text edJahr=2010 Eingabe=2500 edKFB=1,0 Soll_Stunden=160 "
                   "Ist_Stunden=120"};
    return h;
}

void KUGBefehl::alsJson(JsonObjekt& json) const {
    // Writes titel, then captions and sichtbar through jsonJe, one member per value named by
    // name(), each a text or a truth. Then comes eingaben, where each input is a one-line object
    // giving its text and whether it is active and visible.
    const KUGabrechnung& k = *k_;
    json.text("titel", KUGabrechnung::kTitel);
    jsonJe<KUGErg>(json, "captions", kKUGErgebnisse, [&](KUGErg e) { return k.caption(e); });
    jsonJe<KUGPanel>(json, "sichtbar", kKUGPanels, [&](KUGPanel p) { return k.sichtbar(p); });
    json.oeffne("eingaben");
    for (std::size_t i = 0; i < kKUGEingaben; ++i) {
        const KUGEin e = KUGEin(i);
        json.glied(name(e), jsonEinzeilig({{"text", jsonText(k.text(e))},
                                           {"aktiv", std::string(jsonWahr(k.aktiv(e)))},
                                           {"sichtbar", std::string(jsonWahr(k.sichtbar(e)))}}));
    }
    json.schliesse();
}

} // namespace

int kugBefehl(const std::vector<std::string>& args, std::istream&, std::ostream& out,
              std::ostream& err) {
    // Each call builds its own command object, so no screen state carries over from one call to
    // the next.
    KUGBefehl befehl;
    return befehl.ausfuehren(args, out, err);
}

} // namespace brenvik::cli
