/*
 * Provides a wage-tax calculator frame in which every edit of the inputs on the left recalculates
 * and fills the result labels on the right. The constructor builds the input page, the result page
 * and the report view, then connects signals last so that presets made while building trigger no
 * calculation. Eingaben collects the screen into one LStEingaben, LohnsteuerBerechnen turns it
 * into an LStErgebnis against the record lv_ points to, and Berechne writes that back. The period
 * and tax class first pass through Pruefe32b_und_berechne, which decides whether the
 * wage-replacement field may be used. A double-click on the gross wage writes the shown results
 * into the report and brings it to the front.
 */
#include "FrLStBer.h"

#include "Fensterbausteine.h"

#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "Lohn_Var.h"
#include "Lohnsteuerrechner.h"
#include "Zahlentext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brenvik {

namespace {

// Converts with QString::toStdString, which yields UTF-8, so umlauts reach the parsers and the
// report unchanged.
std::string s(const QString& t) {
    return t.toStdString();
}

} // namespace

// lv_ starts at the record Lohn_Var() returns; setRecord can point it elsewhere before the next
// calculation.
TFrameLStBerechnung::TFrameLStBerechnung(QWidget* parent) : QFrame(parent), lv_(&Lohn_Var()) {
    setObjectName(QStringLiteral("FrameLStBerechnung1"));
    QWidget* eingaben = baueEingaben();
    QWidget* ergebnisse = baueErgebnisse();
    // verbinden runs after all three builders because it connects btnRTFzu, which only exists once
    // baueBericht has passed it to berichtsansicht.
    ansichten_ = ansichten(this, eingaben, 11, ergebnisse, 9, baueBericht());
    verbinden();
}

