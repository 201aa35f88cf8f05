/*
 * Provides a payroll frame whose widgets are a view of a Lohnabrechnung object (logik_) that holds
 * every input, decision and result. Each widget is registered by its Ein index in felder_, with
 * its captions in beschriftungen_; result labels sit in ergebnisse_ by Erg, and rows that show or
 * hide together sit in zeilen_ by Zeile. A user change goes from aendern (or one of the special
 * handlers) into logik_->tippe; nachAenderung then runs abgleichen, which writes texts, choices,
 * visibility and enabled state back, and NettoLohn, which calculates and fills the results. The
 * schreibt_ flag marks these write-backs so their signals do not travel back into the logic.
 * Initialisieren replaces the logic for a mode and rebuilds the screen from it.
 */
#include "FrLohnab.h"

#include "Fensterbausteine.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "Meldung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace brenvik {

namespace {

// Widths that keep the window within a 1024 x 768 screen.
constexpr int kBetragBreite = 80;
// Width of the small fields: tax class, church-tax rate, year of birth, rate percentages.
constexpr int kKleinBreite = 44;
// Minimum height of every caption and input line, so the rows of all groups line up.
constexpr int kZeilenHoehe = 20;
constexpr int kErgebnisHoehe = 18; // lines of the result column

QLabel* etikett(const QString& t, QWidget* parent, bool fett = false) {
    auto* l = new QLabel(t, parent);
    // The larger of the fixed line height and the font's own height, so a bigger font is never
    // clipped.
    l->setMinimumHeight(std::max(kZeilenHoehe, l->sizeHint().height()));
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Object names matter: the year blocks look up their Ein through findeEingabe from the object
// name, and result labels are named by name(e).
template <class W> W* benannt(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

TKBCurrencyEdit* geld(const char* name, const char* format, QWidget* parent,
                      int breite = kBetragBreite) {
    auto* e = benannt(new TKBCurrencyEdit(parent), name);
    e->setDisplayFormat(QLatin1String(format));
    // Fixed height two pixels above the line height, so the frame of the edit fits the row.
    e->setFixedSize(breite, kZeilenHoehe + 2);
    return e;
}

TKSpinEdit* spin(const char* name, int breite, QWidget* parent) {
    auto* e = benannt(new TKSpinEdit(parent), name);
    e->setMinValue(0);
    // The range stays 0 to 0 until the caller sets a real one; for the year this happens only in
    // Initialisieren.
    e->setMaxValue(0);
    e->setFixedWidth(breite);
    return e;
}

QLineEdit* ziffern(const char* name, int stellen, int breite, QWidget* parent) {
    auto* e = benannt(new QLineEdit(parent), name);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(stellen)), e));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(breite);
    return e;
}

QComboBox* auswahl(const char* name, Ein e, int breite, QWidget* parent) {
    auto* cb = benannt(new QComboBox(parent), name);
    // The items come from the same list that auswahlIndex consults in abgleichen, so a position in
    // the combo and the logic's text stay paired.
    for (std::string_view t : auswahlEintraege(e))
        cb->addItem(ausUtf8(t));
    cb->setFixedWidth(breite);
    return cb;
}

// The layout of a panel under a group heading.
QVBoxLayout* tafel(QWidget* panel, const QString& titel, int abstand) {
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(abstand);
    // The heading is the first widget; the caller appends the panel's content below it.
    v->addWidget(ueberschrift(titel, TKPanelFormatVorlage::fvUeberschriftKS3, panel));
    return v;
}

QLabel* hinweis(const char* name, QWidget* parent) {
    auto* l = benannt(new QLabel(parent), name);
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
    l->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFFCE; border: 1px solid #C8C8A0; padding: 4px; }"));
    // Notes wrap inside the result column; the window keeps its size.
    l->setWordWrap(true);
    // Notes start hidden; ergebnisseZeigen shows them through their rows in zeilen_.
    l->hide();
    return l;
}

void platzHalten(QWidget* w, bool an = true) {
    QSizePolicy p = w->sizePolicy();
    // A hidden widget then keeps its space in the layout; passing false gives the space up again.
    p.setRetainSizeWhenHidden(an);
    w->setSizePolicy(p);
}

// Line breaks of the notes as the logic writes them ("\r\n", "\n\r").
QString zeilen(const std::string& s) {
    // Removing every carriage return leaves only the newlines, so "a\r\nb" and "a\n\rb" both
    // become "a\nb".
    return ausUtf8(s).remove(u'\r');
}

} // namespace

