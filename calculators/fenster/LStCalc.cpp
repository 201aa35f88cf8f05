#include "LStCalc.h"

#include "FrLStBer.h"

#include <QApplication>

#include <memory>

namespace brenvik {

TLohnsteuerBerechnung* LohnsteuerBerechnung = nullptr;

TLohnsteuerBerechnung::TLohnsteuerBerechnung(QWidget* parent)
    : TRechnerFenster(QStringLiteral("Lohnsteuer-Berechnung"), kHilfeKontext, parent) {
    setObjectName(QStringLiteral("LohnsteuerBerechnung"));
    FrameLStBerechnung1 = new TFrameLStBerechnung(this);
    FrameLStBerechnung1->setMinimumSize(880, 540);
    setzeRahmen(FrameLStBerechnung1);
}

void TLohnsteuerBerechnung::betreten() {
    FrameLStBerechnung1->FrameEnter();
}

void ZeigeLohnsteuerBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TLohnsteuerBerechnung> fenster(
        new TLohnsteuerBerechnung(QApplication::activeWindow()));
    LohnsteuerBerechnung = fenster.get();
    struct Aufraeumen {
        ~Aufraeumen() { LohnsteuerBerechnung = nullptr; }
    } aufraeumen;
    fenster->Beschriften(aufruferTitel, aufruferIcon);
    fenster->FrameLStBerechnung1->Initialisieren();
    fenster->exec();
}

} // namespace brenvik
