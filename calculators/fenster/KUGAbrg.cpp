/*
 * Builds the short-time allowance window by hand on the plain form base rather than the shared
 * calculator window. It holds a tool strip with print, PDF, help and close buttons, a heading
 * strip and the frame that computes and renders the report. ZeigeKUGabrechnung creates the window,
 * records it in KUGabrechnungFenster while it is open, sets its captions, initialises the frame
 * and runs it modally. On the window's first show, showEvent calls the frame's FrameEnter once.
 */
#include "KUGAbrg.h"

#include "BerichtsAusgabe.h"
#include "FrKUGBer.h"
#include "Global_Var.h"
#include "Hilfe.h"
#include "ImageForm.h"
#include "KPanel.h"
#include "KTools_PDF.h"
#include "KUGabrechnung.h"
#include "TastenZuordnung.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace brenvik {

// Set only by ZeigeKUGabrechnung. Its guard resets it to nullptr whenever that function returns,
// including when initialisation or exec throws.
TKUGabrechnung* KUGabrechnungFenster = nullptr;

namespace {
// The title comes from the logic as bytes plus a length and is decoded as UTF-8 once here. The
// heading, the window caption and the print job therefore share one spelling.
const QString kTitel =
    QString::fromUtf8(KUGabrechnung::kTitel.data(), qsizetype(KUGabrechnung::kTitel.size()));

// The button takes its text, icon, tooltip and enabled state from the action. Its visibility is
// not taken from the action, so the caller copies it, as the PDF button does. NoFocus keeps the
// keyboard focus in the frame's fields when a button is clicked.
QToolButton* knopf(QAction* a, const char* name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFixedHeight(24);
    return b;
}
} // namespace

