#pragma once
// Frame of the payroll calculator in its three modes: the inputs on two tabs,
// the result column with the employer block and the notes, and the report
// view. Every control is bound by its component name to the payroll logic,
// which holds the texts, runs each control's handler and computes; the frame
// only writes the logic's texts, states and captions back into the widgets.

#include "Lohnabrechnung.h"

#include <QFrame>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QStackedWidget;
class QTabWidget;
class QTextEdit;

namespace brenvik {

class TKBCurrencyEdit;
class TKPanel;
class TKSpinEdit;

class TFrameLohnabrechnung : public QFrame {
    Q_OBJECT
public:
    explicit TFrameLohnabrechnung(QWidget* parent = nullptr);
    ~TFrameLohnabrechnung() override;

    // A fresh screen in mode 1 (gross to net), 2 (net to gross) or 3
    // (low-wage jobs), computed once.
    void Initialisieren(int Modus);
    // The frame gets the focus: the current year and month, focus on Eingabe.
    void FrameEnter();

    // Handlers of the Part's controls; each passes its control's text to the
    // logic, writes the screen back and recomputes.
    void edJahrChange() { aendern(Ein::edJahr); }
    void cbMonatChange() { aendern(Ein::cbMonat); }
    void PageControl1Change() { aendern(Ein::PageControl1); }
    // Months and days of the one-off tab to SV days.
    void Tage1Change();
    void Tage2Change();
    void KinderChange() { aendern(Ein::edKFB); }
    void edStKlChange() { aendern(Ein::edStKl); }
    void cbAEBClick() { aendern(Ein::cbAEB); }
    void GeburtsjahrExit();
    void rbGesetzClick() { aendern(Ein::rbGesetz); }
    void cbNoSVClick() { aendern(Ein::cbNoSV); }
    void prozKVChange() { aendern(Ein::prozKV); }
    void check_Eintritt();
    // Fills the annual proposals of the one-off tab (also when the user
    // changed them, with immer); shows the message instead where the tab is
    // not available.
    void Einmalzahlung_belegen(bool immer);
    void edEZDblClick();
    void Label22DblClick();
    void EingabeDblClick();
    void btnRTFzuClick();
    void Berechnung_als_RTF();
    // The calculation run (NettoLohn and Berechne of the logic) and its
    // captions on the screen.
    void NettoLohn();

    int Modus() const { return logik_->modus(); }
    // The heading of the result column: the mode's caption.
    QString Titel() const;
    bool BerichtSichtbar() const;
    // The value of the additional-rate field, for the year parameter file.
    Zahl KVZusatz() const;

    // The record the frame calculates on (the program's record by default)
    // and the day a fresh screen starts from; both before Initialisieren.
    void setRecord(LohnVar& lv) { lv_ = &lv; }
    void setHeute(Lohnabrechnung::Datum d) { heute_ = d; }
    const Lohnabrechnung& Logik() const { return *logik_; }

    // The control of an input, a result caption, the widgets of a line.
    QWidget* Feld(Ein e) const { return felder_[std::size_t(e)]; }
    QLabel* Ergebnis(Erg e) const { return ergebnisse_[std::size_t(e)]; }
    const std::vector<QWidget*>& Zeilenfelder(Zeile z) const { return zeilen_[std::size_t(z)]; }

    QTabWidget* PageControl1;
    TKPanel* plErgebnis;
    QLineEdit* edName;
    QComboBox* cbMonat;
    TKSpinEdit* edJahr;
    QLabel* lbEingabe;
    TKBCurrencyEdit* Eingabe;
    TKBCurrencyEdit* SB;
    TKBCurrencyEdit* VWL_AG;
    TKBCurrencyEdit* VWL;
    TKBCurrencyEdit* DVers;
    QRadioButton* rbDV_anno;
    QRadioButton* rbDV_mtl;
    QRadioButton* rbDV_ab2005;
    QCheckBox* rbDV_Umwandlung;
    QComboBox* edRegion;
    QCheckBox* cbBeamter;
    QCheckBox* cbNoSV;
    QRadioButton* rbGesetz;
    QRadioButton* rbFrei;
    TKBCurrencyEdit* prozKV;
    QLabel* lbKVbes;
    TKBCurrencyEdit* prozKVbes;
    TKBCurrencyEdit* edKV;
    TKBCurrencyEdit* edPV;
    TKBCurrencyEdit* agKV;
    TKBCurrencyEdit* agPV;
    QComboBox* edKinderZahl;
    TKSpinEdit* edStKl;
    QLineEdit* edKFB;
    TKSpinEdit* edKiSt;
    QCheckBox* cbKiSt;
    QCheckBox* cbAEB;
    QLineEdit* Geburtsjahr;
    TKBCurrencyEdit* edFaktor;
    TKBCurrencyEdit* edFrei;
    QCheckBox* cbRVVoll;
    QWidget* plEintritt;
    QRadioButton* rbVor2013;
    QRadioButton* rbAb2013;
    QCheckBox* cbWie2013;
    QLineEdit* edTextEZ;
    TKBCurrencyEdit* edEZ;
    TKBCurrencyEdit* edEZ_Jahr;
    QLineEdit* edM1;
    QLineEdit* edT1;
    QLineEdit* edSVT1;
    TKBCurrencyEdit* edEntgelt1;
    QWidget* plEZ_Vj;
    QLineEdit* edM2;
    QLineEdit* edT2;
    QLineEdit* edSVT2;
    TKBCurrencyEdit* edEntgelt2;
    QCheckBox* cbAG;
    QWidget* plArbeitgeber;
    QLabel* Label22;
    QLabel* Hinweis_P24b;
    QLabel* HinweisDVers;
    QLabel* lbHinweisGeringfuegigkeitsgrenze;
    // The one line that says why a run was refused.
    QLabel* lbAbgelehnt;
    QTextEdit* RichEdit1;
    QPushButton* btnRTFzu;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* baueMonatslohn();
    QWidget* baueEinmalzahlungen();
    QWidget* baueErgebnisse();
    QWidget* baueBericht();
    void verbinden();
    void binde(Ein e, QWidget* w, QWidget* beschriftung = nullptr);

    // The logic's state after a change: widgets, then the run.
    void aendern(Ein e);
    void nachAenderung();
    std::string text(Ein e) const;
    void abgleichen();
    void reiterAbgleichen();
    void ergebnisseZeigen();

    std::unique_ptr<Lohnabrechnung> logik_;
    LohnVar* lv_;
    Lohnabrechnung::Datum heute_;
    bool schreibt_ = false; // the frame writes widgets: their signals are no user changes
    std::array<QWidget*, kEingaben> felder_{};
    std::array<std::vector<QWidget*>, kEingaben> beschriftungen_{};
    std::array<QLabel*, kErgebnisse> ergebnisse_{};
    std::array<std::vector<QWidget*>, kZeilen> zeilen_{};
    std::vector<std::pair<Ein, QWidget*>> gruppen_; // headings shown with an input
    QStackedWidget* einmalDeckel_ = nullptr;
    QStackedLayout* ansichten_ = nullptr;
};

} // namespace brenvik
