#pragma once
// The modal mini-job window: toolbar strip, heading strip and the frame.

#include <QDialog>
#include <QIcon>

class QAction;
class QToolButton;

namespace brenvik {

class TFrameMiniJobs;
class TKPanel;

class TMiniJobBerechnung : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 6040;
    explicit TMiniJobBerechnung(QWidget* parent = nullptr);

    TFrameMiniJobs* FrameMiniJobs1;
    TKPanel* plBedienung;
    TKPanel* plUeberschrift;
    QAction* acSchliessen;
    QAction* acHilfe;
    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;
    QToolButton* tbtnAP;
    QToolButton* tbtnEsc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool betreten_ = false;
};

// The open window, or nullptr.
extern TMiniJobBerechnung* MiniJobBerechnung;

// Creates the window with captions made from the caller's caption, shows it
// modally and frees it when it closes.
void ZeigeMiniJobBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