TFrameLohnabrechnung::TFrameLohnabrechnung(QWidget* parent)
    : QFrame(parent), lv_(&Lohn_Var()), heute_(Lohnabrechnung::heute()) {
    setObjectName(QStringLiteral("FrameLohnabrechnung1"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    // Set before the builders run, so the font metrics that size the result columns use this font.
    setFont(f);

    // Page 0 holds inputs and results, page 1 the report; BerichtSichtbar tests for page 1.
    ansichten_ = new QStackedLayout(this);
    auto* normal = new QWidget(this);
    auto* h = new QHBoxLayout(normal);
    h->setContentsMargins(6, 6, 6, 6);
    h->setSpacing(10);

    PageControl1 = benannt(new QTabWidget(normal), "PageControl1");
    // The tab captions come from the list that reiterAbgleichen uses to find a tab by the logic's
    // text.
    PageControl1->addTab(baueMonatslohn(), ausUtf8(auswahlEintraege(Ein::PageControl1)[0]));
    PageControl1->addTab(baueEinmalzahlungen(), ausUtf8(auswahlEintraege(Ein::PageControl1)[1]));
    // tab captions bold and dark blue
    QFont reiterSchrift = PageControl1->tabBar()->font();
    reiterSchrift.setBold(true);
    PageControl1->tabBar()->setFont(reiterSchrift);
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->tabBar()->setTabTextColor(i, QColor(0x00, 0x00, 0x8B));
    binde(Ein::PageControl1, PageControl1);
    h->addWidget(PageControl1, 0);
    h->addWidget(baueErgebnisse(), 1);
    ansichten_->addWidget(normal);
    ansichten_->addWidget(baueBericht());

    // The logic must exist before verbinden and abgleichen, which both read it; mode 1 serves
    // until Initialisieren chooses another.
    logik_ = std::make_unique<Lohnabrechnung>(*lv_, 1, heute_);
    verbinden();
    // Inputs that a year or month hides keep their place: the window keeps
    // its size while the user goes through the years.
    for (Ein e : {Ein::edKinderZahl, Ein::Geburtsjahr, Ein::edFaktor, Ein::prozKVbes}) {
        // These entries must already be filled by the builders; a null entry here would be
        // dereferenced.
        platzHalten(felder_[std::size_t(e)]);
        for (QWidget* b : beschriftungen_[std::size_t(e)])
            platzHalten(b);
    }
    platzHalten(plEZ_Vj);
    // the lines below the gross stay where they are while the low-wage mode
    // hides it
    for (QWidget* w : zeilen_[std::size_t(Zeile::Bruttolohn)])
        platzHalten(w);
    // hidden widgets that keep their place are measured polished, as shown
    ensurePolished();
    // The screen of a fresh payroll, not every control of all modes at once:
    // the window takes its size from it.
    abgleichen();
    // The inputs keep that width in every mode, so that the statement stands
    // at the same place whichever inputs a mode hides.
    PageControl1->setMinimumWidth(PageControl1->sizeHint().width());
}

TFrameLohnabrechnung::~TFrameLohnabrechnung() = default;

// A caption may be bound to several fields, as the month/year label is; each call sets its buddy,
// so the last field bound wins the mnemonic.
void TFrameLohnabrechnung::binde(Ein e, QWidget* w, QWidget* beschriftung) {
    felder_[std::size_t(e)] = w;
    if (beschriftung) beschriftungen_[std::size_t(e)].push_back(beschriftung);
    if (auto* l = qobject_cast<QLabel*>(beschriftung)) l->setBuddy(w);
}

QWidget* TFrameLohnabrechnung::baueMonatslohn() {
    auto* seite = new QWidget(this);
    auto* v = new QVBoxLayout(seite);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(2);
    // Set by the gruppe lambda; zeile and hakenUndFeld write into whichever group was opened last,
    // so gruppe must come first.
    QGridLayout* r = nullptr;
    // A group: its heading and a grid of label, sub-label, field, sub-label,
    // field.
    auto gruppe = [&](const QString& titel) {
        TKPanel* p = ueberschrift(titel, TKPanelFormatVorlage::fvUeberschriftKS3, seite);
        v->addWidget(p);
        r = new QGridLayout;
        r->setContentsMargins(8, 1, 2, 3);
        r->setHorizontalSpacing(6);
        r->setVerticalSpacing(2);
        // the same columns in every group, whichever rows a mode shows
        r->setColumnStretch(0, 1);
        // Minimum widths of the five columns are the same in every group, so fields line up across
        // groups whichever rows are hidden.
        r->setColumnMinimumWidth(0, 146);
        r->setColumnMinimumWidth(1, 42);
        r->setColumnMinimumWidth(2, kBetragBreite);
        r->setColumnMinimumWidth(3, 106);
        r->setColumnMinimumWidth(4, kBetragBreite);
        v->addLayout(r);
        return p;
    };
    // The caption spans the columns before spalte and the field sits in spalte; with the default
    // 4, the caption covers columns 0 to 3 and the field column 4.
    auto zeile = [&](int z, Ein e, const QString& beschriftung, QWidget* feld, int spalte = 4) {
        QLabel* l = etikett(beschriftung, seite);
        r->addWidget(l, z, 0, 1, spalte);
        r->addWidget(feld, z, spalte, Qt::AlignRight);
        binde(e, feld, l);
        return l;
    };
    // A tick over the first three columns, a labelled field at the right.
    auto hakenUndFeld = [&](int z, Ein haken, QCheckBox* cb, Ein e, const QString& beschriftung,
                            QWidget* feld) {
        QLabel* l = etikett(beschriftung, seite);
        r->addWidget(cb, z, 0, 1, 3);
        r->addWidget(l, z, 3, Qt::AlignRight);
        r->addWidget(feld, z, 4, Qt::AlignRight);
        // The tick is bound without a caption; the caption hides only together with the field.
        binde(haken, cb);
        binde(e, feld, l);
    };

    gruppe(QStringLiteral("Allgemeine Angaben"));
    edName = benannt(new QLineEdit(seite), "edName");
    edName->setToolTip(QStringLiteral("Nur für den Ausdruck der Lohnabrechnung erforderlich"));
    QLabel* lName = etikett(QStringLiteral("Name"), seite);
    r->addWidget(lName, 0, 0);
    r->addWidget(edName, 0, 1, 1, 4);
    binde(Ein::edName, edName, lName);
    cbMonat = auswahl("cbMonat", Ein::cbMonat, kBetragBreite + 20, seite);
    edJahr = spin("edJahr", kBetragBreite, seite);
    edJahr->setMaxLength(4);
    QLabel* lMonat = etikett(QStringLiteral("Monat / Jahr"), seite);
    r->addWidget(lMonat, 1, 0);
    r->addWidget(cbMonat, 1, 1, 1, 2, Qt::AlignRight);
    r->addWidget(edJahr, 1, 4, Qt::AlignRight);
    binde(Ein::cbMonat, cbMonat, lMonat);
    // The label is in both caption lists, so abgleichen sets its visibility once per field and the
    // field handled later decides.
    binde(Ein::edJahr, edJahr, lMonat);

    gruppe(QStringLiteral("Arbeitslohn"));
    Eingabe = geld("Eingabe", "#,##0.00", seite);
    // Bound with an empty caption; abgleichen fills it from eingabeBeschriftung, which can differ
    // by mode.
    lbEingabe = zeile(0, Ein::Eingabe, {}, Eingabe);
    SB = geld("SB", "#,##0.00", seite);
    zeile(1, Ein::SB, QStringLiteral("Sachbezüge"), SB);
    VWL = geld("VWL", "#,##0.00", seite);
    VWL_AG = geld("VWL_AG", "#,##0.00", seite);
    QLabel* lVWL = zeile(2, Ein::VWL_AG, QStringLiteral("&VWL / AG-Anteil"), VWL_AG);
    r->addWidget(VWL, 2, 2, Qt::AlignRight);
    binde(Ein::VWL, VWL, lVWL);
    lVWL->setBuddy(VWL);

    // The group heading is remembered with Ein::DVers, so abgleichen hides the heading whenever
    // the logic hides that field.
    gruppen_.emplace_back(Ein::DVers, gruppe(QStringLiteral("Direktversicherung")));
    DVers = geld("DVers", "#,##0.00", seite);
    DVers->setToolTip(QStringLiteral(
        "Geben Sie den Betrag ein, den der Arbeitnehmer aus seinem ´normalen´ Bruttolohn bezahlt.\n"
        "Maximal sind p.a. 1.752 € (mtl. 146 €) pauschaliert zu besteuern."));
    zeile(0, Ein::DVers, QStringLiteral("Direktversicherung (DV)"), DVers);
    rbDV_anno = benannt(new QRadioButton(QStringLiteral("DV jährlich"), seite), "rbDV_anno");
    rbDV_anno->setToolTip(QStringLiteral(
        "Pauschal versteuert bis 1.752 € im Jahr, beitragsfrei in der Sozialversicherung"));
    rbDV_mtl = benannt(new QRadioButton(QStringLiteral("DV monatlich"), seite), "rbDV_mtl");
    rbDV_mtl->setToolTip(QStringLiteral(
        "Pauschal versteuert bis 146 € im Monat (1/12 der Jahresgrenze), beitragspflichtig in der "
        "Sozialversicherung"));
    rbDV_ab2005 = benannt(new QRadioButton(QStringLiteral("DV ab 2005"), seite), "rbDV_ab2005");
    rbDV_ab2005->setToolTip(
        QStringLiteral("Vertrag ab 2005: steuer- und beitragsfrei bis 4 % der Beitragsbemessungs"
                       "grenze (RV)\nzuzüglich 1.800 €. Bitte beachten Sie diese Grenze manuell."));
    // The button group makes the three choices exclusive; it is parented to the page and lives as
    // long as it.
    auto* dv = new QButtonGroup(seite);
    auto* dvZeile = new QHBoxLayout;
    dvZeile->setSpacing(12);
    for (QRadioButton* b : {rbDV_anno, rbDV_mtl, rbDV_ab2005}) {
        dv->addButton(b);
        dvZeile->addWidget(b);
    }
    dvZeile->addStretch(1);
    r->addLayout(dvZeile, 1, 0, 1, 5);
    binde(Ein::rbDV_anno, rbDV_anno);
    binde(Ein::rbDV_mtl, rbDV_mtl);
    binde(Ein::rbDV_ab2005, rbDV_ab2005);
    rbDV_Umwandlung = benannt(new QCheckBox(QStringLiteral("DV durch Gehaltsumwandlung"), seite),
                              "rbDV_Umwandlung");
    rbDV_Umwandlung->setToolTip(
        QStringLiteral("Nicht markiert: die DV wird zusätzlich zum Arbeitslohn gewährt"));
    r->addWidget(rbDV_Umwandlung, 2, 0, 1, 5);
    binde(Ein::rbDV_Umwandlung, rbDV_Umwandlung);

    gruppe(QStringLiteral("Sozialversicherung"));
    edRegion = auswahl("edRegion", Ein::edRegion, 2 * kBetragBreite + 30, seite);
    QLabel* lRegion = etikett(QStringLiteral("Region (für Beitrags-BMG)"), seite);
    r->addWidget(lRegion, 0, 0);
    r->addWidget(edRegion, 0, 1, 1, 4, Qt::AlignRight);
    binde(Ein::edRegion, edRegion, lRegion);
    cbBeamter = benannt(new QCheckBox(QStringLiteral("Beamter (keine gesetzliche RV)"), seite),
                        "cbBeamter");
    cbNoSV = benannt(new QCheckBox(QStringLiteral("Keine SV-Pflicht"), seite), "cbNoSV");
    cbNoSV->setToolTip(
        QStringLiteral("Markieren Sie dieses Feld bei anderen Personen als Beamten,\n"
                       "wenn keine Sozialversicherungspflicht besteht (z.B. bei "
                       "GmbH-GF)"));
    r->addWidget(cbBeamter, 1, 0, 1, 2);
    r->addWidget(cbNoSV, 1, 2, 1, 3, Qt::AlignRight);
    binde(Ein::cbBeamter, cbBeamter);
    binde(Ein::cbNoSV, cbNoSV);
    rbGesetz = benannt(new QRadioButton(QStringLiteral("gesetzlich:"), seite), "rbGesetz");
    rbFrei = benannt(new QRadioButton(QStringLiteral("privat:"), seite), "rbFrei");
    auto* kv = new QButtonGroup(seite);
    kv->addButton(rbGesetz);
    kv->addButton(rbFrei);
    prozKV = geld("prozKV", "0.0", seite, kKleinBreite + 6);
    prozKVbes = geld("prozKVbes", "0.00", seite, kKleinBreite + 6);
    QLabel* lSatz = etikett(QStringLiteral("%-Satz"), seite);
    // Empty at first; abgleichen writes its text from zusatzbeitragBeschriftung.
    lbKVbes = etikett({}, seite);
    r->addWidget(rbGesetz, 2, 0);
    r->addWidget(lSatz, 2, 1, Qt::AlignRight);
    r->addWidget(prozKV, 2, 2, Qt::AlignLeft);
    r->addWidget(lbKVbes, 2, 3, Qt::AlignRight);
    r->addWidget(prozKVbes, 2, 4, Qt::AlignRight);
    binde(Ein::rbGesetz, rbGesetz);
    binde(Ein::prozKV, prozKV, lSatz);
    binde(Ein::prozKVbes, prozKVbes, lbKVbes);
    edKV = geld("edKV", "#,##0.00", seite);
    edPV = geld("edPV", "#,##0.00", seite);
    agKV = geld("agKV", "#,##0.00", seite);
    agPV = geld("agPV", "#,##0.00", seite);
    QLabel* lKV = etikett(QStringLiteral("Beitrag KV"), seite);
    QLabel* lPV = etikett(QStringLiteral("PV"), seite);
    QLabel* lagKV = etikett(QStringLiteral("AG-Zuschuss KV"), seite);
    QLabel* lagPV = etikett(QStringLiteral("PV"), seite);
    r->addWidget(rbFrei, 3, 0);
    r->addWidget(lKV, 3, 1, Qt::AlignRight);
    r->addWidget(edKV, 3, 2);
    r->addWidget(lPV, 3, 3, Qt::AlignRight);
    r->addWidget(edPV, 3, 4);
    r->addWidget(lagKV, 4, 0, 1, 2, Qt::AlignRight);
    r->addWidget(agKV, 4, 2);
    r->addWidget(lagPV, 4, 3, Qt::AlignRight);
    r->addWidget(agPV, 4, 4);
    binde(Ein::rbFrei, rbFrei);
    binde(Ein::edKV, edKV, lKV);
    binde(Ein::edPV, edPV, lPV);
    binde(Ein::agKV, agKV, lagKV);
    binde(Ein::agPV, agPV, lagPV);
    edKinderZahl = auswahl("edKinderZahl", Ein::edKinderZahl, 2 * kBetragBreite + 30, seite);
    edKinderZahl->setToolTip(QStringLiteral("Geben Sie hier an, ob für die Person Kinder i.S.d. "
                                            "§ 55 SGB XI zu berücksichtigen sind"));
    QLabel* lKinder = etikett(QStringLiteral("Kinder i. S. d. PV"), seite);
    r->addWidget(lKinder, 5, 0);
    r->addWidget(edKinderZahl, 5, 1, 1, 4, Qt::AlignRight);
    binde(Ein::edKinderZahl, edKinderZahl, lKinder);
    cbRVVoll = benannt(
        new QCheckBox(QStringLiteral("RV-Beiträge aus tatsächlichem Entgelt"), seite), "cbRVVoll");
    r->addWidget(cbRVVoll, 6, 0, 1, 5);
    binde(Ein::cbRVVoll, cbRVVoll);

    // A panel of its own, so abgleichen can hide heading and buttons together by the visibility of
    // rbVor2013.
    plEintritt = benannt(new QWidget(seite), "plEintritt");
    QVBoxLayout* ev = tafel(plEintritt, QStringLiteral("Angaben zum Eintritt"), 1);
    rbVor2013 =
        benannt(new QRadioButton(QStringLiteral("bis zum 31. Dez. 2012"), plEintritt), "rbVor2013");
    rbAb2013 =
        benannt(new QRadioButton(QStringLiteral("ab dem 1. Jan. 2013"), plEintritt), "rbAb2013");
    cbWie2013 =
        benannt(new QCheckBox(QStringLiteral("für BAL zwischen 800 € und 850 € neue Gleitzone"),
                              plEintritt),
                "cbWie2013");
    auto* eintritt = new QButtonGroup(plEintritt);
    auto* er = new QHBoxLayout;
    er->setContentsMargins(8, 0, 0, 0);
    er->setSpacing(12);
    for (QRadioButton* b : {rbVor2013, rbAb2013}) {
        eintritt->addButton(b);
        er->addWidget(b);
    }
    er->addStretch(1);
    ev->addLayout(er);
    auto* wr = new QHBoxLayout;
    wr->setContentsMargins(8, 0, 0, 2);
    wr->addWidget(cbWie2013);
    ev->addLayout(wr);
    v->addWidget(plEintritt);
    binde(Ein::rbVor2013, rbVor2013);
    binde(Ein::rbAb2013, rbAb2013);
    binde(Ein::cbWie2013, cbWie2013);

    gruppe(QStringLiteral("Besteuerung"));
    edStKl = spin("edStKl", kKleinBreite, seite);
    edStKl->setMinValue(1);
    edStKl->setMaxValue(6);
    edKFB = benannt(new QLineEdit(seite), "edKFB");
    edKFB->setInputMask(QStringLiteral("0,0; "));
    edKFB->setAlignment(Qt::AlignRight);
    edKFB->setFixedWidth(kKleinBreite - 8);
    auto* stkl = new QHBoxLayout;
    stkl->setSpacing(4);
    stkl->addWidget(edStKl);
    stkl->addWidget(new QLabel(QStringLiteral("/"), seite));
    stkl->addWidget(edKFB);
    QLabel* lStKl = etikett(QStringLiteral("&Steuerklasse / Anzahl KFB"), seite);
    r->addWidget(lStKl, 0, 0, 1, 3);
    r->addLayout(stkl, 0, 3, 1, 2, Qt::AlignRight);
    binde(Ein::edStKl, edStKl, lStKl);
    binde(Ein::edKFB, edKFB, lStKl);
    // Binding edKFB moved the buddy to it; this restores the tax-class field as the target of the
    // mnemonic.
    lStKl->setBuddy(edStKl);
    cbKiSt = benannt(new QCheckBox(QStringLiteral("&Kirchensteuer-Pflicht"), seite), "cbKiSt");
    edKiSt = spin("edKiSt", kKleinBreite, seite);
    edKiSt->setMinValue(8);
    edKiSt->setMaxValue(9);
    hakenUndFeld(1, Ein::cbKiSt, cbKiSt, Ein::edKiSt, QStringLiteral("KiSt-Satz"), edKiSt);
    cbAEB = benannt(new QCheckBox(QStringLiteral("Altersentlastungsbetrag"), seite), "cbAEB");
    Geburtsjahr = ziffern("Geburtsjahr", 4, kKleinBreite, seite);
    hakenUndFeld(2, Ein::cbAEB, cbAEB, Ein::Geburtsjahr, QStringLiteral("Geburtsjahr"),
                 Geburtsjahr);
    edFaktor = geld("edFaktor", "0.000", seite, kKleinBreite + 10);
    zeile(3, Ein::edFaktor, QStringLiteral("Faktor (gem. § 39f EStG)"), edFaktor);
    edFrei = geld("edFrei", "#,##0", seite);
    zeile(4, Ein::edFrei, QStringLiteral("Freibetrag lt. LSt-Bescheinigung (monatlich)"), edFrei);
    v->addStretch(1);
    return seite;
}

QWidget* TFrameLohnabrechnung::baueEinmalzahlungen() {
    // In modes 2 and 3 a panel covers the tab.
    einmalDeckel_ = new QStackedWidget(this);
    auto* seite = new QWidget(einmalDeckel_);
    auto* v = new QVBoxLayout(seite);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(2);
    auto* r = new QGridLayout;
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(3);
    r->setColumnStretch(0, 1);
    v->addWidget(ueberschrift(QStringLiteral("Einmalzahlung"),
                              TKPanelFormatVorlage::fvUeberschriftKS3, seite));
    v->addLayout(r);
    // Takes the grid as an argument, because the year blocks put their rows into grids of their
    // own.
    auto zeile = [&](QGridLayout* g, int z, Ein e, const QString& t, QWidget* feld) {
        QLabel* l = etikett(t, seite);
        g->addWidget(l, z, 0);
        g->addWidget(feld, z, 1, Qt::AlignRight);
        binde(e, feld, l);
    };
    edTextEZ = benannt(new QLineEdit(seite), "edTextEZ");
    edTextEZ->setFixedWidth(2 * kBetragBreite + 40);
    zeile(r, 0, Ein::edTextEZ, QStringLiteral("Bezeichnung der\nEinmalzahlung"), edTextEZ);
    edEZ = geld("edEZ", "#,##0.00", seite);
    zeile(r, 1, Ein::edEZ, QStringLiteral("Höhe des Einmalbezugs"), edEZ);
    edEZ_Jahr = geld("edEZ_Jahr", "#,##0.00", seite);
    zeile(r, 2, Ein::edEZ_Jahr,
          QStringLiteral("Voraussichtlicher Jahresarbeitslohn\nohne die Einmalzahlung"), edEZ_Jahr);

    // A year at this employer: months and days (the SV days) and the pay.
    struct Jahresfelder {
        // Object names of months, days, SV days and pay, plus references to the member pointers
        // the block fills in.
        const char *m, *t, *s, *entgelt;
        // References let the lambda write the created widgets straight into the members edM1, edT1
        // and the rest.
        QLineEdit *&em, *&et, *&es;
        TKBCurrencyEdit*& ee;
    };
    auto jahresblock = [&](QWidget* eltern, const QString& titel, const Jahresfelder& j,
                           const QString& entgeltText) {
        auto* b = new QVBoxLayout;
        b->setContentsMargins(0, 6, 0, 0);
        b->setSpacing(2);
        b->addWidget(ueberschrift(titel, TKPanelFormatVorlage::fvUeberschriftKS3, eltern));
        auto* g = new QGridLayout;
        g->setVerticalSpacing(3);
        g->setColumnStretch(0, 1);
        b->addLayout(g);
        j.em = ziffern(j.m, 2, 30, eltern);
        j.et = ziffern(j.t, 2, 30, eltern);
        j.es = ziffern(j.s, 3, kKleinBreite, eltern);
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        const std::pair<QLineEdit*, const char*> felder[] = {
            {j.em, "Monate"}, {j.et, "Tage"}, {j.es, "SV-Tage insgesamt"}};
        for (auto [feld, text] : felder) {
            QLabel* l = etikett(QString::fromUtf8(text), eltern);
            // Every field but the first gets extra space in front, separating the three pairs.
            if (feld != j.em) h->addSpacing(8);
            h->addWidget(l);
            h->addWidget(feld);
            // The Ein is looked up from the object name, so the names passed in must be ones
            // findeEingabe knows.
            binde(findeEingabe(feld->objectName().toStdString()), feld, l);
        }
        g->addLayout(h, 0, 0, 1, 2, Qt::AlignRight);
        j.ee = geld(j.entgelt, "#,##0.00", eltern);
        zeile(g, 1, findeEingabe(j.entgelt), entgeltText, j.ee);
        return b;
    };
    v->addLayout(
        jahresblock(seite, QStringLiteral("Laufendes Jahr bei diesem Arbeitgeber"),
                    {"edM1", "edT1", "edSVT1", "edEntgelt1", edM1, edT1, edSVT1, edEntgelt1},
                    QStringLiteral("Summe der Entgelte bis Vormonat")));
    // A widget of its own, so abgleichen can hide the whole previous-year block by the visibility
    // of edM2.
    plEZ_Vj = benannt(new QWidget(seite), "plEZ_Vj");
    QVBoxLayout* vj =
        jahresblock(plEZ_Vj, QStringLiteral("Vorjahr ('März-Regelung')"),
                    {"edM2", "edT2", "edSVT2", "edEntgelt2", edM2, edT2, edSVT2, edEntgelt2},
                    QStringLiteral("Summe der Entgelte im Vorjahr\n(bitte in € erfassen)"));
    // The block's layout was created without a parent; setLayout installs it on the panel.
    plEZ_Vj->setLayout(vj);
    v->addWidget(plEZ_Vj);

    v->addSpacing(10);
    QLabel* notiz = hinweis("lbHinweisEZ", seite);
    notiz->setText(QStringLiteral("Alle Jahreswerte werden mit dem 12-fachen des steuer-\n"
                                  "und SV-pflichtigen Monatslohns vorbelegt. Die SV-Tage\n"
                                  "werden aufgrund des gewählten Monats vorbelegt."));
    // This note is static text and is shown at once, unlike the result notes.
    notiz->show();
    v->addWidget(notiz);
    v->addStretch(1);

    auto* deckel = ueberschrift(
        ausUtf8("Zurzeit nur in der \u00B4normalen\u00B4 Bruttolohn-Berechnung verf\u00FCgbar"),
        TKPanelFormatVorlage::fvHinweisKS1, einmalDeckel_);
    // Order matters: page 0 must be the form and page 1 the notice, as abgleichen selects by
    // index.
    einmalDeckel_->addWidget(seite);
    einmalDeckel_->addWidget(deckel);
    return einmalDeckel_;
}

QWidget* TFrameLohnabrechnung::baueErgebnisse() {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    plErgebnis =
        ueberschrift(QStringLiteral("Lohnabrechnung"), TKPanelFormatVorlage::fvUeberschriftKS2, w);
    plErgebnis->setObjectName(QStringLiteral("plErgebnis"));
    v->addWidget(plErgebnis);

    auto* r = new QGridLayout;
    r->setContentsMargins(8, 2, 4, 0);
    r->setHorizontalSpacing(8);
    r->setVerticalSpacing(0);
    r->setColumnStretch(0, 1);
    // The share and one-off columns have fixed widths, so that the
    // employer's amounts below stand under the statement's.
    const QFontMetrics fm(w->font());
    // The widths are fixed from the font's advance of sample texts plus four pixels, so the
    // columns do not move as the amounts change.
    const int anteilBreite = fm.horizontalAdvance(QStringLiteral("(100,00 %)")) + 4;
    const int einmalBreite = fm.horizontalAdvance(QStringLiteral("-00.000,00 €")) + 4;
    int z = 0;
    // Every Erg must receive a label here, because ergebnisseZeigen sets the text of each of the
    // kErgebnisse entries without a null check.
    auto betrag = [&](Erg e, QWidget* parent, bool fett) {
        auto* l = benannt(etikett({}, parent, fett), name(e).data());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ergebnisse_[std::size_t(e)] = l;
        return l;
    };
    // One line: caption, amount, share, amount of the one-off payment.
    auto zeile = [&](const QString& t, Erg e, bool fett, std::optional<Erg> proz = {},
                     std::optional<Erg> einmal = {}) {
        QLabel* l = etikett(t, w, fett);
        QLabel* b = betrag(e, w, fett);
        b->setMinimumWidth(kBetragBreite + 16);
        l->setMinimumHeight(kErgebnisHoehe);
        b->setMinimumHeight(kErgebnisHoehe);
        r->addWidget(l, z, 0);
        r->addWidget(b, z, 1);
        if (proz) {
            QLabel* p = betrag(*proz, w, false);
            p->setMinimumHeight(kErgebnisHoehe);
            p->setFixedWidth(anteilBreite);
            r->addWidget(p, z, 2);
        }
        if (einmal) {
            QLabel* ez = betrag(*einmal, w, false);
            ez->setStyleSheet(QStringLiteral("color: blue;"));
            ez->setFixedWidth(einmalBreite);
            ez->setMinimumHeight(kErgebnisHoehe);
            // One-off cells keep their space when hidden and are all collected under
            // Zeile::Einmalspalten, so one visibility decision shows or hides the whole column.
            platzHalten(ez);
            r->addWidget(ez, z, 3);
            zeilen_[std::size_t(Zeile::Einmalspalten)].push_back(ez);
        }
        ++z;
        return std::pair{l, b};
    };
    auto strich = [&] {
        auto* s = new QFrame(w);
        s->setFrameShape(QFrame::HLine);
        s->setFrameShadow(QFrame::Sunken);
        // The rule covers caption, amount and share but not the one-off column.
        r->addWidget(s, z++, 0, 1, 3);
    };
    auto [lBrutto, bBrutto] = zeile(QStringLiteral("Bruttolohn"), Erg::showBrutto, true);
    // The gross row is kept so it can hide on its own; the constructor lets it keep its space.
    zeilen_[std::size_t(Zeile::Bruttolohn)] = {lBrutto, bBrutto};
    zeile(QStringLiteral("Einmalzahlung"), Erg::showEinmal, false);
    zeile(QStringLiteral("Lohnsteuer"), Erg::showLSt, false, {}, Erg::LSt_EZ);
    zeile(QStringLiteral("Solidaritätszuschlag"), Erg::showSolZ, false, {}, Erg::SolZ_EZ);
    zeile(QStringLiteral("Kirchensteuer"), Erg::showKiSt, false, {}, Erg::KiSt_EZ);
    strich();
    zeile(QStringLiteral("Summe Steuerabzüge"), Erg::showSteuer, true, Erg::showSteuerProz);
    zeile(QStringLiteral("Renten-Versicherung"), Erg::showRV, false, {}, Erg::RV_EZ);
    zeile(QStringLiteral("Kranken-Versicherung"), Erg::showKV, false, {}, Erg::KV_EZ);
    zeile(QStringLiteral("Pflege-Versicherung"), Erg::showPV, false, {}, Erg::PV_EZ);
    zeile(QStringLiteral("Arbeitslosen-Versicherung"), Erg::showAV, false, {}, Erg::AV_EZ);
    strich();
    zeile(QStringLiteral("Summe Sozialversicherung"), Erg::showSV, true, Erg::showSVProz);
    strich();
    zeile(QStringLiteral("Nettolohn"), Erg::showNetto, true, Erg::showNettoProz);
    for (auto [t, e] : {std::pair{"abzgl. VWL-Zahlung durch den AG", Erg::showVWLZahlung},
                        {"abzgl. Direktversicherung", Erg::showDVers},
                        {"abzgl. Sachbezüge", Erg::showSB},
                        {"abzgl. KV-/PV-Beitrag", Erg::showKVpriv},
                        {"zzgl. KV-/PV-Anteil Arbeitgeber", Erg::showKVag}}) {
        auto [l, b] = zeile(QString::fromUtf8(t), e, false);
        // All five deduction rows share one entry and are shown or hidden together.
        zeilen_[std::size_t(Zeile::Abzuege)].insert(zeilen_[std::size_t(Zeile::Abzuege)].end(),
                                                    {l, b});
    }
    strich();
    zeile(QStringLiteral("Auszahlung"), Erg::showAuszahlung, true, Erg::showZahlungProz);
    QLabel* euro = betrag(Erg::showEuro, w, false);
    // The line spans the first three columns and sits at the right under the amounts.
    r->addWidget(euro, z++, 0, 1, 3, Qt::AlignRight);
    zeilen_[std::size_t(Zeile::Euro)] = {euro};
    v->addLayout(r);

    lbAbgelehnt = benannt(etikett({}, w, true), "lbAbgelehnt");
    lbAbgelehnt->setStyleSheet(QStringLiteral("color: #B00000;"));
    lbAbgelehnt->setContentsMargins(8, 0, 0, 0);
    lbAbgelehnt->hide();
    v->addWidget(lbAbgelehnt);

    cbAG = benannt(new QCheckBox(QStringLiteral("AG-Aufwand zeigen"), w), "cbAG");
    binde(Ein::cbAG, cbAG);
    // cbAG is both an input and a row: abgleichen sets its visibility from the logic, and
    // ergebnisseZeigen, which runs later in nachAenderung, sets it again from
    // sichtbar(Zeile::cbAG), so the row decision prevails.
    zeilen_[std::size_t(Zeile::cbAG)] = {cbAG};
    auto* agZeile = new QHBoxLayout;
    agZeile->setContentsMargins(8, 2, 0, 0);
    agZeile->addWidget(cbAG);
    v->addLayout(agZeile);

    plArbeitgeber = benannt(new QWidget(w), "plArbeitgeber");
    QVBoxLayout* av = tafel(plArbeitgeber, QStringLiteral("Arbeitgeber"), 0);
    auto* ar = new QGridLayout;
    ar->setContentsMargins(8, 2, 4, 0);
    ar->setHorizontalSpacing(8);
    ar->setVerticalSpacing(0);
    ar->setColumnStretch(0, 1);
    // the two columns right of the amounts, empty here
    for (int spalte : {2, 3}) {
        auto* frei = new QWidget(plArbeitgeber);
        // Invisible zero-height spacers give columns 2 and 3 the same widths as in the statement
        // grid.
        frei->setFixedSize(spalte == 2 ? anteilBreite : einmalBreite, 0);
        platzHalten(frei);
        frei->hide();
        ar->addWidget(frei, 0, spalte);
    }
    int az = 0;
    auto agZeileMit = [&](QLabel* l, Erg e, bool fett) {
        QLabel* b = betrag(e, plArbeitgeber, fett);
        b->setMinimumWidth(kBetragBreite + 16);
        l->setMinimumHeight(kErgebnisHoehe);
        b->setMinimumHeight(kErgebnisHoehe);
        ar->addWidget(l, az, 0);
        ar->addWidget(b, az++, 1);
        return b;
    };
    agZeileMit(etikett(QStringLiteral("Bruttolohn"), plArbeitgeber), Erg::showBruttoAG, false);
    Label22 =
        benannt(etikett(QStringLiteral("AG-Anteil Sozialversicherung"), plArbeitgeber), "Label22");
    // The filter turns a double-click on this caption into Label22DblClick, which asks the logic
    // to show the KV share.
    Label22->installEventFilter(this);
    agZeileMit(Label22, Erg::showSVAG, false);
    QLabel* lDavon = etikett(QStringLiteral("   davon KV"), plArbeitgeber);
    QLabel* bDavon = agZeileMit(lDavon, Erg::showKVAG_Anteil, false);
    zeilen_[std::size_t(Zeile::DavonKV)] = {lDavon, bDavon};
    agZeileMit(etikett(QStringLiteral("Pauschale Lohnsteuer des AG "), plArbeitgeber),
               Erg::showLStAG, false);
    agZeileMit(etikett(QStringLiteral("Gesamt-Aufwand Arbeitgeber"), plArbeitgeber, true),
               Erg::showAG, true);
    av->addLayout(ar);
    v->addWidget(plArbeitgeber);
    zeilen_[std::size_t(Zeile::Arbeitgeber)] = {plArbeitgeber};

    v->addSpacing(4);
    Hinweis_P24b = hinweis("Hinweis_P24b", w);
    HinweisDVers = hinweis("HinweisDVers", w);
    lbHinweisGeringfuegigkeitsgrenze = hinweis("lbHinweisGeringfuegigkeitsgrenze", w);
    for (QLabel* l : {Hinweis_P24b, HinweisDVers, lbHinweisGeringfuegigkeitsgrenze})
        v->addWidget(l);
    // Each note is the first and only widget of its row; ergebnisseZeigen takes front() and casts
    // it to QLabel for every entry of kHinweise.
    zeilen_[std::size_t(Zeile::Hinweis_P24b)] = {Hinweis_P24b};
    zeilen_[std::size_t(Zeile::HinweisDVers)] = {HinweisDVers};
    zeilen_[std::size_t(Zeile::lbHinweisGeringfuegigkeitsgrenze)] = {
        lbHinweisGeringfuegigkeitsgrenze};
    v->addStretch(1);
    return w;
}

QWidget* TFrameLohnabrechnung::baueBericht() {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(6, 6, 6, 6);
    RichEdit1 = benannt(new QTextEdit(w), "RichEdit1");
    RichEdit1->setReadOnly(true);
    // Without wrapping, the report's column layout stays as written.
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    btnRTFzu = benannt(new QPushButton(QStringLiteral("Schließen"), w), "btnRTFzu");
    btnRTFzu->setEnabled(false);
    // beside the report, which is narrower than the view, so that it takes
    // the whole height
    h->addWidget(RichEdit1, 1);
    h->addWidget(btnRTFzu, 0, Qt::AlignTop);
    return w;
}

void TFrameLohnabrechnung::verbinden() {
    // Every registered input is connected by its widget type, except months and days, which send
    // both values together, and the entry buttons, which go through check_Eintritt.
    for (std::size_t i = 0; i < kEingaben; ++i) {
        const Ein e = Ein(i);
        QWidget* w = felder_[i];
        if (!w) continue;
        switch (e) {
        case Ein::edM1:
        case Ein::edT1:
            connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this,
                    [this] { Tage1Change(); });
            continue;
        case Ein::edM2:
        case Ein::edT2:
            connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this,
                    [this] { Tage2Change(); });
            continue;
        case Ein::rbVor2013:
        case Ein::rbAb2013:
        case Ein::cbWie2013:
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, this,
                    [this] { check_Eintritt(); });
            continue;
        default:
            break;
        }
        // The order of the casts matters: radio buttons are tested before other buttons, so they
        // report only when chosen while check boxes report both states.
        if (auto* le = qobject_cast<QLineEdit*>(w))
            connect(le, &QLineEdit::textChanged, this, [this, e] { aendern(e); });
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            connect(cb, &QComboBox::currentIndexChanged, this, [this, e] { aendern(e); });
        else if (auto* rb = qobject_cast<QRadioButton*>(w))
            // only the button that becomes chosen; the logic clears the others
            connect(rb, &QRadioButton::toggled, this, [this, e](bool an) {
                if (an) aendern(e);
            });
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            connect(b, &QAbstractButton::toggled, this, [this, e] { aendern(e); });
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            connect(t, &QTabWidget::currentChanged, this, [this, e] { aendern(e); });
    }
    // The year of birth also reports losing focus, in addition to each keystroke sent through
    // aendern.
    Geburtsjahr->installEventFilter(this);
    connect(Eingabe, &TKBCurrencyEdit::doppelklick, this, [this] { EingabeDblClick(); });
    connect(edEZ, &TKBCurrencyEdit::doppelklick, this, [this] { edEZDblClick(); });
    connect(btnRTFzu, &QPushButton::clicked, this, [this] { btnRTFzuClick(); });
}

