#pragma once
// The toolbar form of the calculator windows: the button strip with the
// window's tool buttons on the left and search, help and close on the right,
// the heading strip, the client area, the hidden footer; the common actions
// (close, help, screen print, ...) and the two optics, the maker's own and
// the partner brand's.

#include "CSEZForm.h"

#include <QToolButton>

class QAction;
class QFrame;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;

namespace brenvik {

class TKPanel;
class TBerichtsAusgabe;
struct BerichtsQuelle;

// A flat tool button that never takes the focus and shows its action's icon
// (and in the partner brand's optics its caption below it).
class TKToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TKToolButton(QWidget* parent = nullptr);
    // The look the button gets at creation.
    void Einrichten();
    // Size and style of the optics: `mitText` shows the caption.
    void Optik(bool mitText);

protected:
    void changeEvent(QEvent* e) override;

private:
    void beschriftungsFarbe();
};

class TKSymbolleisteCsezForm_2016 : public TcsEZForm {
    Q_OBJECT
public:
    explicit TKSymbolleisteCsezForm_2016(QWidget* parent = nullptr);

    // `x` pixels at the screen's resolution (unchanged where the system
    // scales the windows itself).
    int Skaliere(int x) const;
    // The rule itself: x / 96 * ppi + 1, halves to even.
    static int Skaliere(int x, int pixelsProZoll, bool windowsSkalierung);

    void Set_KelvantaOptik();
    void Set_MorvanaOptik();
    bool MorvanaOptik() const { return FMorvana; }

    // A tool button for `aktion` in the window's part of the strip.
    TKToolButton* WerkzeugKnopf(QAction* aktion, const QString& name);
    // Print, PDF and PDF list for the window's report, with their tool
    // buttons (tbtnDrucken, tbtnPDF).
    TBerichtsAusgabe* DruckAktionenEinrichten(const BerichtsQuelle& quelle);

    void acHardCopyExecute();
    void acCoolBarFormESCExecute();
    void acCoolBarFormHilfeExecute();

    TKPanel* plBedienung;
    QWidget* plTitelzeileLinks;
    QWidget* plSymbolleiste;
    QWidget* plTitelzeileRechts;
    QWidget* plTitelzeileRechtsMitte;
    QLineEdit* MV_edSuche;
    TKToolButton* MV_btnSuche;
    QWidget* tbEscape;
    TKToolButton* tbtnHilfe;
    QFrame* tbtnTrenner1;
    TKToolButton* tbtnTaschenRechner;
    TKToolButton* tbtnAP;
    TKToolButton* tbtnEsc;
    TKPanel* plUeberschrift;
    // The derived window's frame goes here.
    QWidget* Arbeitsbereich;
    TKPanel* plFusszeile;

    QAction* acCoolBarFormESC;
    QAction* acLogger;
    QAction* acCoolBarFormHilfe;
    QAction* acHardCopy;
    QAction* acTaschenrechner;
    QAction* acMorvanaArbeitsplatz;
    QAction* acTextStart;
    QAction* acMV_Suche;

    // The icon of an action: its place in ImageList1.
    static void SymbolSetzen(QAction* aktion, int index);

protected:
    // Toolbar form creation (strip height, optics), after the form base's;
    // the derived window calls it once its controls exist.
    void SymbolleisteErstellen();
    // The creation steps every calculator window shares: icons, shortcuts
    // from "Tasten.Ini", the PDF action only where the PDF library exists,
    // tbtnAP hidden and tbtnEsc shown; `partnerSucheAusblenden` hides search
    // and help in the partner brand's optics.
    void RechnerFensterErstellen(QAction* acPDF, bool partnerSucheAusblenden);
    bool CanIntercept(TNavigationKey art, QWidget* ctrl) const override;

private:
    QAction* aktion(const char* name, const QString& text, const QString& hinweis,
                    const QKeySequence& taste, int symbol);
    void streifenAnordnen(bool bedienungOben);
    void knoepfeAnpassen();
    void symboleZuweisen();

    QVBoxLayout* FLayout;
    QSpacerItem* FAbstand;
    bool FMorvana = false;
};

} // namespace brenvik
