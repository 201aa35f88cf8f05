#pragma once
// --pdf FILE of the calculator commands: the report the window would print,
// written as a PDF file by the windows' own PDF code, which lives in a module
// loaded only then (the other commands start without Qt).

#include "Berichtszeile.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace brenvik::cli {

// Writes the report; the file appears only complete. False with the reason.
bool berichtAlsPdf(const Bericht& bericht, const std::string& datei, const std::string& titel,
                   std::string& fehler);

// The same for a command: `kopf` ("brenvik-cli lohn: ") starts the message
// on `err`. pdfOption fails for a usage error (exit code 2), pdfSchreiben
// when the file cannot be written (exit code 1); without --pdf it does
// nothing.
bool pdfOption(std::vector<std::string>& args, std::optional<std::string>& datei,
               const std::string& kopf, std::ostream& err);
bool pdfSchreiben(const Bericht& bericht, const std::optional<std::string>& datei,
                  const std::string& titel, const std::string& kopf, std::ostream& err);

} // namespace brenvik::cli
