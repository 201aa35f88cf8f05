/*
 * Builds the tax-class choice frame on top of the Steuerklassenwahl logic. The constructor creates
 * one control per input from the logic's info table, lays them out in grouped grid rows, builds
 * the result labels and verdict line, and stacks them with the report view, where index 1 is the
 * report. Every control change goes through aendern() into the logic, then anzeigen() writes the
 * logic's texts, captions and visibilities back to the screen, with blockiert_ swallowing the
 * signals those writes raise. A double-click on the wage or certain amount fields fills the report
 * and brings it to the front. Button1 returns to the inputs.
 */
#include "FrStkl.h"

#include "Fensterbausteine.h"

#include "Jahresauswahl.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "Lohnsteuerrechner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

#include <vector>

namespace brenvik {

namespace {

// Wide enough for the children's list; the amounts of realistic wages fit
// their result columns (larger ones widen them).
constexpr int kFeldBreite = 140;
// Minimum width of each result label; a longer amount widens its column rather than being cut.
constexpr int kBetragBreite = 88;

// A group of rows under a heading strip: the label on the left, the
// applicant's and the spouse's control in two columns.
class Gruppe {
public:
    // Column 0 stretches so the captions take the spare room, while columns 1 and 2 keep at least
    // kFeldBreite each for the applicant's and the spouse's control. The group's widget is
    // appended to `spalte` right away, so groups appear in the order they are constructed.
    Gruppe(const QString& titel, QVBoxLayout* spalte, QWidget* eltern) : w_(new QWidget(eltern)) {
        auto* v = new QVBoxLayout(w_);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(3);
        v->addWidget(ueberschrift(titel, TKPanelFormatVorlage::fvUeberschriftKS3, w_));
        r_ = new QGridLayout;
        r_->setContentsMargins(10, 0, 6, 4);
        r_->setHorizontalSpacing(8);
        r_->setVerticalSpacing(3);
        r_->setColumnStretch(0, 1);
        r_->setColumnMinimumWidth(1, kFeldBreite);
        r_->setColumnMinimumWidth(2, kFeldBreite);
        v->addLayout(r_);
        spalte->addWidget(w_);
    }
    QWidget* widget() const { return w_; }
    // Appends a row at the next free grid row and returns the caption so the caller can attach a
    // tooltip to it. An empty caption gives a heading row, as with the column heads. For example,
    // edJahr has a fixed width (minimum equals maximum), so as a lone control it spans both
    // columns but sits left-aligned, while the name line edit, not fixed, fills both columns.
    QLabel* zeile(const QString& text, QWidget* a, QWidget* b = nullptr) {
        auto* l = new QLabel(text, w_);
        const int z = zeilen_++;
        r_->setRowMinimumHeight(z, 22);
        r_->addWidget(l, z, 0);
        // A single control spans both columns; one of fixed width keeps it.
        const bool fest = a && a->minimumWidth() == a->maximumWidth();
        if (a) r_->addWidget(a, z, 1, 1, b ? 1 : 2, b || !fest ? Qt::Alignment() : Qt::AlignLeft);
        if (b) r_->addWidget(b, z, 2);
        return l;
    }

private:
    QWidget* w_;
    QGridLayout* r_;
    int zeilen_ = 0;
};

// A text that wraps within the width the rows around it give the column,
// instead of widening it.
QLabel* umbrechend(QLabel* l) {
    // The Ignored horizontal policy keeps the label's text length out of the column's width.
    // Height-for-width lets the layout give the wrapped text as many lines as it needs.
    l->setWordWrap(true);
    QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    l->setSizePolicy(p);
    return l;
}

QLabel* spaltenkopf(const QString& text, QWidget* eltern) {
    auto* l = fett(new QLabel(text, eltern));
    l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    return l;
}

} // namespace

// The order matters: baueFelder() fills felder_ before baueEingaben() places the controls through
// Feld(). baueErgebnisse() creates labels_, fazitZeile_ and faktorzeile_, which the final
// anzeigen() fills and shows or hides.
TFrameSteuerklassenWahl::TFrameSteuerklassenWahl(QWidget* parent, LohnVar& lv)
    : QFrame(parent), logik_(std::make_unique<Steuerklassenwahl>(lv)) {
    setObjectName(QStringLiteral("FrameSteuerklassenWahl1"));
    baueFelder();
    QWidget* eingaben = baueEingaben();
    QWidget* ergebnisse = baueErgebnisse();
    ansichten_ = ansichten(this, eingaben, 0, ergebnisse, 1, baueBericht());
    anzeigen();
}

TFrameSteuerklassenWahl::~TFrameSteuerklassenWahl() = default;

// One control per input, named like it, with the logic's start value; every
// change goes through aendern().
void TFrameSteuerklassenWahl::baueFelder() {
    // The index i is the StklEin value, so felder_[i] and the logic's text for input i always
    // refer to the same input. Each control gets its start value before any signal is connected,
    // so building the controls calls aendern() for none of them.
    for (std::size_t i = 0; i < kStklEingaben; ++i) {
        const StklEin e = StklEin(i);
        const StklEingabeInfo& info = brenvik::info(e);
        const QString start = ausUtf8(logik_->text(e));
        QWidget* w = nullptr;
        QLineEdit* zeile = nullptr;
        switch (info.art) {
        case StklFeldArt::Text:
            // Text, year and amount fields all set `zeile`, so they share the single textChanged
            // connection below. Check boxes and combo boxes connect their own signals.
            w = zeile = new QLineEdit(start, this);
            break;
        case StklFeldArt::Jahr: {
            auto* s = new TKSpinEdit(this);
            s->setMinValue(erstesJahr());
            s->setMaxValue(letztesJahr());
            s->setText(start);
            s->setFixedWidth(kFeldBreite);
            w = zeile = edJahr = s;
            break;
        }
        case StklFeldArt::Betrag:
        case StklFeldArt::Satz:
        case StklFeldArt::Faktor: {
            auto* g = new TKBCurrencyEdit(this);
            // Amounts show thousands separators and two decimals, rates two decimals, and the
            // factor three decimals, the same as edFaktorCalc.
            g->setDisplayFormat(info.art == StklFeldArt::Betrag ? QStringLiteral("#,##0.00")
                                : info.art == StklFeldArt::Satz ? QStringLiteral("0.00")
                                                                : QStringLiteral("0.000"));
            g->setText(start);
            g->setFixedWidth(kFeldBreite);
            w = zeile = g;
            break;
        }
        case StklFeldArt::Haken: {
            auto* c = new QCheckBox(QStringLiteral("Ja"), this);
            // A tick input travels as the text "1" or "0" in both directions.
            c->setChecked(start == QLatin1String("1"));
            connect(c, &QCheckBox::toggled, this, [this, e](bool an) {
                aendern(e, an ? QStringLiteral("1") : QStringLiteral("0"));
            });
            w = c;
            break;
        }
        case StklFeldArt::Kinder:
        case StklFeldArt::Region: {
            auto* c = new QComboBox(this);
            for (const std::string& eintrag :
                 info.art == StklFeldArt::Kinder ? kLStKinder : kLStRegionen)
                c->addItem(ausUtf8(eintrag));
            c->setCurrentText(start);
            // The region box fills both field columns: 2 × 140 + 8 = 288, the two minimum widths
            // plus the grid's horizontal spacing.
            c->setFixedWidth(info.art == StklFeldArt::Kinder ? kFeldBreite : 2 * kFeldBreite + 8);
            connect(c, &QComboBox::currentIndexChanged, this,
                    [this, e, c] { aendern(e, c->currentText()); });
            w = c;
            break;
        }
        }
        if (zeile)
            connect(zeile, &QLineEdit::textChanged, this,
                    [this, e](const QString& t) { aendern(e, t); });
        w->setObjectName(ausUtf8(info.name));
        felder_[i] = w;
    }
    // These casts hold only because both inputs are amount or factor kinds, for which the switch
    // created a TKBCurrencyEdit.
    edBAL1 = static_cast<TKBCurrencyEdit*>(Feld(StklEin::edBAL1));
    edFaktor = static_cast<TKBCurrencyEdit*>(Feld(StklEin::edFaktor));
    // The last computed factor, hidden: it tells a typed factor from a
    // computed one.
    edFaktorCalc = new TKBCurrencyEdit(this);
    edFaktorCalc->setObjectName(QStringLiteral("edFaktorCalc"));
    edFaktorCalc->setDisplayFormat(QStringLiteral("0.000"));
    edFaktorCalc->setEnabled(false);
    edFaktorCalc->hide();

    Feld(StklEin::edName)
        ->setToolTip(QStringLiteral("Nur für den Ausdruck der Lohnabrechnung erforderlich"));
    for (StklEin e : {StklEin::edKinderZahl1, StklEin::edKinderZahl2})
        Feld(e)->setToolTip(QStringLiteral("Geben Sie hier an, ob für die Person Kinder i.S.d. "
                                           "§ 55 SGB XI zu berücksichtigen sind"));
    for (StklEin e : {StklEin::AndereEink1, StklEin::AndereEink2})
        Feld(e)->setToolTip(
            QStringLiteral("Im Faktorverfahren wird zur Berechnungs des Faktors\n"
                           "die voraussichtliche Jahressteuer ermittelt.\n\n"
                           "Erfassen Sie daher zusätzlich die voraussichtlichen\n"
                           "anderen Einkünfte der Steuerpflichtigen als Jahresbetrag."));
    edFaktor->setToolTip(QStringLiteral(
        "Leeren Sie das Feld ggf. wieder, um den Faktor erneut berechnen zu lassen"));
    // A double-click on the wages, the other incomes or the private KV/PV amounts all open the
    // report, not only the applicant's wage.
    for (StklEin e :
         {StklEin::edBAL1, StklEin::AndereEink1, StklEin::AndereEink2, StklEin::edPKPV_AN1,
          StklEin::edPKPV_AN2, StklEin::edPKPV_AG1, StklEin::edPKPV_AG2})
        connect(static_cast<TKBCurrencyEdit*>(Feld(e)), &TKBCurrencyEdit::doppelklick, this,
                [this] { edBAL1DblClic(); });
}

QWidget* TFrameSteuerklassenWahl::baueEingaben() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(
        ueberschrift(QStringLiteral("Eingabewerte"), TKPanelFormatVorlage::fvUeberschriftKS2, w));
    // Shorthand for the controls that baueFelder() created, so each row names its inputs directly.
    auto f = [this](StklEin e) { return Feld(e); };

