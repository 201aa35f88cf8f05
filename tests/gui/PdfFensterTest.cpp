// Print and PDF output of a calculator window as a user drives it with keys:
// the save dialog with its proposed name, the overwrite question, the first
// job that installs the PDF printer, the default printer before and after,
// failures, and paper printing into a file through the print dialog.

#include "Druckausgabe.h"
#include "DruckerRegistry.h"
#include "FensterTestHilfe.h"
#include "FrKUGBer.h"
#include "FrLStBer.h"
#include "FrLohnab.h"
#include "FrMiniJb.h"
#include "FrStkl.h"
#include "IniDatei.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "KTools_PDF.h"
#include "KUGAbrg.h"
#include "LStCalc.h"
#include "LohnAbrg.h"
#include "MiniJob.h"
#include "StKlWahl.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

namespace {

// kStandard is the store section for the default printer. kDrucker is the section of the PDF
// printer, built as the printer key prefix followed by the PDF printer's name.
const QString kStandard = QLatin1String(drucker::kStandardSchluessel);
const QString kDrucker = QLatin1String(drucker::kDruckerSchluessel) + QLatin1String(kPDFDrucker);

// Runs an external tool, waits at most 30 seconds, and returns its standard output decoded as
// UTF-8. Standard error is not read.
QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The driver as `cmake --install` puts it into the program root.
void treiberInstallieren(const Einrichtung& e) {
    // Puts the two build artefacts under the program root, in Stamm/PDF65 with the names
    // CDIntf.DLL and Install. Install is given owner read and execute rights only.
    // PDF_Pfad_belegen(0) then must find the driver at the relative path "/Stamm/PDF65".
    const QString ordner = e.programmRoot + QStringLiteral("/Stamm/PDF65/");
    QDir().mkpath(ordner);
    QVERIFY(QFile::copy(QStringLiteral(BRENVIK_CDINTF), ordner + QStringLiteral("CDIntf.DLL")));
    QVERIFY(QFile::copy(QStringLiteral(BRENVIK_INSTALL), ordner + QStringLiteral("Install")));
    QFile(ordner + QStringLiteral("Install"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    PDF_Pfad_belegen(0);
    QCOMPARE(PDF_Pfad(), QStringLiteral("/Stamm/PDF65"));
}

// Reads one value from Registry.Ini under the data root. The default "<fehlt>" tells a missing
// entry apart from an empty one, which later checks rely on.
QString store(const Einrichtung& e, const QString& schluessel, const char* name) {
    return IniDatei(e.datenRoot + QStringLiteral("/Registry.Ini"))
        .ReadString(schluessel, QLatin1String(name), QStringLiteral("<fehlt>"));
}

// Writes the default printer name that the tests expect to find again after a PDF job, or after a
// failed one.
void setzeStandarddrucker(const Einrichtung& e, const QString& name) {
    IniDatei(e.datenRoot + QStringLiteral("/Registry.Ini"))
        .WriteString(kStandard, QLatin1String(drucker::kStandardWert), name);
}

// A wage-tax window used by most tests. f is initialised from w, which works only because w is
// declared first and so is constructed first.
struct Fenster {
    TLohnsteuerBerechnung w;
    TFrameLStBerechnung* f = w.FrameLStBerechnung1;

    // Initialisieren runs before the window is shown. The result of zeigeAktiv is returned so the
    // caller can QVERIFY it.
    bool oeffnen() {
        f->Initialisieren();
        return zeigeAktiv(&w);
    }
    void monatMeier() {
        tippe(f->edName, QStringLiteral("Meier"));
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        waehle(f->cbZtr, QStringLiteral("Monat"));
    }
    // Ctrl+Alt+P on the wage field is the key that starts PDF output. Every test registers its
    // dialog handlers before calling this.
    void pdfTaste() {
        QTest::keyClick(f->Eingabe, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    }
};

// A calculator window with a few inputs typed in, ready for its PDF output.
struct Rechnerfenster {
    // Owns the window, so it is deleted when the struct goes out of scope. vorschlag is the
    // expected file name without ".pdf", and jobTitel is the text that pdfinfo must report.
    std::unique_ptr<QDialog> fenster;
    QWidget* tastenziel = nullptr; // a field the keys go to
    QTextEdit* bericht = nullptr;  // the report view
    QString vorschlag, jobTitel;
};

// Builds, shows and fills the calculator window named by art. Any name not matched below, such as
// "Lohnsteuer", gets the wage-tax window.
Rechnerfenster oeffne(const QString& art) {
    Rechnerfenster r;
    // Ownership is taken before QVERIFY. A failure returns only from this lambda, and the window
    // is still freed with r.
    auto zeigen = [&](QDialog* w) {
        r.fenster.reset(w);
        QVERIFY(zeigeAktiv(w));
    };
    const QString meier = QStringLiteral("Meier"), maerz = QStringLiteral("März");
    // Meier, March, the year and the wage, in a frame that has those fields.
    auto meierImMaerz = [&](auto* f, const QString& jahr, const QString& lohn) {
        tippe(f->edName, meier);
        waehle(f->cbMonat, maerz);
        tippe(f->edJahr, jahr);
        tippe(f->Eingabe, lohn);
    };
    if (art == QLatin1String("Lohnabrechnung")) {
        auto* w = new TLohnabrechnung;
        TFrameLohnabrechnung* f = w->FrameLohnabrechnung1;
        f->Initialisieren(1);
        zeigen(w);
        meierImMaerz(f, QStringLiteral("2024"), QStringLiteral("3000"));
        // Aggregate assignment rebuilds r in member order (window, key target, report view,
        // proposed name, job title). The window it already owns is moved back into it.
        r = {std::move(r.fenster), f->Eingabe, f->RichEdit1,
             QStringLiteral("Lohnabrechnung Meier - März 2024"), QStringLiteral("Lohnabrechnung")};
    } else if (art == QLatin1String("Mini-Jobs")) {
        auto* w = new TMiniJobBerechnung;
        TFrameMiniJobs* f = w->FrameMiniJobs1;
        f->Initialisieren();
        zeigen(w);
        meierImMaerz(f, QStringLiteral("2024"), QStringLiteral("450"));
        r = {std::move(r.fenster), f->Eingabe, f->RichEdit1,
             QStringLiteral("Minijob-Abrechnung Meier - März 2024"), QStringLiteral("Mini-Jobs")};
    } else if (art == QLatin1String("Steuerklassen-Wahl")) {
        // This window gets no Initialisieren call. Its name and second wage fields are reached
        // through Feld and cast to QLineEdit.
        auto* w = new TSteuerklassenWahl;
        TFrameSteuerklassenWahl* f = w->FrameSteuerklassenWahl1;
        zeigen(w);
        tippe(qobject_cast<QLineEdit*>(f->Feld(StklEin::edName)), meier);
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->edBAL1, QStringLiteral("3000"));
        tippe(qobject_cast<QLineEdit*>(f->Feld(StklEin::edBAL2)), QStringLiteral("1500"));
        r = {std::move(r.fenster), f->edBAL1, f->RichEdit1,
             QStringLiteral("Steuerklassenwahl Meier - 2024"), QStringLiteral("Steuerklassenwahl")};
    } else if (art == QLatin1String("KUG")) {
        auto* w = new TKUGabrechnung;
        TFrameKUGabrechnung* f = w->FrameKUGabrechnung1;
        f->Initialisieren();
        zeigen(w);
        meierImMaerz(f, QStringLiteral("2010"), QStringLiteral("3000"));
        r = {std::move(r.fenster), f->Eingabe, f->RichEdit1,
             QStringLiteral("KUG-Abrechnung Meier - März 2010"), QStringLiteral("KUG-Abrechnung")};
    } else {
        auto* w = new TLohnsteuerBerechnung;
        TFrameLStBerechnung* f = w->FrameLStBerechnung1;
        f->Initialisieren();
        zeigen(w);
        tippe(f->edName, meier);
        waehle(f->cbZtr, QStringLiteral("Monat"));
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        r = {std::move(r.fenster), f->Eingabe, f->RichEdit1,
             QStringLiteral("Lohnsteuer-Berechnung Meier - Monat 2024"),
             QStringLiteral("LSt-Berechnung")};
    }
    return r;
}

// Presses Enter in the save dialog (after typing `datei` into its name
// field, if given) and remembers what it proposed.
void speichernMitEnter(QString* vorschlag, const QString& datei = {}) {
    // Must be set up before the key that opens the dialog, as every caller does, because the modal
    // dialog blocks until it closes. The proposal is read before any name is set, so it is what
    // the program offered.
    beiDialog<QFileDialog>([=](QFileDialog* d) {
        if (vorschlag) *vorschlag = d->selectedFiles().value(0);
        // Set, not typed: the name field's completer would pop up at a
        // moment that depends on the folder listing thread.
        if (!datei.isEmpty())
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(datei);
        QTest::keyClick(d, Qt::Key_Return);
    });
}

// Records the message box text, then answers with the given key: Return by default, or Escape in
// ueberschreiben.
void meldungBestaetigen(QString* text, int taste = Qt::Key_Return) {
    beiDialog<QMessageBox>([=](QMessageBox* m) {
        if (text) *text = m->text();
        QTest::keyClick(m, Qt::Key(taste));
    });
}

} // namespace

class PdfFensterTest : public QObject {
    Q_OBJECT
    QDir bilder{QStringLiteral(BRENVIK_SCREENSHOTS)};

private slots:
    void initTestCase() { QVERIFY(bilder.mkpath(QStringLiteral("."))); }

    // LogLevel=Detail makes the installation write log lines, which are counted below to show that
    // it ran once.
    void ersterPdfAuftragRichtetDenDruckerEin() {
        Einrichtung e("LogLevel=Detail");
        treiberInstallieren(e);
        setzeStandarddrucker(e, QStringLiteral("Bürodrucker"));
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        QVERIFY(fenster.w.acPDF->isVisible());
        QVERIFY(fenster.w.findChild<QToolButton*>(QStringLiteral("tbtnPDF"))->isVisible());
        fenster.monatMeier();

        QString vorschlag;
        speichernMitEnter(&vorschlag);
        fenster.pdfTaste();
        const QString ordner = e.programmRoot + QStringLiteral("/Temp");
        QVERIFY(QFileInfo(ordner).isDir());
        QVERIFY2(vorschlag.startsWith(ordner +
                                      QStringLiteral("/Lohnsteuer-Berechnung Meier - Monat 2024")),
                 qPrintable(vorschlag));
        const QString datei =
            ordner + QStringLiteral("/Lohnsteuer-Berechnung Meier - Monat 2024.pdf");
        QVERIFY(QFile::exists(datei));

        // The report's lines with the amounts the window shows.
        const QString text = ausfuehren(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        // The amounts are taken from the window's own captions, so the PDF must carry exactly what
        // the screen shows.
        for (const QString& zeile :
             {QStringLiteral("LSt-Berechnung"), QStringLiteral("Name:"), QStringLiteral("Meier"),
              QStringLiteral("Zeitraum: Monat 2024"), fenster.f->showBrutto->text(),
              fenster.f->showLSt->text(), fenster.f->showKiSt->text(),
              fenster.f->showSteuer->text()})
            QVERIFY2(text.contains(zeile), qPrintable(zeile + QStringLiteral("\n") + text));
        // the wage-tax calculator computes 2024 by the December flowchart
        QCOMPARE(fenster.f->showLSt->text(), QStringLiteral("288,08 €"));
        const QString info = ausfuehren(QStringLiteral("pdfinfo"), {datei});
        QVERIFY(info.contains(QStringLiteral("LSt-Berechnung")));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        const QString schriften = ausfuehren(QStringLiteral("pdffonts"), {datei});
        // pdffonts prints a header line and a separator before the font rows, so mid(2) skips
        // them. Every font row must then contain a " yes " column, and there must be at least one
        // row.
        const QStringList zeilen = schriften.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!zeilen.isEmpty());
        for (const QString& z : zeilen)
            QVERIFY2(z.contains(QStringLiteral(" yes ")), qPrintable(schriften));
        // Renders the first page as a PNG at 80 dpi for a look by eye. The result is not checked.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           QStringLiteral("-singlefile"), datei,
                           bilder.filePath(QStringLiteral("pdf-lohnsteuer-monat"))});

        // The printer is installed in the program's store; the default
        // printer is the one from before the job.
        QCOMPARE(store(e, kDrucker, drucker::kTreiberWert),
                 QStringLiteral("Brenvik PDF-Treiber 65"));
        // The PDF printer's port is recorded under its own section, and its entry in the port list
        // reads empty, not "<fehlt>".
        QCOMPARE(store(e, kDrucker, drucker::kAnschlussWert), QLatin1String(kPDFAnschluss));
        QCOMPARE(store(e, QLatin1String(drucker::kAnschluesseSchluessel), kPDFAnschluss),
                 QString());
        QCOMPARE(store(e, kStandard, drucker::kStandardWert), QStringLiteral("Bürodrucker"));
        // Exactly one installation ran. Afterwards PDF mode and progress are both off and no modal
        // dialog is left open.
        QCOMPARE(Einrichtung::logZeilen("Installation beendet (ExecAndWait=0)").size(), 1);
        QVERIFY(!PDF_Modus());
        QVERIFY(!PDF_Fortschritt());
        QVERIFY(!QApplication::activeModalWidget());

        // The second job finds the printer installed.
        QFile::remove(datei);
        // The driver is already recorded, so the log must still hold only the one "Installation
        // beendet" line from the first job.
        speichernMitEnter(nullptr);
        fenster.pdfTaste();
        QVERIFY(QFile::exists(datei));
        QCOMPARE(Einrichtung::logZeilen("Installation beendet").size(), 1);
        QCOMPARE(store(e, kStandard, drucker::kStandardWert), QStringLiteral("Bürodrucker"));
    }

