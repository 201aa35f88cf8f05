#pragma once
// brenvik-cli lst --pdf: the wage-tax window's report for one case, built
// from the case's inputs and results as the window shows them.

#include "LstFall.h"
#include "Zahl.h"

#include <string>

namespace brenvik::cli {

struct LstPdfAngaben {
    std::string name;           // the report's name line ("" leaves it out)
    Zahl kirchensteuerSatz = 9; // percent of BK, as the window's default; 0: none
};

// `json` is the case's result as LstRechner::rechne writes it ("{" and the
// members, without the closing brace).
bool lstBerichtAlsPdf(const LstFall& fall, const std::string& json, const LstPdfAngaben& angaben,
                      const std::string& datei, std::string& fehler);

} // namespace brenvik::cli
