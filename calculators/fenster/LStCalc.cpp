#include "LStCalc.h"

#include "BerichtsAusgabe.h"
#include "FrLStBer.h"
#include "Hilfe.h"
#include "KPanel.h"
#include "KSpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace brenvik {

TLohnsteuerBerechnung* LohnsteuerBerechnung = nullptr;

namespace {
const QString kTitel = QStringLiteral("Lohnsteuer-Berechnung");
} // namespace

TLohnsteuerBerechnung::TLohnsteuerBerechnung(QWidget* parent)
    : TKSymbolleisteCsezForm_2016(parent) {
    setObjectName(QStringLiteral("LohnsteuerBerechnung"));
    setWindowTitle(kTitel);
    setHelpContext(kHilfeKontext);
    plUeberschrift->setLabelText(kTitel);

    // Esc and F1 reach the toolbar's close and help actions, which do the
    // same; these two are kept for the window's own use.
    acSchliessen = new QAction(QStringLiteral("Schliessen"), this);
    acSchliessen->setObjectName(QStringLiteral("acSchliessen"));
    acSchliessen->setShortcut(Qt::Key_Escape);
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);
    acHilfe = new QAction(QStringLiteral("Hilfe"), this);
    acHilfe->setObjectName(QStringLiteral("acHilfe"));
    acHilfe->setShortcut(Qt::Key_F1);
    connect(acHilfe, &QAction::triggered, this, [this] { HilfeAnzeigen(kHilfeKontext, this); });

    FrameLStBerechnung1 = new TFrameLStBerechnung(Arbeitsbereich);
    FrameLStBerechnung1->setMinimumSize(880, 540);
    Arbeitsbereich->layout()->addWidget(FrameLStBerechnung1);

    BerichtsQuelle quelle;
    quelle.jobTitel = QStringLiteral("LSt-Berechnung");
    quelle.druckenHinweis = QStringLiteral("Lohnabrechnung drucken");
    quelle.pdfHinweis = QStringLiteral("Ausgabe der Minijob-Abrechnung in ein PDF-Dokument");
    quelle.berichtAufbauen = [this] { FrameLStBerechnung1->Berechnung_als_RTF(); };
    quelle.dokument = [this] { return FrameLStBerechnung1->RichEdit1->document(); };
    quelle.pdfDateiname = [this] { return PDFDateiname(); };
    Ausgabe = DruckAktionenEinrichten(quelle);
    acDrucken = Ausgabe->acDrucken;
    acPDF = Ausgabe->acPDF;
    acPDFAnzeigen = Ausgabe->acPDFAnzeigen;

    FormCreate();
}

void TLohnsteuerBerechnung::FormCreate() {
    SymbolleisteErstellen();
    RechnerFensterErstellen(acPDF, false);
    // Every input highlights itself while it has the focus, except the tax
    // class.
    EingabefelderAnmelden(FrameLStBerechnung1, {FrameLStBerechnung1->edStKl});
    // The window keeps its size; notes wrap inside it.
    adjustSize();
    setFixedSize(size());
}

QString TLohnsteuerBerechnung::PDFDateiname() const {
    const TFrameLStBerechnung* f = FrameLStBerechnung1;
    return QStringLiteral("Lohnsteuer-Berechnung ") + f->edName->text() + QStringLiteral(" - ") +
           f->cbZtr->currentText() + QLatin1Char(' ') + f->edJahr->text();
}

void TLohnsteuerBerechnung::showEvent(QShowEvent* e) {
    TKSymbolleisteCsezForm_2016::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        FrameLStBerechnung1->FrameEnter();
    }
}

void ZeigeLohnsteuerBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TLohnsteuerBerechnung> fenster(
        new TLohnsteuerBerechnung(QApplication::activeWindow()));
    LohnsteuerBerechnung = fenster.get();
    struct Aufraeumen {
        ~Aufraeumen() { LohnsteuerBerechnung = nullptr; }
    } aufraeumen;
    fenster->plUeberschrift->setLabelText(aufruferTitel + QStringLiteral(" » ") + kTitel);
    fenster->setWindowTitle(aufruferTitel + QStringLiteral(" · ") + kTitel);
    fenster->setWindowIcon(aufruferIcon);
    fenster->FrameLStBerechnung1->Initialisieren();
    fenster->exec();
}

} // namespace brenvik