    Gruppe allgemein(QStringLiteral("Allgemeine Angaben"), v, w);
    allgemein.zeile(QStringLiteral("Name"), f(StklEin::edName));
    allgemein.zeile(QStringLiteral("Jahr"), f(StklEin::edJahr));

    Gruppe lohn(QStringLiteral("Angaben zum Arbeitslohn"), v, w);
    lohn.zeile({}, spaltenkopf(QStringLiteral("Antragsteller"), w),
               spaltenkopf(QStringLiteral("Ehegatte"), w));
    lohn.zeile(QStringLiteral("Bruttoarbeitslohn (monatlich)"), f(StklEin::edBAL1),
               f(StklEin::edBAL2));

    Gruppe steuer(QStringLiteral("Angaben zur Besteuerung"), v, w);
    steuer.zeile(QStringLiteral("Versorgungsbezüge"), f(StklEin::edVers1), f(StklEin::edVers2));
    steuer.zeile(QStringLiteral("Freibetrag lt. LSt-Karte (monatlich)"), f(StklEin::edFB1),
                 f(StklEin::edFB2));
    steuer.zeile(QStringLiteral("Altersentlastungsbetrag"), f(StklEin::cbAEB1), f(StklEin::cbAEB2));
    steuer.zeile(QStringLiteral("Besondere Lohnsteuertabelle"), f(StklEin::cbLStB1),
                 f(StklEin::cbLStB2));
    steuer.zeile(QStringLiteral("Zusatzbeitrag zur KV in %"), f(StklEin::edKVZ1),
                 f(StklEin::edKVZ2));

