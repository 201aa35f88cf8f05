#include "KUGAbrg.h"

#include "FrKUGBer.h"
#include "KPanel.h"
#include "KUGabrechnung.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace brenvik {

TKUGabrechnung* KUGabrechnungFenster = nullptr;

namespace {
const QString kTitel =
    QString::fromUtf8(KUGabrechnung::kTitel.data(), qsizetype(KUGabrechnung::kTitel.size()));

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

TKUGabrechnung::TKUGabrechnung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KUGabrechnung"));
    setWindowTitle(kTitel);
    // The window sets no help context of its own.
    setProperty("helpContext", 0);

    acSchliessen = new QAction(QStringLiteral("Esc"), this);
    acSchliessen->setObjectName(QStringLiteral("acSchliessen"));
    acSchliessen->setToolTip(QStringLiteral("Schliessen"));
    acSchliessen->setShortcut(Qt::Key_Escape);
    acSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(QStringLiteral("   F1   "), this);
    acHilfe->setObjectName(QStringLiteral("acHilfe"));
    acHilfe->setToolTip(QStringLiteral("Hilfe"));
    acHilfe->setShortcut(Qt::Key_F1);
    acHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Printing and PDF come with the print services of the form base.
    acDrucken = new QAction(QStringLiteral("Drucken"), this);
    acDrucken->setObjectName(QStringLiteral("acDrucken"));
    acDrucken->setShortcut(Qt::Key_F8);
    acDrucken->setEnabled(false);
    acPDF = new QAction(QStringLiteral("PDF"), this);
    acPDF->setObjectName(QStringLiteral("acPDF"));
    acPDF->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    acPDF->setVisible(false);
    acPDFAnzeigen = new QAction(QStringLiteral("Liste der PDF-Dokumente anzeigen"), this);
    acPDFAnzeigen->setObjectName(QStringLiteral("acPDFAnzeigen"));
    acPDFAnzeigen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acPDFAnzeigen->setVisible(false);
    addActions({acSchliessen, acHilfe, acDrucken, acPDF, acPDFAnzeigen});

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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TKUGabrechnung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        FrameKUGabrechnung1->FrameEnter();
    }
}

void ZeigeKUGabrechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TKUGabrechnung> fenster(new TKUGabrechnung(QApplication::activeWindow()));
    KUGabrechnungFenster = fenster.get();
    struct Aufraeumen {
        ~Aufraeumen() { KUGabrechnungFenster = nullptr; }
    } aufraeumen;
    fenster->plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + kTitel);
    fenster->setWindowTitle(aufruferTitel + QStringLiteral(" · ") + kTitel);
    fenster->setWindowIcon(aufruferIcon);
    fenster->FrameKUGabrechnung1->Initialisieren();
    fenster->exec();
}

} // namespace brenvik
