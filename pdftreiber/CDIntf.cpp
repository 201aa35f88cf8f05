// The interface library of our PDF printer driver. The program configures
// the printer through these functions: which file a job writes, and that
// the printer is the default printer for the time of the job. The settings
// live in the printer's key of the program's registry store, where the
// program's print step reads them when the job arrives.

#include "TreiberStore.h"

#include <QDir>

#include <cstdint>
#include <map>

#define CDINTF_EXPORT extern "C" __attribute__((visibility("default")))

using brenvik::drucker::druckerSchluessel;
using brenvik::treiber::lesen;
using brenvik::treiber::loeschen;
using brenvik::treiber::schreiben;
namespace schluessel = brenvik::drucker;

namespace {

struct Drucker {
    QString name;
    bool standardGemerkt = false;
    QString vorherigerStandard; // empty: there was none
};

std::map<std::uintptr_t, Drucker>& drucker() {
    static std::map<std::uintptr_t, Drucker> d;
    return d;
}

std::uintptr_t neuerHandle(const QString& name) {
    static std::uintptr_t letzter = 0;
    drucker()[++letzter] = Drucker{name, false, {}};
    return letzter;
}

Drucker* finde(std::uintptr_t handle) {
    auto it = drucker().find(handle);
    return it == drucker().end() ? nullptr : &it->second;
}

int alsErgebnis(bool ok) {
    return ok ? 1 : 0;
}

} // namespace

// Creates the printer itself, on the standard port "LPT1".
CDINTF_EXPORT std::uintptr_t PDFDriverInit(const char* PrinterName) {
    const QString name = QString::fromLocal8Bit(PrinterName);
    if (name.isEmpty() || !brenvik::treiber::druckerEintragen(name, QStringLiteral("LPT1")))
        return 0;
    return neuerHandle(name);
}

// A handle for an installed printer of our driver; 0 when there is none.
CDINTF_EXPORT std::uintptr_t DriverInit(const char* PrinterName) {
    const QString name = QString::fromLocal8Bit(PrinterName);
    if (name.isEmpty() || !brenvik::treiber::istUnserDrucker(name)) return 0;
    return neuerHandle(name);
}

CDINTF_EXPORT void DriverEnd(std::uintptr_t Drucker) {
    drucker().erase(Drucker);
}

// The printer's page set-up back to its defaults: A4, portrait.
CDINTF_EXPORT int SetDefaultConfig(std::uintptr_t Drucker) {
    const auto* d = finde(Drucker);
    if (!d) return 0;
    const QString s = druckerSchluessel(d->name);
    return alsErgebnis(schreiben(s, schluessel::kPapierWert, QStringLiteral("A4")) &&
                       schreiben(s, schluessel::kAusrichtungWert, QStringLiteral("Portrait")));
}

CDINTF_EXPORT int SetDefaultDirectory(std::uintptr_t Drucker, const char* Directory) {
    const auto* d = finde(Drucker);
    if (!d || !Directory) return 0;
    return alsErgebnis(schreiben(druckerSchluessel(d->name), schluessel::kOrdnerWert,
                                 QDir::fromNativeSeparators(QString::fromLocal8Bit(Directory))));
}

CDINTF_EXPORT int SetDefaultFileName(std::uintptr_t Drucker, const char* FileName) {
    const auto* d = finde(Drucker);
    if (!d || !FileName) return 0;
    return alsErgebnis(schreiben(druckerSchluessel(d->name), schluessel::kDateinameWert,
                                 QDir::fromNativeSeparators(QString::fromLocal8Bit(FileName))));
}

// 1: no prompt, 2: use the preset file name; 0: the printer asks again.
CDINTF_EXPORT int SetFileNameOptions(std::uintptr_t Drucker, int Options) {
    const auto* d = finde(Drucker);
    if (!d) return 0;
    return alsErgebnis(schreiben(druckerSchluessel(d->name), schluessel::kDateiOptionenWert,
                                 QString::number(Options)));
}

// The printer becomes the default printer; the previous one is remembered
// for RestoreDefaultPrinter.
CDINTF_EXPORT int SetDefaultPrinter(std::uintptr_t Drucker) {
    auto* d = finde(Drucker);
    if (!d) return 0;
    const QString standard = QLatin1String(schluessel::kStandardSchluessel);
    if (!d->standardGemerkt) {
        d->vorherigerStandard = lesen(standard, schluessel::kStandardWert).value_or(QString());
        d->standardGemerkt = true;
    }
    return alsErgebnis(schreiben(standard, schluessel::kStandardWert, d->name));
}

CDINTF_EXPORT int RestoreDefaultPrinter(std::uintptr_t Drucker) {
    auto* d = finde(Drucker);
    if (!d) return 0;
    if (!d->standardGemerkt) return 1;
    const QString standard = QLatin1String(schluessel::kStandardSchluessel);
    const bool ok = d->vorherigerStandard.isEmpty()
                        ? loeschen(standard, schluessel::kStandardWert)
                        : schreiben(standard, schluessel::kStandardWert, d->vorherigerStandard);
    if (ok) d->standardGemerkt = false;
    return alsErgebnis(ok);
}
