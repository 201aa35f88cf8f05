#include "LohnAbrg.h"

#include "FrLohnab.h"
#include "Jahresparameter.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "Meldung.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace brenvik {

TLohnabrechnung* LohnabrechnungFenster = nullptr;

namespace {
const QString kTitel = QStringLiteral("Lohnabrechnung");
} // namespace

TLohnabrechnung::TLohnabrechnung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Lohnabrechnung"));
    setWindowTitle(kTitel);

    struct Aktion {
        QAction*& ziel;
        const char* text;
        QKeySequence taste;
        QStyle::StandardPixmap bild;
    };
    // Printing and PDF come with the print service; until then they are
    // offered but not usable.
    for (const Aktion& a :
         {Aktion{acDrucken, "Drucken", Qt::Key_F8, QStyle::SP_FileDialogDetailedView},
          Aktion{acPDF, "PDF", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), QStyle::SP_FileIcon},
          Aktion{acPDFAnzeigen, "Liste der PDF-Dokumente anzeigen",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QStyle::SP_FileDialogListView},
          Aktion{acHilfe, "Hilfe", Qt::Key_F1, QStyle::SP_DialogHelpButton},
          Aktion{acSchliessen, "Schliessen", Qt::Key_Escape, QStyle::SP_DialogCloseButton}}) {
        a.ziel = new QAction(style()->standardIcon(a.bild), QString::fromUtf8(a.text), this);
        a.ziel->setShortcut(a.taste);
        addAction(a.ziel);
    }
    for (QAction* a : {acDrucken, acPDF, acPDFAnzeigen})
        a->setEnabled(false);
    connect(acSchliessen, &QAction::triggered, this, &QDialog::reject);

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
    for (QAction* a :
         {acDrucken, acPDF, acPDFAnzeigen, static_cast<QAction*>(nullptr), acHilfe, acSchliessen}) {
        if (!a) {
            leiste->addStretch(1);
            continue;
        }
        auto* b = new QToolButton(plBedienung);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // the list of PDF documents shows as an icon with its text as tip
        b->setToolButtonStyle(a == acPDFAnzeigen ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
        leiste->addWidget(b);
    }
    v->addWidget(plBedienung);
    v->addSpacing(4);

    plUeberschrift = new TKPanel(this);
    plUeberschrift->setObjectName(QStringLiteral("plUeberschrift"));
    plUeberschrift->setFormatVorlage(TKPanelFormatVorlage::fvUeberschriftKS1);
    plUeberschrift->setLabelText(kTitel);
    v->addWidget(plUeberschrift);

    FrameLohnabrechnung1 = new TFrameLohnabrechnung(this);
    v->addWidget(FrameLohnabrechnung1, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TLohnabrechnung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!betreten_) {
        betreten_ = true;
        FrameLohnabrechnung1->FrameEnter();
    }
}

QString LohnabrechnungUeberschrift(int modus, const QString& aufruferTitel) {
    const char* art = modus == 2   ? "(Netto => Brutto)"
                      : modus == 3 ? "(Niedriglohn-Jobs)"
                                   : "(Brutto => Netto)";
    return aufruferTitel + QStringLiteral(" » ") + kTitel + QLatin1Char(' ') + QLatin1String(art);
}

void ZeigeLohnabrechnung(int modus, const QString& aufruferTitel, const QIcon& aufruferIcon) {
    Zahl kvZusatz;
    {
        // Parented to the calling window, so that it is centred over it.
        std::unique_ptr<TLohnabrechnung> fenster(new TLohnabrechnung(QApplication::activeWindow()));
        LohnabrechnungFenster = fenster.get();
        struct Aufraeumen {
            ~Aufraeumen() { LohnabrechnungFenster = nullptr; }
        } aufraeumen;
        fenster->plUeberschrift->setLabelText(LohnabrechnungUeberschrift(modus, aufruferTitel));
        fenster->setWindowTitle(aufruferTitel + QStringLiteral(" · ") + kTitel);
        fenster->setWindowIcon(aufruferIcon);
        fenster->setProperty("helpContext", TLohnabrechnung::HilfeKontext(modus));
        TFrameLohnabrechnung* f = fenster->FrameLohnabrechnung1;
        f->Initialisieren(modus);
        f->prozKVbes->setText(QStringLiteral("1,7"));
        fenster->exec();
        kvZusatz = f->KVZusatz();
    }
    if (!KVZusatz_speichern(kvZusatz))
        ZeigeFehlermeldung(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.")
                               .arg(JahresparameterDatei()));
}

} // namespace brenvik
