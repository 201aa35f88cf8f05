/*
 * Tax-class choice window: the shared calculator window with caption "Steuerklassen-Wahl", help
 * context 6050, and its own print and PDF texts without the F8 print key. The choice frame is its
 * content, and the PDF name comes from the frame's logic.
 */
#include "StKlWahl.h"

#include "FrStkl.h"

namespace brenvik {

TSteuerklassenWahl* SteuerklassenWahl = nullptr;

namespace {
Druckangaben druckangaben() {
    Druckangaben d;
    d.jobTitel = QLatin1String(Steuerklassenwahl::kDruckauftrag);
    d.druckenHinweis = QStringLiteral("Steuerklassenwahl drucken");
    d.pdfHinweis = QStringLiteral("Ausgabe der Steuerklassenwahl in ein PDF-Dokument");
    // The print action gets no F8 shortcut in this window.
    d.druckenTaste = false;
    return d;
}
} // namespace

TSteuerklassenWahl::TSteuerklassenWahl(QWidget* parent)
    : TRechnerFenster(QStringLiteral("Steuerklassen-Wahl"), kHilfeKontext, druckangaben(), parent) {
    setObjectName(QStringLiteral("SteuerklassenWahl"));
    FrameSteuerklassenWahl1 = new TFrameSteuerklassenWahl(this);
    setzeRahmen(FrameSteuerklassenWahl1);
    // The size with every panel shown, kept when the year hides some.
    FormCreate(FrameSteuerklassenWahl1, true);
}

// Read from the frame's logic at print time, so it follows the current inputs.
QString TSteuerklassenWahl::PDFDateiname() const {
    return QString::fromStdString(FrameSteuerklassenWahl1->Logik().pdfName());
}

void ZeigeSteuerklassenWahl(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // The window's constructor presets the frame.
    ZeigeModal(SteuerklassenWahl, aufruferTitel, aufruferIcon, [](TSteuerklassenWahl&) {});
}

} // namespace brenvik