    Gruppe sv(QStringLiteral("Angaben zur Sozialversicherung"), v, w);
    plSozialversicherung = sv.widget();
    plSozialversicherung->setObjectName(QStringLiteral("plSozialversicherung"));
    sv.zeile(QStringLiteral("Pflichtversichert i. d. gesetzl. RV"), f(StklEin::cbRV1),
             f(StklEin::cbRV2));
    sv.zeile(QStringLiteral("Pflichtversichert i. d. gesetzl. KV/PV"), f(StklEin::cbKV1),
             f(StklEin::cbKV2));
    sv.zeile(QStringLiteral("Kinder i.S.d. PV"), f(StklEin::edKinderZahl1),
             f(StklEin::edKinderZahl2));
    sv.zeile(QStringLiteral("Region (für Beitrags-BMG)"), f(StklEin::edRegion));
    sv.zeile(QStringLiteral("Beiträge zur priv. KV/PV"), f(StklEin::edPKPV_AN1),
             f(StklEin::edPKPV_AN2));
    sv.zeile(QStringLiteral("AG-Zuschüsse zur priv. KV/PV"), f(StklEin::edPKPV_AG1),
             f(StklEin::edPKPV_AG2));

    Gruppe faktor(QStringLiteral("Weitere Angaben zm Faktorverfahren"), v, w);
    faktor.zeile(QStringLiteral("Voraussichtliche andere Einkünfte"), f(StklEin::AndereEink1),
                 f(StklEin::AndereEink2));
    // The factor field stands alone and has a fixed width, so it is left-aligned across both
    // columns. The returned caption carries the legal reference as its tooltip.
    faktor.zeile(QStringLiteral("Faktor (manuelle Eintragung\nhat Vorrang)"), edFaktor)
        ->setToolTip(QStringLiteral("Faktor i.S.d. § 39f Abs. 1 EStG"));
    v->addStretch(1);
    return w;
}

