/*
 * Implements the form base, a dialog that watches every key and focus event of the application
 * through its own event filter and acts only on those of its own window. Keys go first to the
 * window's FormKeyDown, then to the screen print key, then to navigation, which the global options
 * and each form's key set can switch off. Each form registers itself in a global list so that a
 * change of the options reaches all open forms at once. The screen print grabs the window, scales
 * the picture to the page and prints it with a time stamp below.
 */
#include "CSEZForm.h"

#include "Druckausgabe.h"
#include "EditFarbe.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

#include <memory>

namespace brenvik {

namespace {
// Created lazily by Instance; while it does not exist, the options count as enabled.
std::unique_ptr<TcsEZFormOptions> gOptionen;
// Every live form, kept by the constructor and destructor; OptionenAnwenden walks it.
QList<TcsEZForm*> gFormen;

const char* const kFarbeEigenschaft = "brenvikEditFarbe";
const char* const kHilfeEigenschaft = "helpContext";

bool optionenAn() {
    return !gOptionen || gOptionen->Enabled();
}
} // namespace

// ---- TcsEZFormOptions ----

TcsEZFormOptions& TcsEZFormOptions::Instance() {
    // Created on first use and owned by the file-level pointer until ReleaseInstance.
    if (!gOptionen) gOptionen = std::make_unique<TcsEZFormOptions>();
    return *gOptionen;
}
bool TcsEZFormOptions::IsInstance() {
    return gOptionen != nullptr;
}
void TcsEZFormOptions::ReleaseInstance() {
    gOptionen.reset();
}

void TcsEZFormOptions::SetEnabled(bool wert) {
    FEnabled = wert;
    // Reapplied to the default buttons of every open form at once.
    TcsEZForm::OptionenAnwenden();
}

TcsEZKeys::TcsEZKeys(QObject* form) : QObject(form) {
    setObjectName(QStringLiteral("csEZKeys"));
    // Without an options instance the key set stays at all three keys.
    if (gOptionen) NavigationKeys = gOptionen->DefaultNavigationKeys();
}

// ---- TcsEZForm ----

TcsEZForm::TcsEZForm(QWidget* parent) : QDialog(parent) {
    // The form joins the global list before anything else so that OptionenAnwenden reaches it.
    gFormen.append(this);
    _lBackGroundBox_ = new QLabel(this);
    _lBackGroundBox_->setObjectName(QStringLiteral("_lBackGroundBox_"));
    _lBackGroundBox_->setGeometry(0, 0, 51, 51);
    _lBackGroundBox_->setAutoFillBackground(true);
    QPalette p = _lBackGroundBox_->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    _lBackGroundBox_->setPalette(p);
    _lBackGroundBox_->hide();
    // Key preview: the form sees every key of its controls first.
    qApp->installEventFilter(this);
}

TcsEZForm::~TcsEZForm() {
    qApp->removeEventFilter(this);
    gFormen.removeAll(this);
}

void TcsEZForm::FormBasisErstellen() {
    // Guard: both the Polish event and a derived window may call this, and the steps must run
    // once.
    if (FErstellt) return;
    FErstellt = true;
    // The first child push button marked as default is remembered; later changes of the default
    // flag go through this pointer.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault()) {
            FOldDefaultBtn = b;
            break;
        }
    // A TcsEZKeys child wins; otherwise keys already set through SetNavigationKeys are kept, and
    // only then do the options' defaults (or all keys) apply.
    if (auto* keys = findChild<TcsEZKeys*>()) {
        FNavigationKeys = keys->NavigationKeys;
        FKeysGesetzt = true;
    } else if (!FKeysGesetzt) {
        FNavigationKeys = gOptionen ? gOptionen->DefaultNavigationKeys() : kAlleNavigationKeys;
    }
    // Enter moves between the fields instead of pressing the default button.
    if (optionenAn() && FOldDefaultBtn && (FNavigationKeys & nkEnter))
        FOldDefaultBtn->setDefault(false);
}

bool TcsEZForm::event(QEvent* e) {
    // Polish arrives before the first show, so the creation steps have run by the time the window
    // appears.
    if (e->type() == QEvent::Polish) FormBasisErstellen();
    return QDialog::event(e);
}

// With the options off, every remembered default button gets its default flag back; with them on,
// only forms without Enter navigation keep it.
void TcsEZForm::OptionenAnwenden() {
    const bool an = optionenAn();
    for (TcsEZForm* f : gFormen)
        if (f->FOldDefaultBtn)
            f->FOldDefaultBtn->setDefault(!(an && (f->FNavigationKeys & nkEnter)));
}

