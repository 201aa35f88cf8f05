/*
 * Reads and writes single values in the program's registry store, an INI file whose path comes
 * from the environment, and builds the driver's own printer entries on top of that. Every call
 * reads the environment again and opens the file anew, so nothing is cached between calls, and
 * every call fails (nullopt or false) when no store is named.
 */
#include "TreiberStore.h"

#include "IniDatei.h"

namespace brenvik::treiber {

QString StoreDatei() {
    return qEnvironmentVariable(drucker::kRegistryUmgebung);
}

// Returns nullopt both when no store is named and when the value is absent, so an existing but
// empty value stays distinguishable from a missing one.
std::optional<QString> lesen(const QString& schluessel, const char* name) {
    const QString datei = StoreDatei();
    if (datei.isEmpty()) return std::nullopt;
    const IniDatei store(datei);
    if (!store.ValueExists(schluessel, QLatin1String(name))) return std::nullopt;
    return store.ReadString(schluessel, QLatin1String(name));
}

bool schreiben(const QString& schluessel, const char* name, const QString& wert) {
    const QString datei = StoreDatei();
    if (datei.isEmpty()) return false;
    IniDatei store(datei);
    return store.WriteString(schluessel, QLatin1String(name), wert);
}

bool loeschen(const QString& schluessel, const char* name) {
    const QString datei = StoreDatei();
    if (datei.isEmpty()) return false;
    IniDatei store(datei);
    return store.DeleteKey(schluessel, QLatin1String(name));
}

QString TreiberName() {
    return QLatin1String(drucker::kTreiberName) + QString::number(BRENVIK_PDF_VERSION);
}

// Only the name prefix is compared, so a printer entered by any version of the driver counts as
// ours.
bool istUnserDrucker(const QString& drucker) {
    const auto treiber = lesen(drucker::druckerSchluessel(drucker), drucker::kTreiberWert);
    return treiber && treiber->startsWith(QLatin1String(drucker::kTreiberName));
}

// The port is written only after the driver value succeeded; if the second write fails, the driver
// value stays in the store and the result is false.
bool druckerEintragen(const QString& drucker, const QString& anschluss) {
    const QString schluessel = drucker::druckerSchluessel(drucker);
    return schreiben(schluessel, drucker::kTreiberWert, TreiberName()) &&
           schreiben(schluessel, drucker::kAnschlussWert, anschluss);
}

} // namespace brenvik::treiber
