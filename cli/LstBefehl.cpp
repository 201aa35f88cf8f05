/*
 * Implements the lst subcommand. lstBefehl answers --help or -h anywhere among the arguments with
 * the help text, sends a leading --batch to stapel and everything else to einzelfall. einzelfall
 * parses options and FIELD=VALUE pairs into one LstFall, lets an LstRechner compute it into a
 * single JSON object and can also write a PDF report of it. stapel streams JSON Lines from
 * standard input through an LstStapel and writes one answer per line. Both give exit status 0 on
 * success, 1 when a case is refused or the PDF fails, and 2 for a usage error.
 */
#include "Befehle.h"
#include "LstPdf.h"
#include "Hilfetext.h"
#include "LstStapel.h"
#include "PdfAusgabe.h"

#include <cstring>
#include <istream>
#include <ostream>

namespace brenvik::cli {

namespace {
// The text contains {von} and {bis}; lstBefehl prints it only through mitJahren.
const char* kHilfe =
    R"(brenvik-cli lst: wage tax, solidarity surcharge and church-tax base of one pay period.

Usage:
  brenvik-cli lst [--jahr YEAR] [--monat M] [--modul NAME] FIELD=VALUE ...
  brenvik-cli lst --batch < cases.jsonl
  brenvik-cli lst ... --pdf FILE [--name TEXT] [--kirchensteuer RATE]

Fills a fresh calculation record with the given inputs, sets Monat and Jahr,
runs the wage-tax module of that year and month (the one a payroll run would
use; --modul picks one by name, e.g. LStPap15_Dez or LStPap09_vorKon2) and
prints one JSON object with every output field the module writes.

Options:
  --jahr YEAR    calculation year, {von} to {bis} (default {bis}, or the year of --modul);
                 each option at most once
  --monat M      payroll month 0 to 12 (default 0, the state at program start);
                 12 selects the December modules of 2015 and 2024 (the years
                 whose allowances rose retroactively); selects the 2023
                 half-years
  --modul NAME   run this module instead of the one the year selects, e.g.
                 LStPap24_Dez
  --batch        read JSON Lines from standard input, one case per line:
                   {"id": 7, "jahr": 2024, "monat": 3, "RE4": 300000, "LZZ": 2,
                    "STKL": 1, "KVZ": "1.70"}
                 (jahr, monat, modul and id as the options, each at most
                 once; id is echoed).
                 Writes one JSON line per case, in order; a bad case gives
                 {"id": ..., "zeile": N, "fehler": "..."} and the run goes on.
                 Every case runs as if the program had just started, so
                 its result does not depend on the lines before it.
  --pdf FILE     also write the wage-tax window's report of the case as a PDF
                 file (gross wage RE4, period LZZ, wage tax, surcharge and
                 church tax); exit code 1, and no file, when it cannot be
                 written. Not with --batch.
  --name TEXT    the name line of that report
  --kirchensteuer RATE
                 church-tax rate in percent of BK for that report (default 9,
                 0 for none), cut to cents as the window does

Fields (flowchart names): LZZ (1 year, 2 month, 3 week, 4 day) and STKL (0 to 6)
are required. Amounts such as RE4, SONSTB, JRE4, VBEZ, PKPV, MBV are whole
cents that fit a 32-bit field; F (three decimals, 0 to 1), KVZ (two decimals),
ZKF (steps of 0.5) and PV32b (annual euros, two decimals) take a decimal
point. Flags (af, ALTER1, ALV, PVS, PVZ, R) are 0 or 1; KRV and PKV 0 to 2
(narrower from 2025, below); PVA 0 to 4; ZMVB 0 to 12. Values are read exactly
from their text. With STKL 0 no wage tax is computed (all outputs 0), as in a
payroll run.

Fields that changed with the flowcharts; a field the year's flowchart does
not have is refused:
  VMT, VKAPA, ENTSCH  pay for several years, up to 2024 (outputs STV, SOLZV,
                      BKV up to 2024)
  KRV                 up to 2024: 0 insured (western ceiling), 1 insured
                      (eastern ceiling), 2 not in the statutory pension
                      insurance; from 2025 one ceiling: 0 insured, 1 not
  ALV                 2026 on: 1 = not in the unemployment insurance
                      (ALV 0: its contribution counts in the provident-expense
                      lump sum)
  PKV                 0 statutory, 1 private; up to 2025 also 2 = private with
                      employer's subsidy, from 2026 the subsidy is PKPVAGZ
  PKPVAGZ             2026 on: employer's monthly subsidy to a private health
                      and care insurance, cents
  VKVLZZ, VKVSONST    outputs up to 2025

Exit status: 0 if every case was computed, 1 if a case was refused (the
message names the case and the field), 2 for a usage error.
)";

int einzelfall(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err) {
    // Works on a copy because pdfOption takes the list by reference and may change it; the
    // caller's vector stays untouched.
    std::vector<std::string> args = argumente;
    std::optional<std::string> pdf;
    LstPdfAngaben pdfAngaben;
    if (!pdfOption(args, pdf, "brenvik-cli lst: ", err)) return 2;
    LstFall fall;
    bool mitMonat = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the argument that follows the option and moves i past it, so the loop does not
        // treat that value as an argument of its own. When the option is the last argument, it
        // writes a message and returns nullptr.
        auto wert = [&](const char* option) -> const std::string* {
            if (i + 1 >= args.size()) {
                err << "brenvik-cli lst: " << option << " braucht einen Wert\n";
                return nullptr;
            }
            return &args[++i];
        };
        auto doppelt = [&] {
            err << "brenvik-cli lst: " << a << " ist doppelt angegeben\n";
            return 2;
        };
        if (a == "--jahr" || a == "--monat") {
            const bool jahr = a == "--jahr";
            // fall.monat has no empty state here, so mitMonat records whether --monat was seen. A
            // repeated --jahr is caught through the optional fall.jahr.
            if (jahr ? fall.jahr.has_value() : mitMonat) return doppelt();
            const std::string* w = wert(a.c_str());
            long long z;
            if (!w) return 2;
            // Any value from 0 to 9999 passes here. The month range is checked later by
            // LstRechner::rechne, so --monat 13 gets past this point and is refused there with
            // exit status 1, not 2.
            if (!leseGanzzahl(*w, z) || z < 0 || z > 9999) {
                err << "brenvik-cli lst: " << a << " '" << *w << "' ist keine gueltige Zahl\n";
                return 2;
            }
            if (jahr)
                fall.jahr = z;
            else
                fall.monat = z, mitMonat = true;
        } else if (a == "--modul") {
            if (!fall.modul.empty()) return doppelt();
            const std::string* w = wert("--modul");
            if (!w) return 2;
            fall.modul = *w;
        } else if (a == "--name") {
            const std::string* w = wert("--name");
            if (!w) return 2;
            pdfAngaben.name = *w;
        } else if (a == "--kirchensteuer") {
            const std::string* w = wert("--kirchensteuer");
            if (!w) return 2;
            if (!Zahl::ausText(*w, pdfAngaben.kirchensteuerSatz) ||
                pdfAngaben.kirchensteuerSatz < 0 || pdfAngaben.kirchensteuerSatz > 100) {
                err << "brenvik-cli lst: --kirchensteuer '" << *w
                    << "' ist kein Satz von 0 bis 100\n";
                return 2;
            }
        } else if (auto gleich = a.find('='); gleich != std::string::npos && gleich > 0) {
            fall.felder.push_back(
                {std::string_view(a).substr(0, gleich), std::string_view(a).substr(gleich + 1)});
        } else {
            err << "brenvik-cli lst: unerwartetes Argument '" << a << "' (siehe --help)\n";
            return 2;
        }
    }
    LstRechner rechner;
    // json starts with the opening brace; rechne appends the members and the closing brace is
    // added only on output. When rechne fails, nothing is printed to out.
    std::string json = "{", fehler;
    if (!rechner.rechne(fall, json, fehler)) {
        err << "brenvik-cli lst: " << fehler << "\n";
        return 1;
    }
    // The PDF is written before any JSON is printed, so a PDF that cannot be written leaves out
    // empty and gives exit status 1.
    if (pdf) {
        if (!lstBerichtAlsPdf(fall, json, pdfAngaben, *pdf, fehler)) {
            err << "brenvik-cli lst: " << fehler << "\n";
            return 1;
        }
    }
    out << json << "}\n";
    return 0;
}

