/*
 * Builds the mini-job calculator frame: an input column (period, pay, tick boxes), a result column
 * with employee and employer amounts and two notes, and a report view, all held in one stacked
 * layout. A user change flows through geaendert into rechner_, which keeps every value. anzeigen
 * then writes the logic's title, ticks, enabled states, captions and row visibility back into the
 * widgets, and meldungenZeigen shows any pending messages. Every write into a widget happens under
 * a QSignalBlocker, so it is not taken for a user change. The constructor must build all widgets
 * before verbinden and felderUebernehmen, which dereference them.
 */
#include "FrMiniJb.h"

#include "Fensterbausteine.h"

#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "LohnEingaben.h"
#include "Meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brenvik {

namespace {

// The warning and the refusal stand in the result column in place of the
// results, as a note.
QLabel* hinweis(const char* name, QWidget* parent) {
    // Created hidden; anzeigen alone decides when each note shows, from rechner_.sichtbar.
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { background: #FFFFCE; border: 1px solid #C8C8A0; "
                                    "padding: 8px; color: #A00000; font-weight: bold; }"));
    l->hide();
    return l;
}

} // namespace

TFrameMiniJobs::TFrameMiniJobs(QWidget* parent) : QFrame(parent), rechner_(Lohn_Var()) {
    setObjectName(QStringLiteral("FrameMiniJobs1"));
    // Order matters: baueEingaben fills haken_ and baueErgebnisse fills ergebnisse_, and both
    // arrays are read by verbinden and anzeigen below.
    QWidget* eingaben = baueEingaben();
    QWidget* ergebnisse = baueErgebnisse();
    // The report view is index 1 of this layout, which is what BerichtSichtbar checks.
    ansichten_ = ansichten(this, eingaben, 1, ergebnisse, 1, baueBericht());
    verbinden();
    // Shows the calculator's starting state before any Initialisieren call.
    felderUebernehmen();
}