QWidget* TFrameSteuerklassenWahl::baueErgebnisse() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    plErgebnis = ueberschrift(QStringLiteral("Belastungs-Vergleich"),
                              TKPanelFormatVorlage::fvUeberschriftKS2, w);
    v->addWidget(plErgebnis);

    // The label at index i belongs to result StklErg(i); all start as right-aligned amounts, and
    // the four verdict and message labels are switched to left-aligned text below.
    for (std::size_t i = 0; i < kStklErgebnisse; ++i) {
        auto* l = new QLabel(w);
        l->setObjectName(ausUtf8(name(StklErg(i))));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(kBetragBreite);
        labels_[i] = l;
    }
    showFazit = fett(Label(StklErg::showFazit));
    showBilliger = fett(Label(StklErg::showBilliger));
    showFazit2 = fett(Label(StklErg::showFazit2));
    showMeldung = fett(Label(StklErg::showMeldung));
    for (QLabel* l : {showFazit, showBilliger, showFazit2, showMeldung}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setMinimumWidth(0);
        l->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    umbrechend(showMeldung);
    showMeldung->setStyleSheet(QStringLiteral("QLabel { color: #B00000; padding: 4px 10px; }"));
    v->addWidget(showMeldung);

    auto* r = new QGridLayout;
    r->setContentsMargins(10, 6, 6, 0);
    r->setHorizontalSpacing(8);
    r->setVerticalSpacing(6);
    r->setColumnStretch(0, 1);
    r->addWidget(spaltenkopf(QStringLiteral("Antragsteller"), w), 0, 1);
    r->addWidget(spaltenkopf(QStringLiteral("Ehegatte"), w), 0, 2);
    r->addWidget(spaltenkopf(QStringLiteral("Summe"), w), 0, 3);
    r->addWidget(fett(new QLabel(QStringLiteral("Monatliche Lohnsteuer"), w)), 1, 0, 1, 4);
    // Each row pairs the applicant's tax, the spouse's tax and their sum. For example, the "3 / 5"
    // row takes showEr3, showSie5 and show35.
    const std::array<StklErg, 3> zeilen[] = {
        {StklErg::showEr3, StklErg::showSie5, StklErg::show35},
        {StklErg::showEr4, StklErg::showSie4, StklErg::show44},
        {StklErg::showEr5, StklErg::showSie3, StklErg::show53},
        {StklErg::showEr4f, StklErg::showSie4f, StklErg::show44f},
    };
    const char* texte[] = {"- bei Steuerklassen 3 / 5", "- bei Steuerklassen 4 / 4",
                           "- bei Steuerklassen 5 / 3",
                           "- bei Steuerklassen 4 / 4\n  und Anwendung\n  Faktorverfahren"};
    // Grid row 0 holds the column heads and row 1 the bold title, so tax row z goes to grid row z
    // + 2. The sum column, s == 2, is bold.
    for (int z = 0; z < 4; ++z) {
        // The captions give way to the amounts: the tax on the largest wages
        // needs more than the columns' usual width, and an amount is never cut.
        auto* text = new QLabel(QString::fromUtf8(texte[z]), w);
        text->setWordWrap(true);
        r->addWidget(text, z + 2, 0);
        for (int s = 0; s < 3; ++s) {
            QLabel* l = Label(zeilen[z][std::size_t(s)]);
            if (s == 2) fett(l);
            r->addWidget(l, z + 2, s + 1, Qt::AlignTop);
            // The caption and the three amounts of the factor row are collected so that anzeigen()
            // hides or shows them together.
            if (z == 3) faktorzeile_.push_back(l);
        }
        if (z == 3) {
            // The row of the factor procedure, shown from 2010.
            Faktorzeile = text;
            Faktorzeile->setObjectName(QStringLiteral("Faktorzeile"));
            faktorzeile_.push_back(text);
        }
    }
    v->addLayout(r);
    v->addSpacing(10);

    v->addWidget(
        ueberschrift(QStringLiteral("Ergebnis"), TKPanelFormatVorlage::fvUeberschriftKS3, w));
    fazitZeile_ = new QHBoxLayout;
    fazitZeile_->setContentsMargins(10, 4, 6, 4);
    fazitZeile_->setSpacing(4);
    fazitZeile_->addWidget(showFazit);
    fazitZeile_->addWidget(showBilliger);
    fazitZeile_->addWidget(showFazit2, 1);
    v->addLayout(fazitZeile_);
    v->addSpacing(10);

    auto* hinweis = new QLabel(
        QStringLiteral("Beachten Sie aber zusätzlich, dass sich einige Leistungen gem. "
                       "Sozialgesetzbuch (z. B. das Elterngeld) am letzten Nettogehalt "
                       "orientieren. Entsprechend kann unter nicht-steuerlichen Aspekten eine "
                       "andere Lohnsteuerklassen-Wahl günstiger sein."),
        w);
    hinweis->setObjectName(QStringLiteral("lbHinweise"));
    umbrechend(hinweis);
    hinweis->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFFCE; border: 1px solid #C8C8A0; padding: 6px; }"));
    v->addWidget(hinweis);
    v->addStretch(1);
    return w;
}

