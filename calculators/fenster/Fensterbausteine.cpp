/*
 * Holds shared widget factories for the calculator frames: headings, captions, bold and
 * right-aligned amount labels, currency and spin fields with their object names, and titled groups
 * with a grid. It also holds the two-page stack of inputs and report, and the switches between
 * those pages. berichtSchreiben, berichtZeigen and eingabenZeigen assume the stack built by
 * ansichten: the inputs page first, the report second.
 */
#include "Fensterbausteine.h"

#include "BerichtDokument.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brenvik {

QString ausUtf8(std::string_view text) {
    // The size is passed along, so the view need not end in a terminating zero.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

TKPanel* ueberschrift(const QString& text, TKPanelFormatVorlage vorlage, QWidget* parent) {
    auto* p = new TKPanel(parent);
    p->setFormatVorlage(vorlage);
    p->setLabelText(text);
    return p;
}

QLabel* beschriftung(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setMinimumHeight(22);
    return l;
}

// Returns its argument, so a new label can be made bold in the same expression.
QLabel* fett(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* betrag(const char* name, QWidget* parent, bool hervorgehoben) {
    auto* l = new QLabel(parent);
    // The object name is the label's handle; frames set its text later.
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    return hervorgehoben ? fett(l) : l;
}

TKBCurrencyEdit* geldfeld(const char* name, const QString& format, QWidget* parent) {
    auto* e = new TKBCurrencyEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDisplayFormat(format);
    e->setFixedWidth(110);
    return e;
}

TKSpinEdit* zahlfeld(const char* name, int von, int bis, int wert, QWidget* parent) {
    auto* e = new TKSpinEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMinValue(von);
    e->setMaxValue(bis);
    e->setValue(wert);
    return e;
}

// `raster` is created here and owned by the group once added to its layout; the caller fills it.
QWidget* gruppe(const QString& titel, QGridLayout*& raster, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(ueberschrift(titel, TKPanelFormatVorlage::fvUeberschriftKS3, w));
    raster = new QGridLayout;
    raster->setContentsMargins(10, 2, 10, 6);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(4);
    // Column 1 takes the spare width, so widgets in later columns stay at the right edge.
    raster->setColumnStretch(1, 1);
    v->addLayout(raster);
    return w;
}

QWidget* berichtsansicht(QWidget* parent, QTextEdit*& richEdit, QPushButton*& schliessen) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(8, 8, 8, 8);
    richEdit = new QTextEdit(w);
    richEdit->setObjectName(QStringLiteral("RichEdit1"));
    richEdit->setReadOnly(true);
    richEdit->setLineWrapMode(QTextEdit::NoWrap);
    schliessen = new QPushButton(QStringLiteral("Schliessen"), w);
    schliessen->setObjectName(QStringLiteral("btnRTFzu"));
    // The view starts hidden behind the inputs, so its button starts disabled; berichtZeigen
    // enables it.
    schliessen->setEnabled(false);
    v->addWidget(richEdit, 1);
    v->addWidget(schliessen, 0, Qt::AlignRight);
    return w;
}

// The inputs and results page is index 0 and the report index 1; berichtZeigen, eingabenZeigen and
// frames that read currentIndex rely on this order.
QStackedLayout* ansichten(QWidget* rahmen, QWidget* eingaben, int eingabenAnteil,
                          QWidget* ergebnisse, int ergebnisseAnteil, QWidget* bericht) {
    auto* stapel = new QStackedLayout(rahmen);
    auto* normal = new QWidget(rahmen);
    auto* h = new QHBoxLayout(normal);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(12);
    h->addWidget(eingaben, eingabenAnteil);
    h->addWidget(ergebnisse, ergebnisseAnteil);
    stapel->addWidget(normal);
    stapel->addWidget(bericht);
    return stapel;
}

void berichtSchreiben(const Bericht& bericht, QTextEdit* richEdit) {
    // Tab stops are converted at the view's own logical dpi, so the columns line up on screen.
    BerichtInDokument(bericht, *richEdit->document(), richEdit->logicalDpiX());
    // The view shows the report from its first line, whatever position its cursor had before.
    richEdit->moveCursor(QTextCursor::Start);
}

void berichtZeigen(QStackedLayout* ansichten, QPushButton* schliessen) {
    ansichten->setCurrentIndex(1);
    schliessen->setEnabled(true);
    // With the focus on the button, Space closes the report at once.
    schliessen->setFocus(Qt::OtherFocusReason);
}

void eingabenZeigen(QStackedLayout* ansichten, QPushButton* schliessen, QWidget* feld) {
    ansichten->setCurrentIndex(0);
    // The button is disabled again while its page is hidden.
    schliessen->setEnabled(false);
    feld->setFocus(Qt::OtherFocusReason);
}

} // namespace brenvik
