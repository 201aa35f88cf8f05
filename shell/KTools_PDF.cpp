/*
 * Drives one PDF output job through a virtual printer whose driver library is loaded at run time.
 * PDF_Pfad_belegen first picks the library's version folder from the driver's registry entry, the
 * system version, INI keys and a caller default. PDF_Ein then loads the library into a TPDF,
 * initialises or installs the printer, points its output at the file and makes it the default
 * printer. PDF_Aus restores the default printer, releases the library, removes INI markers and may
 * offer to open the file. All job state lives in the file-local globals, so calls must come in
 * that order, and only one job runs at a time.
 */
#include "KTools_PDF.h"

#include "Druckausgabe.h"
#include "DruckerRegistry.h"
#include "Global_Var.h"
#include "IniDatei.h"
#include "KLogger.h"
#include "Meldung.h"
#include "PfadHilfe.h"
#include "SystemSchicht.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace brenvik {

namespace {

// Version folder relative to the program root, such as "/Stamm/PDF60"; until PDF_Pfad_belegen runs
// it is empty, and the library is then looked up directly under the root.
QString gPDF_Pfad;
bool gPDF_Modus = false;
// Printer handle from DrvInit or DrvCreate; 0 means no printer is ready.
TDruckerHandle gPDF_DruckerHandle = 0;
// Full output path of the current job, kept until PDF_Aus so it can be offered for viewing.
QString gPDF_Datei;
std::unique_ptr<TPDF> gPDF;
std::unique_ptr<TPDF_inArbeit> gFortschritt;
// Set by PDF_DruckerTreiberInstallieren and read by PDF_Ein, which aborts the job when it is set.
bool gPDF_64BitKonflikt = false;
// Records that PDF_Ein wrote the atWork markers, so PDF_Aus deletes only markers this process
// wrote.
bool gPDF_atWork_gesetzt = false;
// True only after a fully set-up PDF_Ein; it gates the viewing offer in PDF_Aus.
bool gPDF_EinErfolgreich = false;
// Set once the application is about to quit, which breaks AusfuehrenUndWarten out of its wait
// loop.
bool gAnwendungEndet = false;

const QString kStandards = QStringLiteral("Standards");

QString programmRoot() {
    return TGlobalData::IsInstance() ? TGlobalData::Instance().ProgrammRoot() : QString();
}

QByteArray achtBit(const QString& text) {
    // Local 8-bit encoding for the char* parameters the library functions take.
    return text.toLocal8Bit();
}

QString versionsText(int version) {
    // Versions are kept in tenths: 55 becomes "5,5", 60 becomes "6,0", and -1 (no driver) becomes
    // "-0,1".
    return QString::number(version / 10.0, 'f', 1).replace(u'.', u',');
}

void fortschritt(const QString& text) {
    // Does nothing while no progress window exists, for example before PDF_Ein or after PDF_Aus.
    if (gFortschritt) gFortschritt->Status(text);
}

} // namespace

// ---- TPDF ----

TPDF::TPDF() {
    // The driver and its installer find the program's registry store here.
    const QString ordner = RegistryOrdner();
    // The variable is set before the library loads, so the driver and its installer see the
    // program's registry file; with no registry folder nothing is set.
    if (!ordner.isEmpty())
        qputenv(drucker::kRegistryUmgebung,
                SystemSchicht::registryDatei(PfadOhneGrossKlein(ordner)).toLocal8Bit());
    const QString fehlt =
        QStringLiteral("< CDIntf.DLL > zum Erzeugen der PDF-Datei nicht gefunden");
    m_Library.setFileName(PDF_BibliothekPfad());
    // The file is checked first, so a missing library gives the same exception as a failed load.
    if (!DateiExistiert(m_Library.fileName()) || !m_Library.load())
        throw TPDFFehler(fehlt.toStdString());
    auto holen = [this](auto& feld, const char* name) {
        // Converts the resolved address to the field's own function-pointer type; the lambda
        // reports whether the symbol was found.
        feld = reinterpret_cast<std::remove_reference_t<decltype(feld)>>(m_Library.resolve(name));
        return feld != nullptr;
    };
    // DriverEnd is looked up but never called; the library may lack it.
    holen(DrvEnd, "DriverEnd");
    // every function is looked up, also after a missing one
    bool alle = holen(DrvCreate, "PDFDriverInit");
    alle &= holen(DrvInit, "DriverInit");
    alle &= holen(DefaultCfg, "SetDefaultConfig");
    alle &= holen(DefaultDir, "SetDefaultDirectory");
    alle &= holen(DefaultFileName, "SetDefaultFileName");
    alle &= holen(FileOptions, "SetFileNameOptions");
    alle &= holen(SetDefault, "SetDefaultPrinter");
    alle &= holen(RestoreDefault, "RestoreDefaultPrinter");
    if (!alle) {
        // A throwing constructor never reaches the destructor, so the library has to be unloaded
        // here before the error dialog and the exception.
        m_Library.unload();
        ZeigeFehlermeldung(
            QStringLiteral("Fehler beim Laden der CDIntf.DLL\raus dem Verzeichnis ") +
            programmRoot() + gPDF_Pfad);
        throw TPDFFehler(fehlt.toStdString());
    }
}

