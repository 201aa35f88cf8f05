#include "LStCalc.h"

#include "FrLStBer.h"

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
    ZeigeModal(LohnsteuerBerechnung, aufruferTitel, aufruferIcon,
               [](TLohnsteuerBerechnung& w) { w.FrameLStBerechnung1->Initialisieren(); });
}

} // namespace brenvik