    // Every calculator window writes its report: the proposed name, and each
    // line of the report view in the PDF's text; the first page is drawn
    // into the screenshot folder for a look.
    void pdfAusJedemFenster_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("bild");
        QTest::newRow("Lohnabrechnung") << "Lohnabrechnung"
                                        << "pdf-lohnabrechnung";
        QTest::newRow("Mini-Jobs") << "Mini-Jobs"
                                   << "pdf-minijob";
        QTest::newRow("Steuerklassen-Wahl") << "Steuerklassen-Wahl"
                                            << "pdf-steuerklassen";
        QTest::newRow("KUG") << "KUG"
                             << "pdf-kug";
        QTest::newRow("Lohnsteuer") << "Lohnsteuer"
                                    << "pdf-lohnsteuer";
    }
    // Each report line with its whitespace collapsed must appear as a whole line in the collapsed
    // pdftotext output. The size check makes sure a report was actually produced before the lines
    // are compared.
    void pdfAusJedemFenster() {
        QFETCH(QString, art);
        QFETCH(QString, bild);
        Einrichtung e;
        treiberInstallieren(e);
        Rechnerfenster r = oeffne(art);
        QVERIFY(r.fenster);
        QString vorschlag;
        speichernMitEnter(&vorschlag);
        QTest::keyClick(r.tastenziel, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        const QString datei =
            e.programmRoot + QStringLiteral("/Temp/") + r.vorschlag + QStringLiteral(".pdf");
        QVERIFY2(vorschlag.startsWith(e.programmRoot + QStringLiteral("/Temp/") + r.vorschlag),
                 qPrintable(vorschlag));
        QVERIFY2(QFile::exists(datei), qPrintable(datei));
        QVERIFY(ausfuehren(QStringLiteral("pdfinfo"), {datei}).contains(r.jobTitel));

        QStringList pdfZeilen;
        for (const QString& z : ausfuehren(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-layout"), datei, QStringLiteral("-")})
                                    .split(u'\n'))
            pdfZeilen << z.simplified();
        const QStringList bericht = r.bericht->toPlainText().split(u'\n');
        QVERIFY(bericht.size() > 5);
        for (const QString& zeile : bericht)
            if (!zeile.simplified().isEmpty())
                QVERIFY2(pdfZeilen.contains(zeile.simplified()),
                         qPrintable(zeile.simplified() + QStringLiteral("\n---\n") +
                                    pdfZeilen.join(u'\n')));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           QStringLiteral("-singlefile"), datei, bilder.filePath(bild)});
    }

    // Pictures of the calculator windows in both optics, with a computed
    // result and the focus colour, PDF offered (the driver is installed).
    void optiken_data() {
        // Five windows in two optics give ten rows.
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("morvana");
        for (const char* art :
             {"Lohnabrechnung", "Mini-Jobs", "Steuerklassen-Wahl", "Lohnsteuer", "KUG"})
            for (bool morvana : {false, true})
                QTest::addRow("%s %s", art, morvana ? "Morvana" : "Kelvanta")
                    << QString::fromLatin1(art) << morvana;
    }
    void optiken() {
        QFETCH(QString, art);
        QFETCH(bool, morvana);
        // The second argument holds store contents. "Morvana=1" under [Version] selects the
        // Morvana optic, and an empty string leaves Kelvanta.
        Einrichtung e({}, morvana ? "[Version]\nMorvana=1\n" : "");
        treiberInstallieren(e);
        Rechnerfenster r = oeffne(art);
        QVERIFY(r.fenster);
        // For example, "Steuerklassen-Wahl" with Morvana gives
        // "fenster-steuerklassenwahl-morvana.png", and "Mini-Jobs" with Kelvanta gives
        // "fenster-minijobs-kelvanta.png".
        const QString name =
            QStringLiteral("fenster-") + art.toLower().remove(u'-').replace(u' ', u'-') +
            (morvana ? QStringLiteral("-morvana.png") : QStringLiteral("-kelvanta.png"));
        QVERIFY(r.fenster->grab().save(bilder.filePath(name)));
        qInfo("%s", qPrintable(bilder.filePath(name)));
    }

    void vorgeschlageneNamen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zeitraum");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("vorschlag");
        QTest::newRow("Jahr") << "Meier"
                              << "Jahr"
                              << "2023"
                              << "Lohnsteuer-Berechnung Meier - Jahr 2023";
        QTest::newRow("Woche") << "Schmidt-Lüders"
                               << "Woche"
                               << "2010"
                               << "Lohnsteuer-Berechnung Schmidt-Lüders - Woche 2010";
        // An empty name still keeps its separator, which leaves two spaces before the dash.
        QTest::newRow("ohne Name") << ""
                                   << "Tag"
                                   << "2024"
                                   << "Lohnsteuer-Berechnung  - Tag 2024";
    }
    // Only the proposed name is checked. No dialog opens and no file is written.
    void vorgeschlageneNamen() {
        QFETCH(QString, name);
        QFETCH(QString, zeitraum);
        QFETCH(QString, jahr);
        QFETCH(QString, vorschlag);
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.f->edName->setText(name); // typed keys are Latin-1 letters only
        waehle(fenster.f->cbZtr, zeitraum);
        tippe(fenster.f->edJahr, jahr);
        QCOMPARE(fenster.w.PDFDateiname(), vorschlag);
    }

    // "Nein" keeps the file and starts no job; "Ja" replaces it.
    void ueberschreiben_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void ueberschreiben() {
        QFETCH(bool, ja);
        Einrichtung e("LogLevel=Detail");
        treiberInstallieren(e);
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.monatMeier();
        const QString datei =
            e.programmRoot + QStringLiteral("/Temp/Lohnsteuer-Berechnung Meier - Monat 2024.pdf");
        // A stale file under the exact proposed name makes the overwrite question appear.
        Einrichtung::schreibe(datei, "alt");
        QString frage;
        speichernMitEnter(nullptr);
        // Both handlers are registered up front, the file dialog first and then the question that
        // follows it. Escape answers "Nein".
        meldungBestaetigen(&frage, ja ? Qt::Key_Return : Qt::Key_Escape);
        fenster.pdfTaste();
        QCOMPARE(frage, datei + QStringLiteral(" existiert bereits. Überschreiben?"));
        if (ja) {
            QVERIFY(Einrichtung::lies(datei).startsWith("%PDF"));
        } else {
            QCOMPARE(Einrichtung::lies(datei), QByteArray("alt"));
            // Under "Nein" the old bytes stay, and the PDF job never logs its start.
            QVERIFY(Einrichtung::logZeilen("PDF_Ein - Start").isEmpty());
        }
    }

    // A file that cannot be written: the user is told, the default printer
    // comes back, nothing is left behind.
    void schreibfehler() {
        Einrichtung e;
        treiberInstallieren(e);
        setzeStandarddrucker(e, QStringLiteral("Bürodrucker"));
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.monatMeier();
        // A folder that does not exist cannot be written to, not even by
        // the superuser.
        const QString datei = e.basis + QStringLiteral("/fehlt/Meier.pdf");
        QString meldung;
        speichernMitEnter(nullptr, datei);
        meldungBestaetigen(&meldung);
        fenster.pdfTaste();
        QVERIFY2(meldung.contains(datei + QStringLiteral(" konnte nicht geschrieben werden")),
                 qPrintable(meldung));
        // The folder was not created, and the default printer written before the job is back in
        // the store.
        QVERIFY(!QFileInfo::exists(e.basis + QStringLiteral("/fehlt")));
        QCOMPARE(store(e, kStandard, drucker::kStandardWert), QStringLiteral("Bürodrucker"));
        QVERIFY(!PDF_Modus());
        QVERIFY(!PDF_Fortschritt());
    }

    // The library vanished after the window was opened: the one message,
    // and nothing else happens.
    void fehlendeBibliothek() {
        Einrichtung e;
        treiberInstallieren(e);
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        QVERIFY(fenster.w.acPDF->isVisible());
        // The library is removed after the window has decided to offer PDF output, so the action
        // is still visible.
        QVERIFY(QFile::remove(PDF_BibliothekPfad()));
        const QByteArray storeVorher =
            Einrichtung::lies(e.datenRoot + QStringLiteral("/Registry.Ini"));
        QString meldung;
        speichernMitEnter(nullptr);
        meldungBestaetigen(&meldung);
        fenster.pdfTaste();
        QCOMPARE(meldung,
                 QStringLiteral("< CDIntf.DLL > zum Erzeugen der PDF-Datei nicht gefunden"));
        // Nothing was written: Temp is empty and Registry.Ini is unchanged byte for byte.
        QVERIFY(QDir(e.programmRoot + QStringLiteral("/Temp")).isEmpty());
        QCOMPARE(Einrichtung::lies(e.datenRoot + QStringLiteral("/Registry.Ini")), storeVorher);
        QVERIFY(!PDF_Fortschritt());
        QVERIFY(!QApplication::activeModalWidget());

        // A window opened without the library offers no PDF output.
        Fenster ohne;
        QVERIFY(ohne.oeffnen());
        QVERIFY(!ohne.w.acPDF->isVisible());
        QVERIFY(!ohne.w.findChild<QToolButton*>(QStringLiteral("tbtnPDF"))->isVisible());
        bool dialog = false;
        // Waits longer than the handler was given, so a file dialog opened by the key would have
        // been seen before the flag is checked.
        beiDialog<QFileDialog>([](QFileDialog* d) { d->reject(); }, &dialog, 500);
        ohne.pdfTaste();
        QTest::qWait(700);
        QVERIFY(!dialog);
    }

    void keineAdministratorRechte() {
        Einrichtung e;
        treiberInstallieren(e);
        // Without admin rights the driver installation must stop and report it.
        e.sys->admin = false;
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.monatMeier();
        QString erste, zweite;
        speichernMitEnter(nullptr);
        // The second message appears only after the first one is closed. So its handler is
        // registered inside the first handler, before Return closes the first box.
        beiDialog<QMessageBox>([&](QMessageBox* m) {
            erste = m->text();
            meldungBestaetigen(&zweite);
            QTest::keyClick(m, Qt::Key_Return);
        });
        fenster.pdfTaste();
        QCOMPARE(erste, QStringLiteral("Die Installation von Drucker-Treibern erfordert "
                                       "Administrator-Rechte für Windows.\nInstallation wird "
                                       "abgebrochen."));
        QCOMPARE(zweite, QStringLiteral("PDF-Drucker ´PDF-Drucker Steuerprogramme´ kann nicht "
                                        "initialisiert werden"));
        QVERIFY(QDir(e.programmRoot + QStringLiteral("/Temp")).isEmpty());
        // The printer was never recorded and no file was written.
        QCOMPARE(store(e, kDrucker, drucker::kTreiberWert), QStringLiteral("<fehlt>"));
    }

    void sofortBetrachten() {
        // cbZeigPDF=1 makes the program ask whether to view the PDF. Return answers yes, and the
        // URL handed on for viewing is recorded in e.sys->geoeffnet.
        Einrichtung e("cbZeigPDF=1");
        treiberInstallieren(e);
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.monatMeier();
        QString frage;
        speichernMitEnter(nullptr);
        meldungBestaetigen(&frage);
        fenster.pdfTaste();
        QCOMPARE(frage, QStringLiteral("Möchten Sie das PDF-Dokument sofort betrachten?"));
        QCOMPARE(e.sys->geoeffnet.size(), 1);
        QVERIFY(e.sys->geoeffnet.first().toLocalFile().endsWith(
            QStringLiteral("/Temp/Lohnsteuer-Berechnung Meier - Monat 2024.pdf")));
    }

    // Paper: F8, the print dialog, one job with the window's title, printed
    // here into a file as the print dialog's "print to file" does.
    void druckenInDatei() {
        // Printing is routed to a temporary file, and no driver is installed, so only paper
        // printing is offered.
        QTemporaryDir tmp;
        const QString datei = tmp.filePath(QStringLiteral("druck.pdf"));
        DruckausgabeInDatei(datei);
        Fenster fenster;
        QVERIFY(fenster.oeffnen());
        fenster.monatMeier();
        QVERIFY(!fenster.w.acPDF->isVisible()); // no installation, no PDF printer
        bool gesehen = false;
        beiDialog<QPrintDialog>([](QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
                                &gesehen);
        // Escape in the print dialog cancels it, and no file may appear.
        QTest::keyClick(fenster.f->Eingabe, Qt::Key_F8);
        QVERIFY(gesehen);
        QVERIFY(!QFile::exists(datei));
        // Without a window manager the window does not get the focus back
        // by itself.
        fenster.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster.w));

        beiDialog<QPrintDialog>([](QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Return); },
                                &gesehen);
        // Return in the print dialog prints. Routing is reset straight after this, so that later
        // printing does not go to this file.
        QTest::keyClick(fenster.f->Eingabe, Qt::Key_F8);
        DruckausgabeInDatei({});
        QVERIFY(gesehen);
        const QString text = ausfuehren(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Lohnsteuer")) &&
                     text.contains(fenster.f->showLSt->text()) &&
                     text.contains(QStringLiteral("Zeitraum: Monat 2024")),
                 qPrintable(text));
        QVERIFY(ausfuehren(QStringLiteral("pdfinfo"), {datei})
                    .contains(QStringLiteral("LSt-Berechnung")));
    }
};

QTEST_MAIN(PdfFensterTest)
#include "PdfFensterTest.moc"
