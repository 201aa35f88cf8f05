#pragma once
// The batch mode of `brenvik-cli lst`: one JSON case per line in, one JSON
// line per case out.

#include "JsonZeile.h"
#include "LstFall.h"

#include <string>
#include <string_view>

namespace brenvik::cli {

class LstStapel {
public:
    enum class Ergebnis { leer, berechnet, abgelehnt };

    // Handles line `nr` of the input: appends its output line (with '\n')
    // to `ausgabe`; for a refused case `meldung` receives the line for
    // standard error. A blank line gives nothing. With `gepolstert` the
    // kJsonPolster bytes after the line must be readable (a read buffer), so
    // the line is not copied.
    Ergebnis zeile(std::string_view zeile, long nr, std::string& ausgabe, std::string& meldung,
                   bool gepolstert = false);

private:
    [[gnu::noinline]] bool fallAusJson(std::string& fehler); // out of line for profiles

    JsonZeilenLeser leser_;
    LstRechner rechner_;
    LstFall fall_;
    std::string fehler_;
};

// One input line as the batch mode handles it, from scratch: its output line
// and the message for standard error (empty when the case was computed).
// Nothing carries over from one call to the next; for tests and fuzzing.
struct LstZeilenErgebnis {
    std::string ausgabe;
    std::string meldung;
};
LstZeilenErgebnis lstStapelZeile(std::string_view zeile, long nr = 1);

} // namespace brenvik::cli
