// brenvik-cli steuerklassen: the tax-class choice from inputs named like the
// controls of its window.

#include "Befehle.h"
#include "Rechnerbefehl.h"

#include "Lohn_Var.h"
#include "Lohnsteuerrechner.h"
#include "Steuerklassenwahl.h"

#include <optional>

namespace brenvik::cli {

namespace {

// Runs the tax-class choice as a command-line command. Each NAME=TEXT pair is first checked
// against the kind of its window field by lesbar and betragstext, then typed into a
// Steuerklassenwahl record and left, as the window would do it. oeffnen must run first, because it
// creates the record that eingeben, rechnen, bericht and alsJson all dereference. rechnen only
// passes on a refusal the record already holds, naming the field by its component name. artText
// names a field kind, both in refusal messages and in the help list.
std::string_view artText(StklFeldArt art) {
    switch (art) {
    case StklFeldArt::Text:
        return "text";
    case StklFeldArt::Jahr:
        return "year";
    case StklFeldArt::Betrag:
        return "amount #,##0.00";
    case StklFeldArt::Satz:
        return "rate 0.00";
    case StklFeldArt::Faktor:
        return "factor 0.000; empty: computed";
    case StklFeldArt::Haken:
        return "tick 1 or 0";
    // Region, Kinder and any kind not listed above are described as a list.
    default:
        return "list";
    }
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// An amount as the screen shows or takes it: optional sign, digits (groups
// of three after a '.'), optional decimal comma. A '.' elsewhere would be
// dropped as a thousands separator and change the amount.
bool betragstext(std::string_view t) {
    // i skips one leading sign. For "-3.000,50", i is 1 and komma is 6, so ganz is "3.000" (length
    // komma - i = 5).
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    const std::size_t komma = t.find(',');
    const std::string_view ganz = t.substr(i, komma == std::string_view::npos ? t.npos : komma - i);
    int gruppe = 0, ziffern = 0;
    bool gegliedert = false;
    for (char c : ganz) {
        if (c == '.') {
            // A '.' is refused at the start, right after another '.', after a group of other than
            // three digits once grouping has begun, or after more than three leading digits. So
            // "12.345" passes, while "1234.567" and "1.23.456" fail.
            if (gruppe == 0 || (gegliedert && gruppe != 3) || (!gegliedert && gruppe > 3))
                return false;
            gegliedert = true;
            gruppe = 0;
        } else if (ziffer(c)) {
            ++gruppe;
            ++ziffern;
        } else {
            return false;
        }
    }
    // The group after the last '.' must have three digits as well, so "3.00" fails and "3.000"
    // passes.
    if (gegliedert && gruppe != 3) return false;
    if (komma != std::string_view::npos)
        for (char c : t.substr(komma + 1)) {
            // A second comma lands in this fraction part and fails here, so "1,2,3" is refused.
            if (!ziffer(c)) return false;
            ++ziffern;
        }
    // Digits on both sides of the comma count, so "-" or "," alone fail, while ",5" and "5," pass.
    return ziffern > 0;
}

// Whether the window's field could hold the text (an empty field counts).
bool lesbar(StklFeldArt art, std::string_view t) {
    // An empty text passes for every kind and leaves the field empty.
    if (t.empty()) return true;
    switch (art) {
    case StklFeldArt::Betrag:
    case StklFeldArt::Satz:
    case StklFeldArt::Faktor:
        // Rates and factors use the amount grammar as well, so "0,9" passes as a factor.
        return betragstext(t);
    case StklFeldArt::Jahr: {
        Zahl z;
        // A year with a '.' is refused before Zahl::ausText sees it, so a grouped "2.024" does not
        // pass even though the amount rule would take it.
        return t.find('.') == t.npos && Zahl::ausText(t, z);
    }
    default:
        // Text, tick and list kinds pass through here unchecked.
        return true;
    }
}

// Adapts Steuerklassenwahl to the Rechnerbefehl interface. The record lives in s_ and stays empty
// until oeffnen runs.
class SteuerklassenBefehl : public Rechnerbefehl {
public:
    SteuerklassenBefehl() : Rechnerbefehl("steuerklassen", "Steuerklassenwahl") {}

private:
    Befehlshilfe hilfetext() const override;
    bool kennt(std::string_view name) const override {
        // The lookup returns StklEin::Anzahl when the name is not found, so any other result is a
        // known input.
        return findeStklEingabe(name) != StklEin::Anzahl;
    }

    // A record of its own: what ran before in this process (the 2011 and
    // 2023 modules read the payroll month) does not count.
    void oeffnen(const Optionswerte&) override { s_.emplace(lv_); }

    std::optional<Abweisung> eingeben(const std::string& name, const std::string& text) override {
        const StklEin e = findeStklEingabe(name);
        // The check comes before setze, so a refused text leaves the record exactly as it was.
        if (!lesbar(info(e).art, text))
            return Abweisung{name, "'" + text + "' is no " + std::string(artText(info(e).art))};
        // Setting the text and then leaving the field mirrors typing and tabbing away. Per the
        // help text, leaving is when amounts take their display format and year changes take
        // effect.
        s_->setze(e, text);
        s_->verlasse(e);
        return std::nullopt;
    }

    std::optional<Abweisung> rechnen() override {
        // Only the record's own refusal is reported. Its field enum is turned into the component
        // name, so the message names the input as written on the command line.
        if (const auto& a = s_->abweisung())
            return Abweisung{std::string(info(a->feld).name), a->meldung};
        return std::nullopt;
    }

    Bericht bericht() const override { return s_->bericht(); }
    void alsJson(JsonObjekt& json) const override;

    // Value-initialised and not assigned anywhere in this class, so every record in oeffnen is
    // built from the same payroll variables.
    LohnVar lv_{};
    // Empty until oeffnen. The methods below dereference it without a check.
    std::optional<Steuerklassenwahl> s_;
};

Befehlshilfe SteuerklassenBefehl::hilfetext() const {
    Befehlshilfe h;
    h.zweck = "Compares the tax-class combinations of a married couple as the tax-class choice "
              "window does: the monthly wage tax of applicant (1) and spouse (2) in classes 3/5, "
              "4/4, 5/3 and, from 2010, 4/4 with the factor procedure.";
    h.json = "every result caption, the visibility of each line, the messages, the factor and "
             "the input texts";
    h.bericht = "report";
    h.eingabe = "The window's component names; each invocation starts as a freshly opened window "
                "(current year, start "
                "values); the inputs are typed in the given order, each field then left as the "
                "window does (amounts take their display format, the year is pulled into "
                "{von} to {bis}; a year change between 2001 and 2002 converts the amounts). "
                "Amounts are written as on the screen: 3000, 3.000,50, 1955,83. Beside each "
                "name: what the window's messages call it, its kind and its start value.";
    bool kinderGezeigt = false;
    for (const StklEingabeInfo& i : stklEingabeInfos()) {
        std::string text = std::string(i.text) + " (" + std::string(artText(i.art));
        if (!i.start.empty()) text += "; start: " + std::string(i.start);
        text += ")";
        std::vector<std::string_view> auswahl;
        if (i.art == StklFeldArt::Region) auswahl = auswahlAus(kLStRegionen);
        // Several inputs share the Kinder kind. The list of children choices is attached only to
        // the first of them.
        if (i.art == StklFeldArt::Kinder && !kinderGezeigt) {
            auswahl = auswahlAus(kLStKinder);
            kinderGezeigt = true;
        }
        h.namen.push_back({std::string(i.name), text, auswahl});
    }
    h.code0 = "computed";
    h.code1 = "an input refused: a text that is no amount or year, no item of the list, a tick "
              "other than 1 or 0; or a calculation the window refuses, such as an amount too "
              "large for it. Nothing is printed.";
    h.beispiele = {"edJahr=2024 edBAL1=3000 edBAL2=1500",
                   "edBAL1=3000 edBAL2=1500 edFaktor=0,9 --format text",
                   "edJahr=2001 edBAL1=1955,83 edJahr=2002"};
    return h;
}

void SteuerklassenBefehl::alsJson(JsonObjekt& json) const {
    const Steuerklassenwahl& s = *s_;
    json.glied("jahr", std::to_string(s.jahr()));
    jsonJe<StklErg>(json, "captions", kStklErgebnisse, [&](StklErg e) { return s.caption(e); });
    jsonJe<StklZeile>(json, "sichtbar", kStklZeilen, [&](StklZeile z) { return s.sichtbar(z); });
    // Groups the factor field's text, the computed factor text, whether the computed factor is in
    // use, and F with three decimals.
    json.glied("faktor",
               jsonEinzeilig({{"edFaktor", jsonText(s.text(StklEin::edFaktor))},
                              {"edFaktorCalc", jsonText(s.faktorBerechnet())},
                              {"berechnet", std::string(jsonWahr(s.faktorIstBerechnet()))},
                              {"F", s.faktor().text(3)}}));
    json.oeffne("eingaben");
    // Lists every input in enum order, from 0 to kStklEingaben - 1, keyed by component name, with
    // the text it holds now.
    for (std::size_t i = 0; i < kStklEingaben; ++i)
        json.text(info(StklEin(i)).name, s.text(StklEin(i)));
    json.schliesse();
    // The window shows no message boxes; a refused calculation ends the
    // command with exit code 1 instead.
    json.glied("meldungen", "[]");
}

} // namespace

// Standard input is not read. Option parsing, input order and output are handled by ausfuehren.
int steuerklassenBefehl(const std::vector<std::string>& args, std::istream&, std::ostream& out,
                        std::ostream& err) {
    SteuerklassenBefehl befehl;
    return befehl.ausfuehren(args, out, err);
}

} // namespace brenvik::cli