QWidget* TFrameLStBerechnung::baueEingaben() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    plEingabe =
        ueberschrift(QStringLiteral("Eingabewerte"), TKPanelFormatVorlage::fvUeberschriftKS2, w);
    v->addWidget(plEingabe);

    // gruppe assigns r the grid of the group it creates, so each call redirects the following
    // addWidget calls into that new group.
    QGridLayout* r;
    v->addWidget(gruppe(QStringLiteral("Allgmeine Angaben"), r, w));
    edName = new QLineEdit(w);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setToolTip(QStringLiteral("Nur für den Ausdruck der Lohnabrechnung erforderlich"));
    cbZtr = new QComboBox(w);
    cbZtr->setObjectName(QStringLiteral("cbZtr"));
    for (const auto& z : kLStZeitraeume)
        cbZtr->addItem(ausUtf8(z));
    cbZtr->setFixedWidth(110);
    edJahr = zahlfeld("edJahr", kLStJahrVon, LStJahrBis(), LStJahrBis(), w);
    edJahr->setFixedWidth(110);
    r->addWidget(beschriftung(QStringLiteral("Name"), w), 0, 0);
    r->addWidget(edName, 0, 1, 1, 2);
    r->addWidget(beschriftung(QStringLiteral("Zeitraum"), w), 1, 0);
    r->addWidget(cbZtr, 1, 2, Qt::AlignRight);
    r->addWidget(beschriftung(QStringLiteral("Jahr"), w), 2, 0);
    r->addWidget(edJahr, 2, 2, Qt::AlignRight);

    v->addWidget(gruppe(QStringLiteral("Angaben zum Arbeitslohn"), r, w));
    Eingabe = geldfeld("Eingabe", QStringLiteral("#,##0.00"), w);
    P32b = geldfeld("P32b", QStringLiteral("#,##0.00"), w);
    r->addWidget(beschriftung(QStringLiteral("Brutto-Lohn"), w), 0, 0);
    r->addWidget(Eingabe, 0, 2, Qt::AlignRight);
    r->addWidget(beschriftung(QStringLiteral("Lohnersatzleistungen"), w), 1, 0);
    r->addWidget(P32b, 1, 2, Qt::AlignRight);

    v->addWidget(gruppe(QStringLiteral("Angaben zur Besteuerung"), r, w));
    edStKl = zahlfeld("edStKl", 1, 6, 1, w);
    edStKl->setFixedWidth(50);
    edKFB = new QLineEdit(w);
    edKFB->setObjectName(QStringLiteral("edKFB"));
    // Each position of the mask takes one digit or stays blank as a space; Eingaben strips those
    // spaces before parsing.
    edKFB->setInputMask(QStringLiteral("0,0; "));
    edKFB->setAlignment(Qt::AlignRight);
    edKFB->setFixedWidth(40);
    auto* stkl = new QHBoxLayout;
    stkl->setSpacing(4);
    stkl->addWidget(edStKl);
    stkl->addWidget(new QLabel(QStringLiteral("/"), w));
    stkl->addWidget(edKFB);
    auto* lStKl = beschriftung(QStringLiteral("&Steuerklasse / Anzahl KFB"), w);
    lStKl->setBuddy(edStKl);
    r->addWidget(lStKl, 0, 0);
    r->addLayout(stkl, 0, 2, Qt::AlignRight);
    edFrei = geldfeld("edFrei", QStringLiteral("#,##0"), w);
    r->addWidget(beschriftung(QStringLiteral("Freibetrag lt. LSt-Bescheinigung"), w), 1, 0);
    r->addWidget(edFrei, 1, 2, Qt::AlignRight);
    cbKiSt = new QCheckBox(QStringLiteral("&Kirchensteuer-Pflicht"), w);
    cbKiSt->setObjectName(QStringLiteral("cbKiSt"));
    // Preset before verbinden, so this and the other presets below start no calculation.
    cbKiSt->setChecked(true);
    edKiSt = zahlfeld("edKiSt", 8, 9, 9, w);
    edKiSt->setFixedWidth(50);
    auto* satz = new QHBoxLayout;
    satz->setSpacing(6);
    satz->addWidget(new QLabel(QStringLiteral("- Satz"), w));
    satz->addWidget(edKiSt);
    r->addWidget(cbKiSt, 2, 0);
    r->addLayout(satz, 2, 2, Qt::AlignRight);
    cbAEB = new QCheckBox(QStringLiteral("Altersentlastungsbetrag"), w);
    cbAEB->setObjectName(QStringLiteral("cbAEB"));
    r->addWidget(cbAEB, 3, 0, 1, 3);
    // The caption depends on the year and is rewritten by edJahrChange whenever the year changes.
    cbBeamter = new QCheckBox(ausUtf8(BeamterText(LStJahrBis())), w);
    cbBeamter->setObjectName(QStringLiteral("cbBeamter"));
    r->addWidget(cbBeamter, 4, 0, 1, 3);
    edRegion = new QComboBox(w);
    edRegion->setObjectName(QStringLiteral("edRegion"));
    for (const auto& z : kLStRegionen)
        edRegion->addItem(ausUtf8(z));
    // Starts with no region chosen, so Eingaben passes index -1 until the user picks one.
    edRegion->setCurrentIndex(-1);
    edRegion->setFixedWidth(160);
    r->addWidget(beschriftung(QStringLiteral("Region (für Beitrags-BMG)"), w), 5, 0);
    r->addWidget(edRegion, 5, 1, 1, 2, Qt::AlignRight);
    edKinderZahl = new QComboBox(w);
    edKinderZahl->setObjectName(QStringLiteral("edKinderZahl"));
    for (const auto& z : kLStKinder)
        edKinderZahl->addItem(ausUtf8(z));
    edKinderZahl->setCurrentIndex(kLStKinderVorgabe);
    edKinderZahl->setFixedWidth(160);
    edKinderZahl->setToolTip(QStringLiteral("Geben Sie hier an, ob für die Person Kinder i.S.d. "
                                            "§ 55 SGB XI zu berücksichtigen sind"));
    r->addWidget(beschriftung(QStringLiteral("Kinder i.S.d. PV"), w), 6, 0);
    r->addWidget(edKinderZahl, 6, 1, 1, 2, Qt::AlignRight);
    edKVZ = geldfeld("edKVZ", QStringLiteral("0.00"), w);
    edKVZ->setText(QStringLiteral("1,70"));
    r->addWidget(beschriftung(QStringLiteral("Zusatzbeitrag zur KV in %"), w), 7, 0);
    r->addWidget(edKVZ, 7, 2, Qt::AlignRight);
    // The stretch keeps the groups packed at the top when the frame is taller than they need.
    v->addStretch(1);
    return w;
}

