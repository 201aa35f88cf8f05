/*
 * Turns one computed wage-tax case into the window's PDF report. It reads back the result members
 * that LstRechner::rechne wrote and takes the wage period and gross wage from the case's own
 * inputs. It derives church tax from BK and the given rate, then hands the filled LStBerichtsdaten
 * to berichtAlsPdf.
 */
#include "LstPdf.h"

#include "JsonZeile.h"
#include "Lohnsteuerrechner.h"
#include "PdfAusgabe.h"

namespace brenvik::cli {

namespace {
// A text that is no integer counts as 0, so a missing or malformed member gives a zero amount
// rather than a failure.
long long ganzzahl(std::string_view text) {
    long long z = 0;
    return leseGanzzahl(text, z) ? z : 0;
}
} // namespace

bool lstBerichtAlsPdf(const LstFall& fall, const std::string& json, const LstPdfAngaben& angaben,
                      const std::string& datei, std::string& fehler) {
    JsonZeilenLeser leser;
    // The result text lacks its closing brace, so the brace is added before parsing; a parse error
    // is passed on in fehler.
    if (!leser.lese(json + "}", fehler)) return false;
    long long lstCent = 0, solzCent = 0, bkCent = 0;
    std::string modul;
    for (const JsonWert& w : leser.werte()) {
        if (w.schluessel == "LSTLZZ") lstCent = ganzzahl(w.text);
        if (w.schluessel == "SOLZLZZ") solzCent = ganzzahl(w.text);
        if (w.schluessel == "BK") bkCent = ganzzahl(w.text);
        if (w.schluessel == "modul") modul = w.text;
    }
    long long lzz = 0, re4 = 0;
    for (const FeldEingabe& f : fall.felder) {
        if (f.name == "LZZ") lzz = ganzzahl(f.text);
        if (f.name == "RE4") re4 = ganzzahl(f.text);
    }
    // Without --jahr the module names the year.
    const long long jahr = fall.jahr ? *fall.jahr : jahrAusModulname(modul);

    // The results are in cents: 12345 becomes 123.45.
    const Zahl lst = Zahl::bruch(lstCent, 100), solz = Zahl::bruch(solzCent, 100);
    // The window's rule: the rate applied to the base, cut to whole cents.
    const Zahl kist = Zahl::bruch((angaben.kirchensteuerSatz * bkCent / 100).trunc(), 100);
    LStBerichtsdaten d;
    d.name = angaben.name;
    // LZZ 1 to 4 picks the period text at index LZZ-1 of kLStZeitraeume; any other value, 0
    // included, leaves the period empty.
    d.zeitraum = lzz >= 1 && lzz <= 4 ? kLStZeitraeume[std::size_t(lzz - 1)] : std::string();
    d.jahr = std::to_string(jahr);
    d.brutto = Betragstext(Zahl::bruch(re4, 100));
    d.lohnsteuer = Betragstext(lst);
    d.solz = Betragstext(solz);
    d.kirchensteuer = Betragstext(kist);
    // The total line shows the three deductions together as a negative amount.
    d.summe = Betragstext(-(lst + solz + kist));
    return berichtAlsPdf(LohnsteuerBericht(d), datei, "LSt-Berechnung", fehler);
}

} // namespace brenvik::cli
