/*
 * Wage-tax window: the shared calculator window with its own caption, help context 6045 and print
 * texts, the wage-tax frame as its content, and a PDF name built from the frame's inputs.
 * ZeigeLohnsteuerBerechnung opens it through ZeigeModal and initialises the frame before it is
 * shown.
 */
#include "LStCalc.h"

#include "FrLStBer.h"
#include "KSpinEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace brenvik {

TLohnsteuerBerechnung* LohnsteuerBerechnung = nullptr;

namespace {
Druckangaben druckangaben() {
    Druckangaben d;
    d.jobTitel = QStringLiteral("LSt-Berechnung");
    d.pdfHinweis = QStringLiteral("Ausgabe der Minijob-Abrechnung in ein PDF-Dokument");
    return d;
}
} // namespace

TLohnsteuerBerechnung::TLohnsteuerBerechnung(QWidget* parent)
    : TRechnerFenster(QStringLiteral("Lohnsteuer-Berechnung"), kHilfeKontext, druckangaben(),
                      parent) {
    setObjectName(QStringLiteral("LohnsteuerBerechnung"));
    FrameLStBerechnung1 = new TFrameLStBerechnung(this);
    // The frame's minimum size enters the layout's size hint. FormCreate fixes the window size
    // from that hint.
    FrameLStBerechnung1->setMinimumSize(880, 540);
    setzeRahmen(FrameLStBerechnung1);
    // Every input highlights itself while it has the focus, except the tax
    // class; the search stays in the partner brand's optics.
    FormCreate(FrameLStBerechnung1, false, {FrameLStBerechnung1->edStKl});
}

// For name "A", period "P" and year "J" this gives "Lohnsteuer-Berechnung A - P J". An empty name
// leaves two blanks around the dash.
QString TLohnsteuerBerechnung::PDFDateiname() const {
    const TFrameLStBerechnung* f = FrameLStBerechnung1;
    return QStringLiteral("Lohnsteuer-Berechnung ") + f->edName->text() + QStringLiteral(" - ") +
           f->cbZtr->currentText() + QLatin1Char(' ') + f->edJahr->text();
}

void ZeigeLohnsteuerBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    ZeigeModal(LohnsteuerBerechnung, aufruferTitel, aufruferIcon,
               [](TLohnsteuerBerechnung& w) { w.FrameLStBerechnung1->Initialisieren(); });
}

} // namespace brenvik
