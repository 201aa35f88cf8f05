// Which PDF driver version (and so which driver folder) the program uses:
// the installed driver, the operating system, the settings files and the
// internal preset, with the system's answers chosen by the test.

#include "TestHilfe.h"

#include "DruckerRegistry.h"
#include "IniDatei.h"
#include "KTools_PDF.h"

#include <QRegularExpression>

using namespace brenvik;
using namespace brenvik::test;

namespace {

using Familie = SystemSchicht::Version::Familie;

// Builds an NT family version; build number and server flag separate systems that share a major
// and minor number, such as 10.0.
SystemSchicht::Version nt(int haupt, int neben, int build = 0, bool server = false) {
    return {Familie::WindowsNT, haupt, neben, build, server};
}
// Builds a 9x family version with major number 4; the minor number picks the family member.
SystemSchicht::Version win9x(int neben) {
    return {Familie::Windows9x, 4, neben, 0, false};
}
// Default version value, used by the cases named for this system.
const SystemSchicht::Version kDiesesSystem{};

// One row of the version table: the installed driver, the library folder, the reported system and
// bitness, the settings lines, the writable key, the preset, and the version the tested function
// must return.
struct VersionsFall {
    const char* name;
    const char* treiber;   // "Printer Driver" of the PDF printer; nullptr: not installed
    const char* dllOrdner; // folder below the program root holding the library
    SystemSchicht::Version system;
    bool ist64;
    const char* hauptIni; // lines of [Standards] in Kelvanta.Ini
    const char* pcIni;    // lines of [Standards] in PC.INI
    bool hkccSchluessel;  // HKEY_CURRENT_CONFIG\Software\PDF-Drucker Steuerprogramme
    int vorgabe;
    int erwartet;
};

// Lets GoogleTest print a failing row by its name instead of its bytes.
void PrintTo(const VersionsFall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
const VersionsFall kFaelle[] = {
    {"kein Treiber, dieses System", nullptr, nullptr, kDiesesSystem, true, "", "", false, 0, 65},
    {"Treiber 65 mit Bibliothek", "Brenvik PDF-Treiber 65", "Stamm/PDF65", kDiesesSystem, true, "", "", false, 0, 65},
    {"Treiber 60 ohne Bibliothek", "Brenvik PDF-Treiber 60", nullptr, kDiesesSystem, true, "", "", false, 0, 65},
    {"Treiber 60, dieses System", "Brenvik PDF-Treiber 60", "Stamm/PDF60", kDiesesSystem, true, "", "", false, 0, 60},
    {"Treiber 21, Windows 10", "PDF Converter 21", "Stamm/PDF", nt(10, 0, 19045), true, "", "", false, 0, 60},
    {"Treiber 21, Windows 11", "PDF Converter 21", "Stamm/PDF", nt(10, 0, 22631), true, "", "", false, 0, 60},
    {"Treiber 21, Server 2019", "PDF Converter 21", "Stamm/PDF", nt(10, 0, 17763, true), true, "", "", false, 0, 60},
    {"Treiber 21, Server 2022", "PDF Converter 21", "Stamm/PDF", nt(10, 0, 20348, true), true, "", "", false, 0, 60},
    {"Treiber 21, Windows 8", "PDF Converter 21", "Stamm/PDF", nt(6, 2), true, "", "", false, 0, 50},
    {"Treiber 21, Server 2012 R2", "PDF Converter 21", "Stamm/PDF", nt(6, 3, 0, true), true, "", "", false, 0, 50},
    {"Treiber 21, Windows 7 32 Bit", "PDF Converter 21", "Stamm/PDF", nt(6, 1), false, "", "", false, 0, 40},
    {"Treiber 21, Server 2008", "PDF Converter 21", "Stamm/PDF", nt(6, 0, 0, true), false, "", "", false, 0, 40},
    {"Treiber 21, Vista 32 Bit", "PDF Converter 21", "Stamm/PDF", nt(6, 0), false, "", "", false, 0, 30},
    {"Treiber 21, Vista, Vorgabe 25", "PDF Converter 21", "Stamm/PDF", nt(6, 0), false, "", "", false, 25, 25},
    {"Treiber 21, Vista 64 Bit", "PDF Converter 21", "Stamm/PDF", nt(6, 0), true, "", "", false, 0, 40},
    {"Treiber 21, XP 32 Bit", "PDF Converter 21", "Stamm/PDF", nt(5, 1), false, "", "", false, 0, 21},
    {"Treiber 21, XP 64 Bit", "PDF Converter 21", "Stamm/PDF", nt(5, 1), true, "", "", false, 0, 40},
    {"Treiber 21, Server 2003", "PDF Converter 21", "Stamm/PDF", nt(5, 2), false, "", "", false, 0, 21},
    {"Treiber 21, NT 4", "PDF Converter 21", "Stamm/PDF", nt(4, 0), false, "", "", false, 0, 21},
    {"Treiber 21, Windows 98", "PDF Converter 21", "Stamm/PDF", win9x(10), false, "", "", false, 0, 21},
    {"Treiber 21, Windows 95", "PDF Converter 21", "Stamm/PDF", win9x(0), false, "", "", false, 0, 60},
    {"Treibername ohne Zahl", "PDF Converter", "Stamm/PDF", kDiesesSystem, true, "", "", false, 0, 60},
    {"Amyuni50 im Haupt-INI", nullptr, nullptr, kDiesesSystem, true, "Amyuni50=1", "", false, 0, 50},
    {"Amyuni50 im Haupt-INI, Amyuni40 in PC.INI", nullptr, nullptr, kDiesesSystem, true, "Amyuni50=1", "Amyuni40=1", false, 0, 40},
    {"erster wahrer Schluessel", nullptr, nullptr, kDiesesSystem, true, "Amyuni21=1\nAmyuni65=1", "", false, 0, 65},
    {"falscher Schluessel zaehlt nicht", nullptr, nullptr, kDiesesSystem, true, "Amyuni30=0", "", false, 0, 65},
    {"nur PC.INI", nullptr, nullptr, kDiesesSystem, true, "", "Amyuni30=1", false, 0, 30},
    {"Treiber 55, Schluessel beschreibbar", "PDF Converter 55", "Stamm/PDF55", nt(10, 0, 19045), true, "", "", true, 0, 55},
    {"Treiber 55, Schluessel beschreibbar, INI 50", "PDF Converter 55", "Stamm/PDF55", nt(10, 0, 19045), true, "Amyuni50=1", "", true, 0, 55},
    {"Treiber 55 ohne Schluessel", "PDF Converter 55", "Stamm/PDF55", nt(10, 0, 19045), true, "", "", false, 0, 60},
    {"Treiber 55 ohne Schluessel, INI 50", "PDF Converter 55", "Stamm/PDF55", nt(10, 0, 19045), true, "Amyuni50=1", "", false, 0, 60},
    {"Treiber 55 unter XP", "PDF Converter 55", "Stamm/PDF55", nt(5, 1), false, "", "", true, 0, 21},
    {"Vorgabe 60", nullptr, nullptr, kDiesesSystem, true, "Amyuni50=1", "", false, 60, 60},
    {"Vorgabe 55 zaehlt nicht", nullptr, nullptr, kDiesesSystem, true, "Amyuni50=1", "", false, 55, 50},
};
// clang-format on

class PdfVersion : public Installation, public ::testing::WithParamInterface<VersionsFall> {
protected:
    QString daten() const { return basis + QStringLiteral("/Daten"); }
    // Prepares one row: the main settings file with the row's [Standards] lines and the reported
    // system and bitness, then, after starten, the registry entries, a library file in the driver
    // folder and PC.INI, each only when the row gives it.
    void einrichten(const VersionsFall& f) {
        hauptIni(standardIni(QByteArray(f.hauptIni) + "\n"));
        sys->systemVersion_ = f.system;
        sys->ist64 = f.ist64;
        starten();
        // The registry is an INI file in the data folder; the driver name goes under the PDF
        // printer's key.
        IniDatei store(SystemSchicht::registryDatei(daten()));
        if (f.treiber)
            store.WriteString(QLatin1String(drucker::kDruckerSchluessel) +
                                  QLatin1String(kPDFDrucker),
                              QLatin1String(drucker::kTreiberWert), QLatin1String(f.treiber));
        if (f.hkccSchluessel)
            store.WriteString(QStringLiteral("HKEY_CURRENT_CONFIG\\Software\\") +
                                  QLatin1String(kPDFDrucker),
                              QStringLiteral("Vorhanden"), QStringLiteral("1"));
        // The cases show that a numbered driver whose folder lacks this library is not used
        // (driver 60 then gives 65).
        if (f.dllOrdner)
            schreibeDatei(basis + QStringLiteral("/Programm/") + QLatin1String(f.dllOrdner) +
                              QStringLiteral("/CDIntf.DLL"),
                          "bibliothek");
        // An empty pcIni leaves PC.INI unwritten.
        if (*f.pcIni)
            schreibeDatei(TGlobalData::Instance().PCIni().FileName(),
                          QByteArray("[Standards]\n") + f.pcIni + "\n");
    }
};

TEST_P(PdfVersion, FolgtDenRegeln) {
    const VersionsFall& f = GetParam();
    einrichten(f);
    // Without a driver, settings keys decide: a key set to 0 is skipped, PC.INI wins over the main
    // file, and with keys for 21 and 65 both set, 65 is chosen. A preset of 60 overrides a key and
    // 25 the system rule, while 55 is ignored.
    EXPECT_EQ(PDF_GetAmyuniVersion(f.vorgabe), f.erwartet);
    // The write test leaves nothing behind.
    EXPECT_FALSE(System()
                     .registryLesen(daten(),
                                    QStringLiteral("HKEY_CURRENT_CONFIG\\Software\\") +
                                        QLatin1String(kPDFDrucker),
                                    QStringLiteral("KS_Test"))
                     .has_value());
}

// Runs FolgtDenRegeln once per row of kFaelle, printing each row through PrintTo.
INSTANTIATE_TEST_SUITE_P(Faelle, PdfVersion, ::testing::ValuesIn(kFaelle));

// The folder is /Stamm/PDF followed by the version. With 0, the detected version is used;
// otherwise the one given is used. The global data is released before the second start with other
// settings.
TEST_F(Installation, PdfPfadNachDerVersion) {
    hauptIni(standardIni());
    starten();
    PDF_Pfad_belegen(0);
    EXPECT_EQ(PDF_Pfad(), QStringLiteral("/Stamm/PDF65"));
    PDF_Pfad_belegen(60);
    EXPECT_EQ(PDF_Pfad(), QStringLiteral("/Stamm/PDF60"));
    TGlobalData::ReleaseInstance();

    // Below version 30 the folder has no number.
    hauptIni(standardIni("Amyuni21=1\n"));
    starten();
    PDF_Pfad_belegen(0);
    EXPECT_EQ(PDF_Pfad(), QStringLiteral("/Stamm/PDF"));
}

// Version messages appear in the log only with Entwicklung=1. Without it, no line names a version;
// with it, the settings entry and the preset each appear once, in comma notation (5,0 for 50, 6,5
// for 65).
TEST_F(Installation, VersionsTexteNurMitEntwicklungsSchalter) {
    // Collects the log lines written by the version function, found by its name prefix.
    auto texte = [] {
        QStringList t;
        for (const std::string& z : TLogger::Instance().LogList())
            if (z.find("PDF_GetAmyuniVersion: ") != std::string::npos)
                t << QString::fromStdString(z);
        return t;
    };
    hauptIni(standardIni("LogLevel=Detail\nAmyuni50=1\n"));
    starten();
    PDF_GetAmyuniVersion(0);
    EXPECT_TRUE(texte()
                    .filter(QRegularExpression(
                        QStringLiteral("Amyuni(-Drucker)? Version|Version von Amyuni")))
                    .isEmpty())
        << texte().join(QLatin1Char('\n')).toStdString();
    TGlobalData::ReleaseInstance();

    hauptIni(standardIni("LogLevel=Detail\nAmyuni50=1\nEntwicklung=1\n"));
    starten();
    PDF_GetAmyuniVersion(0);
    const QStringList t = texte();
    EXPECT_EQ(t.filter(QStringLiteral("Per INI-Eintrag fest eingestellte Version von Amyuni: 5,0"))
                  .size(),
              1)
        << t.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.filter(QStringLiteral("Voreingestellte Amyuni Version: 6,5")).size(), 1);
}

} // namespace
