#pragma once
// Form base of the calculator windows: Enter, the arrow keys and Ctrl+Tab
// move between the input fields, the default button stays out of Enter's
// way, Alt+F12 prints a picture of the window, the focused input field is
// coloured (EditFarbe), and a coloured box can stand behind a focused check
// box or radio button.

#include <QDialog>
#include <QFlags>
#include <QImage>
#include <QPageLayout>

class QLabel;
class QPushButton;

namespace brenvik {

enum TNavigationKey { nkEnter = 0x1, nkUpDnArrows = 0x2, nkCtrlTab = 0x4 };
Q_DECLARE_FLAGS(TNavigationKeys, TNavigationKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(TNavigationKeys)

inline constexpr TNavigationKeys kAlleNavigationKeys = nkEnter | nkUpDnArrows | nkCtrlTab;

// The program-wide options of the form base; created at start.
class TcsEZFormOptions {
public:
    static TcsEZFormOptions& Instance();
    static bool IsInstance();
    static void ReleaseInstance();

    bool Enabled() const { return FEnabled; }
    // Applies at once to every open form.
    void SetEnabled(bool wert);
    TNavigationKeys DefaultNavigationKeys() const { return FDefaultNavigationKeys; }
    void SetDefaultNavigationKeys(TNavigationKeys keys) { FDefaultNavigationKeys = keys; }

private:
    bool FEnabled = true;
    TNavigationKeys FDefaultNavigationKeys = kAlleNavigationKeys;
};

// Placed on a form (as its child), gives the form navigation keys of its own.
class TcsEZKeys : public QObject {
    Q_OBJECT
public:
    explicit TcsEZKeys(QObject* form);
    TNavigationKeys NavigationKeys = kAlleNavigationKeys;
};

class TcsEZForm : public QDialog {
    Q_OBJECT
public:
    explicit TcsEZForm(QWidget* parent = nullptr);
    ~TcsEZForm() override;

    // Whether navigation takes the key from `ctrl`.
    virtual bool CanIntercept(TNavigationKey art, QWidget* ctrl) const;
    // Clicks the default button found at creation, if there is one.
    void SelectDefaultBtn();
    TNavigationKeys NavigationKeys() const { return FNavigationKeys; }
    void SetNavigationKeys(TNavigationKeys keys);
    // Prints a picture of `fenster` (only while it is the active window).
    void Hardcopy(QWidget* fenster);

    int HelpContext() const;
    void setHelpContext(int kontext);

    // Colours the field while it has the focus (EditFarbe with `faerben`).
    void EditFarbeAnmelden(QWidget* feld, int faerben = 1);
    // The same for every input field below `wurzel` except `ausser`.
    void EingabefelderAnmelden(QWidget* wurzel, const QList<QWidget*>& ausser = {},
                               int faerben = 1);

    QPushButton* DefaultBtn() const { return FOldDefaultBtn; }
    // Applies the options' state to every open form.
    static void OptionenAnwenden();

    // Coloured box behind a focused check box or radio button.
    QLabel* _lBackGroundBox_;

protected:
    // Creation steps of the form base; the derived window calls it when its
    // controls exist (at the latest it runs before the window is shown).
    void FormBasisErstellen();
    // The window's own key handler, called first; true consumes the key.
    virtual bool FormKeyDown(QKeyEvent*) { return false; }
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool tasteVerarbeiten(QKeyEvent* e);

    bool FErstellt = false;
    bool FKeysGesetzt = false;
    TNavigationKeys FNavigationKeys = kAlleNavigationKeys;
    QPushButton* FOldDefaultBtn = nullptr;
};

// The part of the screen that a screen print of a window takes: its frame
// rectangle, where a negative left (top) edge becomes 0 and the width
// (height) loses twice the overhang.
QRect HardcopyRechteck(const QRect& fensterRahmen);
// That part of the screen in 256 colours.
QImage HardcopyBild(QWidget* fenster);
// The size the picture gets on a page of `seite` (device units): the full
// width if the page is relatively taller than the picture, else the page
// height less 300 units; proportional.
QSize HardcopyGroesse(const QSize& bild, const QSize& seite);
// Shows the print dialog and prints the picture at the top left with the
// lines below it in bold "Courier New" of `punkt` points. False when the
// user cancels or printing fails.
bool HardcopyDrucken(QWidget* besitzer, const QImage& bild, QPageLayout::Orientation ausrichtung,
                     const QStringList& zeilen, int punkt);

} // namespace brenvik
