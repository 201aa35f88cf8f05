#pragma once
// The modal wage-tax window: toolbar strip, heading strip and the frame.

#include "Rechnerfenster.h"

namespace brenvik {

class TFrameLStBerechnung;

class TLohnsteuerBerechnung : public TRechnerFenster {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 6045;
    explicit TLohnsteuerBerechnung(QWidget* parent = nullptr);

    // "Lohnsteuer-Berechnung " + name + " - " + period + " " + year.
    QString PDFDateiname() const override;

    TFrameLStBerechnung* FrameLStBerechnung1;
};

// The open window, or nullptr.
extern TLohnsteuerBerechnung* LohnsteuerBerechnung;

// Creates the window with captions made from the caller's caption, shows it
// modally and frees it when it closes.
void ZeigeLohnsteuerBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
