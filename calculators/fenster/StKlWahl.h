#pragma once
// The modal tax-class choice window: toolbar strip, heading strip and the
// frame.

#include "Rechnerfenster.h"

namespace brenvik {

class TFrameSteuerklassenWahl;

class TSteuerklassenWahl : public TRechnerFenster {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 6050;
    explicit TSteuerklassenWahl(QWidget* parent = nullptr);

    // "Steuerklassenwahl " + name + " - " + year.
    QString PDFDateiname() const override;

    TFrameSteuerklassenWahl* FrameSteuerklassenWahl1;
};

// The open window, or nullptr.
extern TSteuerklassenWahl* SteuerklassenWahl;

// Creates the window with captions made from the caller's caption, shows it
// modally and frees it when it closes.
void ZeigeSteuerklassenWahl(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