bool TFrameLohnabrechnung::eventFilter(QObject* o, QEvent* e) {
    if (o == Geburtsjahr && e->type() == QEvent::FocusOut) GeburtsjahrExit();
    if (o == Label22 && e->type() == QEvent::MouseButtonDblClick) Label22DblClick();
    // The event is never consumed; the watched widgets still handle it themselves.
    return QFrame::eventFilter(o, e);
}

// Turns a widget into the text the logic expects: a ticked box gives "1", an unticked one "0", a
// tab widget its current caption, and an unknown widget an empty string.
std::string TFrameLohnabrechnung::text(Ein e) const {
    QWidget* w = felder_[std::size_t(e)];
    if (auto* le = qobject_cast<QLineEdit*>(w)) return le->text().toStdString();
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? "1" : "0";
    if (auto* t = qobject_cast<QTabWidget*>(w)) return t->tabText(t->currentIndex()).toStdString();
    return {};
}

void TFrameLohnabrechnung::aendern(Ein e) {
    // Ignores signals caused by abgleichen or reiterAbgleichen writing into the widgets.
    if (schreibt_) return;
    logik_->tippe(e, text(e));
    // The logic may refuse the chosen tab, so the tab widget is set back to what the logic holds.
    if (e == Ein::PageControl1) reiterAbgleichen();
    nachAenderung();
}