TPDF::~TPDF() {
    m_Library.unload();
}

// ---- TPDF_inArbeit ----

TPDF_inArbeit::TPDF_inArbeit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PDF_inArbeit"));
    setWindowTitle(QStringLiteral("PDF-Dokument erstellen..."));
    // Fixed 274 x 56 box holding only the raised, centred label.
    setFixedSize(274, 56);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    v->addWidget(Panel1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Edit1 is never shown; it only carries the text whose textChanged signal drives the visible
    // update.
    Edit1->hide();
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        Panel1->setText(text);
        // The window is recentred on the primary screen at each status change; this is skipped
        // when there is no screen.
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
        show();
        raise();
        // Processes pending events so the window can paint while the caller is busy with blocking
        // driver calls.
        QCoreApplication::processEvents();
    });
}

void TPDF_inArbeit::Status(const QString& text) {
    // Goes through Edit1, so the textChanged handler above updates, centres and shows the window.
    Edit1->setText(text);
}

// ---- module state ----

QString PDF_Pfad() {
    return gPDF_Pfad;
}
bool PDF_Modus() {
    return gPDF_Modus;
}
void PDF_ModusSetzen(bool an) {
    gPDF_Modus = an;
}
TDruckerHandle PDF_DruckerHandle() {
    return gPDF_DruckerHandle;
}
QString PDF_Datei() {
    return gPDF_Datei;
}
TPDF_inArbeit* PDF_Fortschritt() {
    return gFortschritt.get();
}
void PDF_Status(const QString& text) {
    fortschritt(text);
}

// ---- driver version ----

