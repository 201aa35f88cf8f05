/*
 * Lists the printers the program can use, from Qt's system printers and the printer sections of
 * the store file in the data root, and prints documents on them. A job for a printer our PDF
 * driver serves goes to pdfDruckerAuftrag, which writes the file set in that printer's store
 * values. Any other printer gets a QPrinter prepared by DruckerVorbereiten. The file redirect in
 * gAusgabeDatei is read only there, so it never affects our own PDF printers.
 */
#include "Druckausgabe.h"

#include "DruckerRegistry.h"
#include "Global_Var.h"
#include "IniDatei.h"
#include "KLogger.h"
#include "PdfDatei.h"
#include "SeitenDruck.h"
#include "SystemSchicht.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace brenvik {

using namespace drucker;

namespace {
QString gAusgabeDatei;

// Reads one value of a printer key in the store of the data root. A missing value gives an empty
// string, so callers treat unset and empty alike.
QString storeWert(const QString& schluessel, const char* name) {
    return System()
        .registryLesen(RegistryOrdner(), schluessel, QLatin1String(name))
        .value_or(QString());
}

QStringList storeDrucker() {
    QStringList namen;
    const QString ordner = RegistryOrdner();
    if (ordner.isEmpty()) return namen;
    const QString praefix = QLatin1String(kDruckerSchluessel);
    const IniDatei store(SystemSchicht::registryDatei(ordner));
    // Each section whose name starts with the printer key prefix, compared without case, names one
    // printer by the rest of its name; a section that is just the prefix names none. Example: a
    // section "...\Printers\PDF Büro" yields "PDF Büro".
    for (const QString& s : store.ReadSections())
        if (s.startsWith(praefix, Qt::CaseInsensitive) && s.size() > praefix.size())
            namen.append(s.mid(praefix.size()));
    return namen;
}

// Our PDF printer writes the file its driver was configured for.
DruckErgebnis pdfDruckerAuftrag(const QTextDocument& dokument, const QString& name,
                                const QString& titel) {
    DruckErgebnis r;
    const QString schluessel = druckerSchluessel(name);
    const int optionen = storeWert(schluessel, kDateiOptionenWert).toInt();
    QString datei = storeWert(schluessel, kDateinameWert);
    // Both option bits must be set (3 passes, 1 or 2 alone fail) and a file name must be stored;
    // otherwise nothing is written and the result carries the reason.
    if ((optionen & (kOhneNachfrage | kDateinameVerwenden)) !=
            (kOhneNachfrage | kDateinameVerwenden) ||
        datei.isEmpty()) {
        r.fehler = QStringLiteral("Für den ´") + name +
                   QStringLiteral("´ ist keine PDF-Datei eingestellt.");
        return r;
    }
    // Example: DefaultDirectory "/home/a/PDF" and file "Rechnung.pdf" give
    // "/home/a/PDF/Rechnung.pdf".
    if (QFileInfo(datei).isRelative())
        datei = QDir(storeWert(schluessel, kOrdnerWert)).filePath(datei);
    r.datei = datei;
    const PdfErgebnis pdf = DokumentAlsPdf(dokument, datei, titel);
    r.ok = pdf.ok;
    if (!pdf.ok)
        r.fehler = QStringLiteral("Die PDF-Datei ") + datei +
                   QStringLiteral(" konnte nicht geschrieben werden:\n") + pdf.ursache;
    return r;
}
} // namespace

QString RegistryOrdner() {
    // Empty until the global data instance exists, which makes every store lookup come back empty
    // and storeDrucker return no printers.
    return TGlobalData::IsInstance() ? TGlobalData::Instance().DatenRoot() : QString();
}

QStringList InstallierteDrucker() {
    // A name present in both lists appears twice.
    return QPrinterInfo::availablePrinterNames() + storeDrucker();
}

bool IstEigenerDrucker(const QString& name) {
    if (name.isEmpty() || !storeDrucker().contains(name)) return false;
    return storeWert(druckerSchluessel(name), kTreiberWert).startsWith(QLatin1String(kTreiberName));
}

QString StandardDrucker() {
    const QString gewaehlt = storeWert(QLatin1String(kStandardSchluessel), kStandardWert);
    // The store's choice wins only while it is still installed; otherwise Qt's system default is
    // used, which may be empty.
    if (!gewaehlt.isEmpty() && InstallierteDrucker().contains(gewaehlt)) return gewaehlt;
    return QPrinterInfo::defaultPrinterName();
}

void DruckerVorbereiten(QPrinter& drucker, const QString& name) {
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        drucker.setPrinterName(name);
    if (!gAusgabeDatei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(gAusgabeDatei);
    }
}

bool DruckDialogZeigen(QPrinter& drucker, QWidget* besitzer) {
    QPrintDialog dialog(&drucker, besitzer);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

void DruckausgabeInDatei(const QString& datei) {
    gAusgabeDatei = datei;
}

DruckErgebnis AuftragDrucken(const QTextDocument& dokument, QPrinter& drucker,
                             const QString& titel) {
    DruckErgebnis r;
    drucker.setDocName(titel);
    // datei is filled only when the printer wrote PDF, whether from the redirect or from printing
    // to a file in the dialog.
    r.ok = DokumentDrucken(dokument, drucker);
    if (!r.ok)
        r.fehler = QStringLiteral("Der Druck auf ´") + drucker.printerName() +
                   QStringLiteral("´ ist fehlgeschlagen.");
    if (drucker.outputFormat() == QPrinter::PdfFormat) r.datei = drucker.outputFileName();
    return r;
}

DruckErgebnis AuftragDrucken(const QTextDocument& dokument, const QString& druckerName,
                             const QString& titel) {
    if (IstEigenerDrucker(druckerName)) return pdfDruckerAuftrag(dokument, druckerName, titel);
    QPrinter drucker(QPrinter::HighResolution);
    DruckerVorbereiten(drucker, druckerName);
    return AuftragDrucken(dokument, drucker, titel);
}

} // namespace brenvik