// Reads standard input in large blocks and hands each line to the batch in
// place; the answers collect in one buffer that is written out in blocks.
int stapel(std::istream& in, std::ostream& out, std::ostream& err) {
    // 1 << 18 is 262144 bytes per read. Reads stop at kapazitaet, so the extra kJsonPolster bytes
    // of puffer always lie beyond the data.
    constexpr std::size_t kBlock = 1 << 18;
    LstStapel stapel;
    std::vector<char> puffer(kBlock + kJsonPolster);
    std::size_t kapazitaet = kBlock, belegt = 0;
    std::string ausgabe, meldung;
    ausgabe.reserve(kBlock + (1 << 14)); // written out once it holds a block
    long nr = 0, fehlerhaft = 0;
    // Numbers every line from 1, empty ones included, and passes a view into puffer that stays
    // valid only until the next memmove. A refused line adds to fehlerhaft and its message goes to
    // err. Output is written whenever it reaches kBlock bytes.
    auto bearbeite = [&](std::size_t anfang, std::size_t ende) {
        if (stapel.zeile(std::string_view(puffer.data() + anfang, ende - anfang), ++nr, ausgabe,
                         meldung, true) == LstStapel::Ergebnis::abgelehnt) {
            ++fehlerhaft;
            err << meldung;
        }
        if (ausgabe.size() >= kBlock) {
            out.write(ausgabe.data(), std::streamsize(ausgabe.size()));
            ausgabe.clear();
        }
    };
    for (bool ende = false; !ende;) {
        // Each pass appends after the unfinished line kept from the previous pass.
        in.read(puffer.data() + belegt, std::streamsize(kapazitaet - belegt));
        belegt += std::size_t(in.gcount());
        // End of input or a failed read ends the loop; the bytes that read did take have already
        // been counted through gcount.
        ende = !in;
        std::size_t anfang = 0;
        // Every complete line is handled without its '\n'; anfang then points just past it.
        while (const void* nl = std::memchr(puffer.data() + anfang, '\n', belegt - anfang)) {
            const std::size_t zeilenende =
                std::size_t(static_cast<const char*>(nl) - puffer.data());
            bearbeite(anfang, zeilenende);
            anfang = zeilenende + 1;
        }
        if (ende) {
            // A last line without a final newline is handled here. For input "a\nb", the line b
            // comes through this branch; an empty remainder is skipped.
            if (anfang < belegt) bearbeite(anfang, belegt);
            break;
        }
        // Moves the unfinished tail to the front so the next read continues it.
        std::memmove(puffer.data(), puffer.data() + anfang, belegt - anfang);
        belegt -= anfang;
        // The buffer doubles only when a single unfinished line fills it. With kapazitaet 262144
        // and a 300000-byte line, the first pass finds no newline and belegt reaches 262144, so
        // kapazitaet becomes 524288 and the next read can reach the line's end.
        if (belegt == kapazitaet) { // a line longer than the buffer
            kapazitaet *= 2;
            puffer.resize(kapazitaet + kJsonPolster);
        }
    }
    out.write(ausgabe.data(), std::streamsize(ausgabe.size()));
    out.flush();
    // Refused lines do not stop the run; they only turn the exit status to 1.
    return fehlerhaft == 0 ? 0 : 1;
}
} // namespace

int lstBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    // The help check runs over all arguments first, so --help wins even next to arguments that
    // would otherwise be refused.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << mitJahren(kHilfe);
            return 0;
        }
    // --batch is recognised only as the first argument. Elsewhere it has no '=' and reaches
    // einzelfall as an unexpected argument, exit status 2.
    if (!args.empty() && args[0] == "--batch") {
        if (args.size() > 1) {
            // also --pdf: one file per case is not offered
            err << "brenvik-cli lst: --batch nimmt keine weiteren Argumente\n";
            return 2;
        }
        return stapel(in, out, err);
    }
    return einzelfall(args, out, err);
}

} // namespace brenvik::cli