QWidget* TFrameSteuerklassenWahl::baueBericht() {
    QWidget* w = berichtsansicht(this, RichEdit1, Button1);
    // Shown with the report only, as the frame's button "Button1".
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(true);
    Button1->hide();
    // Button1 starts hidden; only edBAL1DblClic() shows it, together with the report.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    return w;
}

// While anzeigen() writes the logic's texts back, the textChanged signals it causes land here and
// are dropped. Otherwise each write-back would call setze() and anzeigen() again.
void TFrameSteuerklassenWahl::aendern(StklEin e, const QString& text) {
    if (blockiert_) return;
    logik_->setze(e, text.toStdString());
    anzeigen();
}

// Only line-edit controls are written back, including the year and amount fields; check boxes and
// combo boxes keep their own state. Comparing before setText leaves an unchanged field alone, so
// the cursor and undo history of the field being typed in are not reset.
void TFrameSteuerklassenWahl::anzeigen() {
    blockiert_ = true;
    // The logic changes amounts on a change of currency and writes the
    // computed factor; nothing else differs from the controls.
    for (std::size_t i = 0; i < kStklEingaben; ++i)
        if (auto* zeile = qobject_cast<QLineEdit*>(felder_[i])) {
            const QString t = ausUtf8(logik_->text(StklEin(i)));
            if (zeile->text() != t) zeile->setText(t);
        }
    edFaktorCalc->setText(ausUtf8(logik_->faktorBerechnet()));
    for (std::size_t i = 0; i < kStklErgebnisse; ++i)
        labels_[i]->setText(ausUtf8(logik_->caption(StklErg(i))));
    plSozialversicherung->setVisible(logik_->sichtbar(StklZeile::plSozialversicherung));
    for (QWidget* x : faktorzeile_)
        x->setVisible(logik_->sichtbar(StklZeile::Faktorzeile));
    // With a saving, showFazit stays on one line at stretch 0, so showBilliger and showFazit2, the
    // latter with stretch 1, follow it directly. Without one, showFazit wraps and takes the whole
    // row.
    const bool ersparnis = logik_->sichtbar(StklZeile::showBilliger);
    showBilliger->setVisible(ersparnis);
    // The verdict alone wraps across the column; with the saving it is a
    // short line with the amount and "günstiger." behind it.
    if (ersparnis) {
        showFazit->setWordWrap(false);
        showFazit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    } else {
        umbrechend(showFazit);
    }
    fazitZeile_->setStretchFactor(showFazit, ersparnis ? 0 : 1);
    showFazit2->setVisible(logik_->sichtbar(StklZeile::showFazit2));
    showMeldung->setVisible(logik_->sichtbar(StklZeile::showMeldung));
    // Cleared only at the end, after every control has been written, so user edits reach the logic
    // again.
    blockiert_ = false;
}

