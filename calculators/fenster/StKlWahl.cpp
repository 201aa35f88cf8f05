#include "StKlWahl.h"

#include "FrStkl.h"

#include <QApplication>
#include <QLayout>

#include <memory>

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
    // Parented to the calling window, so that it is centred over it.
    std::unique_ptr<TSteuerklassenWahl> fenster(
        new TSteuerklassenWahl(QApplication::activeWindow()));
    SteuerklassenWahl = fenster.get();
    struct Aufraeumen {
        ~Aufraeumen() { SteuerklassenWahl = nullptr; }
    } aufraeumen;
    fenster->Beschriften(aufruferTitel, aufruferIcon);
    fenster->exec();
}

} // namespace brenvik
