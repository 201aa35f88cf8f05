#pragma once
// Writing files so that a failure never costs what a file held before: a
// whole file is written to a temporary file in its folder, flushed to disk
// and renamed over the old one only when complete; an append that fails is
// cut back to the previous end. Every failure comes back with its reason.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brenvik {

struct Schreibergebnis {
    int fehlerNummer = 0; // errno of the failure, 0 on success
    std::string grund;    // German reason for messages and the log
    bool ok() const { return fehlerNummer == 0; }
};

// Replaces the file (a symbolic link: its target) with `inhalt`; a new file
// gets the usual permissions, an existing one keeps its own.
Schreibergebnis DateiErsetzen(const std::string& pfad, std::string_view inhalt);

// Appends `inhalt` to an existing regular file. With `erwarteteGroesse` the
// file must still hold exactly that many bytes, else nothing is written and
// `abweichend` is set (the caller then writes the whole file anew). On
// success `groesse` holds the file's new size.
Schreibergebnis DateiAnhaengen(const std::string& pfad, std::string_view inhalt,
                               const std::uint64_t* erwarteteGroesse, bool& abweichend,
                               std::uint64_t& groesse);

// Why a file could not be written, before writing it: a folder in its place,
// no permission to write the file or its folder, a full disk. Empty if none.
Schreibergebnis SchreibbarkeitPruefen(const std::string& pfad);

// German text for an error number.
std::string SchreibFehlerText(int fehlerNummer);

// For tests: called before each block of at most kSchreibBlock bytes is
// written to a file, with the file's final path and the bytes of this write
// done so far; a non-zero result fails the write with that error number.
// The hook may also end the process, to show what a crash leaves behind.
inline constexpr std::size_t kSchreibBlock = 4096;
using SchreibHaken = std::function<int(const std::string& pfad, std::size_t bisher)>;
void SchreibHakenSetzen(SchreibHaken haken);

} // namespace brenvik
