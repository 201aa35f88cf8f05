/*
 * Turns one LstFall into a wage-tax run and its JSON. rechne checks the month; modulFuer then
 * picks the module by name or by year and month, with a Modulplan cached per module. belegeSatz
 * resets the calculation record and fills it from the case's fields under the plan's rules, the
 * module runs, and schreibeErgebnis appends every output the module lists. Field texts go through
 * setzeFeld: plain decimals are checked in integer arithmetic, and any value that path does not
 * accept is tried again by setzeFeldGenau, which writes the message. Plans live as long as the
 * LstRechner, so later cases reuse them.
 */
#include "LstFall.h"

#include "Eingabefelder.h"
#include "Jahresauswahl.h"
#include "JsonAusgabe.h"
#include "Module.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstring>

namespace brenvik::cli {

namespace {

// Example: "Feld STKL: 7 liegt ausserhalb von 0 bis 6" for a field whose rule runs from 0 to 6.
std::string ausserhalb(const FeldInfo& f, std::string_view text) {
    return "Feld " + std::string(f.name) + ": " + std::string(text) + " liegt ausserhalb von " +
           std::to_string(f.regel.min) + " bis " + std::to_string(f.regel.max);
}

// Any text the exact number type reads, with the field's rules.
bool setzeFeldGenau(LohnVar& lv, const FeldInfo& f, std::string_view text, std::string& fehler) {
    Zahl wert;
    // A comma is refused before Zahl::ausText sees the text, so "1,70" is no number here; only the
    // point separates decimals.
    if (text.find(',') != std::string_view::npos || !Zahl::ausText(text, wert)) {
        fehler = "Feld " + std::string(f.name) + ": '" + std::string(text) + "' ist keine Zahl";
        return false;
    }
    const FeldRegel& r = f.regel;
    const bool dezimal = std::holds_alternative<Zahl LohnVar::*>(f.feld);
    // Integral fields take only whole values; 2.5 for such a field is refused.
    if (!dezimal && !wert.ganz()) {
        fehler = "Feld " + std::string(f.name) + ": ganze Zahl erwartet, nicht '" +
                 std::string(text) + "'";
        return false;
    }
    if (dezimal) {
        // Scaling by 10 once per allowed decimal tests the number of decimals. With stellen 2,
        // 1.705 becomes 170.5, which is not whole, so it is refused; 1.700 becomes 170 and passes.
        Zahl skaliert = wert;
        for (int i = 0; i < r.stellen; ++i)
            skaliert = skaliert * 10;
        if (!skaliert.ganz()) {
            fehler = "Feld " + std::string(f.name) + ": hoechstens " + std::to_string(r.stellen) +
                     " Nachkommastellen erlaubt, nicht '" + std::string(text) + "'";
            return false;
        }
    }
    if (wert < Zahl(r.min) || wert > Zahl(r.max)) {
        fehler = ausserhalb(f, text);
        return false;
    }
    // With a step of 0.5, 1.5 / 0.5 = 3 is whole and passes, while 1.2 / 0.5 = 2.4 is refused.
    if (r.schritt != 0 && !(wert / r.schritt).ganz()) {
        fehler = "Feld " + std::string(f.name) + ": " + std::string(text) +
                 " ist kein Vielfaches von " + r.schritt.text();
        return false;
    }
    // Zahl fields take the value as read. Integral fields take its truncation, which equals the
    // value because the checks above required it to be whole.
    std::visit(
        [&](auto LohnVar::*feld) {
            using T = std::remove_reference_t<decltype(lv.*feld)>;
            if constexpr (std::is_same_v<T, Zahl>)
                lv.*feld = wert;
            else if constexpr (std::is_integral_v<T>)
                lv.*feld = T(wert.trunc());
        },
        f.feld);
    return true;
}

// A plain decimal text such as "300000", "-5" or "1.70" (at most 18
// digits): its digits as one integer and the number of decimals. Anything
// else is left to the exact number type.
bool einfacheZahl(std::string_view t, long long& ziffern, int& stellen) {
    // A sign counts only when digits follow it, so a lone "-" fails as a non-digit and goes to the
    // exact path.
    std::size_t i = t.size() > 1 && t[0] == '-' ? 1 : 0;
    long long n = 0;
    int anzahl = 0;
    stellen = -1;
    for (std::size_t k = i; k < t.size(); ++k) {
        // A point counts only once and only after a digit, so ".5" and "1.2.3" fail here; unsigned
        // wrap-around turns the point into a value above 9.
        if (t[k] == '.' && stellen < 0 && k > i) {
            stellen = 0;
            continue;
        }
        const unsigned d = unsigned(t[k] - '0');
        // At most 18 digits keep n below 10^18, inside long long.
        if (d > 9 || ++anzahl > 18) return false;
        n = n * 10 + d;
        // stellen stays -1 before any point and counts the digits after one.
        stellen += stellen >= 0;
    }
    // No digits at all, or a point with nothing after it as in "5.", is left to the exact path.
    // Example: "-1.70" ends with n 170, stellen 2 and ziffern -170.
    if (anzahl == 0 || stellen == 0) return false;
    stellen = std::max(stellen, 0);
    ziffern = i ? -n : n;
    return true;
}

bool hatSchritt(const FeldRegel& r) {
    // A zero numerator means no step, matching the schritt != 0 test of setzeFeldGenau.
    return r.schritt.zaehler() != 0;
}

constexpr auto kZehner = [] {
    // Holds 10^0 to 10^18, indexed by the exponent.
    std::array<long long, 19> z{1}; // up to 10^18, the largest in 64 bits
    for (std::size_t i = 1; i < z.size(); ++i)
        z[i] = z[i - 1] * 10;
    return z;
}();

// The rules of setzeFeldGenau for a plain decimal n / 10^k, in integers;
// false when the value breaks one (the exact path then names it).
bool passt(const FeldRegel& r, long long n, int k) {
    using i128 = __int128;
    if (k == 0) {
        if (n < r.min || n > r.max) return false;
    } else {
        // Extra decimals pass only when they are zeros. With stellen 2, "1.700" gives n 1700 and k
        // 3, and 1700 % 10 == 0 passes, just as the exact path finds 1.700 * 100 whole.
        if (k > r.stellen && n % kZehner[k - r.stellen] != 0) return false;
        // The bounds are scaled in 128 bits, so min or max times 10^k cannot overflow.
        if (n < i128(r.min) * kZehner[k] || n > i128(r.max) * kZehner[k]) return false;
    }
    if (hatSchritt(r)) {
        // n / 10^k is a multiple of a / b when n * b / (a * 10^k) is whole.
        const i128 a = r.schritt.zaehler(), b = r.schritt.nenner();
        // A non-positive step or one with parts above 10^9 goes to the exact path; otherwise a *
        // 10^k stays below 10^27, well within 128 bits.
        if (a <= 0 || a > kZehner[9] || b > kZehner[9]) return false;
        // With the step 1/2 and "1.5": n 15, k 1, and 15 * 2 % (1 * 10) is 0, so it passes. For
        // "1.2", 24 % 10 is 4, so it is refused.
        if (i128(n) * b % (a * kZehner[k]) != 0) return false;
    }
    return true;
}

bool setzeFeld(LohnVar& lv, const FeldInfo& f, std::string_view text, std::string& fehler) {
    long long ziffern;
    int stellen;
    if (einfacheZahl(text, ziffern, stellen)) {
        // Almost every input is plain: the same rules without the general
        // number type.
        const bool gesetzt = std::visit(
            [&](auto LohnVar::*feld) {
                using T = std::remove_reference_t<decltype(lv.*feld)>;
                if constexpr (std::is_integral_v<T>) {
                    // On this path an integral field takes neither decimals nor a step. Such texts
                    // go to the exact path, which accepts "1.0" for an integral field as the whole
                    // number 1.
                    if (stellen != 0 || hatSchritt(f.regel) || !passt(f.regel, ziffern, 0))
                        return false;
                    lv.*feld = T(ziffern);
                    return true;
                } else if constexpr (std::is_same_v<T, Zahl>) {
                    if (!passt(f.regel, ziffern, stellen)) return false;
                    // Builds the value from digits and decimals: 170 with 2 gives 1.70.
                    lv.*feld = Zahl::dezimal(ziffern, stellen);
                    return true;
                } else {
                    // Any other member type goes to the exact path.
                    return false;
                }
            },
            f.feld);
        if (gesetzt) return true;
    }
    return setzeFeldGenau(lv, f, text, fehler);
}

long long feldWert(const LohnVar& lv, const FeldInfo& f) {
    // Integral fields read as their value; every other field reads as 0.
    return std::visit(
        [&](auto LohnVar::*feld) -> long long {
            using T = std::remove_reference_t<decltype(lv.*feld)>;
            if constexpr (std::is_integral_v<T>)
                return static_cast<long long>(lv.*feld);
            else
                return 0;
        },
        f.feld);
}

std::size_t feldIndex(const FeldInfo* f) {
    // A field's position in the array returned by lohnVarFelder, found by pointer difference; f
    // must point into that array. The positions index the 256-bit sets.
    static const FeldInfo* const erstes = lohnVarFelder().data();
    return std::size_t(f - erstes);
}

// Indexes the months of one year in nachJahrUndMonat_.
constexpr int kMonate = 13; // 0 (program start) to 12

} // namespace

// What a module prints, prepared once: the module member, and each
// output's name with its separator and where its value stands.
struct LstRechner::Modulplan {
    struct Ausgabe {
        char kopf[24]; // ,"NAME": padded, so that it copies in one piece
        // The real length of the header. The writer copies all 24 bytes but advances only by
        // laenge, so the value then overwrites the padding.
        std::size_t laenge;
        // plan sets exactly one of cent, breit and sonst for each output.
        std::int32_t LohnVar::*cent = nullptr;
        std::int64_t LohnVar::*breit = nullptr;
        const FeldInfo* sonst = nullptr; // any other kind of field
    };
    LStModul* modul;
    std::string kopf; // "modul":"NAME"
    std::vector<Ausgabe> ausgaben;
    std::size_t hoechstens = 0; // bytes of the longest possible result
    // Inputs the module's flowchart does not have, and keys whose range it
    // narrowed, with their largest value.
    std::bitset<256> fremd;
    // Each pair holds a feldIndex and the largest value the module accepts there, for example KRV
    // from 2025 at 1 instead of 2.
    std::vector<std::pair<std::size_t, long long>> enger;
};

namespace {
int erstes() {
    // Asked once and then kept for every later call.
    static const int jahr = erstesJahr();
    return jahr;
}
int letztes() {
    static const int jahr = letztesJahr();
    return jahr;
}
} // namespace

// One slot for each year and each month 0 to 12, all empty until a case first needs that module.
LstRechner::LstRechner()
    : nachJahrUndMonat_(std::size_t(letztes() - erstes() + 1) * kMonate, nullptr) {}

LstRechner::~LstRechner() = default;

LstRechner::Modulplan* LstRechner::plan(LStModul* modul) {
    // Searched by module, so a module reached both by name and by year shares one plan.
    for (const auto& p : plaene_)
        if (p->modul == modul) return p.get();
    auto p = std::make_unique<Modulplan>();
    p->modul = modul;
    p->kopf = "\"modul\":" + jsonText(modul->name());
    p->hoechstens = p->kopf.size();
    for (std::string_view name : modul->ausgaben()) {
        Modulplan::Ausgabe a{};
        const std::string kopf = ",\"" + std::string(name) + "\":";
        // The header is the name plus 4 characters, so a name of 20 characters fills the 24 bytes
        // exactly and one of 21 throws.
        if (kopf.size() > sizeof a.kopf) throw std::length_error("Feldname zu lang");
        kopf.copy(a.kopf, kopf.size());
        a.laenge = kopf.size();
        const FeldInfo* f = findeFeld(name);
        if (auto cent = std::get_if<std::int32_t LohnVar::*>(&f->feld))
            a.cent = *cent;
        else if (auto breit = std::get_if<std::int64_t LohnVar::*>(&f->feld))
            a.breit = *breit;
        else
            a.sonst = f;
        p->ausgaben.push_back(a);
        // Reserves the full 24 bytes plus 20 per output, since the smallest 64-bit value
        // "-9223372036854775808" has 20 characters; hoechstens is therefore an upper bound.
        p->hoechstens += sizeof a.kopf + 20; // a 64-bit number has at most 20 characters
    }
    for (const FeldInfo& f : lohnVarFelder()) {
        // Only the entry that eingabefeld returns for its own name is checked; fremd marks inputs
        // the module does not read, and enger records a narrower largest value.
        if (eingabefeld(f.name) != &f) continue;
        if (!modul->liestEingabe(f.name)) p->fremd.set(feldIndex(&f));
        const long long hoechster = modul->hoechsterWert(f.name, f.regel.max);
        if (hoechster < f.regel.max) p->enger.emplace_back(feldIndex(&f), hoechster);
    }
    plaene_.push_back(std::move(p));
    return plaene_.back().get();
}

LstRechner::Modulplan* LstRechner::modulFuer(const LstFall& fall, int& jahr, std::string& fehler) {
    auto keinModul = [&](long long j) {
        fehler = "kein Lohnsteuer-Modul fuer das Jahr " + std::to_string(j);
        return nullptr;
    };
    // A year given outright must be one of the modules' years, 0 included
    // (it once stood for "no year").
    const bool ohneModul = fall.jahr && (*fall.jahr < erstes() || *fall.jahr > letztes());
    if (!fall.modul.empty()) {
        Modulplan* p = nullptr;
        // Module names seen before map straight to their plan without looking the module up again.
        for (const auto& [name, bekannt] : nachNamen_)
            if (name == fall.modul) p = bekannt;
        if (!p) {
            LStModul* modul = findeModul(fall.modul);
            if (!modul) {
                fehler = "unbekanntes Modul '" + std::string(fall.modul) + "'";
                return nullptr;
            }
            p = plan(modul);
            nachNamen_.emplace_back(std::string(fall.modul), p);
        }
        // The year is checked only after the module name is resolved, so an unknown module is
        // reported first.
        if (ohneModul) return keinModul(*fall.jahr);
        // Without --jahr the year comes from the module name: LStPap24_Dez gives 2024.
        jahr = fall.jahr ? int(*fall.jahr) : jahrAusModulname(fall.modul);
        return p;
    }
    if (ohneModul) return keinModul(*fall.jahr);
    jahr = fall.jahr ? int(*fall.jahr) : letztes();
    // The slot is (jahr - first year) * 13 + month. rechne has already kept the month within 0 to
    // 12 and ohneModul the year within the range; the second year with month 3 lands in slot 16.
    Modulplan*& p = nachJahrUndMonat_[std::size_t((jahr - erstes()) * kMonate + fall.monat)];
    if (!p) {
        // A missing module is not cached, so it is looked up again next time.
        LStModul* modul = lohnsteuerModul(Rechner::Lohnabrechnung, jahr, fall.monat);
        if (!modul) return keinModul(jahr);
        p = plan(modul);
    }
    return p;
}

bool LstRechner::belegeSatz(const LstFall& fall, const Modulplan& plan, int jahr,
                            std::string& fehler) {
    // Starts each case from the empty record leer_, so no value carries over from an earlier case.
    lv_ = leer_;
    lv_.Jahr = jahr;
    lv_.Monat = int(fall.monat);
    // Computed once, on the first call.
    static const std::size_t kLZZ = feldIndex(eingabefeld("LZZ"));
    static const std::size_t kSTKL = feldIndex(eingabefeld("STKL"));
    std::bitset<256> gesetzt;
    for (const auto& [name, text, gepolstert] : fall.felder) {
        const FeldInfo* f = eingabefeld(name, gepolstert);
        if (!f) {
            fehler = "unbekanntes Eingabefeld '" + std::string(name) + "'";
            return false;
        }
        const std::size_t i = feldIndex(f);
        // Duplicates are found by field, so two names that lead to the same field also count as
        // one field given twice.
        if (gesetzt.test(i)) {
            fehler = "Feld " + std::string(name) + " ist doppelt angegeben";
            return false;
        }
        gesetzt.set(i);
        // Refused before its text is parsed, naming the module's flowchart.
        if (plan.fremd.test(i)) {
            fehler = "Feld " + std::string(name) + " gibt es im Ablaufplan von " +
                     std::string(plan.modul->name()) + " nicht";
            return false;
        }
        if (!setzeFeld(lv_, *f, text, fehler)) return false;
    }
    // Only fields the case gave are checked, after all of them are set; the value is read through
    // feldWert.
    for (auto [i, hoechster] : plan.enger) {
        const FeldInfo& f = lohnVarFelder()[i];
        if (gesetzt.test(i) && feldWert(lv_, f) > hoechster) {
            fehler = "Feld " + std::string(f.name) + ": " + std::to_string(feldWert(lv_, f)) +
                     " liegt ausserhalb von " + std::to_string(f.regel.min) + " bis " +
                     std::to_string(hoechster) + " (Ablaufplan von " +
                     std::string(plan.modul->name()) + ")";
            return false;
        }
    }
    // LZZ and STKL are required, and checked last, so an unknown or bad field is reported before a
    // missing one.
    for (auto [i, name] : {std::pair{kLZZ, "LZZ"}, std::pair{kSTKL, "STKL"}})
        if (!gesetzt.test(i)) {
            fehler = "Feld " + std::string(name) + " fehlt";
            return false;
        }
    return true;
}

bool LstRechner::rechne(const LstFall& fall, std::string& json, std::string& fehler) {
    // Checked before modulFuer because the month indexes its table.
    if (fall.monat < 0 || fall.monat > 12) {
        fehler = "Monat " + std::to_string(fall.monat) + " liegt ausserhalb von 0 bis 12";
        return false;
    }
    int jahr = 0;
    Modulplan* p = modulFuer(fall, jahr, fehler);
    if (!p) return false;

    if (!belegeSatz(fall, *p, jahr, fehler)) return false;

    try {
        // As in the payroll dispatch, tax class 0 means no wage-tax run.
        if (lv_.STKL != 0) {
            // Reset before every run so the module starts as if the program had just started.
            p->modul->zuruecksetzen();
            p->modul->Lohnsteuer(lv_);
        }
    } catch (const std::exception& e) {
        // On failure json stays as it came in, since schreibeErgebnis is not reached.
        fehler = std::string("Berechnung nicht moeglich: ") + e.what();
        return false;
    }

    schreibeErgebnis(*p, json);
    return true;
}

void LstRechner::schreibeErgebnis(const Modulplan& plan, std::string& json) const {
    // Written in place into room made beforehand: no growth per member.
    const std::size_t vorher = json.size();
    // Grows json to the upper bound once, then shrinks it at the end.
    json.resize(vorher + plan.hoechstens);
    char* p = json.data() + vorher;
    plan.kopf.copy(p, plan.kopf.size());
    p += plan.kopf.size();
    for (const auto& a : plan.ausgaben) {
        // Always copies all 24 bytes; hoechstens reserved 24 plus 20 per output, so the copy stays
        // inside the room even when laenge is shorter. For an output LSTLZZ with 12345, the header
        // ",\"LSTLZZ\":" takes 11 bytes and "12345" follows it.
        std::memcpy(p, a.kopf, sizeof a.kopf);
        p += a.laenge;
        const long long wert =
            a.cent ? lv_.*a.cent : (a.breit ? lv_.*a.breit : feldWert(lv_, *a.sonst));
        if (wert == 0) // most outputs of a case
            *p++ = '0';
        else
            p = std::to_chars(p, p + 20, wert).ptr;
    }
    json.resize(std::size_t(p - json.data()));
}

int jahrAusModulname(std::string_view name) {
    // Names that do not start with LStPap and two digits give 0.
    if (name.size() < 8 || name.substr(0, 6) != "LStPap") return 0;
    char a = name[6], b = name[7];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return 2000 + (a - '0') * 10 + (b - '0');
}

bool leseGanzzahl(std::string_view text, long long& wert) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text must be read: an empty text, a leading '+' or space, trailing characters and
    // values outside long long all give false.
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

} // namespace brenvik::cli
