#pragma once
// The printers the program prints on: the system's (CUPS, through Qt's print
// support) and the printers of the program's own registry store, which our
// PDF printer driver serves. A job for one of ours becomes the PDF file that
// the driver has been configured to write.

#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;
class QWidget;

namespace brenvik {

// The folder of the registry store (the data root); empty without one.
QString RegistryOrdner();

// The installed printers in order: the system's, then those of the store.
QStringList InstallierteDrucker();
// The store's default printer when it names an installed printer, else the
// system's.
QString StandardDrucker();
// A printer of the store that our PDF driver serves.
bool IstEigenerDrucker(const QString& name);

// Prepares `drucker` for the named system printer (others leave the
// system's default). Where output is redirected into a file (below), the
// printer writes that file.
void DruckerVorbereiten(QPrinter& drucker, const QString& name);
// The print dialog; false when the user cancels.
bool DruckDialogZeigen(QPrinter& drucker, QWidget* besitzer);
// Sends what the program prints into this PDF file instead of to a printer,
// as "print to file" in the print dialog does; an empty name ends it.
void DruckausgabeInDatei(const QString& datei);

struct DruckErgebnis {
    bool ok = false;
    QString fehler; // why nothing (or not everything) was printed
    QString datei;  // the file written by our PDF printer
};

// Prints the document as one job titled `titel` on the named printer.
DruckErgebnis AuftragDrucken(const QTextDocument& dokument, const QString& druckerName,
                             const QString& titel);
// The same on a printer already chosen (in the print dialog).
DruckErgebnis AuftragDrucken(const QTextDocument& dokument, QPrinter& drucker,
                             const QString& titel);

} // namespace brenvik
