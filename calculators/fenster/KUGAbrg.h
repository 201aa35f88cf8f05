#pragma once
// The modal short-time allowance window: tool strip, heading strip and the
// frame.

#include "CSEZForm.h"

#include <QIcon>

class QAction;
class QToolButton;

namespace brenvik {

class TBerichtsAusgabe;
class TFrameKUGabrechnung;
class TKPanel;

// Built on the form base alone, without the toolbar form.
class TKUGabrechnung : public TcsEZForm {
    Q_OBJECT
public:
    explicit TKUGabrechnung(QWidget* parent = nullptr);

    TFrameKUGabrechnung* FrameKUGabrechnung1;
    TKPanel* plBedienung;
    TKPanel* plUeberschrift;
    QAction* acSchliessen;
    QAction* acHilfe;
    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;
    TBerichtsAusgabe* Ausgabe;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool betreten_ = false;
};

// The open window, or nullptr.
extern TKUGabrechnung* KUGabrechnungFenster;

// Creates the window with its caption made from the caller's caption, shows
// it modally and frees it when it closes.
void ZeigeKUGabrechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
