// brenvik-cli lohn: one payroll statement from inputs named like the
// payroll screen's controls.

#include "Befehle.h"
#include "Rechnerbefehl.h"

#include "LohnEingaben.h"
#include "Lohn_Var.h"
#include "Lohnabrechnung.h"

#include <optional>

namespace brenvik::cli {

namespace {

// The overrides below are hooks of Rechnerbefehl. l_ stays empty until oeffnen builds the
// statement, and eingeben, rechnen, bericht and alsJson all dereference it, so they need oeffnen
// to have run first.
class LohnBefehl : public Rechnerbefehl {
public:
    // Registers the command as lohn with the title Lohnabrechnung and one option, --modus, listed
    // with the values 1, 2 and 3 and one help line for each value.
    LohnBefehl()
        : Rechnerbefehl("lohn", "Lohnabrechnung",
                        {{"--modus",
                          {"1", "2", "3"},
                          {},
                          {{"--modus 1", "gross to net (default)"},
                           {"--modus 2", "net to gross: Eingabe is the wanted net pay"},
                           {"--modus 3", "low-wage jobs (reduced-contribution zone)"}}}}) {}

private:
    Befehlshilfe hilfetext() const override;
    // A name counts as known when findeEingabe maps it to an Ein value other than Ein::Anzahl,
    // which is what it compares against for no match.
    bool kennt(std::string_view name) const override { return findeEingabe(name) != Ein::Anzahl; }

    void oeffnen(const Optionswerte& optionen) override {
        const auto modus = optionen.find("--modus");
        // Without --modus the mode is 1. Otherwise only the first character of the option's value
        // is read as a digit, so "2" gives '2' - '0' = 2. emplace replaces any statement built
        // before with one on a fresh Lohn_Var.
        l_.emplace(Lohn_Var(), modus == optionen.end() ? 1 : modus->second[0] - '0');
    }

    // Hands one input to the statement as typed. UngueltigeEingabe is rethrown to the caller; its
    // handler stands first so that the std::exception handler below never takes it. Any other
    // exception becomes an Abweisung that names the input and carries the exception's text.
    std::optional<Abweisung> eingeben(const std::string& name, const std::string& text) override {
        try {
            l_->setze(name, text);
        } catch (const UngueltigeEingabe&) {
            throw;
        } catch (const std::exception& e) {
            return Abweisung{name, e.what()};
        }
        // Checked after each accepted input, so the messages collect in the order the inputs came.
        // An input that threw adds none.
        if (!l_->meldung().empty()) meldungen_.push_back(l_->meldung());
        return std::nullopt;
    }

    std::optional<Abweisung> rechnen() override {
        // A refusal is not thrown. It is read from ablehnung after the run and passed on as an
        // Abweisung with the refused input's name and its text.
        l_->rechnen();
        if (const auto& a = l_->ablehnung()) return Abweisung{a->eingabe, a->text};
        return std::nullopt;
    }

    Bericht bericht() const override { return l_->bericht(); }
    void alsJson(JsonObjekt& json) const override;

