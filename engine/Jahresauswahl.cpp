#include "Jahresauswahl.h"

#include "Module.h"
#include "SVBeitraege.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace brenvik {

namespace {
// "LStPapNN..." names the module of the year 20NN.
int modulJahr(const LStModul* m) {
    std::string_view n = m->name();
    return 2000 + (n[6] - '0') * 10 + (n[7] - '0');
}

// The first and the last year of the modules, found once.
std::pair<int, int> jahresbereich() {
    static const std::pair<int, int> bereich = [] {
        std::pair<int, int> b{9999, 0};
        for (const LStModul* m : alleModule()) {
            b.first = std::min(b.first, modulJahr(m));
            b.second = std::max(b.second, modulJahr(m));
        }
        return b;
    }();
    return bereich;
}
} // namespace

int erstesJahr() {
    return jahresbereich().first;
}

int letztesJahr() {
    return jahresbereich().second;
}

namespace {
// The modules "LStPapNN" and "LStPapNN_Dez" of each year 20NN, looked up by
// name once: a payroll run asks for one on every keystroke.
struct Modultabelle {
    std::array<LStModul*, 100> jahr{}, dezember{};
};
const Modultabelle& modultabelle() {
    static const Modultabelle t = [] {
        Modultabelle t;
        for (int j = 0; j < 100; ++j) {
            const std::string name = "LStPap" + std::to_string(j / 10) + std::to_string(j % 10);
            t.jahr[std::size_t(j)] = findeModul(name);
            t.dezember[std::size_t(j)] = findeModul(name + "_Dez");
        }
        return t;
    }();
    return t;
}
} // namespace

LStModul* lohnsteuerModul(Rechner rechner, int jahr, int monat) {
    int von = erstesJahr(), bis = letztesJahr();
    if (rechner == Rechner::Lohnsteuer) von = 2003;
    if (rechner == Rechner::Kurzarbeit) von = 2009, bis = 2010;
    if (jahr < von || jahr > bis) return nullptr;

    // A year whose allowances rose retroactively (2015, 2024) has a December
    // module that settles the year: the payroll of December and the
    // wage-tax calculator run it.
    const std::size_t j = std::size_t(jahr % 100);
    const bool dezember =
        rechner == Rechner::Lohnsteuer || (rechner == Rechner::Lohnabrechnung && monat == 12);
    if (dezember)
        if (LStModul* m = modultabelle().dezember[j]) return m;
    return modultabelle().jahr[j];
}

namespace {
void steuerAusgabenNull(LohnVar& lv) {
    lv.LSTLZZ = lv.LST_SONST = lv.STV = 0;
    lv.SOLZLZZ = lv.SOLZS = lv.SOLZV = 0;
    lv.BK = lv.BKS = lv.BKV = 0;
}
bool dmJahr(int jahr) {
    return jahr == 2000 || jahr == 2001;
}
} // namespace

void LohnabrechnungRechnen(LohnVar& lv, int jahr, int modus) {
    steuerAusgabenNull(lv);
    lv.Waehrung = " \u20AC";
    if (jahr < erstesJahr() || jahr > letztesJahr()) return;
    if (lv.STKL != 0)
        if (LStModul* m = lohnsteuerModul(Rechner::Lohnabrechnung, jahr, lv.Monat))
            m->Lohnsteuer(lv);
    if (SVRoutine sv = svRoutine(jahr)) sv(lv, modus);
    if (dmJahr(jahr)) lv.Waehrung = " DM";
}

void LohnsteuerRechnen(LohnVar& lv, int jahr) {
    if (LStModul* m = lohnsteuerModul(Rechner::Lohnsteuer, jahr, lv.Monat)) m->Lohnsteuer(lv);
}

void SteuerklassenwahlRechnen(LohnVar& lv, int jahr) {
    lv.Waehrung = " \u20AC";
    if (LStModul* m = lohnsteuerModul(Rechner::Steuerklassenwahl, jahr, lv.Monat)) {
        m->Lohnsteuer(lv);
        if (dmJahr(jahr)) lv.Waehrung = " DM";
    }
}

} // namespace brenvik