void TFrameLohnabrechnung::nachAenderung() {
    // The message is read before the screen is rebuilt and shown only after, so the dialog appears
    // over the updated inputs and results.
    const std::string meldung = logik_->meldung();
    abgleichen();
    NettoLohn();
    if (!meldung.empty()) ZeigeMeldung(ausUtf8(meldung));
}

// Writes the logic's texts, choices and states into the widgets; their
// signals are no user changes meanwhile.
void TFrameLohnabrechnung::abgleichen() {
    schreibt_ = true;
    const Lohnabrechnung& l = *logik_;
    for (std::size_t i = 0; i < kEingaben; ++i) {
        const Ein e = Ein(i);
        QWidget* w = felder_[i];
        if (!w) continue;
        const QString t = ausUtf8(l.text(e));
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            // Skips equal texts, since setText would put the cursor at the end of a field the user
            // is typing in.
            if (le->text() != t) le->setText(t);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(auswahlIndex(e, l.text(e)));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setChecked(l.haken(e));
        } else if (qobject_cast<QTabWidget*>(w)) {
            // the user's click stands until the logic answers it
            continue;
        }
        const bool sichtbar = l.eingabeSichtbar(e);
        w->setVisible(sichtbar);
        // Captions follow only visibility; an input the logic disables keeps its caption enabled.
        w->setEnabled(l.eingabeAktiv(e));
        for (QWidget* b : beschriftungen_[i])
            b->setVisible(sichtbar);
    }
    for (auto [e, w] : gruppen_)
        w->setVisible(l.eingabeSichtbar(e));
    plEintritt->setVisible(l.eingabeSichtbar(Ein::rbVor2013));
    plEZ_Vj->setVisible(l.eingabeSichtbar(Ein::edM2));
    // Only mode 1 shows the one-off form; every other mode shows the notice.
    einmalDeckel_->setCurrentIndex(l.modus() == 1 ? 0 : 1);
    lbEingabe->setText(ausUtf8(l.eingabeBeschriftung()));
    lbKVbes->setText(ausUtf8(l.zusatzbeitragBeschriftung()));
    prozKVbes->setToolTip(ausUtf8(l.zusatzbeitragHinweis()));
    schreibt_ = false;
}

