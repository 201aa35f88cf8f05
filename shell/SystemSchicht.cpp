/*
 * Default answers of the operating-system layer for a POSIX desktop under Qt. One process-wide
 * instance, created on first use, is what System() returns, and SystemSetzen swaps it, so callers
 * reach the current layer through System() instead of keeping their own. The machine-wide
 * "registry" is a settings file Registry.Ini inside the store folder passed to each call. It is
 * read and written through IniDatei, with the folder name first resolved by PfadOhneGrossKlein.
 */
#include "SystemSchicht.h"

#include "IniDatei.h"
#include "PfadHilfe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace brenvik {

namespace {
// Created on first call, not during static initialisation; the unique_ptr owns whichever layer is
// current.
std::unique_ptr<SystemSchicht>& aktuelleSchicht() {
    static std::unique_ptr<SystemSchicht> s = std::make_unique<SystemSchicht>();
    return s;
}

// Without a QCoreApplication, for example before one is constructed, the kernel's link to the
// running binary supplies the path.
QString laufendesProgramm() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
} // namespace

SystemSchicht& System() {
    return *aktuelleSchicht();
}

void SystemSetzen(std::unique_ptr<SystemSchicht> schicht) {
    // A null argument installs a fresh default layer, so System() never dereferences null.
    aktuelleSchicht() = schicht ? std::move(schicht) : std::make_unique<SystemSchicht>();
}

QString SystemSchicht::programmDatei() const {
    return laufendesProgramm();
}

std::optional<VersionsRessource> SystemSchicht::versionsRessource(const QString& datei) const {
    // Both sides are compared as canonical paths, so a symlink or relative path to the running
    // binary still matches; any other file has no version data.
    if (QFileInfo(datei).canonicalFilePath() != QFileInfo(laufendesProgramm()).canonicalFilePath())
        return std::nullopt;
    VersionsRessource v;
    // BRENVIK_VERSION is split at dots and missing parts read as 0, so "3.2" gives release 0.
    const QStringList teile = QStringLiteral(BRENVIK_VERSION).split(QLatin1Char('.'));
    v.haupt = quint16(teile.value(0).toUInt());
    v.neben = quint16(teile.value(1).toUInt());
    v.release = quint16(teile.value(2).toUInt());
    v.build = QStringLiteral(BRENVIK_BUILD).toUInt();
#ifndef NDEBUG
    v.debug = true;
#endif
    v.firmenName = QStringLiteral("Kelvanta");
    v.beschreibung = QStringLiteral("Brenvik - Lohn- und Lohnsteuerberechnung");
    v.internerName = QStringLiteral("Brenvik");
    v.produktName = QStringLiteral("Brenvik");
    v.produktVersion = QStringLiteral(BRENVIK_VERSION);
    return v;
}

bool SystemSchicht::remoteSitzung() const {
    return !qEnvironmentVariableIsEmpty("XRDP_SESSION");
}

std::optional<QString> SystemSchicht::benutzerName() const {
    // The password database is asked first; the USER variable is the fallback when it has no name
    // for this uid.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    const QString env = qEnvironmentVariable("USER");
    if (!env.isEmpty()) return env;
    return std::nullopt;
}

std::optional<QString> SystemSchicht::computerName() const {
    // The buffer is zero-filled and one byte less than its size is passed, so the name stays
    // terminated even if gethostname truncates without a terminator.
    char name[1024] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        // Only a name too long for the buffer throws; any other failure means no name.
        if (errno == ENAMETOOLONG)
            throw std::runtime_error("gethostname: " + std::string(std::strerror(errno)));
        return std::nullopt;
    }
    if (!*name) return std::nullopt;
    return QString::fromLocal8Bit(name);
}

int SystemSchicht::pixelsProZoll() const {
    // Needs a GUI application and a primary screen; a console-only or screenless run reports 96.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return int(std::lround(s->logicalDotsPerInch()));
    return 96;
}

QString SystemSchicht::programmeOrdner() const {
    return QStringLiteral("/opt");
}

quint64 SystemSchicht::laufKennung() const {
    return quint64(getpid());
}