QWidget* TFrameMiniJobs::baueEingaben() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    lbTitel = ueberschrift({}, TKPanelFormatVorlage::fvUeberschriftKS2, w);
    lbTitel->setObjectName(QStringLiteral("lbTitel"));
    v->addWidget(lbTitel);

    QGridLayout* r;
    v->addWidget(gruppe(QStringLiteral("allgemeine Angaben"), r, w));
    edName = new QLineEdit(w);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setToolTip(ausUtf8(MiniJobRechner::kNameHinweis));
    cbMonat = new QComboBox(w);
    cbMonat->setObjectName(QStringLiteral("cbMonat"));
    // The items come from the logic's own choice list, so the text that felderUebernehmen later
    // sets with setCurrentText matches one of them.
    for (std::string_view m : auswahlEintraege(Ein::cbMonat))
        cbMonat->addItem(ausUtf8(m));
    cbMonat->setMaxVisibleItems(12);
    edJahr = zahlfeld("edJahr", MiniJobRechner::jahrVon(), MiniJobRechner::jahrBis(),
                      MiniJobRechner::jahrBis(), w);
    edJahr->setFixedWidth(70);
    auto* zeitraum = new QHBoxLayout;
    zeitraum->setSpacing(6);
    zeitraum->addWidget(cbMonat, 1);
    zeitraum->addWidget(edJahr);
    r->addWidget(beschriftung(ausUtf8(beschriftung(MiniEin::edName)), w), 0, 0);
    r->addWidget(edName, 0, 1, 1, 2);
    r->addWidget(beschriftung(ausUtf8(beschriftung(MiniEin::cbMonat)), w), 1, 0);
    r->addLayout(zeitraum, 1, 2);

    v->addWidget(gruppe(QStringLiteral("Angaben zum Arbeitslohn"), r, w));
    Eingabe = geldfeld("Eingabe", QStringLiteral("#,##0.00"), w);
    r->addWidget(beschriftung(ausUtf8(beschriftung(MiniEin::Eingabe)), w), 0, 0);
    r->addWidget(Eingabe, 0, 2, Qt::AlignRight);

    v->addWidget(gruppe(QStringLiteral("Weitere Angaben"), r, w));
    r->setVerticalSpacing(2);
    // Creates a tick box captioned and named from its input and stores it at that input's index in
    // haken_. Inputs without a tick box, such as edName or Eingabe, leave their slot null, and
    // every loop over haken_ skips null slots.
    auto haken = [&](QCheckBox*& cb, MiniEin e) {
        cb = new QCheckBox(ausUtf8(beschriftung(e)), w);
        cb->setObjectName(ausUtf8(name(e)));
        haken_[std::size_t(e)] = cb;
        return cb;
    };
    // One row counter is shared by bereich, unter and the U1/U2 row, so the items stack in the
    // order of the calls below.
    int zeile = 0;
    auto bereich = [&](const QString& text) {
        QLabel* l = beschriftung(text, w);
        // Only headings after the first get a top margin, which separates the sections.
        if (zeile > 0) l->setContentsMargins(0, 6, 0, 0);
        r->addWidget(fett(l), zeile++, 0, 1, 3);
    };
    auto unter = [&](QCheckBox* cb) { r->addWidget(cb, zeile++, 0, 1, 3); };
    bereich(QStringLiteral("Rentenversicherung:"));
    unter(haken(cbRV_AN, MiniEin::cbRV_AN));
    unter(haken(cbRVFrei, MiniEin::cbRVFrei));
    bereich(QStringLiteral("Krankenversicherung:"));
    unter(haken(cbKVprivat, MiniEin::cbKVprivat));
    bereich(QStringLiteral("Lohnsteuer:"));
    unter(haken(cbKeineLSt, MiniEin::cbKeineLSt));
    unter(haken(cbLStAN, MiniEin::cbLStAN));
    bereich(QStringLiteral("Arbeitgeber:"));
    unter(haken(cbPrivat, MiniEin::cbPrivat));
    unter(haken(cbKlein, MiniEin::cbKlein));
    // U1 and U2 share one row, side by side.
    auto* umlagen = new QHBoxLayout;
    umlagen->setSpacing(24);
    umlagen->addWidget(haken(cbU1, MiniEin::cbU1));
    umlagen->addWidget(haken(cbU2, MiniEin::cbU2));
    umlagen->addStretch(1);
    r->addLayout(umlagen, zeile++, 0, 1, 3);
    v->addStretch(1);
    return w;
}