    // Optional because the statement needs the mode, and the mode is known only in oeffnen.
    std::optional<Lohnabrechnung> l_;
    // message boxes the inputs would have raised on the screen
    std::vector<std::string> meldungen_;
};

// Fills the help: the purpose, the output contents, the rules for input texts, one entry per input
// name, the exit codes and two example calls. The entries for edRegion, edKinderZahl and
// PageControl1 take their accepted choices from auswahlEintraege, so the help lists exactly what
// those inputs accept.
Befehlshilfe LohnBefehl::hilfetext() const {
    Befehlshilfe h;
    h.zweck = "Computes one monthly payroll statement as the payroll screen does.";
    h.json = "every result caption, the visibility of conditional lines, the notes and the "
             "messages";
    h.bericht = "statement";
    h.eingabe = "The screen's component names with the text a user would type or choose; each "
                "input counts as typed and then left, in the order given (a year of birth \"58\" "
                "becomes 1958). Unset inputs keep the screen's start values (current year and "
                "month). Texts that are no number count as 0, as on the screen.";
    h.namen = {
        {"edName", "name for the statement"},
        {"edJahr", "year, {von} to {bis} (mode 3 from 2003)"},
        {"cbMonat", "month by name, Januar to Dezember"},
        {"Eingabe", "monthly gross wage as typed (3.000 or 3000,50); the wanted net pay in "
                    "mode 2"},
        {"SB", "benefits in kind (Sachbez\u00FCge)"},
        {"VWL", "capital-forming payments"},
        {"VWL_AG", "the employer's share of them"},
        {"DVers", "direct insurance (Direktversicherung)"},
        {"rbDV_anno", "direct insurance paid yearly: flat-taxed up to 1.752 \u20AC a year, free of "
                      "social insurance"},
        {"rbDV_mtl",
         "paid monthly: flat-taxed up to 146 \u20AC a month, liable to social insurance"},
        {"rbDV_ab2005", "contract from 2005: free of tax and contributions up to 4 % of the "
                        "pension ceiling (start: 1)"},
        {"rbDV_Umwandlung", "direct insurance by salary conversion (not ticked: paid on top of "
                            "the wage)"},
        {"edRegion", "region of the contribution ceilings",
         auswahlAus(auswahlEintraege(Ein::edRegion))},
        {"cbBeamter", "civil servant, no statutory pension insurance"},
        {"cbNoSV", "no social insurance at all"},
        {"rbGesetz", "statutory health insurance (start: 1)"},
        {"rbFrei", "private health insurance"},
        {"prozKV", "health-insurance rate in percent (fixed from 2009)"},
        {"prozKVbes", "its special rate, from 2015 the additional contribution, in percent"},
        {"edKV, edPV", "private health and care premiums a month"},
        {"agKV, agPV", "the employer's subsidy to them"},
        {"edKinderZahl", "children for the care insurance",
         auswahlAus(auswahlEintraege(Ein::edKinderZahl))},
        {"edStKl", "tax class 1 to 6"},
        {"edKFB", "child allowances (0,5 steps)"},
        {"cbKiSt", "liable to church tax (start: 1)"},
        {"edKiSt", "church-tax rate, 8 or 9"},
        {"cbAEB", "old-age relief amount"},
        {"Geburtsjahr", "year of birth"},
        {"edFaktor", "factor of the factor procedure (0,950)"},
        {"edFrei", "monthly allowance of the wage-tax certificate"},
        {"cbAG", "show the employer's cost (start: 1)"},
        {"cbRVVoll", "mode 3: pension contributions from the actual pay"},
        {"rbVor2013, rbAb2013", "mode 3: employed up to 31 Dec 2012, or from 1 Jan 2013 "
                                "(start: rbAb2013)"},
        {"cbWie2013", "mode 3: the new transition zone for pay between 800 \u20AC and 850 \u20AC"},
        {"PageControl1",
         "the tab shown; Einmalzahlungen fills the annual proposals as opening "
         "the one-off tab does, or gives its message",
         auswahlAus(auswahlEintraege(Ein::PageControl1))},
        {"edTextEZ", "name of the one-off payment"},
        {"edEZ", "the one-off payment"},
        {"edEZ_Jahr", "expected annual wage without it"},
        {"edM1, edT1", "this year with this employer: months and days"},
        {"edSVT1", "its social-insurance days (computed from the two)"},
        {"edEntgelt1", "its pay up to the previous month"},
        {"edM2, edT2, edSVT2, edEntgelt2", "the same for the previous year (March rule), pay "
                                           "in euros"},
    };
    h.nachNamen = "Ticks and radio buttons take 1 or 0, choices their text (letter case does "
                  "not matter).";
    h.code0 = "the statement was computed";
    h.code1 = "an input refused: a choice the control does not offer or a tick other than 1 or "
              "0; or a calculation the window refuses: a year outside the field ({von} to {bis}, "
              "mode 3 from 2003) or no number, a tax class outside 1 to 6, a church-tax rate "
              "outside 8 to 9 while church tax is ticked, a negative amount (a negative DVers "
              "counts as none), an amount above 21.474.836,47 or a result of the amounts that "
              "the calculation record cannot hold, SV days outside 0 to 360. Nothing is "
              "printed.";
    h.beispiele = {"edJahr=2024 cbMonat=Januar Eingabe=3.000 edKinderZahl=\"2 Kinder\"",
                   "--modus 2 --format text edJahr=2024 Eingabe=2000"};
    return h;
}

// Writes the members in a fixed order: modus, titel, one caption per Erg of kErgebnisse, one
// visibility flag per Zeile of kZeilen, the nested hinweise object, then the collected messages.
// oeffne starts hinweise, and schliesse closes it before the next outer member.
void LohnBefehl::alsJson(JsonObjekt& json) const {
    const Lohnabrechnung& l = *l_;
    json.glied("modus", std::to_string(l.modus()));
    json.text("titel", l.titel());
    jsonJe<Erg>(json, "captions", kErgebnisse, [&](Erg e) { return l.caption(e); });
    jsonJe<Zeile>(json, "sichtbar", kZeilen, [&](Zeile z) { return l.sichtbar(z); });
    json.oeffne("hinweise");
    // Each note line becomes a one-line object holding its visibility, as jsonWahr's text, and the
    // note's text from jsonText.
    for (Zeile z : kHinweise)
        json.glied(name(z), jsonEinzeilig({{"sichtbar", std::string(jsonWahr(l.sichtbar(z)))},
                                           {"text", jsonText(l.hinweis(z))}}));
    json.schliesse();
    json.glied("meldungen", jsonListe(meldungen_));
    // Only mode 2, net to gross, adds suchlaeufe, taken from the statement.
    if (l.modus() == 2) json.glied("suchlaeufe", std::to_string(l.suchlaeufe()));
}

} // namespace

// Standard input is not read. Each call builds its own command, so no input or message from an
// earlier call carries over. ausfuehren's result is the exit code.
int lohnBefehl(const std::vector<std::string>& args, std::istream&, std::ostream& out,
               std::ostream& err) {
    LohnBefehl befehl;
    return befehl.ausfuehren(args, out, err);
}

} // namespace brenvik::cli