// The tab the logic shows: the first again where the one-off tab is refused.
void TFrameLohnabrechnung::reiterAbgleichen() {
    // Setting the index emits currentChanged; the flag keeps that from reaching aendern.
    schreibt_ = true;
    PageControl1->setCurrentIndex(auswahlIndex(Ein::PageControl1, logik_->text(Ein::PageControl1)));
    schreibt_ = false;
}

void TFrameLohnabrechnung::NettoLohn() {
    logik_->rechnen();
    ergebnisseZeigen();
}

void TFrameLohnabrechnung::ergebnisseZeigen() {
    const Lohnabrechnung& l = *logik_;
    for (std::size_t i = 0; i < kErgebnisse; ++i)
        ergebnisse_[i]->setText(ausUtf8(l.caption(Erg(i))));
    for (std::size_t i = 0; i < kZeilen; ++i)
        for (QWidget* w : zeilen_[i])
            w->setVisible(l.sichtbar(Zeile(i)));
    for (Zeile z : kHinweise)
        static_cast<QLabel*>(zeilen_[std::size_t(z)].front())->setText(zeilen(l.hinweis(z)));
    lbAbgelehnt->setText(l.ablehnung() ? ausUtf8(l.ablehnung()->text) : QString());
    lbAbgelehnt->setVisible(l.ablehnung().has_value());
}

