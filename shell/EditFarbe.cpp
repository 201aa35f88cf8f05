/*
 * Colours an input field on entering and leaving it, choosing the way by the control's type.
 * Currency edits, text fields and combo boxes get a new base colour; check boxes and radio buttons
 * get either a background box behind them or a filled window colour of their own. A radio button
 * keeps its colour from before entering in a dynamic property, so leaving restores it; a check box
 * on leaving takes its parent frame's colour instead.
 */
#include "EditFarbe.h"

#include "CurrencyEdit.h"
#include "Global_Var.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace brenvik {

namespace {
const char* const kGemerkteFarbe = "brenvikFarbeVorEditFarbe";

// The low byte is red, then green, then blue: 0x00332211 gives red 0x11, green 0x22, blue 0x33.
QColor ausWindowsFarbe(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void hintergrundSetzen(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

// A combo box without an edit field paints its face in the button colour.
void feldFarbe(QWidget* w, const QColor& farbe, const QColor& knopf) {
    hintergrundSetzen(w, QPalette::Base, farbe);
    if (qobject_cast<QComboBox*>(w)) hintergrundSetzen(w, QPalette::Button, knopf);
}

void knopfFarbe(QWidget* w, const QColor& farbe) {
    w->setAutoFillBackground(true);
    hintergrundSetzen(w, QPalette::Window, farbe);
}
} // namespace

QColor EditFeldFarbe() {
    const quint32 bgr =
        TGlobalData::IsInstance() ? TGlobalData::Instance().EditFeldFarbe() : 0x99FFFF;
    return ausWindowsFarbe(bgr);
}

void EditFarbe(QWidget* control, bool ein, int faerben, QLabel* hintergrundfeld) {
    if (!control) return;
    // The box is hidden on every call, even when nothing is coloured; this is how the box shown on
    // entering disappears on leaving.
    if (hintergrundfeld && hintergrundfeld->isVisible()) {
        hintergrundfeld->hide();
        control->update();
    }
    const QPalette system = QApplication::palette(control);
    // On leaving, fields fall back to the system base colour for this control's class and boxes to
    // the application's button colour.
    const QColor a = ein ? EditFeldFarbe() : system.color(QPalette::Base);
    const QColor b = ein ? EditFeldFarbe() : QApplication::palette().color(QPalette::Button);
    if (faerben == 0) return;

    if (auto* geld = qobject_cast<TCurrencyEdit*>(control)) {
        hintergrundSetzen(geld, QPalette::Base,
                          ein ? a : (geld->Anlage() ? geld->ColorAnlageDa() : geld->ColorNormal()));
        return;
    }
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        feldFarbe(control, a, ein ? a : system.color(QPalette::Button));
        return;
    }
    const bool haken = qobject_cast<QCheckBox*>(control) != nullptr;
    const bool radio = qobject_cast<QRadioButton*>(control) != nullptr;
    if (!haken && !radio) return;
    // The box stands behind the control, which paints no background of its
    // own, so the box shows around the mark and the caption.
    if (hintergrundfeld && hintergrundfeld->isEnabled()) {
        if (ein) {
            // Reparented to the control's parent and given the same geometry, so the box sits
            // exactly under the control.
            hintergrundfeld->setParent(control->parentWidget());
            hintergrundfeld->setGeometry(control->geometry());
            hintergrundSetzen(hintergrundfeld, QPalette::Window, b);
            hintergrundfeld->stackUnder(control);
            hintergrundfeld->show();
        }
        return;
    }
    if (haken) {
        if (ein) {
            knopfFarbe(control, b);
        } else if (auto* panel = qobject_cast<QFrame*>(control->parentWidget())) {
            knopfFarbe(control, panel->palette().color(QPalette::Window));
        } else {
            knopfFarbe(control, b);
        }
        return;
    }
    if (ein) {
        control->setProperty(kGemerkteFarbe, control->palette().color(QPalette::Window));
        knopfFarbe(control, b);
    } else if (const QVariant alt = control->property(kGemerkteFarbe); alt.isValid()) {
        knopfFarbe(control, alt.value<QColor>());
    }
}

} // namespace brenvik
