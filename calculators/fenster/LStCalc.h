#pragma once
// The modal wage-tax window: the toolbar form with print and PDF, the
// heading strip and the frame.

#include "KSymbolleisteCsezForm_2016.h"

#include <QIcon>

class QAction;

namespace brenvik {

class TBerichtsAusgabe;
class TFrameLStBerechnung;

class TLohnsteuerBerechnung : public TKSymbolleisteCsezForm_2016 {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 6045;
    explicit TLohnsteuerBerechnung(QWidget* parent = nullptr);

    // "Lohnsteuer-Berechnung " + name + " - " + period + " " + year.
    QString PDFDateiname() const;

    TFrameLStBerechnung* FrameLStBerechnung1;
    TBerichtsAusgabe* Ausgabe;
    QAction* acSchliessen;
    QAction* acHilfe;
    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();

    bool betreten_ = false;
};

// The open window, or nullptr.
extern TLohnsteuerBerechnung* LohnsteuerBerechnung;

// Creates the window with captions made from the caller's caption, shows it
// modally and frees it when it closes.
void ZeigeLohnsteuerBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
