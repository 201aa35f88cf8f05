#include "StKlWahl.h"

#include "FrStkl.h"

#include <QLayout>

namespace brenvik {

TSteuerklassenWahl* SteuerklassenWahl = nullptr;

TSteuerklassenWahl::TSteuerklassenWahl(QWidget* parent)
    : TRechnerFenster(QStringLiteral("Steuerklassen-Wahl"), kHilfeKontext, parent) {
    setObjectName(QStringLiteral("SteuerklassenWahl"));
    FrameSteuerklassenWahl1 = new TFrameSteuerklassenWahl(this);
    setzeRahmen(FrameSteuerklassenWahl1);
    // The size with every panel shown, kept when the year hides some.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(sizeHint());
}

void TSteuerklassenWahl::betreten() {
    FrameSteuerklassenWahl1->FrameEnter();
}

void ZeigeSteuerklassenWahl(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    // The window's constructor presets the frame.
    ZeigeModal(SteuerklassenWahl, aufruferTitel, aufruferIcon, [](TSteuerklassenWahl&) {});
}

} // namespace brenvik