QWidget* TFrameLStBerechnung::baueErgebnisse() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    plErgebnis =
        ueberschrift(QStringLiteral("LSt-Berechnung"), TKPanelFormatVorlage::fvUeberschriftKS2, w);
    v->addWidget(plErgebnis);
    // Created without a parent; the outer layout takes it over when it is added below.
    auto* r = new QGridLayout;
    r->setContentsMargins(10, 8, 10, 0);
    r->setVerticalSpacing(8);
    // Only the caption column stretches, so the amounts stay in a narrow column at the right edge.
    r->setColumnStretch(0, 1);
    // The third argument is true only for the two lines whose captions are made bold below.
    showBrutto = betrag("showBrutto", w, true);
    showLSt = betrag("showLSt", w);
    showSolZ = betrag("showSolZ", w);
    showKiSt = betrag("showKiSt", w);
    showSteuer = betrag("showSteuer", w, true);
    showSteuerProz = betrag("showSteuerProz", w);
    auto* lBrutto = beschriftung(QStringLiteral("Bruttolohn"), w);
    auto* lSumme = beschriftung(QStringLiteral("Summe Steuerabzüge"), w);
    for (QLabel* l : {lBrutto, lSumme}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    r->addWidget(lBrutto, 0, 0);
    r->addWidget(showBrutto, 0, 1);
    r->addWidget(beschriftung(QStringLiteral("Lohnsteuer"), w), 1, 0);
    r->addWidget(showLSt, 1, 1);
    r->addWidget(beschriftung(QStringLiteral("Solidaritätszuschlag"), w), 2, 0);
    r->addWidget(showSolZ, 2, 1);
    r->addWidget(beschriftung(QStringLiteral("Kirchensteuer"), w), 3, 0);
    r->addWidget(showKiSt, 3, 1);
    auto* strich = new QFrame(w);
    strich->setFrameShape(QFrame::HLine);
    strich->setFrameShadow(QFrame::Sunken);
    r->addWidget(strich, 4, 0, 1, 2);
    r->addWidget(lSumme, 5, 0);
    r->addWidget(showSteuer, 5, 1);
    r->addWidget(showSteuerProz, 6, 1);
    // Stays hidden until Berechne receives a non-empty refusal text.
    lbAbgelehnt = new QLabel(w);
    lbAbgelehnt->setObjectName(QStringLiteral("lbAbgelehnt"));
    lbAbgelehnt->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    lbAbgelehnt->hide();
    r->addWidget(lbAbgelehnt, 7, 0, 1, 2);
    v->addLayout(r);
    Hinweis_P24b = new QLabel(w);
    Hinweis_P24b->setObjectName(QStringLiteral("Hinweis_P24b"));
    // The note wraps inside the column; the window keeps its size.
    Hinweis_P24b->setWordWrap(true);
    Hinweis_P24b->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFFCE; border: 1px solid #C8C8A0; padding: 6px; }"));
    Hinweis_P24b->hide();
    v->addSpacing(12);
    v->addWidget(Hinweis_P24b);
    v->addStretch(1);
    return w;
}

QWidget* TFrameLStBerechnung::baueBericht() {
    return berichtsansicht(this, RichEdit1, btnRTFzu);
}

void TFrameLStBerechnung::verbinden() {
    // Period and tax class go through the check of the wage-replacement field; every other input
    // recalculates directly.
    auto berechne = [this] { Berechne(); };
    auto pruefe = [this] { Pruefe32b_und_berechne(); };
    connect(cbZtr, &QComboBox::currentIndexChanged, this, pruefe);
    connect(edStKl, &QLineEdit::textChanged, this, pruefe);
    connect(edJahr, &QLineEdit::textChanged, this, [this] { edJahrChange(); });
    // Currency fields recalculate on each keystroke and again when they are left.
    for (TKBCurrencyEdit* e : {Eingabe, P32b, edKVZ}) {
        connect(e, &QLineEdit::textChanged, this, berechne);
        connect(e, &TKBCurrencyEdit::verlassen, this, berechne);
    }
    connect(edFrei, &QLineEdit::textChanged, this, berechne);
    connect(edKFB, &QLineEdit::textChanged, this, berechne);
    connect(edKiSt, &QLineEdit::textChanged, this, berechne);
    for (QCheckBox* c : {cbKiSt, cbAEB, cbBeamter})
        connect(c, &QCheckBox::toggled, this, berechne);
    for (QComboBox* c : {edRegion, edKinderZahl})
        connect(c, &QComboBox::currentIndexChanged, this, berechne);
    connect(Eingabe, &TKBCurrencyEdit::doppelklick, this, [this] { EingabeDblClick(); });
    connect(btnRTFzu, &QPushButton::clicked, this, [this] { btnRTFzuClick(); });
}

// Every setter here emits a signal that is connected in verbinden, so a reset recalculates several
// times. The last step re-runs the wage-replacement check, but only if the period index actually
// changes. Region, child count, church-tax fields and the contribution rate keep their values.
void TFrameLStBerechnung::Initialisieren() {
    Eingabe->setText(QStringLiteral("0"));
    edStKl->setValue(1);
    edKFB->setText(QStringLiteral("0,0"));
    edFrei->clear();
    cbAEB->setChecked(false);
    cbBeamter->setChecked(false);
    cbZtr->setCurrentIndex(0);
}

void TFrameLStBerechnung::FrameEnter() {
    // Replaces the year preset made at construction with the current year each time the frame is
    // entered.
    edJahr->setValue(QDate::currentDate().year());
    if (Eingabe->isEnabled() && Eingabe->isVisible()) Eingabe->setFocus(Qt::OtherFocusReason);
}

