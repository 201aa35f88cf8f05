#pragma once
// The modal short-time allowance window: tool strip, heading strip and the
// frame.

#include <QDialog>
#include <QIcon>

class QAction;
class QToolButton;

namespace brenvik {

class TFrameKUGabrechnung;
class TKPanel;

class TKUGabrechnung : public QDialog {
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
