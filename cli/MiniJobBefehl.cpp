// brenvik-cli minijob: the mini-job statement from inputs named like the
// mini-job screen's controls.

#include "Befehle.h"
#include "Rechnerbefehl.h"

#include "Lohn_Var.h"
#include "MiniJobRechner.h"

#include <optional>

namespace brenvik::cli {

namespace {

// A Rechnerbefehl that drives a MiniJobRechner through the screen's control names. The inputs are
// handed on as typed, and only the calculation as a whole is refused here.
class MiniJobBefehl : public Rechnerbefehl {
public:
    MiniJobBefehl() : Rechnerbefehl("minijob", "Mini-Jobs") {}

private:
    Befehlshilfe hilfetext() const override;

    // The known names are those of the MiniEin values 0 to kMiniEingaben-1, the same ones the JSON
    // lists under "eingaben".
    bool kennt(std::string_view n) const override {
        for (std::size_t i = 0; i < kMiniEingaben; ++i)
            if (name(MiniEin(i)) == n) return true;
        return false;
    }

    void oeffnen(const Optionswerte&) override {
        // Each run starts from a default Lohn_Var record. The messages that the freshly opened
        // calculator reports are kept first, ahead of those raised by the inputs.
        r_.emplace(Lohn_Var());
        meldungen_ = r_->meldungen();
    }

    std::optional<Abweisung> eingeben(const std::string& name, const std::string& text) override {
        // This method never returns an Abweisung itself; refusals surface later through rechnen.
        r_->eingeben(name, text);
        // After each input, the calculator's current messages are appended, so meldungen_ follows
        // the order of the inputs.
        meldungen_.insert(meldungen_.end(), r_->meldungen().begin(), r_->meldungen().end());
        return std::nullopt;
    }

    std::optional<Abweisung> rechnen() override {
        // An empty ablehnung means the calculation went through; otherwise the refusal names the
        // input the calculator blames, with its reason.
        if (r_->ablehnung().empty()) return std::nullopt;
        return Abweisung{std::string(name(r_->abgelehnteEingabe())), r_->ablehnung()};
    }

    // The window shows its captions with the reason in lbAbgelehnt.
    bool zeigtAbgewiesenes() const override { return true; }
    // Also used for a refused calculation, since zeigtAbgewiesenes is true and ausfuehren still
    // prints the text report then.
    Bericht bericht() const override { return r_->bericht(); }
    void alsJson(JsonObjekt& json) const override;

    std::optional<MiniJobRechner> r_;
    // message boxes the inputs would have raised on the screen
    std::vector<std::string> meldungen_;
};

// The help text for --help; its edJahr line carries "{bis}", which the shared help fills in with
// the last year.
Befehlshilfe MiniJobBefehl::hilfetext() const {
    Befehlshilfe h;
    h.zweck = "Computes a mini-job's monthly statement as the mini-job screen does.";
    h.json = "every caption, the visibility of each line, the state of every input and the "
             "messages";
    h.bericht = "statement";
    h.eingabe = "The screen's component names with the text a user types or chooses, applied in "
                "the order given; each invocation starts as a freshly opened window (current "
                "month, current year within the field's years, wage 0).";
    // The lower year bound is written in directly from MiniJobRechner::jahrVon.
    h.namen = {
        {"edName", "name for the statement"},
        {"cbMonat", "month by name, Januar to Dezember"},
        {"edJahr", "year, " + std::to_string(MiniJobRechner::jahrVon()) +
                       " to {bis}; a number outside is pulled into that range"},
        {"Eingabe", "monthly wage as typed (1.234,56; \".\" groups thousands)"},
        {"cbRV_AN", "pension top-up by the employee (start: 1)"},
        {"cbRVFrei", "exempt from pension insurance"},
        {"cbKVprivat", "privately health-insured"},
        {"cbKeineLSt", "taxed by tax card, no flat tax"},
        {"cbLStAN", "flat tax passed on to the employee"},
        {"cbPrivat", "employment in a private household"},
        {"cbKlein", "small business up to 30 employees (ticks and enables cbU1, before 2009 also "
                    "cbU2)"},
        {"cbU1", "levy U1"},
        {"cbU2", "levy U2 (start: 1)"},
    };
    h.nachNamen = "Check boxes take 1 (ticked) or 0; a box the screen disables cannot change. "
                  "Changing the month or the year runs their "
                  "handlers as the screen does: limit texts, levy boxes, and the message for the "
                  "months before April 2003.";
    h.code0 = "computed (a wage above the limit is no error: the warning line shows)";
    h.code1 = "an input refused: a text its control cannot hold (no such month, a tick other "
              "than 1 or 0, a disabled box), or a calculation the window refuses (no year of the "
              "field's years, a negative or too long wage). A refused calculation still prints "
              "the captions, with the reason in lbAbgelehnt; a refused input prints nothing.";
    h.beispiele = {"edJahr=2024 cbMonat=Januar Eingabe=100",
                   "--format text edJahr=2024 Eingabe=538 cbPrivat=1"};
    return h;
}

void MiniJobBefehl::alsJson(JsonObjekt& json) const {
    const MiniJobRechner& r = *r_;
    json.oeffne("eingaben");
    for (std::size_t i = 0; i < kMiniEingaben; ++i) {
        const MiniEin e = MiniEin(i);
        // A check box is written as an object with its tick and whether the screen enables it;
        // every other input is written as its current text.
        if (istHaken(e))
            json.glied(name(e), jsonEinzeilig({{"haken", std::string(jsonWahr(r.haken(e)))},
                                               {"aktiv", std::string(jsonWahr(r.aktiv(e)))}}));
        else
            json.text(name(e), r.text(e));
    }
    json.schliesse();
    json.oeffne("captions");
    json.text("lbTitel", r.titel());
    for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
        json.text(name(MiniErg(i)), r.caption(MiniErg(i)));
    // lbMiniJob repeats the title text of lbTitel.
    json.text("lbMiniJob", r.titel());
    json.text("lbAbgelehnt", r.ablehnung());
    json.schliesse();
    // One member per MiniZeile, true where that line of the statement is shown.
    jsonJe<MiniZeile>(json, "sichtbar", kMiniZeilen, [&](MiniZeile z) { return r.sichtbar(z); });
    json.glied("meldungen", jsonListe(meldungen_));
}

} // namespace

// Each call builds a new command, so the inputs and state of one call never reach the next;
// standard input is not read.
int miniJobBefehl(const std::vector<std::string>& args, std::istream&, std::ostream& out,
                  std::ostream& err) {
    MiniJobBefehl befehl;
    return befehl.ausfuehren(args, out, err);
}

} // namespace brenvik::cli