void TFrameLStBerechnung::edJahrChange() {
    cbBeamter->setText(ausUtf8(BeamterText(edJahr->Value())));
    Berechne();
}

void TFrameLStBerechnung::Pruefe32b_und_berechne() {
    // Whether the field is usable depends on both period and tax class, so both signals lead here.
    const bool an = LohnersatzMoeglich(cbZtr->currentIndex(), edStKl->Value());
    P32b->setEnabled(an);
    QPalette p = P32b->palette();
    // A disabled field takes the frame's button colour as its background, so it looks read-only.
    p.setColor(QPalette::Base, palette().color(an ? QPalette::Base : QPalette::Button));
    P32b->setPalette(p);
    // Eingaben reads P32b whether or not it is enabled, so clearing it keeps a stale amount out of
    // the calculation.
    if (!an) P32b->clear();
    Berechne();
}

LStEingaben TFrameLStBerechnung::Eingaben() const {
    LStEingaben e;
    e.zeitraum = cbZtr->currentIndex();
    e.jahr = edJahr->Value();
    e.steuerklasse = edStKl->Value();
    // Blanks left by the input mask are removed, so a half-filled field still parses.
    e.kinderfreibetraege = StrToBetrag(s(edKFB->text().remove(u' ')));
    e.freibetrag = StrToBetrag(s(edFrei->text()));
    e.kirchensteuer = cbKiSt->isChecked();
    Zahl satz;
    // The spin value goes through its text form into LiesDezimal; if that parse fails, the field's
    // minimum is used instead. For example, a value of 9 becomes the text "9" and then the number
    // 9.
    e.kirchensteuerSatz = LiesDezimal(s(TKSpinEdit::ZahlText(edKiSt->Value())), satz)
                              ? satz
                              : Zahl(edKiSt->MinValue());
    e.altersentlastung = cbAEB->isChecked();
    e.beamter = cbBeamter->isChecked();
    e.region = edRegion->currentIndex();
    e.kinder = edKinderZahl->currentIndex();
    e.kvZusatz = StrToBetrag(s(edKVZ->text()));
    e.brutto = StrToBetrag(s(Eingabe->text()));
    e.lohnersatz = StrToBetrag(s(P32b->text()));
    return e;
}

void TFrameLStBerechnung::Berechne() {
    // A refused run empties every amount: nothing on the screen may belong
    // to other inputs than those shown.
    const LStErgebnis r = LohnsteuerBerechnen(Eingaben(), *lv_);
    showBrutto->setText(ausUtf8(r.brutto));
    showLSt->setText(ausUtf8(r.lohnsteuer));
    showSolZ->setText(ausUtf8(r.solz));
    showKiSt->setText(ausUtf8(r.kirchensteuer));
    showSteuer->setText(ausUtf8(r.summe));
    // The share line stays empty when the result carries no share.
    showSteuerProz->setText(r.anteil ? ausUtf8(*r.anteil) : QString());
    lbAbgelehnt->setText(ausUtf8(r.abgelehnt));
    lbAbgelehnt->setVisible(!r.abgelehnt.empty());
    // The text is replaced only while the note is shown; carriage returns are dropped, so each
    // line break appears once.
    if (r.hinweisSichtbar) Hinweis_P24b->setText(ausUtf8(r.hinweis).remove(u'\r').trimmed());
    Hinweis_P24b->setVisible(r.hinweisSichtbar);
}

void TFrameLStBerechnung::Berechnung_als_RTF() {
    LStBerichtsdaten d;
    // The report is built from the texts on the screen, not from a new calculation, so it matches
    // exactly what is shown.
    d.ueberschrift = s(plErgebnis->LabelText());
    d.name = s(edName->text());
    d.zeitraum = s(cbZtr->currentText());
    d.jahr = s(edJahr->text());
    d.brutto = s(showBrutto->text());
    d.lohnsteuer = s(showLSt->text());
    d.solz = s(showSolZ->text());
    d.kirchensteuer = s(showKiSt->text());
    d.summe = s(showSteuer->text());

    berichtSchreiben(LohnsteuerBericht(d), RichEdit1);
}

bool TFrameLStBerechnung::BerichtSichtbar() const {
    return ansichten_->currentIndex() == 1;
}

void TFrameLStBerechnung::EingabeDblClick() {
    // The report is written before the view switches, so it is never shown with old content.
    Berechnung_als_RTF();
    berichtZeigen(ansichten_, btnRTFzu);
}

void TFrameLStBerechnung::btnRTFzuClick() {
    eingabenZeigen(ansichten_, btnRTFzu, Eingabe);
}

} // namespace brenvik
