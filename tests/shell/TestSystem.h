/*
 * Stands in for the operating-system layer. Each override returns a public field that the test
 * sets, so a test chooses the program path, user, computer, screen density, version resource,
 * bitness and rights directly. Two calls do more than return a field. registrySchreiben can be
 * made to fail through registryFehler and otherwise defers to the base class. oeffnen records each
 * address in geoeffnet and answers with oeffnenGelingt.
 */
#pragma once
// A system layer with chosen answers, for the shell's tests and the window
// tests alike.

#include "SystemSchicht.h"

#include <QList>
#include <QUrl>
#include <optional>

namespace brenvik::test {

struct TestSystem : SystemSchicht {
    QString programm;
    bool remote = false;
    // Defaults: a user and a computer name are present, the version resource is empty, the density
    // is 96 pixels per inch, and the system is 64-bit with administrator rights.
    std::optional<QString> benutzer = QStringLiteral("tester");
    std::optional<QString> rechner = QStringLiteral("Rechner1");
    std::optional<VersionsRessource> version;
    bool registryFehler = false;
    int ppi = 96;

    Version systemVersion_;
    bool ist64 = true;
    bool admin = true;
    QList<QUrl> geoeffnet; // what the shell was asked to open
    bool oeffnenGelingt = true;

    QString programmDatei() const override { return programm; }
    std::optional<VersionsRessource> versionsRessource(const QString&) const override {
        return version;
    }
    bool remoteSitzung() const override { return remote; }
    std::optional<QString> benutzerName() const override { return benutzer; }
    std::optional<QString> computerName() const override { return rechner; }
    int pixelsProZoll() const override { return ppi; }
    // A fixed run identifier, so anything derived from it is the same in every test.
    quint64 laufKennung() const override { return 0xAB12; }
    RegistryErgebnis registrySchreiben(const QString& ordner, const QString& schluessel,
                                       const QList<QPair<QString, QString>>& werte) override {
        if (registryFehler) return RegistryErgebnis::Fehlgeschlagen;
        return SystemSchicht::registrySchreiben(ordner, schluessel, werte);
    }
    Version systemVersion() const override { return systemVersion_; }
    bool ist64Bit() const override { return ist64; }
    bool administratorRechte(const QString&) const override { return admin; }
    bool oeffnen(const QUrl& adresse) override {
        geoeffnet.append(adresse);
        return oeffnenGelingt;
    }
};

} // namespace brenvik::test
