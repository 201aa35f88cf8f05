#pragma once
// The modal mini-job window: toolbar strip, heading strip and the frame.

#include "Rechnerfenster.h"

namespace brenvik {

class TFrameMiniJobs;

class TMiniJobBerechnung : public TRechnerFenster {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 6040;
    explicit TMiniJobBerechnung(QWidget* parent = nullptr);

    // "Minijob-Abrechnung " + name + " - " + month + " " + year.
    QString PDFDateiname() const override;

    TFrameMiniJobs* FrameMiniJobs1;
};

// The open window, or nullptr.
extern TMiniJobBerechnung* MiniJobBerechnung;

// Creates the window with captions made from the caller's caption, shows it
// modally and frees it when it closes.
void ZeigeMiniJobBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