int PDF_GetAmyuniVersion(int Vorgabe) {
    // q is the chosen library version, r the installed driver's, p the result; all are in tenths
    // and start at 65, -1 and 0.
    int q = 65, r = -1, p = 0;
    QStringList texte;
    const QString root = programmRoot();
    const QString registry = RegistryOrdner();
    SystemSchicht& system = System();

    const auto treiber =
        system.registryLesen(registry, drucker::druckerSchluessel(QLatin1String(kPDFDrucker)),
                             QLatin1String(drucker::kTreiberWert));
    // A missing entry and an empty one are both logged, and both leave r at -1.
    const QString treiberName = treiber.value_or(QString());
    if (!treiber || treiberName.isEmpty())
        LogDetail(QStringLiteral("PDF_GetAmyuniVersion: kein Treiber für ") +
                  QLatin1String(kPDFDrucker) + QStringLiteral(" eingetragen"));
    if (!treiberName.isEmpty()) {
        bool zahl = false;
        // The driver name's last two characters give its version: a name ending in "55" yields 55,
        // and a non-numeric ending keeps -1.
        const int ende = treiberName.right(2).toInt(&zahl);
        r = zahl && treiberName.size() >= 2 ? ende : -1;
        const QString ordner =
            root + QStringLiteral("/Stamm/PDF") + (r >= 30 ? QString::number(r) : QString());
        // The driver's version is adopted only when its library exists; r = 55 needs the library
        // in <root>/Stamm/PDF55, and versions below 30 check the folder without a number.
        if (DateiExistiert(ordner + QLatin1Char('/') + QLatin1String(kPDFBibliothek))) q = r;
    }
    texte << QStringLiteral("Amyuni-Drucker Version:\n") + versionsText(r)
          << QStringLiteral("Voreingestellte Amyuni Version:\n") + versionsText(q);

    // This table runs only when q dropped from 65 to an installed driver version below 65; q is
    // then replaced by a value from the system version alone.
    if (q < 65) {
        using F = SystemSchicht::Version::Familie;
        const SystemSchicht::Version v = system.systemVersion();
        const bool nt = v.familie == F::WindowsNT, ws = nt && !v.server, srv = nt && v.server;
        auto ist = [&](int h, int n) { return nt && v.haupt == h && v.neben == n; };
        // Example traces: NT 6.1 workstation gives 40; NT 6.0 workstation gives Vorgabe when it is
        // at least 1, else 30; any unmatched system gives 60.
        if (ist(10, 0) && ws && v.build < 22000)
            q = 60;
        else if (ist(10, 0) && srv && v.build < 20348)
            q = 60;
        else if (ist(6, 2) || ist(6, 3))
            q = 50;
        else if (ist(6, 1) && ws)
            q = 40;
        else if ((ist(6, 0) || ist(6, 1)) && srv)
            q = 40;
        else if (ist(6, 0) && ws)
            q = Vorgabe >= 1 ? Vorgabe : 30;
        else if (ist(5, 1) || ist(5, 0) || (nt && v.haupt == 4) || ist(5, 2))
            q = 21;
        else if (v.familie == F::Windows9x && v.haupt == 4 && v.neben > 9)
            q = 21;
        else
            q = 60;
        // On 64-bit systems the value is raised to at least 40, so 21 or 30 becomes 40.
        if (system.ist64Bit() && q < 40) q = 40;
        texte << QStringLiteral(
                     "In Abhängigkeit vom Betriebssystem ermittelte benötigte Version von "
                     "Amyuni: \r") +
                     versionsText(q);
    }

    auto iniVersion = [](const IniDatei& ini) {
        // The first true key wins, in the order 65 down to 21; 0 means none is set.
        for (int v : {65, 60, 55, 50, 40, 30, 25, 21})
            if (ini.ReadBool(kStandards, QStringLiteral("Amyuni") + QString::number(v), false))
                return v;
        return 0;
    };
    const int haupt = TGlobalData::IsInstance() ? iniVersion(TGlobalData::Instance().MainIni()) : 0;
    const int pc = TGlobalData::IsInstance() ? iniVersion(TGlobalData::Instance().PCIni()) : 0;
    // The PC INI beats the main INI, which beats q: main 50 with PC 40 gives 40, main 50 alone
    // gives 50, and neither gives q.
    p = haupt ? haupt : q;
    if (pc) p = pc;
    texte << (haupt || pc
                  ? QStringLiteral("Per INI-Eintrag fest eingestellte Version von Amyuni:\n")
                  : QStringLiteral("Per INI-Eintrag ist KEINE abweichende Version von "
                                   "Amyuni eingestellt. Weiterhin:\n")) +
                 versionsText(p);

    // For a driver of version 55 with q at 60 or more, a test value is written to and deleted from
    // the printer's key. If the key exists and both steps succeed, 55 is kept, otherwise q; either
    // way this overrides any INI setting.
    if (q >= 60 && r == 55) {
        const QString schluessel =
            QStringLiteral("HKEY_CURRENT_CONFIG\\Software\\") + QLatin1String(kPDFDrucker);
        bool kann = false;
        try {
            kann = system.registrySchluesselExistiert(registry, schluessel) &&
                   system.registryWertSchreiben(registry, schluessel, QStringLiteral("KS_Test"),
                                                QStringLiteral("KS_Test")) &&
                   system.registryWertLoeschen(registry, schluessel, QStringLiteral("KS_Test"));
        } catch (const std::exception& e) {
            // A throwing registry call is logged and counts as not writable.
            LogException(QStringLiteral("PDF_GetAmyuniVersion: "), e);
        }
        p = kann ? 55 : q;
        texte << (kann ? QStringLiteral("Amyuni Drucker Version 5.5 gefunden: passende Amyuni "
                                        "DLL hat Vorrang:\n")
                       : QStringLiteral("Amyuni Drucker Version 5.5 gefunden: Amyuni DLL 5.5 "
                                        "wird ersetzt durch Version:\n")) +
                     versionsText(p);
    }
    // A caller default of 60 or more overrides everything above; smaller defaults matter only in
    // the NT 6.0 workstation branch.
    if (Vorgabe >= 60) {
        p = Vorgabe;
        texte << QStringLiteral("Als interner Parameter vorgegebene Version von Amyuni hat "
                                "Vorrang:\n") +
                     versionsText(p);
    }
    // The decision trail is logged only in development mode, with line breaks flattened to spaces.
    if (TGlobalData::IsInstance() && TGlobalData::Instance().Entwicklung())
        for (QString t : texte)
            LogInfo(QStringLiteral("PDF_GetAmyuniVersion: ") +
                    t.replace(u'\n', u' ').replace(u'\r', u' '));
    return p;
}

