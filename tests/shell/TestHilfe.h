/*
 * Provides the shared fixtures for the shell tests. It has file helpers that write and read
 * scratch files, and a pair of calls that install a TestSystem and bring up the logger, then later
 * tear both down. The Installation fixture builds a directory tree inside a temporary folder. Its
 * SetUp installs the test system layer and a message sink before any test body runs, and its
 * TearDown releases the settings singleton, the logger, the sink and the system layer in that
 * order. Tests write the settings file with hauptIni, often filled by standardIni, before calling
 * starten or startFehlerCode, since those take the singleton instances.
 */
#pragma once
// Scratch installations and a system layer with chosen answers.

#include "Global_Var.h"
#include "KLogger.h"
#include "Meldung.h"
#include "SystemSchicht.h"
#include "TestSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>

// Lets GoogleTest print a QString in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace brenvik::test {

inline void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    // Creates any missing parent directories first, so a test can write deep inside the scratch
    // tree in one call.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
    f.write(inhalt);
}

inline QByteArray leseDatei(const QString& pfad) {
    QFile f(pfad);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The logger, its program at <ordner>/prog/x without an installation, writing
// without an add-on format; loggerFreigeben undoes it.
inline TLogger* loggerImOrdner(const QString& ordner) {
    auto s = std::make_unique<TestSystem>();
    s->programm = ordner + "/prog/x";
    // The test system is installed before the logger instance is first taken, so the instance
    // comes up while that layer is in place.
    SystemSetzen(std::move(s));
    TLogger* logger = &TLogger::Instance();
    logger->SetAddOnFormat("");
    return logger;
}

inline void loggerFreigeben() {
    // Reverses loggerImOrdner: the logger goes first, the system layer after it.
    TLogger::ReleaseInstance();
    SystemSetzen(nullptr);
}

// <tmp>/A/B/Prog/x is the program; <tmp>/A holds the main settings file,
// <tmp>/A/Programm and <tmp>/A/Daten are the roots.
class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here only leaves SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(tmp.isValid());
        basis = tmp.path() + QStringLiteral("/A");
        auto s = std::make_unique<TestSystem>();
        // Keeps a plain pointer so tests can change the answers after the object's unique_ptr has
        // been handed to SystemSetzen.
        sys = s.get();
        sys->programm = basis + QStringLiteral("/B/Prog/x");
        // The program file is written so that something exists on disk at the path the system
        // layer reports.
        schreibeDatei(sys->programm, "programm");
        QDir().mkpath(basis + QStringLiteral("/Programm"));
        QDir().mkpath(basis + QStringLiteral("/Daten"));
        SystemSetzen(std::move(s));
        // Every message is recorded in meldungen with its kind, for the test to check.
        MeldungsAusgabeSetzen([this](MeldungsArt art, const QString& text) {
            meldungen.push_back({art, text});
        });
    }
    void TearDown() override {
        // The singletons go in the reverse order of starten, and the message sink and system layer
        // are removed only after them.
        TGlobalData::ReleaseInstance();
        TLogger::ReleaseInstance();
        MeldungsAusgabeSetzen({});
        SystemSetzen(nullptr);
        QDir::setCurrent(QDir::tempPath());
    }
    void hauptIni(const QByteArray& inhalt, const QString& name = QStringLiteral("Kelvanta.Ini")) {
        schreibeDatei(basis + QLatin1Char('/') + name, inhalt);
    }
    QByteArray standardIni(const QByteArray& mehr = {}) const {
        // Example: with basis /t/A the text is [Ordner], ProgrammRoot=/t/A/Programm,
        // DatenRoot=/t/A/Daten, then [Standards] followed directly by mehr.
        return "[Ordner]\nProgrammRoot=" + (basis + "/Programm").toUtf8() +
               "\nDatenRoot=" + (basis + "/Daten").toUtf8() + "\n[Standards]\n" + mehr;
    }
    // The start as the program does it: logger first, then the settings.
    void starten() {
        TLogger::Instance();
        TGlobalData::Instance();
    }
    int startFehlerCode() {
        TLogger::Instance();
        try {
            TGlobalData::Instance();
        } catch (const TGlobalDataFehler& f) {
            // The exception's text and exit code are kept so a test can check both; a start that
            // throws nothing returns 0.
            fehlerText = f.Text();
            return f.ExitCode();
        }
        return 0;
    }

    QTemporaryDir tmp;
    QString basis;
    TestSystem* sys = nullptr;
    std::vector<std::pair<MeldungsArt, QString>> meldungen;
    QString fehlerText;
};

} // namespace brenvik::test
