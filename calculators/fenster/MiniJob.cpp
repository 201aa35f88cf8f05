#include "MiniJob.h"

#include "FrMiniJb.h"
#include "KPanel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace brenvik {

TMiniJobBerechnung* MiniJobBerechnung = nullptr;

namespace {
const QString kTitel = QString::fromUtf8(MiniJobRechner::kFensterTitel.data(),
                                         qsizetype(MiniJobRechner::kFensterTitel.size()));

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

// Until the calculator windows share their form base, the strip is built
// here as in the wage-tax window; printing and PDF are offered once those
// services exist.
TMiniJobBerechnung::TMiniJobBerechnung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MiniJobBerechnung"));
    setWindowTitle(kTitel);
    setProperty("helpContext", kHilfeKontext);

    acSchliessen = new QAction(QStringLiteral("Schliessen"), this);
    acSchliessen->setShortcut(Qt::Key_Escape);
    acSchliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(QStringLiteral("Hilfe"), this);
    acHilfe->setShortcut(Qt::Key_F1);
    acHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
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
    plUeberschrift->setLabelText(kTitel);
    v->addWidget(plUeberschrift);

    FrameMiniJobs1 = new TFrameMiniJobs(this);
    v->addWidget(FrameMiniJobs1, 1);
    FrameMiniJobs1->setMinimumWidth(900);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMiniJobBerechnung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        FrameMiniJobs1->FrameEnter();
    }
}

void ZeigeMiniJobBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TMiniJobBerechnung> fenster(
        new TMiniJobBerechnung(QApplication::activeWindow()));
    MiniJobBerechnung = fenster.get();
    struct Aufraeumen {
        ~Aufraeumen() { MiniJobBerechnung = nullptr; }
    } aufraeumen;
    fenster->plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + kTitel);
    fenster->FrameMiniJobs1->Initialisieren();
    fenster->setWindowTitle(aufruferTitel + QStringLiteral(" · ") + kTitel);
    fenster->setWindowIcon(aufruferIcon);
    fenster->exec();
}

} // namespace brenvik
