#pragma once
// Frame of the mini-job calculator: inputs on the left, the statement on the
// right, recalculated on every change; a double-click on the wage shows the
// printable statement in place of both. The frame only binds its controls to
// the headless mini-job logic.

#include "MiniJobRechner.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTextEdit;

namespace brenvik {

class TKBCurrencyEdit;
class TKPanel;
class TKSpinEdit;

class TFrameMiniJobs : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMiniJobs(QWidget* parent = nullptr);

    // The state of a freshly opened window on that day.
    void Initialisieren(Stichtag tag = heute());
    void FrameEnter();
    void Berechnung_als_RTF();
    void EingabeDblClick();
    void btnRTFzuClick();

    // True while the statement is in front.
    bool BerichtSichtbar() const;
    const MiniJobRechner& Rechner() const { return rechner_; }

    TKPanel* lbTitel;
    TKPanel* plErgebnis;
    QLineEdit* edName;
    QComboBox* cbMonat;
    TKSpinEdit* edJahr;
    TKBCurrencyEdit* Eingabe;
    QCheckBox* cbRV_AN;
    QCheckBox* cbRVFrei;
    QCheckBox* cbKVprivat;
    QCheckBox* cbKeineLSt;
    QCheckBox* cbLStAN;
    QCheckBox* cbPrivat;
    QCheckBox* cbKlein;
    QCheckBox* cbU1;
    QCheckBox* cbU2;
    QWidget* plErgebnisse; // the result lines
    QLabel* lbBG;
    QLabel* lbIGU;
    QLabel* lbMiniJob;
    QLabel* lbAbgelehnt;
    QTextEdit* RichEdit1;
    QPushButton* btnRTFzu;

    // The result label of each result and the check box of each tick input.
    QLabel* ergebnis(MiniErg e) const { return ergebnisse_[std::size_t(e)]; }
    QCheckBox* haken(MiniEin e) const { return haken_[std::size_t(e)]; }

private:
    QWidget* baueEingaben();
    QWidget* baueErgebnisse();
    QWidget* baueBericht();
    void verbinden();
    // A control changed: the logic takes its text, then the screen shows
    // what the logic holds and the messages it raised.
    void geaendert(MiniEin e, const QString& text);
    // The texts of the fields as the logic holds them, and the results.
    void felderUebernehmen();
    void anzeigen();
    void meldungenZeigen();

    MiniJobRechner rechner_;
    std::array<QLabel*, kMiniErgebnisse> ergebnisse_{};
    std::array<QCheckBox*, kMiniEingaben> haken_{};
    QStackedLayout* ansichten_ = nullptr;
};

} // namespace brenvik