TKUGabrechnung::TKUGabrechnung(QWidget* parent) : TcsEZForm(parent) {
    setObjectName(QStringLiteral("KUGabrechnung"));
    setWindowTitle(kTitel);
    // The window sets no help context of its own.
    setHelpContext(0);
    // The global data is consulted only when an instance exists; without one the window still
    // builds and uses the ordinary PDF symbol.
    const bool morvana = TGlobalData::IsInstance() && TGlobalData::Instance().MorvanaVersion();

    acSchliessen = new QAction(Symbolbild(symBeenden), QStringLiteral("Esc"), this);
    acSchliessen->setObjectName(QStringLiteral("acSchliessen"));
    acSchliessen->setToolTip(QStringLiteral("Schliessen"));
    acSchliessen->setShortcut(Qt::Key_Escape);
    // Esc and the close button reject the dialog, which ends exec in ZeigeKUGabrechnung.
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(Symbolbild(symHilfe), QStringLiteral("   F1   "), this);
    acHilfe->setObjectName(QStringLiteral("acHilfe"));
    acHilfe->setToolTip(QStringLiteral("Hilfe"));
    acHilfe->setShortcut(Qt::Key_F1);
    // The help context is read when help is triggered, not when the action is built.
    connect(acHilfe, &QAction::triggered, this, [this] { HilfeAnzeigen(HelpContext(), this); });
    // Adding the actions to the window makes their Esc and F1 shortcuts work anywhere in it, even
    // though the buttons never take the focus.
    addActions({acSchliessen, acHilfe});

    BerichtsQuelle quelle;
    quelle.jobTitel = kTitel;
    quelle.druckenHinweis = QStringLiteral("Lohnabrechnung drucken");
    quelle.pdfHinweis = QStringLiteral("Ausgabe der Lohnabrechnung in ein PDF-Dokument");
    quelle.nachVorne = false;
    // These callbacks read FrameKUGabrechnung1 only when print or PDF is invoked. The frame is
    // created further down in this constructor, so the callbacks depend on that order.
    quelle.berichtAufbauen = [this] { FrameKUGabrechnung1->Berechnung_als_RTF(); };
    quelle.dokument = [this] { return FrameKUGabrechnung1->RichEdit1->document(); };
    quelle.pdfDateiname = [this] {
        return QString::fromStdString(FrameKUGabrechnung1->Logik().pdfDateiname());
    };
    // TBerichtsAusgabe provides the print, PDF and show-PDF actions; the window keeps pointers to
    // them and sets their icons.
    Ausgabe = new TBerichtsAusgabe(this, quelle);
    acDrucken = Ausgabe->acDrucken;
    acPDF = Ausgabe->acPDF;
    acPDFAnzeigen = Ausgabe->acPDFAnzeigen;
    acDrucken->setIcon(Symbolbild(symDrucken));
    acPDF->setIcon(Symbolbild(morvana ? symPDFPartner : symPDF));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    plBedienung = new TKPanel(this);
    plBedienung->setObjectName(QStringLiteral("plBedienung"));
    plBedienung->setFormatVorlage(TKPanelFormatVorlage::fvToolBarKS);
    plBedienung->setFixedHeight(30);
    auto* leiste = new QHBoxLayout(plBedienung);
    leiste->setContentsMargins(6, 2, 6, 2);
    leiste->setSpacing(2);
    leiste->addWidget(knopf(acDrucken, "tbtnDrucken", plBedienung));
    QToolButton* pdf = knopf(acPDF, "tbtnPDF", plBedienung);
    // This first copy reflects the action as TBerichtsAusgabe left it. The copy is repeated once
    // the PDF library has been checked.
    pdf->setVisible(acPDF->isVisible());
    leiste->addWidget(pdf);
    leiste->addStretch(1);
    leiste->addWidget(knopf(acHilfe, "tbtnHilfe", plBedienung));
    leiste->addWidget(knopf(acSchliessen, "tbtnEsc", plBedienung));
    v->addWidget(plBedienung);
    v->addSpacing(5);

    plUeberschrift = new TKPanel(this);
    plUeberschrift->setObjectName(QStringLiteral("plUeberschrift"));
    plUeberschrift->setFormatVorlage(TKPanelFormatVorlage::fvUeberschriftKS1);
    plUeberschrift->setLabelText(kTitel);
    v->addWidget(plUeberschrift);

    FrameKUGabrechnung1 = new TFrameKUGabrechnung(this);
    v->addWidget(FrameKUGabrechnung1, 1);
    // SetFixedSize makes the window follow its layout's size hint and keeps the user from resizing
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Its creation steps: the form base, the shortcuts from "Tasten.Ini" and
    // the PDF action where the driver is installed; the fields keep their
    // colour (no EditFarbe).
    FormBasisErstellen();
    ShortCut_2_Action(this);
    // The button is updated by hand again because it does not follow the action's visibility.
    acPDF->setVisible(PDF_BibliothekVorhanden());
    pdf->setVisible(acPDF->isVisible());
}

// The betreten_ flag ensures FrameEnter runs only on the first show, after the base class has
// handled the event. Later shows, such as after a minimise, do not enter the frame again.
void TKUGabrechnung::showEvent(QShowEvent* e) {
    TcsEZForm::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        FrameKUGabrechnung1->FrameEnter();
    }
}

void ZeigeKUGabrechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TKUGabrechnung> fenster(new TKUGabrechnung(QApplication::activeWindow()));
    // Published before Initialisieren and exec, so code running during them can reach the window
    // through the global.
    KUGabrechnungFenster = fenster.get();
    // Declared after the unique_ptr, so it is destroyed first. The global is therefore already
    // nullptr when the window is deleted.
    struct Aufraeumen {
        ~Aufraeumen() { KUGabrechnungFenster = nullptr; }
    } aufraeumen;
    // Replaces the constructor's captions. For a caller caption "A", the heading becomes "A » "
    // plus the title and the window caption "A · " plus the title.
    fenster->plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + kTitel);
    fenster->setWindowTitle(aufruferTitel + QStringLiteral(" · ") + kTitel);
    fenster->setWindowIcon(aufruferIcon);
    // Runs before exec, so the FrameEnter call on the first show sees an initialised frame.
    fenster->FrameKUGabrechnung1->Initialisieren();
    fenster->exec();
}

} // namespace brenvik
