/*
 * Shared base of the calculator windows. The constructor sets caption, help context, the close and
 * help actions, and the print and PDF actions, whose callbacks reach the frame only when they run.
 * Subclasses then call setzeRahmen, which stores the frame's report and enter callbacks, and
 * afterwards FormCreate. The first show runs the frame's enter step and fixes the size again.
 */
#include "Rechnerfenster.h"

#include "Hilfe.h"
#include "KPanel.h"

#include <QAction>
#include <QLayout>
#include <QTextEdit>

namespace brenvik {

TRechnerFenster::TRechnerFenster(const QString& titel, int hilfeKontext, const Druckangaben& druck,
                                 QWidget* parent)
    : TKSymbolleisteCsezForm_2016(parent), titel_(titel) {
    setWindowTitle(titel);
    setHelpContext(hilfeKontext);
    plUeberschrift->setLabelText(titel);

    acSchliessen = new QAction(QStringLiteral("Schliessen"), this);
    acSchliessen->setObjectName(QStringLiteral("acSchliessen"));
    acSchliessen->setShortcut(Qt::Key_Escape);
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(QStringLiteral("Hilfe"), this);
    acHilfe->setObjectName(QStringLiteral("acHilfe"));
    acHilfe->setShortcut(Qt::Key_F1);
    connect(acHilfe, &QAction::triggered, this, [this] { HilfeAnzeigen(HelpContext(), this); });

    BerichtsQuelle quelle;
    quelle.jobTitel = druck.jobTitel;
    quelle.druckenHinweis = druck.druckenHinweis;
    quelle.pdfHinweis = druck.pdfHinweis;
    quelle.druckenTaste = druck.druckenTaste;
    // These lambdas use members that setzeRahmen fills after this constructor, and call
    // PDFDateiname at trigger time. By then the subclass's override has taken effect, which a
    // direct call here could not reach.
    quelle.berichtAufbauen = [this] { berichtAufbauen_(); };
    quelle.dokument = [this] { return bericht_()->document(); };
    quelle.pdfDateiname = [this] { return PDFDateiname(); };
    Ausgabe = DruckAktionenEinrichten(quelle);
    acDrucken = Ausgabe->acDrucken;
    acPDF = Ausgabe->acPDF;
    acPDFAnzeigen = Ausgabe->acPDFAnzeigen;
}

void TRechnerFenster::rahmenSetzen(QWidget* rahmen, std::function<void()> berichtAufbauen,
                                   std::function<QTextEdit*()> bericht,
                                   std::function<void()> betreten) {
    // The frame is reparented into the toolbar form's work area and added to its layout below the
    // strips.
    rahmen->setParent(Arbeitsbereich);
    Arbeitsbereich->layout()->addWidget(rahmen);
    berichtAufbauen_ = std::move(berichtAufbauen);
    bericht_ = std::move(bericht);
    betreten_ = std::move(betreten);
}

void TRechnerFenster::FormCreate(QWidget* rahmen, bool partnerSucheAusblenden,
                                 const QList<QWidget*>& ohneFarbe) {
    // Toolbar and optics come first so the PDF action exists for RechnerFensterErstellen. The size
    // is fixed last, once every control is in place.
    SymbolleisteErstellen();
    RechnerFensterErstellen(acPDF, partnerSucheAusblenden);
    EingabefelderAnmelden(rahmen, ohneFarbe);
    GroesseFestlegen();
}

void TRechnerFenster::GroesseFestlegen() {
    // The window keeps this size: notes wrap inside it and panels that a
    // year hides leave their room.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Measured as the controls are now: before the first show, layouts and
    // tab widgets still remember the sizes of controls hidden since.
    for (QWidget* w : findChildren<QWidget*>())
        w->updateGeometry();
    for (QLayout* l : findChildren<QLayout*>())
        l->invalidate();
    // setFixedSize also sets the minimum size. The second call after FrameEnter can therefore grow
    // the window but never shrink it below the first.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void TRechnerFenster::Beschriften(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + titel_);
    setWindowTitle(aufruferTitel + QStringLiteral(" · ") + titel_);
    setWindowIcon(aufruferIcon);
}

// betreten_ may be empty when a subclass never placed a frame; the size is fixed anyway.
void TRechnerFenster::showEvent(QShowEvent* e) {
    TKSymbolleisteCsezForm_2016::showEvent(e);
    if (!gezeigt_) {
        gezeigt_ = true;
        if (betreten_) betreten_();
        GroesseFestlegen();
    }
}

} // namespace brenvik
