#include "LstFall.h"

#include "Eingabefelder.h"
#include "Jahresauswahl.h"
#include "JsonZeile.h"
#include "Module.h"

#include <bitset>
#include <charconv>

namespace brenvik::cli {

namespace {

std::string ausserhalb(const FeldInfo& f, std::string_view text) {
    return "Feld " + std::string(f.name) + ": " + std::string(text) + " liegt ausserhalb von " +
           std::to_string(f.regel.min) + " bis " + std::to_string(f.regel.max);
}

// Any text the exact number type reads, with the field's rules.
bool setzeFeldGenau(LohnVar& lv, const FeldInfo& f, std::string_view text, std::string& fehler) {
    Zahl wert;
    if (text.find(',') != std::string_view::npos || !Zahl::ausText(text, wert)) {
        fehler = "Feld " + std::string(f.name) + ": '" + std::string(text) + "' ist keine Zahl";
        return false;
    }
    const FeldRegel& r = f.regel;
    const bool dezimal = std::holds_alternative<Zahl LohnVar::*>(f.feld);
    if (!dezimal && !wert.ganz()) {
        fehler = "Feld " + std::string(f.name) + ": ganze Zahl erwartet, nicht '" +
                 std::string(text) + "'";
        return false;
    }
    if (dezimal) {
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
    if (r.schritt != 0 && !(wert / r.schritt).ganz()) {
        fehler = "Feld " + std::string(f.name) + ": " + std::string(text) +
                 " ist kein Vielfaches von " + r.schritt.text();
        return false;
    }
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

bool setzeFeld(LohnVar& lv, const FeldInfo& f, std::string_view text, std::string& fehler) {
    return std::visit(
        [&](auto LohnVar::*feld) {
            using T = std::remove_reference_t<decltype(lv.*feld)>;
            if constexpr (std::is_integral_v<T>) {
                // A plain integer, as almost every input is: the same checks
                // without the exact number type.
                long long wert;
                if (f.regel.schritt == 0 && leseGanzzahl(text, wert)) {
                    if (wert < f.regel.min || wert > f.regel.max) {
                        fehler = ausserhalb(f, text);
                        return false;
                    }
                    lv.*feld = T(wert);
                    return true;
                }
            }
            return setzeFeldGenau(lv, f, text, fehler);
        },
        f.feld);
}

long long feldWert(const LohnVar& lv, const FeldInfo& f) {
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

int jahrAusModulname(std::string_view name) {
    // "LStPap15_Dez" -> 2015, "LStPap09_vorKon2" -> 2009
    if (name.size() < 8 || name.substr(0, 6) != "LStPap") return 0;
    char a = name[6], b = name[7];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return 2000 + (a - '0') * 10 + (b - '0');
}

std::size_t feldIndex(const FeldInfo* f) {
    return std::size_t(f - lohnVarFelder().data());
}

constexpr int kMonate = 13; // 0 (program start) to 12

} // namespace

// What a module prints, prepared once: the module member and each output's
// name with its separator.
struct LstRechner::Modulplan {
    struct Ausgabe {
        std::string kopf; // ,"NAME":
        const FeldInfo* feld;
    };
    LStModul* modul;
    std::string kopf; // "modul":"NAME"
    std::vector<Ausgabe> ausgaben;
};

namespace {
int erstes() {
    static const int jahr = erstesJahr();
    return jahr;
}
int letztes() {
    static const int jahr = letztesJahr();
    return jahr;
}
} // namespace

LstRechner::LstRechner()
    : nachJahrUndMonat_(std::size_t(letztes() - erstes() + 1) * kMonate, nullptr) {}

LstRechner::~LstRechner() = default;

LstRechner::Modulplan* LstRechner::plan(LStModul* modul) {
    for (const auto& p : plaene_)
        if (p->modul == modul) return p.get();
    auto p = std::make_unique<Modulplan>();
    p->modul = modul;
    p->kopf = "\"modul\":" + jsonText(modul->name());
    for (std::string_view name : modul->ausgaben())
        p->ausgaben.push_back({",\"" + std::string(name) + "\":", findeFeld(name)});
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
        if (ohneModul) return keinModul(*fall.jahr);
        jahr = fall.jahr ? int(*fall.jahr) : jahrAusModulname(fall.modul);
        return p;
    }
    if (ohneModul) return keinModul(*fall.jahr);
    jahr = fall.jahr ? int(*fall.jahr) : letztes();
    Modulplan*& p = nachJahrUndMonat_[std::size_t((jahr - erstes()) * kMonate + fall.monat)];
    if (!p) {
        LStModul* modul = lohnsteuerModul(Rechner::Lohnabrechnung, jahr, fall.monat);
        if (!modul) return keinModul(jahr);
        p = plan(modul);
    }
    return p;
}

bool LstRechner::setzeEingaben(const LstFall& fall, std::string& fehler) {
    static const std::size_t kLZZ = feldIndex(eingabefeld("LZZ"));
    static const std::size_t kSTKL = feldIndex(eingabefeld("STKL"));
    std::bitset<256> gesetzt;
    for (const auto& [name, text] : fall.felder) {
        const FeldInfo* f = eingabefeld(name);
        if (!f) {
            fehler = "unbekanntes Eingabefeld '" + std::string(name) + "'";
            return false;
        }
        const std::size_t i = feldIndex(f);
        if (gesetzt.test(i)) {
            fehler = "Feld " + std::string(name) + " ist doppelt angegeben";
            return false;
        }
        gesetzt.set(i);
        if (!setzeFeld(lv_, *f, text, fehler)) return false;
    }
    for (auto [i, name] : {std::pair{kLZZ, "LZZ"}, std::pair{kSTKL, "STKL"}})
        if (!gesetzt.test(i)) {
            fehler = "Feld " + std::string(name) + " fehlt";
            return false;
        }
    return true;
}

bool LstRechner::rechne(const LstFall& fall, std::string& json, std::string& fehler) {
    if (fall.monat < 0 || fall.monat > 12) {
        fehler = "Monat " + std::to_string(fall.monat) + " liegt ausserhalb von 0 bis 12";
        return false;
    }
    int jahr = 0;
    Modulplan* p = modulFuer(fall, jahr, fehler);
    if (!p) return false;

    lv_ = leer_;
    lv_.Jahr = jahr;
    lv_.Monat = int(fall.monat);
    if (!setzeEingaben(fall, fehler)) return false;

    try {
        // As in the payroll dispatch, tax class 0 means no wage-tax run.
        if (lv_.STKL != 0) {
            p->modul->zuruecksetzen();
            p->modul->Lohnsteuer(lv_);
        }
    } catch (const std::exception& e) {
        fehler = std::string("Berechnung nicht moeglich: ") + e.what();
        return false;
    }

    json += p->kopf;
    char zahl[24];
    for (const auto& a : p->ausgaben) {
        json += a.kopf;
        auto [ende, ec] = std::to_chars(zahl, zahl + sizeof zahl, feldWert(lv_, *a.feld));
        json.append(zahl, ende);
    }
    return true;
}

bool leseGanzzahl(std::string_view text, long long& wert) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

} // namespace brenvik::cli
