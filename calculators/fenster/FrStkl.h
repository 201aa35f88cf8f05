#pragma once
// Frame of the tax-class choice: the couple's inputs on the left, the
// monthly wage tax of the combinations and the verdict on the right,
// recalculated on every change; a double-click on the wage shows the report
// in place of both. The calculation is the headless Steuerklassenwahl.

#include "Steuerklassenwahl.h"

#include <QFrame>

#include <array>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTextEdit;

namespace brenvik {

class TKBCurrencyEdit;
class TKPanel;
class TKSpinEdit;

class TFrameSteuerklassenWahl : public QFrame {
    Q_OBJECT
public:
    // Calculates on the record `lv` (the program's record by default).
    explicit TFrameSteuerklassenWahl(QWidget* parent = nullptr, LohnVar& lv = Lohn_Var());
    ~TFrameSteuerklassenWahl() override;

    void FrameEnter();
    void Berechnung_als_RTF();
    void edBAL1DblClic();
    void Button1Click();

    // True while the report is in front.
    bool BerichtSichtbar() const;
    const Steuerklassenwahl& Logik() const { return *logik_; }

    // The control of an input (named as the input) and the label of a result.
    QWidget* Feld(StklEin e) const { return felder_[std::size_t(e)]; }
    QLabel* Label(StklErg e) const { return labels_[std::size_t(e)]; }

    TKPanel* plErgebnis;
    QWidget* plSozialversicherung;
    QLabel* Faktorzeile; // the caption of the factor row
    TKSpinEdit* edJahr;
    TKBCurrencyEdit* edBAL1;
    TKBCurrencyEdit* edFaktor;
    TKBCurrencyEdit* edFaktorCalc;
    QLabel* showFazit;
    QLabel* showBilliger;
    QLabel* showFazit2;
    QLabel* showMeldung;
    QTextEdit* RichEdit1;
    QPushButton* Button1;

private:
    void baueFelder();
    QWidget* baueEingaben();
    QWidget* baueErgebnisse();
    QWidget* baueBericht();
    // A change of a control: into the logic (Berechnung), then onto the screen.
    void aendern(StklEin e, const QString& text);
    void anzeigen();

    std::unique_ptr<Steuerklassenwahl> logik_;
    std::array<QWidget*, kStklEingaben> felder_{};
    std::array<QLabel*, kStklErgebnisse> labels_{};
    QStackedLayout* ansichten_ = nullptr;
    QHBoxLayout* fazitZeile_ = nullptr;
    std::vector<QWidget*> faktorzeile_; // caption and amounts of the factor row
    bool blockiert_ = false;            // while the screen shows what the logic changed
};

} // namespace brenvik