void TcsEZForm::SetNavigationKeys(TNavigationKeys keys) {
    // The default button is touched only when the Enter bit really changes, so other changes of
    // the key set leave it alone.
    const bool enterGeaendert = (keys & nkEnter) != (FNavigationKeys & nkEnter);
    FNavigationKeys = keys;
    FKeysGesetzt = true;
    if (optionenAn() && FOldDefaultBtn && enterGeaendert)
        FOldDefaultBtn->setDefault(!(keys & nkEnter));
}

void TcsEZForm::SelectDefaultBtn() {
    if (FOldDefaultBtn) FOldDefaultBtn->click();
}

int TcsEZForm::HelpContext() const {
    return property(kHilfeEigenschaft).toInt();
}

void TcsEZForm::setHelpContext(int kontext) {
    setProperty(kHilfeEigenschaft, kontext);
}

bool TcsEZForm::CanIntercept(TNavigationKey art, QWidget* ctrl) const {
    if (!optionenAn() || !(FNavigationKeys & art) || !ctrl) return false;
    switch (art) {
    case nkCtrlTab:
        return true;
    case nkUpDnArrows: {
        // Money, spin and combo fields use the arrows themselves.
        auto* edit = qobject_cast<QLineEdit*>(ctrl);
        if (!edit || qobject_cast<TKBCurrencyEdit*>(ctrl) || qobject_cast<TKSpinEdit*>(ctrl))
            return false;
        QWidget* eltern = ctrl->parentWidget();
        return !qobject_cast<QComboBox*>(eltern) && !qobject_cast<QAbstractSpinBox*>(eltern);
    }
    case nkEnter:
        // A memo that takes Enter keeps it; a focused push button is pressed
        // by Enter, as the toolkit does before any form sees the key.
        if (auto* t = qobject_cast<QTextEdit*>(ctrl)) return t->isReadOnly();
        if (auto* t = qobject_cast<QPlainTextEdit*>(ctrl)) return t->isReadOnly();
        return !qobject_cast<QPushButton*>(ctrl);
    }
    return false;
}

bool TcsEZForm::tasteVerarbeiten(QKeyEvent* e) {
    if (FormKeyDown(e)) return true;
    // The keypad flag is removed so keypad Enter and keypad arrows count like the main keys.
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    const int taste = e->key();
    // Alt+F12 is checked before the options, so the screen print works even with navigation
    // switched off.
    if (taste == Qt::Key_F12 && mod == Qt::AltModifier) {
        Hardcopy(QApplication::activeWindow());
        return true;
    }
    if (!optionenAn()) return false;
    QWidget* aktiv = focusWidget();
    if ((taste == Qt::Key_Down || taste == Qt::Key_Up) && mod == Qt::NoModifier) {
        if (!CanIntercept(nkUpDnArrows, aktiv)) return false;
        // Down moves to the next control, Up to the previous one.
        focusNextPrevChild(taste == Qt::Key_Down);
        return true;
    }
    if ((taste == Qt::Key_Tab || taste == Qt::Key_Backtab) && (mod & Qt::ControlModifier)) {
        if (!CanIntercept(nkCtrlTab, aktiv)) return false;
        // Forward only for Ctrl+Tab without Shift; Ctrl+Shift+Tab and Backtab move back.
        focusNextPrevChild(!(mod & Qt::ShiftModifier) && taste == Qt::Key_Tab);
        return true;
    }
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
        !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!CanIntercept(nkEnter, aktiv)) return false;
        focusNextPrevChild(true);
        return true;
    }
    return false;
}

bool TcsEZForm::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type typ = e->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusIn && typ != QEvent::FocusOut)
        return QDialog::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    // Events of widgets in other windows pass untouched, because the filter is installed on the
    // whole application.
    if (!w || w->window() != this) return QDialog::eventFilter(o, e);
    if (typ == QEvent::KeyPress) {
        // A key the focused control ignores travels up to its parents; the
        // form looks at it once, where it starts.
        QWidget* fokus = focusWidget();
        // Returning false for the copies that travel up to parents lets the key continue there
        // without being handled twice.
        if (w != (fokus ? fokus : this)) return false;
        return tasteVerarbeiten(static_cast<QKeyEvent*>(e));
    }
    const QVariant faerben = w->property(kFarbeEigenschaft);
    if (faerben.isValid()) {
        // A field is left only for another control of this window: opening
        // its drop-down list or a message box, or switching to another
        // window, keeps its colour.
        const bool ein = typ == QEvent::FocusIn;
        QWidget* neu = QApplication::focusWidget();
        // Gaining the focus always colours; losing it restores the field only when the focus moves
        // to another widget of this window for a reason other than a popup.
        if (ein || (neu && neu->window() == this &&
                    static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason))
            EditFarbe(w, ein, faerben.toInt(), _lBackGroundBox_);
    }
    return QDialog::eventFilter(o, e);
}