QWidget* TFrameMiniJobs::baueErgebnisse() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    plErgebnis = ueberschrift(ausUtf8(MiniJobRechner::kErgebnisTitel),
                              TKPanelFormatVorlage::fvUeberschriftKS2, w);
    v->addWidget(plErgebnis);

    plErgebnisse = new QWidget(w);
    plErgebnisse->setObjectName(QStringLiteral("plErgebnisse"));
    auto* r = new QGridLayout(plErgebnisse);
    r->setContentsMargins(10, 4, 10, 0);
    r->setVerticalSpacing(4);
    r->setColumnStretch(0, 1);
    int zeile = 0;
    auto linie = [&] {
        auto* strich = new QFrame(plErgebnisse);
        strich->setFrameShape(QFrame::HLine);
        strich->setFrameShadow(QFrame::Sunken);
        r->addWidget(strich, zeile++, 0, 1, 2);
    };
    // Returns the caption label so that lbBG and lbIGU can be shown and hidden apart from their
    // value labels, which anzeigen fetches through ergebnis().
    auto ergebnis = [&](MiniErg e, bool hervor = false) {
        QLabel* text = beschriftung(ausUtf8(beschriftung(e)), plErgebnisse);
        QLabel* wert = betrag(name(e).data(), plErgebnisse, hervor);
        if (hervor) fett(text);
        // anzeigen sets the text of every ergebnisse_ slot below kMiniErgebnisse without a null
        // check, so each result needs its call here.
        ergebnisse_[std::size_t(e)] = wert;
        r->addWidget(text, zeile, 0);
        r->addWidget(wert, zeile++, 1);
        return text;
    };
    ergebnis(MiniErg::showBrutto, true);
    ergebnis(MiniErg::showRV);
    ergebnis(MiniErg::showLSt);
    linie();
    ergebnis(MiniErg::showNetto, true);
    // An empty row of at least 10 px between the employee and employer blocks.
    r->setRowMinimumHeight(zeile++, 10);
    auto* arbeitgeber =
        ueberschrift(QStringLiteral("Arbeitgeber"), TKPanelFormatVorlage::fvUeberschriftKS3, w);
    r->addWidget(arbeitgeber, zeile++, 0, 1, 2);
    ergebnis(MiniErg::showBruttoAG, true);
    ergebnis(MiniErg::showRVAG);
    ergebnis(MiniErg::showKVAG);
    ergebnis(MiniErg::showU1AG);
    ergebnis(MiniErg::showU2AG);
    ergebnis(MiniErg::showLStAG);
    lbBG = ergebnis(MiniErg::showBG);
    lbBG->setObjectName(QStringLiteral("lbBG"));
    lbIGU = ergebnis(MiniErg::showIGU);
    lbIGU->setObjectName(QStringLiteral("lbIGU"));
    linie();
    ergebnis(MiniErg::showAG, true);
    v->addWidget(plErgebnisse);

    lbMiniJob = hinweis("lbMiniJob", w);
    lbAbgelehnt = hinweis("lbAbgelehnt", w);
    v->addWidget(lbMiniJob);
    v->addWidget(lbAbgelehnt);
    v->addStretch(1);
    return w;
}

QWidget* TFrameMiniJobs::baueBericht() {
    return berichtsansicht(this, RichEdit1, btnRTFzu);
}

void TFrameMiniJobs::verbinden() {
    connect(edName, &QLineEdit::textChanged, this,
            [this](const QString& t) { geaendert(MiniEin::edName, t); });
    // The signal carries an index, but the logic takes texts, so the current item's text is
    // passed.
    connect(cbMonat, &QComboBox::currentIndexChanged, this,
            [this] { geaendert(MiniEin::cbMonat, cbMonat->currentText()); });
    connect(edJahr, &QLineEdit::textChanged, this,
            [this](const QString& t) { geaendert(MiniEin::edJahr, t); });
    connect(Eingabe, &QLineEdit::textChanged, this,
            [this](const QString& t) { geaendert(MiniEin::Eingabe, t); });
    // Ticks reach the logic as the texts "1" and "0", just like typed inputs.
    for (std::size_t i = 0; i < kMiniEingaben; ++i)
        if (QCheckBox* cb = haken_[i])
            connect(cb, &QCheckBox::toggled, this, [this, i](bool an) {
                // i is captured by value, so each handler keeps its own input index.
                geaendert(MiniEin(i), an ? QStringLiteral("1") : QStringLiteral("0"));
            });
    connect(Eingabe, &TKBCurrencyEdit::doppelklick, this, [this] { EingabeDblClick(); });
    connect(btnRTFzu, &QPushButton::clicked, this, [this] { btnRTFzuClick(); });
}

void TFrameMiniJobs::Initialisieren(Stichtag tag) {
    rechner_.oeffnen(tag);
    felderUebernehmen();
    meldungenZeigen();
}

void TFrameMiniJobs::felderUebernehmen() {
    {
        // Without the blockers each setText would fire textChanged, run geaendert and send the
        // same text back into the logic, showing its messages again. The braces release the
        // blockers before anzeigen.
        const QSignalBlocker b1(edName), b2(cbMonat), b3(edJahr), b4(Eingabe);
        edName->setText(ausUtf8(rechner_.text(MiniEin::edName)));
        cbMonat->setCurrentText(ausUtf8(rechner_.text(MiniEin::cbMonat)));
        edJahr->setText(ausUtf8(rechner_.text(MiniEin::edJahr)));
        Eingabe->setText(ausUtf8(rechner_.text(MiniEin::Eingabe)));
    }
    // Tick boxes are not written here; anzeigen sets them, under its own blockers.
    anzeigen();
}

