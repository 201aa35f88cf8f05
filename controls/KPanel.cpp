/*
 * Lays out the panels of the calculator windows from a template. setFormatVorlage first resets the
 * frame and bevels, then sets font, colours, edge alignment, label layout and lines for the chosen
 * TKPanelFormatVorlage. In a parent without a layout, aligned panels stack along the top or bottom
 * edge through einpassen, which the event filter re-runs on each parent resize. The label keeps
 * its accelerator text raw in labelRoh_. An optional click handler makes the label react to hover
 * and clicks. TKBevel draws the dark-over-light lines used as heading rule and footer separator.
 */
#include "KPanel.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace brenvik {

using V = TKPanelFormatVorlage;

// Templates 2 to 15 come in pairs (2,3), (4,5) and so on. An even value maps to the next one and
// an odd value to the previous one, so 6 and 7 swap. Outside that range a template is its own
// partner.
TKPanelFormatVorlage PartnerVorlage(TKPanelFormatVorlage v) {
    const int n = int(v);
    if (n < 2 || n > 15) return v;
    return TKPanelFormatVorlage(n % 2 == 0 ? n + 1 : n - 1);
}

void TKBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    // untereLinie draws on the last two rows, every other form on the first two.
    int y = form_ == Form::untereLinie ? height() - 2 : 0;
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, y, width() - 1, y);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, y + 1, width() - 1, y + 1);
}

namespace {
// Read from the application palette at each call, so the colours follow the current style.
QColor systemFarbe(QPalette::ColorRole rolle) {
    return QApplication::palette().color(rolle);
}
const QColor kButtonFace() {
    return systemFarbe(QPalette::Button);
}
const QColor kFensterfarbe() {
    return systemFarbe(QPalette::Base);
}
const QColor kFenstertext() {
    return systemFarbe(QPalette::WindowText);
}

// What the label shows of a text with accelerator marks: "&&" is one
// ampersand, a single '&' only marks the next letter.
QString angezeigt(const QString& roh) {
    // "A&&B" shows as "A&B" and "&Datei" as "Datei". A trailing lone '&' is dropped.
    QString s;
    for (int i = 0; i < roh.size(); ++i) {
        if (roh[i] == u'&' && i + 1 < roh.size()) {
            ++i;
            s += roh[i];
        } else if (roh[i] != u'&') {
            s += roh[i];
        }
    }
    return s;
}
} // namespace

TKPanel::TKPanel(QWidget* parent) : QFrame(parent) {
    resize(185, 41);
    // Remembers the construction geometry, which ausrichten(keine) restores.
    FDefaultBounds = geometry();
    FDefaultFont = font();
    setFocusPolicy(Qt::NoFocus);
    _Label = new QLabel(this);
    _Label->hide();
    _Label->setAttribute(Qt::WA_TranslucentBackground);
    _Label->setWordWrap(false);
    _Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _Label->move(10, 4);
    // The label filter drives hover and click. The parent filter re-stacks the panel on resize.
    _Label->installEventFilter(this);
    _Bevel = new TKBevel(this);
    _BevelZ = new TKBevel(this);
    for (TKBevel* b : {_Bevel, _BevelZ}) {
        b->hide();
        // The bevels are parked above the top edge until a template places them.
        b->setGeometry(10, -100, 10, 10);
    }
    if (parent) parent->installEventFilter(this);
}

QString TKPanel::LabelText() const {
    QString s = labelRoh_;
    // Undoes the doubling that setLabelText applies.
    return s.replace(QStringLiteral("&& "), QStringLiteral("& "));
}

void TKPanel::setLabelText(const QString& text) {
    labelRoh_ = text;
    // An '&' before a space is doubled so it shows literally. "A & B" is stored as "A && B" and
    // shown as "A & B".
    labelRoh_.replace(QStringLiteral("& "), QStringLiteral("&& "));
    _Label->setText(angezeigt(labelRoh_));
    // A wrapping label keeps the geometry that labelHinweis gave it.
    if (!_Label->wordWrap()) _Label->adjustSize();
}

void TKPanel::setOnLabelClick(std::function<void()> handler) {
    labelKlick_ = std::move(handler);
    // The hint layout depends on whether a handler exists, so it is redone here.
    if (istHinweis()) labelHinweis();
    _Label->setCursor(labelKlick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TKPanel::istHinweis() const {
    // Relies on the four hint templates lying together in the enum, from fvHinweisKS1 to
    // fvHinweisMV2.
    return FFormatVorlage >= V::fvHinweisKS1 && FFormatVorlage <= V::fvHinweisMV2;
}

void TKPanel::schrift(const QString& name, int punkt, bool fett, const QColor& farbe) {
    QFont f = FDefaultFont;
    f.setFamily(name);
    f.setPointSize(punkt);
    f.setBold(fett);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, farbe);
    setPalette(p);
}

void TKPanel::hintergrund(const QColor& farbe) {
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe);
    setPalette(p);
    setAutoFillBackground(true);
}