// Writes "0" only when both wage fields are empty. With edBAL1 empty and edBAL2 holding "1.000",
// nothing is written. The two setText calls are not blocked, so each one runs aendern() and a
// recalculation.
void TFrameSteuerklassenWahl::FrameEnter() {
    auto* edBAL2 = static_cast<QLineEdit*>(Feld(StklEin::edBAL2));
    if (edBAL1->text().isEmpty() && edBAL2->text().isEmpty()) {
        edBAL1->setText(QStringLiteral("0"));
        edBAL2->setText(QStringLiteral("0"));
    }
    edBAL1->setFocus(Qt::OtherFocusReason);
}

// The report is rebuilt from the logic's current state each time it is called, replacing
// RichEdit1's content.
void TFrameSteuerklassenWahl::Berechnung_als_RTF() {
    berichtSchreiben(logik_->bericht(), RichEdit1);
}

bool TFrameSteuerklassenWahl::BerichtSichtbar() const {
    return ansichten_->currentIndex() == 1;
}

// The report is filled before the switch, so it always shows the values of the latest inputs.
void TFrameSteuerklassenWahl::edBAL1DblClic() {
    Berechnung_als_RTF();
    ansichten_->setCurrentIndex(1);
    Button1->show();
    Button1->setFocus(Qt::OtherFocusReason);
}

// Returns to index 0, the input and result view, and puts the focus back on the applicant's wage.
void TFrameSteuerklassenWahl::Button1Click() {
    ansichten_->setCurrentIndex(0);
    Button1->hide();
    edBAL1->setFocus(Qt::OtherFocusReason);
}

} // namespace brenvik
