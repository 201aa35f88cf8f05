#include "LohnAbrg.h"

#include "FrLohnab.h"
#include "Jahresparameter.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "Meldung.h"

#include <QApplication>

#include <memory>

namespace brenvik {

TLohnabrechnung* LohnabrechnungFenster = nullptr;

namespace {
const QString kTitel = QStringLiteral("Lohnabrechnung");
} // namespace

TLohnabrechnung::TLohnabrechnung(int modus, QWidget* parent)
    : TRechnerFenster(kTitel, HilfeKontext(modus), parent) {
    setObjectName(QStringLiteral("Lohnabrechnung"));
    FrameLohnabrechnung1 = new TFrameLohnabrechnung(this);
    setzeRahmen(FrameLohnabrechnung1);
}

void TLohnabrechnung::betreten() {
    FrameLohnabrechnung1->FrameEnter();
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
        std::unique_ptr<TLohnabrechnung> fenster(
            new TLohnabrechnung(modus, QApplication::activeWindow()));
        LohnabrechnungFenster = fenster.get();
        struct Aufraeumen {
            ~Aufraeumen() { LohnabrechnungFenster = nullptr; }
        } aufraeumen;
        fenster->Beschriften(aufruferTitel, aufruferIcon);
        fenster->plUeberschrift->setLabelText(LohnabrechnungUeberschrift(modus, aufruferTitel));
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
