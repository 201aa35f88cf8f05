#pragma once
// The modal payroll window: toolbar strip, heading strip and the payroll
// frame in one of its three modes.

#include "Rechnerfenster.h"

namespace brenvik {

class TFrameLohnabrechnung;

class TLohnabrechnung : public TRechnerFenster {
    Q_OBJECT
public:
    // 6010, 6020, 6030 for the modes 1, 2, 3.
    static int HilfeKontext(int modus) { return 6000 + 10 * modus; }
    // The opener sets the mode's help context.
    explicit TLohnabrechnung(QWidget* parent = nullptr);

    // "Lohnabrechnung " + name + " - " + month + " " + year.
    QString PDFDateiname() const override;

    TFrameLohnabrechnung* FrameLohnabrechnung1;
};

// The open payroll window, or nullptr. (The program's other windows name
// theirs after the class without "T"; here that name is the payroll logic.)
extern TLohnabrechnung* LohnabrechnungFenster;

// The heading of the title strip: the caller's caption and the mode's
// " » Lohnabrechnung (Brutto => Netto)", "(Netto => Brutto)" or
// "(Niedriglohn-Jobs)".
QString LohnabrechnungUeberschrift(int modus, const QString& aufruferTitel);

// Creates the window for the mode with captions made from the caller's
// caption, shows it modally, and when it has closed writes the additional
// health-insurance rate to the year parameter file; a write that fails is
// reported after the window has closed.
void ZeigeLohnabrechnung(int modus, const QString& aufruferTitel, const QIcon& aufruferIcon);

} // namespace brenvik