void TFrameMiniJobs::FrameEnter() {
    // A stacked layout hides the inputs while the report is current, and then no focus is taken.
    if (Eingabe->isEnabled() && Eingabe->isVisible()) Eingabe->setFocus(Qt::OtherFocusReason);
}

void TFrameMiniJobs::geaendert(MiniEin e, const QString& text) {
    // When setze throws, nothing is rethrown and the screen is still refreshed below.
    try {
        rechner_.setze(e, text.toStdString());
    } catch (const UngueltigeEingabe&) {
        // The controls offer nothing the logic refuses; should one, the
        // screen shows what the logic kept.
    }
    // The text fields are left as typed; only the titles, ticks, captions and visibility are
    // rewritten.
    anzeigen();
    meldungenZeigen();
}

void TFrameMiniJobs::anzeigen() {
    lbTitel->setLabelText(ausUtf8(rechner_.titel()));
    // The mini-job note shows the same text as the heading.
    lbMiniJob->setText(ausUtf8(rechner_.titel()));
    lbAbgelehnt->setText(ausUtf8(rechner_.ablehnung()));
    for (std::size_t i = 0; i < kMiniEingaben; ++i)
        if (QCheckBox* cb = haken_[i]) {
            const QSignalBlocker b(cb);
            // Unblocked, setChecked would emit toggled, call geaendert and re-enter anzeigen.
            cb->setChecked(rechner_.haken(MiniEin(i)));
            cb->setEnabled(rechner_.aktiv(MiniEin(i)));
        }
    for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
        ergebnisse_[i]->setText(ausUtf8(rechner_.caption(MiniErg(i))));
    // Each widget's visibility comes from the logic's row of the same kind.
    auto zeige = [this](QWidget* w, MiniZeile z) { w->setVisible(rechner_.sichtbar(z)); };
    zeige(plErgebnisse, MiniZeile::Ergebnisse);
    zeige(lbMiniJob, MiniZeile::lbMiniJob);
    zeige(lbAbgelehnt, MiniZeile::lbAbgelehnt);
    zeige(lbBG, MiniZeile::lbBG);
    // The value label of a result follows its own row, apart from its caption.
    zeige(ergebnis(MiniErg::showBG), MiniZeile::showBG);
    zeige(lbIGU, MiniZeile::lbIGU);
    zeige(ergebnis(MiniErg::showIGU), MiniZeile::showIGU);
}

void TFrameMiniJobs::meldungenZeigen() {
    // Copied first: a message box runs the event loop, which may change the
    // logic again.
    const std::vector<std::string> meldungen = rechner_.meldungen();
    for (const std::string& m : meldungen)
        ZeigeMeldung(ausUtf8(m));
}

void TFrameMiniJobs::Berechnung_als_RTF() {
    // The logic produces the report text, and berichtSchreiben puts it into RichEdit1.
    berichtSchreiben(rechner_.bericht(), RichEdit1);
}

bool TFrameMiniJobs::BerichtSichtbar() const {
    return ansichten_->currentIndex() == 1;
}

void TFrameMiniJobs::EingabeDblClick() {
    // The report is rebuilt from the current inputs before it is shown, so it never shows an older
    // run.
    Berechnung_als_RTF();
    berichtZeigen(ansichten_, btnRTFzu);
}

void TFrameMiniJobs::btnRTFzuClick() {
    // Goes back from the report to the inputs, passing Eingabe along with the button.
    eingabenZeigen(ansichten_, btnRTFzu, Eingabe);
}

} // namespace brenvik
