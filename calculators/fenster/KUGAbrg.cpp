#include "KUGAbrg.h"

#include "FrKUGBer.h"
#include "KUGabrechnung.h"

namespace brenvik {

TKUGabrechnung* KUGabrechnungFenster = nullptr;

TKUGabrechnung::TKUGabrechnung(QWidget* parent)
    : TRechnerFenster(
          QString::fromUtf8(KUGabrechnung::kTitel.data(), qsizetype(KUGabrechnung::kTitel.size())),
          kHilfeKontext, parent) {
    setObjectName(QStringLiteral("KUGabrechnung"));
    FrameKUGabrechnung1 = new TFrameKUGabrechnung(this);
    setzeRahmen(FrameKUGabrechnung1);
}

void TKUGabrechnung::betreten() {
    FrameKUGabrechnung1->FrameEnter();
}

void ZeigeKUGabrechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    ZeigeModal(KUGabrechnungFenster, aufruferTitel, aufruferIcon,
               [](TKUGabrechnung& w) { w.FrameKUGabrechnung1->Initialisieren(); });
}

} // namespace brenvik
