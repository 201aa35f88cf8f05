#include "Rechnerfenster.h"

#include "KPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace brenvik {

namespace {
QToolButton* werkzeugknopf(QAction* a, const char* name, QWidget* parent) {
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

TRechnerFenster::TRechnerFenster(const QString& titel, int hilfeKontext, QWidget* parent)
    : QDialog(parent), titel_(titel) {
    setWindowTitle(titel);
    setProperty("helpContext", hilfeKontext);

    acSchliessen = new QAction(QStringLiteral("Schliessen"), this);
    acSchliessen->setShortcut(Qt::Key_Escape);
    acSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(QStringLiteral("Hilfe"), this);
    acHilfe->setShortcut(Qt::Key_F1);
    acHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Printing and PDF come with the print service: until then they are
    // offered but cannot be used.
    acDrucken = new QAction(QStringLiteral("Drucken"), this);
    acDrucken->setShortcut(Qt::Key_F8);
    acDrucken->setEnabled(false);
    acPDF = new QAction(QStringLiteral("PDF"), this);
    acPDF->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    acPDF->setEnabled(false);
    acPDFAnzeigen = new QAction(QStringLiteral("Liste der PDF-Dokumente anzeigen"), this);
    acPDFAnzeigen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acPDFAnzeigen->setEnabled(false);
    addActions({acSchliessen, acHilfe, acDrucken, acPDF, acPDFAnzeigen});

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    plBedienung = new TKPanel(this);
    plBedienung->setObjectName(QStringLiteral("plBedienung"));
    plBedienung->setFormatVorlage(TKPanelFormatVorlage::fvToolBarKS);
    plBedienung->setFixedHeight(26 + 4);
    auto* leiste = new QHBoxLayout(plBedienung);
    leiste->setContentsMargins(6, 2, 6, 2);
    leiste->setSpacing(2);
    leiste->addWidget(werkzeugknopf(acDrucken, "tbtnDrucken", plBedienung));
    leiste->addWidget(werkzeugknopf(acPDF, "tbtnPDF", plBedienung));
    leiste->addStretch(1);
    leiste->addWidget(werkzeugknopf(acHilfe, "tbtnHilfe", plBedienung));
    tbtnAP = werkzeugknopf(acSchliessen, "tbtnAP", plBedienung);
    tbtnAP->hide();
    tbtnEsc = werkzeugknopf(acSchliessen, "tbtnEsc", plBedienung);
    leiste->addWidget(tbtnEsc);
    v->addWidget(plBedienung);
    v->addSpacing(5);

    plUeberschrift = new TKPanel(this);
    plUeberschrift->setObjectName(QStringLiteral("plUeberschrift"));
    plUeberschrift->setFormatVorlage(TKPanelFormatVorlage::fvUeberschriftKS1);
    plUeberschrift->setLabelText(titel);
    v->addWidget(plUeberschrift);
}

void TRechnerFenster::setzeRahmen(QWidget* rahmen) {
    layout()->addWidget(rahmen);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(rahmen, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TRechnerFenster::Beschriften(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + titel_);
    setWindowTitle(aufruferTitel + QStringLiteral(" · ") + titel_);
    setWindowIcon(aufruferIcon);
}

void TRechnerFenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        betreten();
    }
}

} // namespace brenvik