void PDF_Pfad_belegen(int Vorgabe) {
    const int v = PDF_GetAmyuniVersion(Vorgabe);
    // For example, 60 gives "/Stamm/PDF60", while versions below 30, such as 21 or 0, give
    // "/Stamm/PDF".
    gPDF_Pfad = QStringLiteral("/Stamm/PDF") + (v >= 30 ? QString::number(v) : QString());
    LogDetail(QStringLiteral("PDF_Pfad_belegen:") + gPDF_Pfad);
}

QString PDF_BibliothekPfad() {
    return PfadOhneGrossKlein(programmRoot() + gPDF_Pfad + QLatin1Char('/') +
                              QLatin1String(kPDFBibliothek));
}

bool PDF_BibliothekVorhanden() {
    // With an empty program root this returns false without checking a path relative to the
    // current directory.
    return !programmRoot().isEmpty() && DateiExistiert(PDF_BibliothekPfad());
}

QString PDF_StandardOrdner() {
    // Without a program root there is no default folder (and none is made
    // at the top of the file system).
    const QString root = programmRoot();
    if (root.isEmpty()) return {};
    const QString ordner = PfadOhneGrossKlein(root + QStringLiteral("/Temp"));
    // A failure to create the folder is only logged; the path is returned anyway.
    if (!OrdnerAnlegen(ordner))
        LogError(QStringLiteral("PDF_StandardOrdner: ") + ordner +
                 QStringLiteral(" kann nicht angelegt werden"));
    return ordner;
}

bool PDF_DateiPruefen(const QString& Datei) {
    // Returns true only when the file exists and the user declines to overwrite it; after consent
    // the file is removed and false is returned, as for a missing file.
    if (!QFile::exists(Datei)) return false;
    if (!Frage(Datei + QStringLiteral(" existiert bereits. Überschreiben?"))) return true;
    QFile::remove(Datei);
    return false;
}

// ---- one job ----

