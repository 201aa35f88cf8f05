#pragma once
// Frame of the short-time allowance calculator: inputs on a page on the left,
// the monthly payroll with the allowance in the middle, the effect of the
// short-time work on the right; recalculated on every change. A double-click
// on the wage shows the report in place of all three.

#include "KUGabrechnung.h"

#include <QFrame>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTabWidget;
class QTextEdit;

namespace brenvik {

class TKBCurrencyEdit;
class TKPanel;
class TKSpinEdit;

class TFrameKUGabrechnung : public QFrame {
    Q_OBJECT
public:
    explicit TFrameKUGabrechnung(QWidget* parent = nullptr);
    ~TFrameKUGabrechnung() override;

    // Start values of a freshly opened window, with the current month of
    // `heute` (December gives January); the first calculation.
    void Initialisieren();
    void FrameEnter();
    void KUGTextDblClick();
    void plKUG_LeistungssatzClick();
    void EingabeDblClick();
    void btnRTFzuClick();
    void Berechnung_als_RTF();

    bool BerichtSichtbar() const;
    // The report of the inputs on screen, for printing and PDF.
    brenvik::Bericht BerichtZeilen() const { return logik_->bericht(); }
    // Proposed PDF name: "KUG-Abrechnung " + name + " - " + month + " " + year.
    QString PDFName() const;

    // The record the frame calculates on (the program's record by default)
    // and the day the window is opened on; both take effect with
    // Initialisieren.
    void setRecord(LohnVar& lv) { lv_ = &lv; }
    void setHeute(KUGabrechnung::Datum d) { heute_ = d; }
    const KUGabrechnung& Logik() const { return *logik_; }

    // The controls by input, result and panel name.
    QWidget* Feld(KUGEin e) const { return felder_[std::size_t(e)]; }
    QLabel* Ergebnis(KUGErg e) const { return labels_[std::size_t(e)]; }
    QWidget* Panel(KUGPanel p) const { return panels_[std::size_t(p)]; }

    QTabWidget* PageControl1;
    QLineEdit* edName;
    QComboBox* cbMonat;
    TKSpinEdit* edJahr;
    TKBCurrencyEdit* Eingabe;
    TKBCurrencyEdit* VWL;
    TKBCurrencyEdit* VWL_AG;
    TKBCurrencyEdit* istE_plus;
    TKBCurrencyEdit* Soll_Stunden;
    TKBCurrencyEdit* Ist_Stunden;
    TKBCurrencyEdit* KUG_Stunden;
    TKSpinEdit* KUG_Monate;
    TKSpinEdit* edStKl;
    QLineEdit* edKFB;
    QLabel* lbFaktor;
    TKBCurrencyEdit* edFaktor;
    TKBCurrencyEdit* edFrei;
    QCheckBox* cbKiSt;
    TKSpinEdit* edKiSt;
    QCheckBox* cbAEB;
    QLineEdit* Geburtsjahr;
    QComboBox* edRegion;
    QCheckBox* cbKinderlos;
    QRadioButton* rbGesetz;
    QRadioButton* rbFreiwillig;
    QRadioButton* rbPrivat;
    QLineEdit* prozKV;
    QLineEdit* prozKVbes;
    TKBCurrencyEdit* edKV;
    TKBCurrencyEdit* edPV;
    TKBCurrencyEdit* basisKV;
    TKBCurrencyEdit* basisPV;
    TKBCurrencyEdit* yBAL;
    TKSpinEdit* yStKl;
    QLineEdit* yKinder;
    QPushButton* btnKUG_Leistungssatz;
    QLabel* KUGText;
    QLabel* lbAbgelehnt;
    TKPanel* plErgebnis;
    QPlainTextEdit* plHint;
    QTextEdit* RichEdit1;
    QPushButton* btnRTFzu;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* baueEingaben();
    QWidget* baueErgebnisse();
    QWidget* baueAuswirkung();
    QWidget* baueBericht();
    // On a screen too narrow for three columns: the payroll and the effect
    // of the short-time work one below the other, in a pane that scrolls.
    void untereinander(QHBoxLayout* spalten, QWidget* ergebnisse, QWidget* auswirkung);
    void verbinden();
    // A change of a control: the logic's handler, then the screen.
    void aendern(KUGEin e);
    // Shows the logic's inputs, captions and panels.
    void anzeigen();
    QString feldText(KUGEin e) const;

    std::array<QWidget*, kKUGEingaben> felder_{};
    std::array<QLabel*, kKUGErgebnisse> labels_{};
    std::array<QWidget*, kKUGPanels> panels_{};
    QStackedLayout* ansichten_ = nullptr;
    LohnVar* lv_;
    KUGabrechnung::Datum heute_;
    std::unique_ptr<KUGabrechnung> logik_;
    bool zeigt_ = false; // anzeigen() is writing into the controls
};

} // namespace brenvik
