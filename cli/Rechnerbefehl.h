#pragma once
// The front end of the calculator commands (lohn, minijob, steuerklassen,
// kug): inputs as NAME=TEXT with the window's component names, --format
// json|text, --pdf FILE, --help, the messages and the exit codes (0
// computed, 1 refused, 2 wrong use). A command derives from it and keeps
// only what is its own: its names, how an input is entered, what it prints.

#include "Berichtszeile.h"
#include "JsonAusgabe.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenvik::cli {

// Why an input or a calculation is refused: the input it names ("" for the
// calculation as a whole) and the reason, as the window shows it.
struct Abweisung {
    std::string eingabe;
    std::string grund;
};

// An option with a value.
struct Befehlsoption {
    std::string_view name;               // "--modus"
    std::vector<std::string_view> werte; // the values it takes; none: any text
    std::string_view platzhalter;        // "FILE" for an option that takes any text
    // Its lines in the help: "--modus 1" and what that value does.
    std::vector<std::pair<std::string, std::string>> hilfe;
};

// One input in the help: its name, what it is, and the items of a list.
struct Eingabehilfe {
    std::string name;
    std::string text;
    std::vector<std::string_view> auswahl = {};
};

// The items of a control's list, for Eingabehilfe::auswahl.
template <class Liste> std::vector<std::string_view> auswahlAus(const Liste& liste) {
    return std::vector<std::string_view>(liste.begin(), liste.end());
}

// What a command's help says of it; each text is one paragraph, wrapped by
// the layout, "{von}" and "{bis}" stand for the years of the modules.
struct Befehlshilfe {
    std::string zweck;   // what it computes
    std::string json;    // what --format json prints
    std::string bericht; // "statement" or "report"
    std::string eingabe; // how the inputs are entered
    std::vector<Eingabehilfe> namen;
    std::string nachNamen;              // rules that hold for several inputs ("" none)
    std::string code0;                  // when it ends with 0
    std::string code1;                  // what is refused, and what is printed then
    std::vector<std::string> beispiele; // arguments after "brenvik-cli NAME "
};

class Rechnerbefehl {
public:
    virtual ~Rechnerbefehl() = default;

    // The whole command; the return value is the exit code.
    int ausfuehren(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    std::string hilfe() const;

protected:
    // name: "lohn"; pdfTitel: the title of the PDF document, as the window's
    // print job; eigene: the command's own options, before the shared ones.
    Rechnerbefehl(std::string_view name, std::string_view pdfTitel,
                  std::vector<Befehlsoption> eigene = {});

    // The values of the command's own options that were given, by name.
    using Optionswerte = std::map<std::string_view, std::string>;

    virtual Befehlshilfe hilfetext() const = 0;
    // Whether the window has an input of that name.
    virtual bool kennt(std::string_view name) const = 0;
    // Starts as a freshly opened window.
    virtual void oeffnen(const Optionswerte& optionen) = 0;
    // Enters one input as a user does. A text the control cannot hold throws
    // UngueltigeEingabe, whose message names the input; a text the command
    // refuses on its own gives the reason.
    virtual std::optional<Abweisung> eingeben(const std::string& name, const std::string& text) = 0;
    // After the last input: calculates where the window waits for a button,
    // and says why the window refuses the calculation, if it does.
    virtual std::optional<Abweisung> rechnen() = 0;
    // Whether a refused calculation still prints what the window shows.
    virtual bool zeigtAbgewiesenes() const { return false; }
    virtual Bericht bericht() const = 0;
    // The members of the JSON object, in the command's order.
    virtual void alsJson(JsonObjekt& json) const = 0;

private:
    // The message of a refusal, after "brenvik-cli NAME: ": the input and
    // the reason, the same in every command.
    static std::string meldung(const Abweisung& a);

    struct Aufruf {
        Optionswerte optionen;
        bool alsText = false;
        std::optional<std::string> pdf;
        std::vector<std::pair<std::string, std::string>> eingaben;
    };
    // False with the message for a wrong use.
    bool lesen(const std::vector<std::string>& args, Aufruf& aufruf, std::string& fehler) const;
    const Befehlsoption* option(std::string_view name) const;

    std::string name_;
    std::string pdfTitel_;
    std::vector<Befehlsoption> optionen_; // the own ones, then --format and --pdf
};

} // namespace brenvik::cli
