/*
 * Keeps the short-time allowance rows by year and answers look-ups on them. kugJahr accepts a year
 * only when it has a row and the year dispatch also yields a short-time module for it. The first
 * and last year scan the general year range through kugJahr, so both conditions decide the offered
 * range.
 */
#include "KUGJahre.h"

#include "Jahresauswahl.h"
#include "Module.h"

#include <stdexcept>
#include <string>

namespace brenvik {

namespace {
// 2009: the tables follow the tariff before the second stimulus package.
const KUGJahr kJahre[] = {
    {2009, "LStPap09_vorKon2", 14.6_z, 14.0_z, 0.9_z, 0.21_z, 67, 60},
    {2010, "LStPap10", 14.0_z, 14.0_z, 0.9_z, 0.21_z, 67, 60},
};
} // namespace

std::span<const KUGJahr> kugJahre() {
    return kJahre;
}

const KUGJahr* kugJahr(int jahr) {
    if (!kugAbrechnungsModul(jahr)) return nullptr;
    for (const KUGJahr& j : kJahre)
        if (j.jahr == jahr) return &j;
    return nullptr;
}

LStModul* kugAbrechnungsModul(int jahr) {
    return lohnsteuerModul(Rechner::Kurzarbeit, jahr, 1);
}

int erstesKUGJahr() {
    for (int j = erstesJahr(); j <= letztesJahr(); ++j)
        if (kugJahr(j)) return j;
    // Gives 0 when no year of the general range qualifies.
    return 0;
}

int letztesKUGJahr() {
    for (int j = letztesJahr(); j >= erstesJahr(); --j)
        if (kugJahr(j)) return j;
    return 0;
}

Zahl kugKVSatz(const KUGJahr& j, int monat) {
    // Months 1 to 6 take the first rate: month 6 gives kvSatzBisJuni, month 7 gives kvSatzAbJuli.
    return monat <= 6 ? j.kvSatzBisJuni : j.kvSatzAbJuli;
}

LStModul& kugModul(const char* name) {
    if (LStModul* m = findeModul(name)) return *m;
    throw std::logic_error(std::string("Modul fehlt: ") + name);
}

} // namespace brenvik
