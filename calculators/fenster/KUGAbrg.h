#pragma once
// The modal short-time allowance window: toolbar strip, heading strip and the
// frame.

#include "Rechnerfenster.h"

namespace brenvik {

class TFrameKUGabrechnung;

class TKUGabrechnung : public TRechnerFenster {
    Q_OBJECT
public:
    // The window sets no help context of its own: "Hilfe" opens context 0.
    static constexpr int kHilfeKontext = 0;
    explicit TKUGabrechnung(QWidget* parent = nullptr);

    TFrameKUGabrechnung* FrameKUGabrechnung1;

protected:
    void betreten() override;
};

// The open window, or nullptr.
extern TKUGabrechnung* KUGabrechnungFenster;

// Creates the window with its caption made from the caller's caption, shows
// it modally and frees it when it closes.
void ZeigeKUGabrechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
