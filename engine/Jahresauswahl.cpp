#include "Jahresauswahl.h"

#include "Module.h"
#include "SVBeitraege.h"

#include <algorithm>
#include <array>
#include <string>

namespace brenvik {

namespace {
// "LStPapNN..." names the module of the year 20NN.
int modulJahr(const LStModul* m) {
    std::string_view n = m->name();
    return 2000 + (n[6] - '0') * 10 + (n[7] - '0');
}
} // namespace

int erstesJahr() {
    static const int erstes = [] {
        int j = 9999;
        for (const LStModul* m : alleModule())
            j = std::min(j, modulJahr(m));
        return j;
    }();
    return erstes;
}

int letztesJahr() {
    static const int letztes = [] {
        int j = 0;
        for (const LStModul* m : alleModule())
            j = std::max(j, modulJahr(m));
        return j;
    }();
    return letztes;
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
    int von = 2000, bis = 2024;
    if (rechner == Rechner::Lohnsteuer) von = 2003;
    if (rechner == Rechner::Kurzarbeit) von = 2009, bis = 2010;
    if (jahr < von || jahr > bis) return nullptr;

    const std::size_t j = std::size_t(jahr % 100);
    if (jahr == 2015) {
        bool dezember =
            rechner == Rechner::Lohnsteuer || (rechner == Rechner::Lohnabrechnung && monat == 12);
        if (dezember) return modultabelle().dezember[j];
    }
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
    if (jahr < 2000 || jahr > 2024) return;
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
