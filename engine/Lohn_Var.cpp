/*
 * Holds the program's one LohnVar record and clears its optional inputs between runs. It parses
 * amounts written with dot thousands separators and a decimal comma into Zahl; numbers longer than
 * 18 digits go through Zahl::ausText. It also converts between DM and euros, rounds to cents or
 * whole euros, looks up the mini-job and transition-zone limits by month and year, and raises
 * FeldUeberlauf when a result does not fit a field.
 */
#include "Lohn_Var.h"

#include "sv/SVParameter.h"

#include <algorithm>
#include <string>

namespace brenvik {

// The function-local static is value-initialized on first use, so every field starts at zero or
// empty, and each caller gets the same record.
LohnVar& Lohn_Var() {
    static LohnVar record;
    return record;
}

// Fields not listed, such as RE4, STKL, LZZ and every output, keep their previous values, so
// callers must set them on each run.
void LohnVarReset(LohnVar& lv) {
    lv.JHINZU = lv.JRE4 = lv.JVBEZ = lv.SONSTB = lv.VBS = lv.VMT = 0;
    lv.HINZUR = lv.VBEZ = lv.VBEZM = lv.VBEZS = lv.VJAHR = lv.VKAPA = 0;
    lv.STERBE = lv.ZMVB = lv.LZZFREIB = lv.LZZHINZU = 0;
    lv.PV32b = 0;
    lv.af = 0;
    lv.PKPV = lv.PKPVAGZ = 0;
    lv.PVS = lv.PVZ = 0;
    lv.HINZUR_EUR = lv.RE4_EUR = lv.VBEZ_EUR = lv.WFUNDF_EUR = 0;
    lv.F = 1;
}

namespace {
// Copies text while dropping each token found in weg. Example: ohne("1.234,50 €", ". €") gives
// "1234,50".
std::string ohne(std::string_view text, std::string_view weg) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool treffer = false;
        for (std::size_t k = 0; k < weg.size();) {
            // weg holds single characters and the UTF-8 euro sign
            std::size_t len = (static_cast<unsigned char>(weg[k]) == 0xE2) ? 3 : 1;
            // Near the end of text, substr returns fewer bytes, so a partial euro sign simply
            // fails to match.
            if (text.substr(i, len) == weg.substr(k, len)) {
                i += len;
                treffer = true;
                break;
            }
            k += len;
        }
        // A byte that matches no token is copied on its own, so other multibyte characters pass
        // through byte by byte.
        if (!treffer) s += text[i++];
    }
    return s;
}
// A number of more than 18 digits, without its dots, read by Zahl::ausText.
Zahl langerBetrag(std::string_view t) {
    char puffer[32]; // sign, 30 digits and a comma at most
    std::size_t n = 0;
    for (char c : t) {
        if (c == '.') continue;
        // Input longer than puffer yields 0 instead of overrunning the buffer.
        if (n == sizeof puffer) return 0;
        puffer[n++] = c;
    }
    Zahl z;
    // A failed parse yields 0, as StrToBetrag does.
    return Zahl::ausText(std::string_view(puffer, n), z) ? z : Zahl(0);
}
} // namespace

// Example: " 1.234,5 " trims to "1.234,5", collects digits 12345 with one place after the comma,
// and returns Zahl::dezimal(12345, 1).
Zahl StrToBetrag(std::string_view text) {
    // Every '.' dropped, then blanks trimmed: blanks and dots at both ends go
    // together.
    std::size_t a = 0, e = text.size();
    auto rand = [](char c) { return c == ' ' || c == '\t' || c == '.'; };
    while (a < e && rand(text[a]))
        ++a;
    while (e > a && rand(text[e - 1]))
        --e;
    // Up to 18 digits in one pass; Zahl::ausText takes longer numbers (and
    // refuses them from 31 digits on).
    std::size_t i = a;
    // Only one sign is accepted; "--5" reaches the digit check with '-' and returns 0.
    const bool negativ = i < e && text[i] == '-';
    if (i < e && (text[i] == '-' || text[i] == '+')) ++i;
    std::int64_t m = 0;
    int ziffern = 0, nachkomma = 0;
    bool komma = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c == '.') continue;
        // Only the first comma counts; "1,2,3" fails on its second comma.
        if (c == ',' && !komma) {
            komma = true;
            continue;
        }
        if (c < '0' || c > '9') return 0;
        // Leading zeros count as digits. The hand-off keeps m below 10^18, well inside int64.
        if (++ziffern > 18) return langerBetrag(text.substr(a, e - a));
        m = m * 10 + (c - '0');
        if (komma) ++nachkomma;
    }
    // Text with no digits, such as "", "-" or ",", returns 0.
    if (ziffern == 0) return 0;
    return Zahl::dezimal(negativ ? -m : m, nachkomma);
}

Zahl LabelToBetrag(std::string_view caption) {
    return StrToBetrag(ohne(caption, ". \u20AC"));
}

static constexpr Zahl kDMFaktor = 1.95583_z;

// Example: 100 DM / 1.95583 = 51.1291…; times 100 gives 5112.918…, which rounds to 5113, so the
// result is 51.13.
Zahl DMToEuro(const Zahl& dm) {
    return Zahl::bruch((dm / kDMFaktor * 100).round(), 100);
}
Zahl EuroToDM(const Zahl& euro) {
    return Zahl::bruch((euro * kDMFaktor * 100).round(), 100);
}
// Example: 12.341 becomes 1234.1 + 0.99 = 1235.09, which truncates to 1235, giving 12.35.
Zahl AufCentAufrunden(const Zahl& x) {
    return Zahl::bruch((x * 100 + 0.99_z).trunc(), 100);
}
// Example: 12.30 + 0.99 = 13.29, which truncates to 13.
std::int64_t AufEuroAufrunden(const Zahl& x) {
    return (x + 0.99_z).trunc();
}
Zahl AufCentAbrunden(const Zahl& x) {
    return Zahl::bruch((x * 100).trunc(), 100);
}
std::int64_t Abschneiden(const Zahl& x) {
    return x.trunc();
}

// From the fourth branch on, the result is minimum wage × 130 / 3, rounded up to a whole euro. For
// example, a minimum wage of 12 gives 520. Years after 2099 return 0, and monat matters only in
// 2022.
Zahl GrenzeMinijob(int monat, int jahr) {
    if (jahr <= 2012) return 400;
    if (jahr <= 2021 || (jahr == 2022 && monat <= 9)) return 450;
    // from October 2022 the minimum wage of the year; a year beyond the
    // table keeps the last
    if (jahr <= 2099)
        return AufEuroAufrunden(sv::svJahr(std::min(jahr, sv::kSVJahrBis)).mindestlohn * 130 / 3);
    return 0;
}

// Example: June 2019 gives 850 and July 2019 gives 1300; September 2022 gives 1300 and October
// 2022 gives 1600. Years up to 2012, including zero or negative years, give 800.
Zahl GrenzeUebergangsbereich(int monat, int jahr) {
    if (jahr <= 2012) return 800;
    if (jahr <= 2018 || (jahr == 2019 && monat <= 6)) return 850;
    if (jahr <= 2021 || (jahr == 2022 && monat <= 9)) return 1300;
    if (jahr == 2022) return 1600;
    if (jahr <= 2099) return 2000;
    return 0;
}

// The message carries the field name and the rejected 64-bit value, so the error shows which
// assignment overflowed.
void feldUeberlauf(std::int64_t wert, const char* feld) {
    throw FeldUeberlauf(std::string("Ergebnis passt nicht in das Feld ") + feld + ": " +
                        std::to_string(wert));
}

} // namespace brenvik