void TFrameLohnabrechnung::Initialisieren(int Modus) {
    // The old logic and every earlier input are dropped; the new object decides the whole screen
    // from here on.
    logik_ = std::make_unique<Lohnabrechnung>(*lv_, Modus, heute_);
    // The year range exists only now, as the spin fields were created with 0 to 0.
    edJahr->setMinValue(logik_->jahrVon());
    edJahr->setMaxValue(logik_->jahrBis());
    // the low-wage mode shows its old-contract panel only from 2013 to 2018
    // and no direct insurance
    for (QWidget* e : {plEintritt, static_cast<QWidget*>(rbVor2013),
                       static_cast<QWidget*>(rbAb2013), static_cast<QWidget*>(cbWie2013)})
        platzHalten(e, Modus == 3);
    // Depends on Modus, so this is set here for each mode rather than once in the constructor.
    platzHalten(rbDV_ab2005, Modus != 3);
    ansichten_->setCurrentIndex(0);
    // The tab is matched before abgleichen, so that the write-back already sees the logic's tab.
    reiterAbgleichen();
    abgleichen();
    NettoLohn();
}

void TFrameLohnabrechnung::FrameEnter() {
    // The year is clamped into the logic's range; a current year above jahrBis becomes jahrBis.
    const int jahr = std::clamp(heute_.jahr, logik_->jahrVon(), logik_->jahrBis());
    // Months 1 to 11 are kept and anything else becomes 1; the entry at monat - 1 of the month
    // list is sent as if typed.
    const int monat = heute_.monat >= 1 && heute_.monat <= 11 ? heute_.monat : 1;
    logik_->tippe(Ein::edJahr, std::to_string(jahr));
    logik_->tippe(Ein::cbMonat, auswahlEintraege(Ein::cbMonat)[std::size_t(monat - 1)]);
    nachAenderung();
    if (Eingabe->isVisible() && Eingabe->isEnabled()) Eingabe->setFocus(Qt::OtherFocusReason);
}