bool PDF_Ein(QWidget* Fenster, const QString& Verzeichnis, const QString& Dateiname) {
    Q_UNUSED(Fenster);
    LogInfo(QStringLiteral("PDF_Ein - Start / Verzeichnis: ") + Verzeichnis +
            QStringLiteral(" / Dateiname: ") + Dateiname);
    bool ergebnis = false;
    // Cleared first, so a failed or throwing run never leaves an earlier job's viewing offer
    // armed.
    gPDF_EinErfolgreich = false;
    // With TS_Einsatz, the main INI gets this workplace and a timestamp in section PDF, and
    // gPDF_atWork_gesetzt records this for removal in PDF_Aus.
    if (TGlobalData::IsInstance() && TGlobalData::Instance().TS_Einsatz()) {
        IniDatei& haupt = TGlobalData::Instance().MainIni();
        haupt.WriteString(QStringLiteral("PDF"), QStringLiteral("atWork"),
                          TGlobalData::Instance().ArbeitsplatzPfad());
        haupt.WriteString(
            QStringLiteral("PDF"), QStringLiteral("Zeit"),
            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        gPDF_atWork_gesetzt = true;
    }
    // A name containing '/' is taken as a full path: "D/a.pdf" stays as it is, while "a.pdf" with
    // directory "D" becomes "D/a.pdf".
    gPDF_Datei = Dateiname.contains(QLatin1Char('/')) ? Dateiname
                                                      : Verzeichnis + QLatin1Char('/') + Dateiname;

    // A throw here comes before the wait cursor and the progress window exist; replacing gPDF
    // releases any library left from an earlier job.
    gPDF = std::make_unique<TPDF>(); // throws when the library is missing
    LogDetail(QStringLiteral("PDF_Ein - ´TPDF´ wurde erzeugt"));
    gFortschritt = std::make_unique<TPDF_inArbeit>();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    fortschritt(QStringLiteral("´PDF-Drucker´ vorbereiten..."));
    const QByteArray name(kPDFDrucker);
    // A handle of 0 means the driver does not know the printer yet, so the printer is installed.
    gPDF_DruckerHandle = gPDF->DrvInit(name.constData());
    if (gPDF_DruckerHandle == 0) {
        fortschritt(QStringLiteral("´PDF-Drucker´ initialisieren..."));
        gPDF_64BitKonflikt = false;
        gPDF_DruckerHandle = PDF_DruckerTreiberInstallieren();
        // On a 64-bit conflict the job is dropped: the library is released, the handle cleared and
        // the cursor restored before returning false.
        if (gPDF_64BitKonflikt) {
            ZeigeMeldung(QStringLiteral(
                "Der ´PDF-Drucker Steuerprogramme´ wurde erfolgreich erstellt und dem "
                "Standard-Anschluss ´LPT1´ zugewiesen. Auf einem 64-Bit-Betriebssystem kann es "
                "zu einem Konflikt mit einem ´MS-Office-Drucker´ kommen, wenn diesem ebenfalls "
                "´LPT1´ zugewiesen wurde.\r\rWir empfehlen, für den neuen Drucker ´PDF-Drucker "
                "Steuerprogramme´ einen neuen Anschluss anzulegen und zuzuweisen. Fragen Sie "
                "dazu Ihren System-Administrator.\r\rDieser PDF-Auftrag wird abgebrochen."));
            gPDF.reset();
            gPDF_DruckerHandle = 0;
            QApplication::restoreOverrideCursor();
            return false;
        }
    }
    if (gPDF_DruckerHandle != 0) {
        LogInfo(QStringLiteral("PDF_Ein - PDFDrucker erfolgreich eingerichtet"));
        const TDruckerHandle h = gPDF_DruckerHandle;
        // The steps run in order and stop at the first failure: file options kOhneNachfrage |
        // kDateinameVerwenden, directory, file name, default configuration, and last the default
        // printer that PDF_Aus must restore.
        const bool eingerichtet =
            gPDF->FileOptions(h, drucker::kOhneNachfrage | drucker::kDateinameVerwenden) &&
            gPDF->DefaultDir(h, achtBit(Verzeichnis).constData()) &&
            gPDF->DefaultFileName(h, achtBit(gPDF_Datei).constData()) && gPDF->DefaultCfg(h) &&
            gPDF->SetDefault(h);
        if (eingerichtet) {
            ergebnis = true;
            LogInfo(QStringLiteral("PDF_Ein - PDF_Dr erfolgreich mit Daten versorgt"));
        } else {
            LogInfo(QStringLiteral("PDF_Ein - PDFDrucker erfolgreich eingerichtet, aber Probleme "
                                   "beim Definieren des Dokuments ") +
                    gPDF_Datei);
            // The user asked for a file: say that there will be none.
            ZeigeFehlermeldung(QStringLiteral("Der ´PDF-Drucker Steuerprogramme´ konnte nicht "
                                              "für die Datei ") +
                               gPDF_Datei + QStringLiteral(" eingerichtet werden."));
        }
    } else {
        LogDetail(QStringLiteral("PFD_Ein - PDF-Drucker ´PDF-Drucker Steuerprogramme´ kann nicht "
                                 "initialisiert werden"));
        ZeigeFehlermeldung(QStringLiteral("PDF-Drucker ´PDF-Drucker Steuerprogramme´ kann nicht "
                                          "initialisiert werden"));
    }
    // The cursor is restored on every path that got past loading the library.
    QApplication::restoreOverrideCursor();
    // PDF_Aus offers viewing only when this flag is set.
    gPDF_EinErfolgreich = ergebnis;
    return ergebnis;
}

void PDF_Aus(QWidget* Fenster) {
    LogInfo(QStringLiteral("PDF_Aus - Start"));
    // Runs only with a live library and handle, restoring the default printer through the same
    // handle PDF_Ein set up.
    if (gPDF_DruckerHandle != 0 && gPDF) {
        // The default printer must come back even if the first call fails.
        const bool optionen = gPDF->FileOptions(gPDF_DruckerHandle, 0);
        const bool zurueck = gPDF->RestoreDefault(gPDF_DruckerHandle);
        if (optionen && zurueck) fortschritt(QStringLiteral("´PDF-Drucker´ freigeben..."));
    }
    // Library, handle and progress window are released unconditionally, so PDF_Aus also cleans up
    // after a failed PDF_Ein.
    gPDF.reset();
    gPDF_DruckerHandle = 0;
    if (gFortschritt) {
        gFortschritt->close();
        gFortschritt.reset();
    }
    if (TGlobalData::IsInstance() && TGlobalData::Instance().TS_Einsatz() && gPDF_atWork_gesetzt) {
        IniDatei& haupt = TGlobalData::Instance().MainIni();
        // All three PDF keys are removed, Programm included.
        for (const char* key : {"atWork", "Programm", "Zeit"})
            haupt.DeleteKey(QStringLiteral("PDF"), QLatin1String(key));
    }
    gPDF_atWork_gesetzt = false;
    // Viewing is offered only for a successful job whose file exists, when a window and global
    // data are present and either cbZeigPDF is set or MorvanaVersion is true.
    if (gPDF_EinErfolgreich && Fenster && QFile::exists(gPDF_Datei) && TGlobalData::IsInstance()) {
        const TGlobalData& g = TGlobalData::Instance();
        const bool zeigen = TGlobalData::Instance().MainIni().ReadBool(
                                kStandards, QStringLiteral("cbZeigPDF"), false) ||
                            g.MorvanaVersion();
        if (zeigen && Frage(QStringLiteral("Möchten Sie das PDF-Dokument sofort betrachten?")))
            Dokument_Oeffnen(Fenster, gPDF_Datei);
    }
    // Resets the job state, including gPDF_Modus, so the next print is not a PDF job unless
    // PDF_ModusSetzen is called again.
    gPDF_EinErfolgreich = false;
    gPDF_Datei.clear();
    gPDF_Modus = false;
}

TDruckerHandle PDF_DruckerTreiberInstallieren() {
    const QString praefix = QStringLiteral("PDF_DruckerTreiberInstallieren: ");
    LogDetail(praefix + QStringLiteral("Start"));
    const QString registry = RegistryOrdner();
    // Without administrator rights nothing is installed and 0 is returned, which PDF_Ein reports
    // as a printer that cannot be initialised.
    if (!System().administratorRechte(registry)) {
        ZeigeFehlermeldung(QStringLiteral("Die Installation von Drucker-Treibern erfordert "
                                          "Administrator-Rechte für Windows.\rInstallation wird "
                                          "abgebrochen."));
        return 0;
    }
    // Passing 0 as the default leaves the choice to the registry, the system version and the INI
    // files.
    const int v = PDF_GetAmyuniVersion(0);
    TDruckerHandle ergebnis = 0;
    const QByteArray name(kPDFDrucker);
    // The port and installer route runs only for version 40 and above and only with a loaded
    // library; otherwise DrvCreate below is tried directly.
    if (v >= 40 && gPDF) {
        fortschritt(QStringLiteral("´PDF-Drucker´ Anschluss einrichten..."));
        const QString anschluesse = QLatin1String(drucker::kAnschluesseSchluessel);
        // The port is a value in the program's registry store, and an existing one is reused.
        if (System().registryLesen(registry, anschluesse, QLatin1String(kPDFAnschluss))) {
            LogDetail(praefix + QStringLiteral("Anschluss schon vorhanden"));
        } else {
            LogDetail(praefix + QStringLiteral("Anschluss wird angelegt"));
            // The ports live in the program's own store: no spooler has to
            // stop and start around the change on this platform.
            System().registryWertSchreiben(registry, anschluesse, QLatin1String(kPDFAnschluss),
                                           QString());
            LogDetail(praefix + QStringLiteral("Anschluss eingerichtet"));
        }
        fortschritt(QStringLiteral("´PDF-Drucker´ Treiber installieren..."));
        LogDetail(praefix + QStringLiteral("Installation wird gestartet"));
        // The command has the shape "<root><folder>/<installer>" -s "<printer>" -o "<port>"; the
        // quotes let splitCommand keep paths with spaces in one piece.
        const QString befehl = QLatin1Char('"') +
                               PfadOhneGrossKlein(programmRoot() + gPDF_Pfad + QLatin1Char('/') +
                                                  QLatin1String(kPDFInstallation)) +
                               QStringLiteral("\" -s \"") + QLatin1String(kPDFDrucker) +
                               QStringLiteral("\" -o \"") + QLatin1String(kPDFAnschluss) +
                               QLatin1Char('"');
        // The exit code is only logged; success is judged by the DrvInit call that follows.
        const int rc = AusfuehrenUndWarten(befehl);
        LogDetail(praefix + QStringLiteral("Installation beendet (ExecAndWait=") +
                  QString::number(rc) + QLatin1Char(')'));
        ergebnis = gPDF->DrvInit(name.constData());
        if (ergebnis == 0) LogError(praefix + QStringLiteral("DrvInit=0"));
    }
    // Fallback when the installer route was skipped or DrvInit still returned 0: DrvCreate creates
    // the printer directly.
    if (ergebnis == 0 && gPDF) {
        fortschritt(QStringLiteral("´PDF-Drucker´ Treiber installieren..."));
        ergebnis = gPDF->DrvCreate(name.constData());
        // On 64-bit systems the conflict flag is set whether or not DrvCreate returned a handle,
        // and PDF_Ein then aborts the job.
        if (System().ist64Bit()) {
            LogDetail(praefix + QStringLiteral(" 64-Bit-Konflikt"));
            gPDF_64BitKonflikt = true;
        }
    }
    LogDetail(praefix + QStringLiteral("PDFDrucker \"") + QLatin1String(kPDFDrucker) +
              (ergebnis != 0 ? QStringLiteral("\" wurde erzeugt")
                             : QStringLiteral("\" konnte nicht eingerichtet werden")));
    return ergebnis;
}

void Dokument_Oeffnen(QWidget* Fenster, const QString& Datei) {
    Q_UNUSED(Fenster);
    // An empty name is ignored; otherwise the file is passed as a local file URL to the system
    // layer's oeffnen.
    if (Datei.isEmpty()) return;
    System().oeffnen(QUrl::fromLocalFile(Datei));
}

int AusfuehrenUndWarten(const QString& Befehlszeile) {
    // Function-local static: the aboutToQuit hook is connected once, on the first call, and only
    // if an application object exists at that time.
    static const bool beobachtet = [] {
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { gAnwendungEndet = true; });
        return true;
    }();
    Q_UNUSED(beobachtet);
    // splitCommand honours double quotes, so the first part is the program and the rest its
    // arguments; an empty line gives -1.
    QStringList teile = QProcess::splitCommand(Befehlszeile);
    if (teile.isEmpty()) return -1;
    QProcess prozess;
    // The child's output goes to this process's own stdout and stderr.
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start(teile.takeFirst(), teile);
    if (!prozess.waitForStarted()) return -1;
    // Waits in 150 ms slices and processes events between them, so the interface and the progress
    // window stay responsive.
    while (prozess.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        // Once the application starts quitting, -1 is returned at once, and the QProcess
        // destructor kills the child if it is still running.
        if (gAnwendungEndet) return -1;
        prozess.waitForFinished(150);
    }
    // A crashed process also gives -1; otherwise its exit code is returned.
    return prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
}

} // namespace brenvik