void TKPanel::elternHintergrund() {
    setAutoFillBackground(false);
}

void TKPanel::rahmen(bool erhaben, bool alleSeiten) {
    // Either flag alone gives a raised one-pixel frame; only both false removes the frame.
    if (erhaben || alleSeiten) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void TKPanel::ausrichten(TKAusrichtung a, int hoehe) {
    if (a == TKAusrichtung::keine) {
        // Leaving aligned mode lifts the fixed height and restores the remembered geometry.
        if (ausrichtung_ == TKAusrichtung::keine) return;
        ausrichtung_ = a;
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setGeometry(FDefaultBounds);
        return;
    }
    // A second aligned template must not forget where the panel came from.
    if (ausrichtung_ == TKAusrichtung::keine) FDefaultBounds = geometry();
    ausrichtung_ = a;
    // Fixed height with expanding width, so a layout stretches the panel across the parent.
    setFixedHeight(hoehe);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    einpassen();
}

// Without a layout in the parent the panel stacks itself along the edge,
// after the panels aligned there before it.
void TKPanel::einpassen() {
    QWidget* p = parentWidget();
    // A parent layout places the panel itself, and unaligned panels stay where they are.
    if (!p || p->layout() || ausrichtung_ == TKAusrichtung::keine) return;
    int versatz = 0;
    // Adds the heights of earlier visible siblings aligned to the same edge, in child order. Top
    // panels of 27 and 51 before this one put it at y 78. At the bottom edge the offset is counted
    // upwards from the parent's height.
    for (QObject* o : p->children()) {
        if (o == this) break;
        auto* k = qobject_cast<TKPanel*>(o);
        if (k && k->isVisibleTo(p) && k->ausrichtung_ == ausrichtung_) versatz += k->height();
    }
    int y = ausrichtung_ == TKAusrichtung::oben ? versatz : p->height() - height() - versatz;
    setGeometry(0, y, p->width(), height());
}

void TKPanel::labelAuto(int links, int oben) {
    _Label->setWordWrap(false);
    _Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _Label->move(links, oben);
    _Label->adjustSize();
    // Transparent, so the panel's background shows through the label.
    _Label->setAttribute(Qt::WA_TranslucentBackground, true);
    _Label->setAutoFillBackground(false);
}

void TKPanel::labelHinweis() {
    const int oben = 4;
    _Label->setWordWrap(true);
    // With a click handler the hint is centred over the whole width. Without one it starts at x 10
    // with 2 pixels kept free on the right. Both keep 2 pixels free at the bottom.
    if (labelKlick_) {
        _Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        _Label->setGeometry(0, oben, width(), height() - oben - 2);
    } else {
        _Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        _Label->setGeometry(10, oben, width() - 12, height() - oben - 2);
    }
}

// The heading line behind an opaque label: it shows from the end of the
// title to the right edge.
void TKPanel::linie(int oben) {
    _Bevel->setForm(TKBevel::Form::untereLinie);
    // 2000 pixels wide, so the line reaches the right edge of any panel; the opaque label covers
    // its start.
    _Bevel->setGeometry(10, oben, 2000, 10);
    _Bevel->show();
    _Bevel->lower();
    labelAuto(10, 4);
    // Translucency also switched off the background; the label must hide
    // the line behind its text.
    _Label->setAttribute(Qt::WA_TranslucentBackground, false);
    _Label->setAttribute(Qt::WA_NoSystemBackground, false);
    _Label->setAutoFillBackground(true);
    _Label->show();
    _Label->raise();
}

void TKPanel::setFormatVorlage(TKPanelFormatVorlage v) {
    // fvBenutzer only records the template and keeps all current settings.
    if (v == V::fvBenutzer) {
        FFormatVorlage = v;
        return;
    }
    FFormatVorlage = v;
    // Defaults of every template unless its row says otherwise.
    _Bevel->hide();
    _BevelZ->hide();
    rahmen(false, false);
    _Bevel->setGeometry(10, -100, 10, 10);
    const QString arial = QStringLiteral("Arial");
    switch (v) {
    case V::fvBenutzer:
        break;
    case V::fvStandard:
        // Takes the parent's font and palette. hintergrund then sets the window colour, and
        // elternHintergrund turns auto-fill off again.
        if (parentWidget()) {
            setFont(parentWidget()->font());
            setPalette(parentWidget()->palette());
        }
        ausrichten(TKAusrichtung::keine, 0);
        hintergrund(kButtonFace());
        elternHintergrund();
        rahmen(true, true);
        labelAuto(10, 4);
        _Label->hide();
        break;
    case V::fvUeberschriftKS1:
        schrift(arial, 14, false, kFensterfarbe());
        ausrichten(TKAusrichtung::oben, 27);
        hintergrund(QColor(0x80, 0x80, 0x80));
        labelAuto(10, 2);
        _Label->show();
        break;
    case V::fvUeberschriftMV1:
        schrift(QStringLiteral("Microsoft Sans Serif"), 12, true, Qt::black);
        ausrichten(TKAusrichtung::oben, 36);
        hintergrund(Qt::white);
        labelAuto(8, 8);
        _Label->show();
        break;
    case V::fvUeberschriftKS2:
        schrift(arial, 11, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 27);
        hintergrund(QColor(0xD0, 0xD0, 0xD0));
        labelAuto(10, 5);
        _Label->show();
        break;
    case V::fvUeberschriftMV2:
        schrift(arial, 11, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 26);
        hintergrund(kButtonFace());
        linie(5);
        break;
    case V::fvUeberschriftKS3:
        schrift(arial, 10, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 22);
        hintergrund(QColor(0xD0, 0xD0, 0xD0));
        labelAuto(10, 3);
        _Label->show();
        break;
    case V::fvUeberschriftMV3:
        schrift(arial, 10, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 23);
        hintergrund(kButtonFace());
        linie(3);
        break;
    case V::fvUeberschriftKS4:
    case V::fvUeberschriftMV4:
        schrift(arial, 9, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 23);
        hintergrund(kButtonFace());
        linie(3);
        break;
    case V::fvHinweisKS1:
    case V::fvHinweisMV1:
    case V::fvHinweisKS2:
    case V::fvHinweisMV2:
        schrift(QStringLiteral("MS Sans Serif"), 8, false, kFenstertext());
        ausrichten(TKAusrichtung::keine, 0);
        hintergrund(QColor(0xFF, 0xFF, 0xCE));
        rahmen(true, false);
        // The hint label stays transparent over the hint background that hintergrund set.
        _Label->setAttribute(Qt::WA_TranslucentBackground, true);
        _Label->setAutoFillBackground(false);
        labelHinweis();
        _Label->show();
        break;
    case V::fvToolBarKS:
        ausrichten(TKAusrichtung::oben, 51);
        hintergrund(QColor(0xFA, 0xFA, 0xFA));
        _Label->hide();
        break;
    case V::fvToolBarMV:
        ausrichten(TKAusrichtung::oben, 51);
        hintergrund(kButtonFace());
        _Label->hide();
        break;
    case V::fvFusszeile:
        schrift(QStringLiteral("MS Sans Serif"), 8, false, kFenstertext());
        ausrichten(TKAusrichtung::unten, 41);
        elternHintergrund();
        _Label->hide();
        // The footer line sits on the top edge; resizeEvent keeps it as wide as the panel.
        _Bevel->setForm(TKBevel::Form::obereLinie);
        _Bevel->setGeometry(0, 0, width(), 2);
        _Bevel->show();
        break;
    // Input pages of the tax forms: a white page, a heading bar above it and
    // a button bar below it.
    case V::fvSteuerErfassungStandard:
        ausrichten(TKAusrichtung::keine, 0);
        hintergrund(kFensterfarbe());
        _Label->hide();
        break;
    case V::fvSteuerErfassungOben:
        schrift(arial, 10, true, kFenstertext());
        ausrichten(TKAusrichtung::oben, 30);
        hintergrund(QColor(0xE8, 0xE8, 0xE8));
        labelAuto(10, 6);
        _Label->show();
        break;
    case V::fvSteuerErfassungUnten:
        ausrichten(TKAusrichtung::unten, 36);
        hintergrund(QColor(0xE8, 0xE8, 0xE8));
        _Label->hide();
        _Bevel->setForm(TKBevel::Form::obereLinie);
        _Bevel->setGeometry(0, 0, width(), 2);
        _Bevel->show();
        break;
    }
}

void TKPanel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    const int delta = e->size().width() - e->oldSize().width();
    // The first resize reports a negative old width and is skipped. After that the hint label
    // widens by the same delta as the panel, because labelHinweis fixed its width.
    if (e->oldSize().width() >= 0 && delta != 0 && istHinweis())
        _Label->resize(_Label->width() + delta, _Label->height());
    // Only the top line follows the width; the heading line is already wide enough.
    if (_Bevel->isVisible() && _Bevel->form() == TKBevel::Form::obereLinie)
        _Bevel->resize(width(), _Bevel->height());
}

bool TKPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) {
        einpassen();
    } else if (o == _Label && labelKlick_) {
        if (e->type() == QEvent::Enter) {
            // The font is saved so Leave can restore it exactly. A Leave without a saved font only
            // removes the underline.
            FLabelFont = _Label->font();
            QFont f = _Label->font();
            f.setUnderline(true);
            _Label->setFont(f);
            QPalette p = _Label->palette();
            p.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
            _Label->setPalette(p);
        } else if (e->type() == QEvent::Leave) {
            if (FLabelFont) {
                _Label->setFont(*FLabelFont);
                FLabelFont.reset();
            } else {
                QFont f = _Label->font();
                f.setUnderline(false);
                _Label->setFont(f);
            }
            // The label takes the panel's palette again, undoing the hover colour.
            _Label->setPalette(palette());
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A left-button release runs the handler.
            labelKlick_();
        }
    }
    // Events are passed on, so the label and the parent still handle them.
    return QFrame::eventFilter(o, e);
}

} // namespace brenvik