QString TFrameLohnabrechnung::Titel() const {
    return ausUtf8(logik_->titel());
}

Zahl TFrameLohnabrechnung::KVZusatz() const {
    // Parses the text shown in the field, so it yields whatever the last write-back or user edit
    // left there.
    return StrToBetrag(prozKVbes->text().toStdString());
}

void TFrameLohnabrechnung::GeburtsjahrExit() {
    if (schreibt_) return;
    // verlasse, not tippe: leaving the field is a separate event from typing in it.
    logik_->verlasse(Ein::Geburtsjahr);
    nachAenderung();
}

void TFrameLohnabrechnung::Tage1Change() {
    if (schreibt_) return;
    // Months and days are passed together, so the logic never works with one changed and the other
    // stale.
    logik_->tippe(Ein::edM1, text(Ein::edM1));
    logik_->tippe(Ein::edT1, text(Ein::edT1));
    nachAenderung();
}

void TFrameLohnabrechnung::Tage2Change() {
    if (schreibt_) return;
    logik_->tippe(Ein::edM2, text(Ein::edM2));
    logik_->tippe(Ein::edT2, text(Ein::edT2));
    nachAenderung();
}

void TFrameLohnabrechnung::check_Eintritt() {
    if (schreibt_) return;
    // If neither button is checked, rbAb2013 is sent. Switching buttons fires toggled for both, so
    // this runs twice per switch.
    Ein gewaehlt = rbVor2013->isChecked() ? Ein::rbVor2013 : Ein::rbAb2013;
    logik_->tippe(gewaehlt, text(gewaehlt));
    logik_->tippe(Ein::cbWie2013, text(Ein::cbWie2013));
    nachAenderung();
}