QString SystemSchicht::registryDatei(const QString& speicherOrdner) {
    return speicherOrdner + QStringLiteral("/Registry.Ini");
}

SystemSchicht::RegistryErgebnis
SystemSchicht::registrySchreiben(const QString& speicherOrdner, const QString& schluessel,
                                 const QList<QPair<QString, QString>>& werte) {
    // Both the folder and the file path go through PfadOhneGrossKlein before the write checks.
    const QString ordner = PfadOhneGrossKlein(speicherOrdner);
    const QFileInfo datei(PfadOhneGrossKlein(registryDatei(ordner)));
    // A store that cannot be opened for writing is skipped, like a registry
    // key without write access.
    if (!QFileInfo(ordner).isDir() || !QFileInfo(ordner).isWritable() ||
        (datei.exists() && !datei.isWritable()))
        return RegistryErgebnis::NichtGeoeffnet;
    IniDatei ini(registryDatei(ordner));
    // The section carries the root, matching the keys the reading functions take
    // ("HKEY_LOCAL_MACHINE\..."). Values are written in order and the first failing one ends the
    // loop; values already written stay in the file.
    const QString section = QStringLiteral("HKEY_LOCAL_MACHINE\\") + schluessel;
    for (const auto& [name, wert] : werte)
        if (!ini.WriteString(section, name, wert)) return RegistryErgebnis::Fehlgeschlagen;
    return RegistryErgebnis::Geschrieben;
}

namespace {
// The store is one settings file: a section per key, named with its root.
IniDatei registry(const QString& speicherOrdner) {
    // An empty store folder gives an IniDatei with an empty path instead of one named
    // "/Registry.Ini".
    return IniDatei(speicherOrdner.isEmpty()
                        ? QString()
                        : SystemSchicht::registryDatei(PfadOhneGrossKlein(speicherOrdner)));
}
} // namespace

std::optional<QString> SystemSchicht::registryLesen(const QString& speicherOrdner,
                                                    const QString& schluessel,
                                                    const QString& name) const {
    const IniDatei ini = registry(speicherOrdner);
    // ValueExists separates a missing value from an empty one, so an empty stored value comes back
    // as an empty string, not as none.
    if (!ini.ValueExists(schluessel, name)) return std::nullopt;
    return ini.ReadString(schluessel, name);
}

bool SystemSchicht::registrySchluesselExistiert(const QString& speicherOrdner,
                                                const QString& schluessel) const {
    return registry(speicherOrdner).SectionExists(schluessel);
}

bool SystemSchicht::registryWertSchreiben(const QString& speicherOrdner, const QString& schluessel,
                                          const QString& name, const QString& wert) {
    // Without a store folder nothing is written and the result is false.
    if (speicherOrdner.isEmpty()) return false;
    IniDatei ini = registry(speicherOrdner);
    return ini.WriteString(schluessel, name, wert);
}

bool SystemSchicht::registryWertLoeschen(const QString& speicherOrdner, const QString& schluessel,
                                         const QString& name) {
    if (speicherOrdner.isEmpty()) return false;
    IniDatei ini = registry(speicherOrdner);
    return ini.DeleteKey(schluessel, name);
}

SystemSchicht::Version SystemSchicht::systemVersion() const {
    // A default-built Version: family Andere, every number 0, server false.
    return {};
}

bool SystemSchicht::ist64Bit() const {
    // Matches architecture names such as "x86_64" or "arm64".
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}

bool SystemSchicht::administratorRechte(const QString& speicherOrdner) const {
    if (speicherOrdner.isEmpty()) return false;
    const QString ordner = PfadOhneGrossKlein(speicherOrdner);
    const QFileInfo datei(PfadOhneGrossKlein(registryDatei(ordner)));
    // The same test registrySchreiben applies before writing: a writable folder and, if the file
    // already exists, a writable file.
    return QFileInfo(ordner).isDir() && QFileInfo(ordner).isWritable() &&
           (!datei.exists() || datei.isWritable());
}

bool SystemSchicht::oeffnen(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}

} // namespace brenvik
