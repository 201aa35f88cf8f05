/*
 * Payroll window in one of three modes, built on the shared calculator window. ZeigeLohnabrechnung
 * opens it through ZeigeModal and sets the mode's help context, heading and frame. When the dialog
 * finishes, it captures the frame's additional health-insurance rate. After the window is gone, it
 * writes that rate to the year parameter file and reports a write that fails.
 */
#include "LohnAbrg.h"

#include "FrLohnab.h"
#include "Jahresparameter.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "Meldung.h"

namespace brenvik {

TLohnabrechnung* LohnabrechnungFenster = nullptr;

namespace {
const QString kTitel = QStringLiteral("Lohnabrechnung");

Druckangaben druckangaben() {
    Druckangaben d;
    d.jobTitel = kTitel;
    d.pdfHinweis = QStringLiteral("Ausgabe der Lohnabrechnung in ein PDF-Dokument");
    return d;
}
} // namespace

TLohnabrechnung::TLohnabrechnung(QWidget* parent)
    : TRechnerFenster(kTitel, HilfeKontext(1), druckangaben(), parent) {
    setObjectName(QStringLiteral("Lohnabrechnung"));
    FrameLohnabrechnung1 = new TFrameLohnabrechnung(this);
    setzeRahmen(FrameLohnabrechnung1);
    FormCreate(FrameLohnabrechnung1, true);
    // The partner brand's payroll window has no help of its own.
    if (MorvanaOptik()) disconnect(acHilfe, nullptr, this, nullptr);
}

QString TLohnabrechnung::PDFDateiname() const {
    return QString::fromStdString(FrameLohnabrechnung1->Logik().pdfDateiname());
}

// Mode 2 gives "C » Lohnabrechnung (Netto => Brutto)". Any mode other than 2 or 3, including 0,
// gives "(Brutto => Netto)".
QString LohnabrechnungUeberschrift(int modus, const QString& aufruferTitel) {
    const char* art = modus == 2   ? "(Netto => Brutto)"
                      : modus == 3 ? "(Niedriglohn-Jobs)"
                                   : "(Brutto => Netto)";
    return aufruferTitel + QStringLiteral(" » ") + kTitel + QLatin1Char(' ') + QLatin1String(art);
}

void ZeigeLohnabrechnung(int modus, const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Filled only by the finished handler. If the window throws before closing, the exception
    // leaves this function and nothing is written.
    Zahl kvZusatz;
    ZeigeModal(LohnabrechnungFenster, aufruferTitel, aufruferIcon, [&](TLohnabrechnung& w) {
        w.setHelpContext(TLohnabrechnung::HilfeKontext(modus));
        w.plUeberschrift->setLabelText(LohnabrechnungUeberschrift(modus, aufruferTitel));
        TFrameLohnabrechnung* f = w.FrameLohnabrechnung1;
        f->Initialisieren(modus);
        // Preset after Initialisieren, so this value replaces whatever the frame's initialisation
        // put into the field.
        f->prozKVbes->setText(QStringLiteral("1,7"));
        // the rate as the window leaves it, whichever way it is closed
        QObject::connect(&w, &QDialog::finished, &w, [&kvZusatz, f] { kvZusatz = f->KVZusatz(); });
    });
    // Runs after ZeigeModal has returned, when the window is deleted and LohnabrechnungFenster is
    // already nullptr. The error message therefore does not appear over the payroll window.
    if (!KVZusatz_speichern(kvZusatz))
        ZeigeFehlermeldung(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.")
                               .arg(JahresparameterDatei()));
}

} // namespace brenvik
