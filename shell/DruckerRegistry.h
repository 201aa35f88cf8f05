#pragma once
// Where printers, ports and the default printer are kept in the program's
// registry store ("Registry.Ini" in the data root). Shared by the program,
// our PDF printer driver's interface library and its installer.

#include <QString>

namespace brenvik::drucker {

inline constexpr const char* kDruckerSchluessel =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Print\\Printers\\";
inline constexpr const char* kTreiberWert = "Printer Driver";
inline constexpr const char* kAnschlussWert = "Port";
inline constexpr const char* kAnschluesseSchluessel =
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports";
inline constexpr const char* kStandardSchluessel =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
inline constexpr const char* kStandardWert = "Device";

// The key of one printer.
inline QString druckerSchluessel(const QString& drucker) {
    return QLatin1String(kDruckerSchluessel) + drucker;
}

// Settings of a printer of our driver, in its printer key.
inline constexpr const char* kDateiOptionenWert = "FileNameOptions";
inline constexpr const char* kOrdnerWert = "DefaultDirectory";
inline constexpr const char* kDateinameWert = "DefaultFileName";
inline constexpr const char* kPapierWert = "PaperSize";
inline constexpr const char* kAusrichtungWert = "Orientation";
// Write to the preset file name without asking (SetFileNameOptions).
inline constexpr int kOhneNachfrage = 1, kDateinameVerwenden = 2;

// Our driver's name begins with this; its last two characters are its
// version in tenths ("... 65" is 6.5).
inline constexpr const char* kTreiberName = "Brenvik PDF-Treiber ";

// The environment variable that names the store file for the driver's
// library and installer (set by the program before it loads them).
inline constexpr const char* kRegistryUmgebung = "BRENVIK_REGISTRY";

} // namespace brenvik::drucker
