#pragma once
// One wage-tax case of the command-line tool: inputs by flowchart name,
// checked against each field's width and meaning, run through the module
// that the payroll dispatch selects (or a named one). Every case runs as if
// the program had just started: on a fresh record and a fresh module.

#include "Lohn_Var.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik {
class LStModul;
}

namespace brenvik::cli {

struct FeldEingabe {
    std::string_view name;
    std::string_view text;
    bool nameGepolstert = false; // 16 bytes from name.data() are readable
};

// Views into the caller's texts; valid while the case is computed.
struct LstFall {
    std::optional<long long> jahr; // none: the year of the module name, else the last year
    long long monat = 0;
    std::string_view modul; // empty: the payroll dispatch decides
    std::vector<FeldEingabe> felder;

    void leeren() {
        jahr.reset();
        monat = 0;
        modul = {};
        felder.clear(); // keeps its capacity for the next case
    }
};

// Computes cases one after the other. Keeps what does not change from case
// to case (the module of each year and month, each module's output names),
// so that a case allocates nothing once the first cases have been seen.
class LstRechner {
public:
    LstRechner();
    ~LstRechner();
    LstRechner(const LstRechner&) = delete;
    LstRechner& operator=(const LstRechner&) = delete;

    // On success appends the members of the result object to `json` (without
    // braces: "\"modul\":\"LStPap24\",\"BK\":0,..."); on failure `fehler`
    // names the field or the reason, and nothing is appended.
    bool rechne(const LstFall& fall, std::string& json, std::string& fehler);

private:
    struct Modulplan;
    // The steps of a case stay out of line, so that a profile shows each.
    Modulplan* plan(LStModul* modul);
    [[gnu::noinline]] Modulplan* modulFuer(const LstFall& fall, int& jahr, std::string& fehler);
    // A fresh record with the case's inputs.
    [[gnu::noinline]] bool belegeSatz(const LstFall& fall, const Modulplan& plan, int jahr,
                                      std::string& fehler);
    [[gnu::noinline]] void schreibeErgebnis(const Modulplan& plan, std::string& json) const;

    std::vector<std::unique_ptr<Modulplan>> plaene_;
    std::vector<Modulplan*> nachJahrUndMonat_;                  // payroll dispatch, filled on use
    std::vector<std::pair<std::string, Modulplan*>> nachNamen_; // modules asked for by name
    const LohnVar leer_{};                                      // the record at program start
    LohnVar lv_;
};

// The year a module's name gives ("LStPap15_Dez": 2015), 0 for another name.
int jahrAusModulname(std::string_view name);

// Reads an integer option value such as the year; false if it is not one.
bool leseGanzzahl(std::string_view text, long long& wert);

} // namespace brenvik::cli