void TcsEZForm::EditFarbeAnmelden(QWidget* feld, int faerben) {
    if (feld) feld->setProperty(kFarbeEigenschaft, faerben);
}

void TcsEZForm::EingabefelderAnmelden(QWidget* wurzel, const QList<QWidget*>& ausser, int faerben) {
    for (QWidget* w : wurzel->findChildren<QWidget*>()) {
        if (ausser.contains(w)) continue;
        // A line edit inside a combo box is skipped because the combo box itself is registered,
        // and read-only text edits are not input fields.
        const bool eingabe =
            qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w) ||
            (qobject_cast<QTextEdit*>(w) && !static_cast<QTextEdit*>(w)->isReadOnly()) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
        if (eingabe) EditFarbeAnmelden(w, faerben);
    }
}

// ---- screen print ----

QRect HardcopyRechteck(const QRect& r) {
    QRect a = r;
    // Example: a frame at left -8 with width 1040 becomes left 0 with width 1024.
    if (a.left() < 0) {
        a.setWidth(r.width() + 2 * r.left());
        a.moveLeft(0);
    }
    if (a.top() < 0) {
        a.setHeight(r.height() + 2 * r.top());
        a.moveTop(0);
    }
    return a;
}

QImage HardcopyBild(QWidget* fenster) {
    const QRect r = HardcopyRechteck(fenster->frameGeometry());
    QImage bild;
    if (QScreen* s = fenster->screen())
        bild = s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    // Where the screen cannot be read (some display servers), the window
    // paints itself.
    if (bild.isNull())
        bild = fenster->grab(QRect(r.topLeft() - fenster->frameGeometry().topLeft(), r.size()))
                   .toImage();
    // Every returned picture is converted to 8-bit indexed colour, whichever path grabbed it.
    return bild.convertToFormat(QImage::Format_Indexed8);
}

QSize HardcopyGroesse(const QSize& bild, const QSize& seite) {
    // An empty picture or page gives an empty size, and drawImage then draws nothing.
    if (bild.isEmpty() || seite.isEmpty()) return {};
    const double seitenVerhaeltnis = double(seite.height()) / seite.width();
    const double bildVerhaeltnis = double(bild.height()) / bild.width();
    // Example: page 4960 x 7016 (ratio 1.41), picture 800 x 600 (ratio 0.75): the page is
    // relatively taller, so 4960 x 3720; a picture 400 x 1000 (ratio 2.5) instead gets height 6716
    // and width 2686, values truncated.
    if (seitenVerhaeltnis > bildVerhaeltnis)
        return {seite.width(), int(double(seite.width()) * bild.height() / bild.width())};
    const int hoehe = seite.height() - 300;
    return {int(double(hoehe) * bild.width() / bild.height()), hoehe};
}

bool HardcopyDrucken(QWidget* besitzer, const QImage& bild, QPageLayout::Orientation ausrichtung,
                     const QStringList& zeilen, int punkt) {
    QPrinter drucker(QPrinter::HighResolution);
    DruckerVorbereiten(drucker, StandardDrucker());
    drucker.setPageOrientation(ausrichtung);
    drucker.setDocName(QCoreApplication::applicationFilePath());
    if (!DruckDialogZeigen(drucker, besitzer)) return false;
    QPainter maler;
    if (!maler.begin(&drucker)) return false;
    const QSize groesse = HardcopyGroesse(bild.size(), QSize(drucker.width(), drucker.height()));
    maler.drawImage(QRect(QPoint(0, 0), groesse), bild);
    QFont schrift(QStringLiteral("Courier New"), punkt, QFont::Bold);
    schrift.setStyleHint(QFont::TypeWriter);
    maler.setFont(schrift);
    const QFontMetrics fm = maler.fontMetrics();
    // The text lines start right below the picture and move down by one line height each.
    int y = groesse.height();
    for (const QString& zeile : zeilen) {
        maler.drawText(0, y + fm.ascent(), zeile);
        y += fm.height();
    }
    return maler.end();
}

void TcsEZForm::Hardcopy(QWidget* fenster) {
    // Returns silently for any window that is not the active one, so Alt+F12 always prints the
    // window that has the keyboard.
    if (!fenster || fenster != QApplication::activeWindow()) return;
    const QImage bild = HardcopyBild(fenster);
    const QString zeile =
        QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
        QStringLiteral("  ") + fenster->objectName();
    HardcopyDrucken(fenster, bild, QPageLayout::Portrait, {zeile}, 12);
}

} // namespace brenvik