void TFrameLohnabrechnung::Einmalzahlung_belegen(bool immer) {
    const std::string m = logik_->einmalzahlungBelegen(immer);
    // Filling in may change the tab, so the tab is matched before the inputs are written back.
    reiterAbgleichen();
    abgleichen();
    NettoLohn();
    if (!m.empty()) ZeigeMeldung(ausUtf8(m));
}

void TFrameLohnabrechnung::edEZDblClick() {
    // Only results change, so no write-back of the inputs is needed.
    logik_->einmalspaltenZeigen(true);
    NettoLohn();
}

void TFrameLohnabrechnung::Label22DblClick() {
    logik_->davonKVZeigen(true);
    NettoLohn();
}

void TFrameLohnabrechnung::Berechnung_als_RTF() {
    // Unlike the tax frame, the report comes from the logic, not from the texts on the screen.
    berichtSchreiben(logik_->bericht(), RichEdit1);
}

bool TFrameLohnabrechnung::BerichtSichtbar() const {
    return ansichten_->currentIndex() == 1;
}

void TFrameLohnabrechnung::EingabeDblClick() {
    Berechnung_als_RTF();
    berichtZeigen(ansichten_, btnRTFzu);
}

void TFrameLohnabrechnung::btnRTFzuClick() {
    eingabenZeigen(ansichten_, btnRTFzu, Eingabe);
}

} // namespace brenvik
