#pragma once
// The driver's view of the program's registry store: the file named by the
// environment variable the program sets before it loads the driver.

#include "DruckerRegistry.h"

#include <QString>
#include <optional>

namespace brenvik::treiber {

// The store file; empty when the program did not name one.
QString StoreDatei();

std::optional<QString> lesen(const QString& schluessel, const char* name);
// False when the store cannot be written (or there is none).
bool schreiben(const QString& schluessel, const char* name, const QString& wert);
bool loeschen(const QString& schluessel, const char* name);

// "Brenvik PDF-Treiber 65": our driver's name with its version.
QString TreiberName();
// Whether the printer exists and our driver serves it.
bool istUnserDrucker(const QString& drucker);
// Enters the printer with our driver on that port.
bool druckerEintragen(const QString& drucker, const QString& anschluss);

} // namespace brenvik::treiber
