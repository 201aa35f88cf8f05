/*
 * Builds the short-time allowance window and keeps it in step with a KUGabrechnung logic object.
 * The input tab, the payroll results and the effect panels sit side by side, or results and effect
 * in a scrolling pane on narrow screens, with a report page stacked in their place. Every control
 * is registered by its enum in felder_, labels_ or panels_, so that verbinden, feldText and
 * anzeigen can walk them by index. A change of a control goes to the logic through aendern, and
 * anzeigen then writes back every field, enabled state, caption and panel visibility; zeigt_ keeps
 * those write-backs from re-entering aendern. Initialisieren creates the logic and needs every
 * control and connection built first.
 */
#include "FrKUGBer.h"

#include "Fensterbausteine.h"

#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace brenvik {

namespace {

// Rows as tight as the payroll window's, so that the window fits a
// 1024 x 768 screen.
constexpr int kFeldHoehe = 22;
// Two pixels between rows, in each group, the header grid and the insurance grid.
constexpr int kZeilenAbstand = 2;
// the payroll's lines, so that the table look-up fits below them
constexpr int kErgebnisZeile = 20;

// PageControl1DrawTab: the tab filled, its caption bold in dark blue,
// centred, four pixels below the tab's top.
class Reiterleiste : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Only the tab shape comes from the style. Its inside, 2 px in from the top and both sides, is
    // filled with the button colour and the caption is painted on top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab o;
            initStyleOption(&o, i);
            style()->drawControl(QStyle::CE_TabBarTabShape, &o, &p, this);
            QRect r = tabRect(i).adjusted(2, 2, -2, 0);
            p.fillRect(r, palette().color(QPalette::Button));
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0x00, 0x00, 0x80));
            // Mnemonic ampersands are removed, since drawText would show them literally. The 2 px
            // shift plus the 2 px inset puts the caption four pixels below the tab's top.
            p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       tabText(i).remove(u'&'));
        }
    }
    // 16 px wider and 2 px taller than the style's size, leaving room for the bold caption.
    QSize tabSizeHint(int i) const override {
        QSize s = QTabBar::tabSizeHint(i);
        return {s.width() + 16, s.height() + 2};
    }
};

class Seiten : public QTabWidget {
public:
    // The custom bar is set before any tab is added, as QTabWidget requires.
    explicit Seiten(QWidget* parent) : QTabWidget(parent) { setTabBar(new Reiterleiste(this)); }
};

QLabel* text(const QString& t, QWidget* parent, bool hervorgehoben = false) {
    QLabel* l = beschriftung(t, parent);
    return hervorgehoben ? fett(l) : l;
}

// A group heading and the grid of its rows, added to the column.
QGridLayout* gruppeIn(const QString& titel, QVBoxLayout* spalte, QWidget* parent) {
    // Narrows gruppe's spacing to kZeilenAbstand, with no margin above the rows and 2 px below, to
    // keep the tab short.
    QGridLayout* r;
    QWidget* g = gruppe(titel, r, parent);
    g->layout()->setSpacing(kZeilenAbstand);
    r->setContentsMargins(10, 0, 10, 2);
    r->setVerticalSpacing(kZeilenAbstand);
    spalte->addWidget(g);
    return r;
}

// A line edit's base colour follows its enabled state: the parent's Base colour when active, its
// Button colour when not, so a disabled field looks like the panel behind it. Without a parent,
// the widget's own palette is the source.
void faerben(QWidget* w, bool aktiv) {
    QPalette p = w->palette();
    const QPalette& app = w->parentWidget() ? w->parentWidget()->palette() : w->palette();
    p.setColor(QPalette::Base, app.color(aktiv ? QPalette::Base : QPalette::Button));
    w->setPalette(p);
}

} // namespace

// The wage variables are shared through Lohn_Var(). Today's date is taken once, so every later
// Initialisieren uses the date the window was built on.
TFrameKUGabrechnung::TFrameKUGabrechnung(QWidget* parent)
    : QFrame(parent), lv_(&Lohn_Var()), heute_(heute()) {
    setObjectName(QStringLiteral("FrameKUGabrechnung1"));
    ansichten_ = new QStackedLayout(this);
    auto* normal = new QWidget(this);
    auto* h = new QHBoxLayout(normal);
    h->setContentsMargins(8, 4, 8, 4);
    h->setSpacing(12);
    // The inputs keep their fixed 440 px and get no share of spare width.
    h->addWidget(baueEingaben(), 0);
    QWidget* ergebnisse = baueErgebnisse();
    QWidget* auswirkung = baueAuswirkung();
    // Measured with every panel shown, before a case hides some: the window
    // keeps its width when the first case shows them.
    auswirkung->setMinimumWidth(auswirkung->sizeHint().width());
    // The effect column takes all spare width, while the results keep their fixed 380 px.
    h->addWidget(ergebnisse, 0);
    h->addWidget(auswirkung, 1);
    // On a narrow screen, results and effect move into one scrolling column. The margins, the 440
    // px inputs, the 380 px results and their spacings already take 8 + 440 + 12 + 380 + 12 = 852
    // px before the effect column starts.
    if (normal->sizeHint().width() > screen()->availableGeometry().width())
        untereinander(h, ergebnisse, auswirkung);
    // Page 0 holds the inputs and results, page 1 the report; BerichtSichtbar and the report
    // switches rely on this order.
    ansichten_->addWidget(normal);
    ansichten_->addWidget(baueBericht());
    // Connections exist before the logic does; aendern ignores every signal while logik_ is still
    // null.
    verbinden();
    // Fills every control from a fresh logic object; this must come last, after all controls are
    // registered.
    Initialisieren();
}

TFrameKUGabrechnung::~TFrameKUGabrechnung() = default;

void TFrameKUGabrechnung::untereinander(QHBoxLayout* spalten, QWidget* ergebnisse,
                                        QWidget* auswirkung) {
    // The scrolling pane belongs to the same page as the columns.
    QWidget* normal = spalten->parentWidget();
    auto* rechts = new QWidget(normal);
    // never squeezed below the height its lines need: the pane scrolls instead
    rechts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* v = new QVBoxLayout(rechts);
    v->setContentsMargins(0, 0, 4, 0);
    v->setSpacing(12);
    // the payroll as wide as the effect below it
    ergebnisse->setMaximumWidth(QWIDGETSIZE_MAX);
    v->addWidget(ergebnisse);
    v->addWidget(auswirkung);
    // The stretch keeps the panels at the top when the pane is taller than they are.
    v->addStretch(1);
    auto* rollen = new QScrollArea(normal);
    rollen->setObjectName(QStringLiteral("sbErgebnisse"));
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar always shows, so showing or hiding panels never changes the width left for them.
    rollen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With a resizable widget, the inner column follows the pane's width.
    rollen->setWidgetResizable(true);
    // no stop of its own on the way through the fields: the tab order stays
    // that of three columns, and the pane follows the focus
    rollen->setFocusPolicy(Qt::NoFocus);
    // Measured now, with every panel still shown: the pane keeps its width
    // whichever panels a case shows, so that the window does not change.
    rollen->setFixedWidth(rechts->sizeHint().width() +
                          rollen->verticalScrollBar()->sizeHint().width());
    rollen->setWidget(rechts);
    // The pane takes the spare width beside the inputs.
    spalten->addWidget(rollen, 1);
}

// Builds the single tab "Monatslohn": a header with name, month and year, then groups for wage,
// working time, taxation and social insurance, and the health insurance choice. Every input is
// stored in felder_ under its KUGEin.
QWidget* TFrameKUGabrechnung::baueEingaben() {
    PageControl1 = new Seiten(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // A fixed width, so that the results column keeps its place whatever the inputs show.
    PageControl1->setFixedWidth(440);
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("tsMonatslohn"));
    PageControl1->addTab(seite, QStringLiteral("Monatslohn"));
    auto* v = new QVBoxLayout(seite);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(kZeilenAbstand);

    // The object name comes from the logic's name for the field, and the field is registered under
    // it. The default width is 90 px.
    auto geld = [&](KUGEin e, const QString& format, int breite = 90) {
        TKBCurrencyEdit* f = geldfeld(name(e).data(), format, seite);
        f->setFixedWidth(breite);
        felder_[std::size_t(e)] = f;
        return f;
    };
    // Range and start value come from the logic's bereich, so a spin field starts at its lower
    // bound.
    auto spin = [&](KUGEin e, int breite) {
        KUGabrechnung::Bereich b = KUGabrechnung::bereich(e);
        TKSpinEdit* f = zahlfeld(name(e).data(), b.von, b.bis, b.von, seite);
        f->setFixedWidth(breite);
        felder_[std::size_t(e)] = f;
        return f;
    };
    // label and field; `mitte` goes between them where a row has two fields
    auto zeile = [](QGridLayout* r, QWidget* links, QWidget* feld, QWidget* mitte = nullptr) {
        // Each call appends a row. Without `mitte`, the label spans columns 0 and 1 and the field
        // stands in column 2; with it, columns 0, 1 and 2 hold label, middle widget and field.
        int z = r->rowCount();
        r->addWidget(links, z, 0, 1, mitte ? 1 : 2);
        if (mitte) r->addWidget(mitte, z, 1, Qt::AlignRight);
        r->addWidget(feld, z, 2, Qt::AlignRight);
        return z;
    };
    // A thousands separator and two decimals.
    const QString betrag = QStringLiteral("#,##0.00");

    // name, month and year
    auto* kopfzeile = new QGridLayout;
    kopfzeile->setContentsMargins(4, 0, 8, 4);
    kopfzeile->setHorizontalSpacing(6);
    kopfzeile->setVerticalSpacing(kZeilenAbstand);
    edName = new QLineEdit(seite);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setToolTip(QStringLiteral("Nur für den Ausdruck der Lohnabrechnung erforderlich"));
    felder_[std::size_t(KUGEin::edName)] = edName;
    cbMonat = new QComboBox(seite);
    cbMonat->setObjectName(QStringLiteral("cbMonat"));
    // The month texts come from the logic, so setCurrentText in anzeigen finds each text the logic
    // returns.
    for (std::string_view m : auswahlEintraege(KUGEin::cbMonat))
        cbMonat->addItem(ausUtf8(m));
    cbMonat->setFixedWidth(110);
    felder_[std::size_t(KUGEin::cbMonat)] = cbMonat;
    edJahr = spin(KUGEin::edJahr, 70);
    kopfzeile->addWidget(text(QStringLiteral("Name"), seite), 0, 0);
    kopfzeile->addWidget(edName, 0, 1, 1, 2);
    kopfzeile->addWidget(text(QStringLiteral("Monat / Jahr"), seite), 1, 0);
    auto* mj = new QHBoxLayout;
    mj->setSpacing(6);
    mj->addStretch(1);
    mj->addWidget(cbMonat);
    mj->addWidget(edJahr);
    // Month and year are pushed to the right edge, under the name field.
    kopfzeile->addLayout(mj, 1, 1, 1, 2);
    kopfzeile->setColumnStretch(1, 1);
    v->addLayout(kopfzeile);

    QGridLayout* r = gruppeIn(QStringLiteral("Angaben zum Arbeitslohn "), v, seite);
    Eingabe = geld(KUGEin::Eingabe, betrag);
    const QString hinweis1 = QStringLiteral(
        "Tragen Sie hier Ihren ´regulären´ Brutto-Monats-Lohn ein.\n\nDieser wird entsprechend "
        "der Angaben zu KUG / Arbeitszeit\nautomatisch gemindert.\n");
    auto* lEingabe = text(QStringLiteral("Regulärer &Brutto-Monats-Lohn"), seite);
    // The buddy lets the mnemonic in the caption move the focus to the wage field.
    lEingabe->setBuddy(Eingabe);
    lEingabe->setToolTip(hinweis1);
    zeile(r, lEingabe, Eingabe);
    VWL = geld(KUGEin::VWL, betrag, 80);
    VWL_AG = geld(KUGEin::VWL_AG, betrag, 80);
    auto* lVWL = text(QStringLiteral("&VWL / AG-Anteil"), seite);
    lVWL->setBuddy(VWL);
    // VWL goes in the middle column, the employer's share VWL_AG at the right.
    zeile(r, lVWL, VWL_AG, VWL);
    istE_plus = geld(KUGEin::istE_plus, betrag);
    const QString hinweis2 = QStringLiteral(
        "Entgelte dieses Arbeitgebers, die dem \nSoll- und dem Ist-Entgelt zu 100% "
        "hinzuzurechnen sind.\n \nz. B. sozialversicherungspflichtige Schichtzuschläge\n");
    auto* lPlus = text(QStringLiteral("Soll-/Ist-Entgelt (KUG) erhöhende Beträge"), seite);
    lPlus->setToolTip(hinweis2);
    istE_plus->setToolTip(hinweis2);
    zeile(r, lPlus, istE_plus);

    r = gruppeIn(QStringLiteral("Angaben zu KUG / Arbeitszeit "), v, seite);
    Soll_Stunden = geld(KUGEin::Soll_Stunden, betrag);
    Ist_Stunden = geld(KUGEin::Ist_Stunden, betrag);
    KUG_Stunden = geld(KUGEin::KUG_Stunden, betrag);
    // The KUG hours are derived, not typed. anzeigen never changes their enabled state, so they
    // stay disabled and out of the tab order.
    KUG_Stunden->setEnabled(false);
    KUG_Stunden->setFocusPolicy(Qt::NoFocus);
    zeile(r, text(QStringLiteral("Soll-Stunden"), seite), Soll_Stunden);
    zeile(r, text(QStringLiteral("Ist-Stunden"), seite), Ist_Stunden);
    zeile(r, text(QStringLiteral("KUG-Stunden"), seite), KUG_Stunden);
    KUG_Monate = spin(KUGEin::KUG_Monate, 50);
    zeile(r, text(QStringLiteral("Vorraussichtliche Anzahl der KUG-Monate im Jahr"), seite),
          KUG_Monate);

    r = gruppeIn(QStringLiteral("Angaben zur Besteuerung "), v, seite);
    edStKl = spin(KUGEin::edStKl, 44);
    edKFB = new QLineEdit(seite);
    edKFB->setObjectName(QStringLiteral("edKFB"));
    // The mask "0,0" takes one optional digit on each side of the comma, and blanks fill empty
    // places. feldText strips those blanks, so an untouched field reads "," and "1,5" reads as
    // typed.
    edKFB->setInputMask(QStringLiteral("0,0; "));
    edKFB->setAlignment(Qt::AlignRight);
    edKFB->setFixedWidth(36);
    felder_[std::size_t(KUGEin::edKFB)] = edKFB;
    auto* stkl = new QWidget(seite);
    auto* sh = new QHBoxLayout(stkl);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->setSpacing(4);
    sh->addWidget(edStKl);
    sh->addWidget(new QLabel(QStringLiteral("/"), stkl));
    sh->addWidget(edKFB);
    auto* lStKl = text(QStringLiteral("&Steuerklasse / Anzahl KFB"), seite);
    lStKl->setBuddy(edStKl);
    zeile(r, lStKl, stkl);
    // A factor with three decimals, such as 0.950.
    edFaktor = geld(KUGEin::edFaktor, QStringLiteral("0.000"), 60);
    lbFaktor = text(QStringLiteral("Faktor (gem. § 39f EStG)"), seite);
    lbFaktor->setObjectName(QStringLiteral("lbFaktor"));
    // Registered among the panels, but anzeigen shows or hides it together with edFaktor instead
    // of by its own panel state.
    panels_[std::size_t(KUGPanel::lbFaktor)] = lbFaktor;
    zeile(r, lbFaktor, edFaktor);
    edFrei = geld(KUGEin::edFrei, QStringLiteral("#,##0"));
    zeile(r, text(QStringLiteral("Freibetrag lt. LSt-Karte (monatlich)"), seite), edFrei);
    cbKiSt = new QCheckBox(QStringLiteral("&Kirchensteuer-Pflicht"), seite);
    cbKiSt->setObjectName(QStringLiteral("cbKiSt"));
    felder_[std::size_t(KUGEin::cbKiSt)] = cbKiSt;
    edKiSt = spin(KUGEin::edKiSt, 44);
    // The check box stands in column 0, "KiSt-Satz" in the middle and the rate at the right.
    zeile(r, cbKiSt, edKiSt, text(QStringLiteral("KiSt-Satz"), seite));
    cbAEB = new QCheckBox(QStringLiteral("Altersentlastungsbetrag"), seite);
    cbAEB->setObjectName(QStringLiteral("cbAEB"));
    felder_[std::size_t(KUGEin::cbAEB)] = cbAEB;
    Geburtsjahr = new QLineEdit(seite);
    Geburtsjahr->setObjectName(QStringLiteral("Geburtsjahr"));
    // Four characters, a year such as 1958.
    Geburtsjahr->setMaxLength(4);
    Geburtsjahr->setAlignment(Qt::AlignRight);
    Geburtsjahr->setFixedWidth(44);
    felder_[std::size_t(KUGEin::Geburtsjahr)] = Geburtsjahr;
    zeile(r, cbAEB, Geburtsjahr, text(QStringLiteral("Geburtsjahr"), seite));

    r = gruppeIn(QStringLiteral("Angaben zur Sozial-Versicherung "), v, seite);
    edRegion = new QComboBox(seite);
    edRegion->setObjectName(QStringLiteral("edRegion"));
    // The region texts come from the logic, as the months do.
    for (std::string_view e : auswahlEintraege(KUGEin::edRegion))
        edRegion->addItem(ausUtf8(e));
    edRegion->setFixedWidth(120);
    felder_[std::size_t(KUGEin::edRegion)] = edRegion;
    zeile(r, text(QStringLiteral("Region (für Beitrags-BMG)"), seite), edRegion);
    cbKinderlos = new QCheckBox(QStringLiteral("erhöhter PV-Satz (kinderlos)"), seite);
    cbKinderlos->setObjectName(QStringLiteral("cbKinderlos"));
    cbKinderlos->setToolTip(QStringLiteral("Markieren Sie dieses Feld, wenn der\nArbeitnehmer wg. "
                                           "Kinderlosigkeit den\nerhöhten Pflegeversicherungssatz\n"
                                           "zahlen muss.\n"));
    felder_[std::size_t(KUGEin::cbKinderlos)] = cbKinderlos;
    // The check box spans all three columns, as it has no field of its own.
    r->addWidget(cbKinderlos, r->rowCount(), 0, 1, 3);

    // health and care insurance: three choices, the private one with its
    // premiums in two rows
    auto* kv = new QGridLayout;
    kv->setContentsMargins(10, 2, 10, 4);
    kv->setHorizontalSpacing(4);
    kv->setVerticalSpacing(kZeilenAbstand);
    // the radio buttons stand under the two-line caption
    auto* lKV = text(QStringLiteral("Kranken- und\nPflegeversicherung:"), seite);
    kv->addWidget(lKV, 0, 0, 1, 5);
    // The object name and the slot in felder_ both come from the enum, like the other inputs.
    auto radio = [&](KUGEin e, const QString& t) {
        auto* b = new QRadioButton(t, seite);
        b->setObjectName(ausUtf8(name(e)));
        felder_[std::size_t(e)] = b;
        return b;
    };
    rbGesetz = radio(KUGEin::rbGesetz, QStringLiteral("gesetzlich:"));
    rbFreiwillig = radio(KUGEin::rbFreiwillig, QStringLiteral("freiwillig:"));
    rbPrivat = radio(KUGEin::rbPrivat, QStringLiteral("privat:"));
    // Within the group, checking one of the three insurance kinds unchecks the other two.
    auto* gruppeKV = new QButtonGroup(this);
    for (QRadioButton* b : {rbGesetz, rbFreiwillig, rbPrivat})
        gruppeKV->addButton(b);
    // The rate fields are shown but never typed in: disabled and coloured like the panel from the
    // start.
    auto satzFeld = [&](const char* n, int breite) {
        auto* e = new QLineEdit(seite);
        e->setObjectName(QLatin1String(n));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(breite);
        e->setEnabled(false);
        faerben(e, false);
        return e;
    };
    prozKV = satzFeld("prozKV", 40);
    // Registered, so anzeigen writes the rate the logic returns; its enabled state is skipped
    // there, so it stays disabled.
    felder_[std::size_t(KUGEin::prozKV)] = prozKV;
    prozKVbes = satzFeld("prozKVbes", 30);
    // Not registered in felder_, so this supplementary rate text is never rewritten by anzeigen.
    prozKVbes->setText(QStringLiteral("0,9"));
    auto* satz = new QHBoxLayout;
    satz->setSpacing(4);
    satz->addWidget(prozKV);
    satz->addWidget(new QLabel(QStringLiteral("% zzgl."), seite));
    satz->addWidget(prozKVbes);
    satz->addWidget(new QLabel(QStringLiteral("%"), seite));
    satz->addStretch(1);
    kv->addWidget(rbGesetz, 1, 0);
    kv->addLayout(satz, 1, 1, 1, 4);
    kv->addWidget(rbFreiwillig, 2, 0);
    kv->addWidget(new QLabel(QStringLiteral("%-Satz wie gesetzlich - auf BBG"), seite), 2, 1, 1, 4);
    edKV = geld(KUGEin::edKV, betrag, 70);
    edPV = geld(KUGEin::edPV, betrag, 60);
    basisKV = geld(KUGEin::basisKV, betrag, 70);
    basisPV = geld(KUGEin::basisPV, betrag, 60);
    auto* lBeitrag = new QLabel(QStringLiteral("Beitrag KV"), seite);
    lBeitrag->setToolTip(QStringLiteral("Tragen Sie hier den GESAMTEN Beitrag zur privaten KV / "
                                        "PV ein;\nder Arbeitgeber-Anteil wird automatisch "
                                        "ermittelt\n"));
    auto* lBasis = new QLabel(QStringLiteral("davon Basis-Beiträge"), seite);
    lBasis->setToolTip(QStringLiteral(
        "Tragen Sie hier den Beitrag zur privaten KV / PV ein,\nder der Basis-Absicherung i.S.d. "
        "§ 10 Abs. 1 Nr. 3 EStG\ndient. Nur dieser Beitrag ist steuerlich "
        "berücksichtigungsfähig\n"));
    // The private choice has its total premiums in row 3 and the deductible basic premiums in row
    // 4, KV in column 2 and PV in column 4.
    kv->addWidget(rbPrivat, 3, 0);
    kv->addWidget(lBeitrag, 3, 1, Qt::AlignRight);
    kv->addWidget(edKV, 3, 2);
    kv->addWidget(new QLabel(QStringLiteral("PV"), seite), 3, 3);
    kv->addWidget(edPV, 3, 4);
    kv->addWidget(lBasis, 4, 0, 1, 2, Qt::AlignRight);
    kv->addWidget(basisKV, 4, 2);
    kv->addWidget(new QLabel(QStringLiteral("PV"), seite), 4, 3);
    kv->addWidget(basisPV, 4, 4);
    kv->setColumnStretch(1, 1);
    v->addLayout(kv);
    v->addStretch(1);
    // Each line edit and combo box among the page's descendants, found recursively, gets the 22 px
    // height that fits the window on the screen.
    for (QWidget* e : seite->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(e) || qobject_cast<QComboBox*>(e))
            e->setFixedHeight(kFeldHoehe);
    // The tab widget is returned, not the page, since it is what goes into the row.
    return PageControl1;
}

QWidget* TFrameKUGabrechnung::baueErgebnisse() {
    auto* w = new QWidget(this);
    // A fixed width, lifted to a minimum only when the window stacks results and effect.
    w->setFixedWidth(380);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    plErgebnis = ueberschrift(QStringLiteral("Lohnabrechnung mit KUG"),
                              TKPanelFormatVorlage::fvUeberschriftKS2, w);
    plErgebnis->setObjectName(QStringLiteral("plErgebnis"));
    v->addWidget(plErgebnis);

    auto* r = new QGridLayout;
    r->setContentsMargins(10, 4, 6, 0);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(1);
    r->setColumnStretch(0, 1);
    // Each result label is registered in labels_ under its KUGErg; anzeigen fills its text from
    // the logic's caption.
    auto label = [&](KUGErg e, bool fett) {
        auto* l = text({}, w, fett);
        l->setObjectName(ausUtf8(name(e)));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_[std::size_t(e)] = l;
        return l;
    };
    // KUGErg::Anzahl as the share means that the row has no percentage. A percentage label is as
    // wide as "(99,99 %)", so that the column does not move as values change.
    auto zeile = [&](const QString& t, KUGErg betrag, bool fett, KUGErg anteil = KUGErg::Anzahl) {
        int z = r->rowCount();
        QLabel* l = text(t, w, fett);
        r->addWidget(l, z, 0);
        QLabel* b = label(betrag, fett);
        b->setMinimumWidth(84);
        r->addWidget(b, z, 1);
        l->setMinimumHeight(kErgebnisZeile);
        b->setMinimumHeight(kErgebnisZeile);
        if (anteil != KUGErg::Anzahl) {
            QLabel* a = label(anteil, false);
            a->setMinimumHeight(kErgebnisZeile);
            a->setMinimumWidth(a->fontMetrics().horizontalAdvance(QStringLiteral("(99,99 %)")));
            r->addWidget(a, z, 2);
        }
        return l;
    };
    auto strich = [&] {
        auto* s = new QFrame(w);
        s->setFrameShape(QFrame::HLine);
        s->setFrameShadow(QFrame::Sunken);
        r->addWidget(s, r->rowCount(), 0, 1, 3);
    };
    zeile(QStringLiteral("Bruttolohn"), KUGErg::showBrutto, true);
    KUGText = zeile(QStringLiteral("Kurzarbeitergeld"), KUGErg::showKUG, true);
    KUGText->setObjectName(QStringLiteral("KUGText"));
    // A double click on the allowance caption is caught in eventFilter.
    KUGText->installEventFilter(this);
    // Each rule spans all three columns.
    strich();
    zeile(QStringLiteral("Lohnsteuer"), KUGErg::showLSt, false);
    zeile(QStringLiteral("Solidaritätszuschlag"), KUGErg::showSolZ, false);
    zeile(QStringLiteral("Kirchensteuer"), KUGErg::showKiSt, false);
    zeile(QStringLiteral("Summe Steuerabzüge"), KUGErg::showSteuer, true, KUGErg::showSteuerProz);
    strich();
    zeile(QStringLiteral("Renten-Versicherung"), KUGErg::showRV, false);
    zeile(QStringLiteral("Kranken-Versicherung"), KUGErg::showKV, false);
    zeile(QStringLiteral("Pflege-Versicherung"), KUGErg::showPV, false);
    zeile(QStringLiteral("Arbeitslosen-Versicherung"), KUGErg::showAV, false);
    zeile(QStringLiteral("Summe Sozialversicherung"), KUGErg::showSV, true, KUGErg::showSVProz);
    strich();
    zeile(QStringLiteral("Nettolohn"), KUGErg::showNetto, true, KUGErg::showNettoProz);
    zeile(QStringLiteral("abzgl. VWL-Zahlung durch den AG"), KUGErg::showVWLZahlung, false);
    zeile(QStringLiteral("abzgl. KV-/PV-Beitrag"), KUGErg::showKVpriv, false);
    zeile(QStringLiteral("zzgl. KV-/PV-Anteil Arbeitgeber"), KUGErg::showKVag, false);
    strich();
    zeile(QStringLiteral("Auszahlung"), KUGErg::showAuszahlung, true, KUGErg::showZahlungProz);
    v->addLayout(r);

    lbAbgelehnt = new QLabel(w);
    lbAbgelehnt->setObjectName(QStringLiteral("lbAbgelehnt"));
    lbAbgelehnt->setWordWrap(true);
    // The rejection text is in dark red on a light red box, set apart from the results.
    lbAbgelehnt->setStyleSheet(QStringLiteral(
        "QLabel { color: #8B0000; font-weight: bold; background: #FFF0F0; border: 1px solid "
        "#D8A0A0; padding: 4px; }"));
    // Registered as a panel, so the logic decides when the rejection shows; its text is written in
    // anzeigen.
    panels_[std::size_t(KUGPanel::lbAbgelehnt)] = lbAbgelehnt;
    v->addSpacing(6);
    v->addWidget(lbAbgelehnt);

    // working labels of the allowance, shown with the table look-up
    auto* hilfe = new QGridLayout;
    hilfe->setContentsMargins(10, 6, 6, 0);
    hilfe->setVerticalSpacing(1);
    hilfe->setColumnStretch(0, 1);
    const std::pair<KUGErg, const char*> hilfsLabels[] = {
        {KUGErg::minus1, "Differenz zwischen Sollentgelt und Kurzlohn"},
        {KUGErg::lsatz1, "Leistungssatz auf Sollentgelt"},
        {KUGErg::lsatz2, "abzgl. Leistungssatz auf Kurzlohn"}};
    for (const auto& [e, hinweis] : hilfsLabels) {
        QLabel* l = label(e, false);
        l->setToolTip(QString::fromUtf8(hinweis));
        auto* t = text(QString::fromUtf8(hinweis), w);
        QFont f = t->font();
        f.setItalic(true);
        t->setFont(f);
        int z = hilfe->rowCount();
        hilfe->addWidget(t, z, 0);
        hilfe->addWidget(l, z, 1);
        // the caption comes and goes with its value
        l->setProperty("beschriftung", QVariant::fromValue<QObject*>(t));
        // Maps each working value to the panel slot of the same name.
        panels_[std::size_t(e == KUGErg::minus1   ? KUGPanel::minus1
                            : e == KUGErg::lsatz1 ? KUGPanel::lsatz1
                                                  : KUGPanel::lsatz2)] = l;
    }
    v->addLayout(hilfe);

    auto* tabelle = new QWidget(w);
    tabelle->setObjectName(QStringLiteral("plKUG_Leistungssatz"));
    panels_[std::size_t(KUGPanel::plKUG_Leistungssatz)] = tabelle;
    auto* tv = new QVBoxLayout(tabelle);
    tv->setContentsMargins(0, 6, 0, 0);
    tv->setSpacing(2);
    QGridLayout* t = gruppeIn(QStringLiteral("KUG-Tabelle"), tv, tabelle);
    yBAL = geldfeld("yBAL", QStringLiteral("#,##0.00"), tabelle);
    yBAL->setFixedWidth(90);
    felder_[std::size_t(KUGEin::yBAL)] = yBAL;
    // The table's tax class runs from 1 to 6 and starts at 1; its range does not come from the
    // logic.
    yStKl = zahlfeld("yStKl", 1, 6, 1, tabelle);
    yStKl->setFixedWidth(44);
    felder_[std::size_t(KUGEin::yStKl)] = yStKl;
    yKinder = new QLineEdit(tabelle);
    yKinder->setObjectName(QStringLiteral("yKinder"));
    yKinder->setInputMask(QStringLiteral("0,0; "));
    yKinder->setAlignment(Qt::AlignRight);
    yKinder->setFixedWidth(36);
    felder_[std::size_t(KUGEin::yKinder)] = yKinder;
    btnKUG_Leistungssatz = new QPushButton(QStringLiteral("Berechnen"), tabelle);
    btnKUG_Leistungssatz->setObjectName(QStringLiteral("btnKUG_Leistungssatz"));
    // The looked-up benefit rate is a bold result label, filled from the logic like the others.
    QLabel* ergebnis = label(KUGErg::ergebnis, true);
    t->addWidget(text(QStringLiteral("BAL"), tabelle), 0, 0);
    t->addWidget(yBAL, 0, 2, Qt::AlignRight);
    t->addWidget(text(QStringLiteral("Steuerklasse"), tabelle), 1, 0);
    t->addWidget(yStKl, 1, 2, Qt::AlignRight);
    t->addWidget(text(QStringLiteral("Kinder"), tabelle), 2, 0);
    t->addWidget(yKinder, 2, 2, Qt::AlignRight);
    t->addWidget(btnKUG_Leistungssatz, 3, 0, Qt::AlignLeft);
    t->addWidget(text(QStringLiteral("Leistungssatz"), tabelle, true), 4, 0);
    t->addWidget(ergebnis, 4, 2);
    v->addWidget(tabelle);
    v->addStretch(1);
    return w;
}

QWidget* TFrameKUGabrechnung::baueAuswirkung() {
    auto* w = new QWidget(this);
    // A floor for the effect column. The constructor raises it to the width with every panel
    // shown.
    w->setMinimumWidth(360);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    // Each panel is a widget registered in panels_ under its KUGPanel, with a grid whose column 0
    // stretches.
    auto panel = [&](KUGPanel p) {
        auto* pl = new QWidget(w);
        pl->setObjectName(ausUtf8(name(p)));
        panels_[std::size_t(p)] = pl;
        auto* r = new QGridLayout(pl);
        r->setContentsMargins(10, 2, 6, 4);
        r->setHorizontalSpacing(6);
        r->setVerticalSpacing(1);
        r->setColumnStretch(0, 1);
        return std::make_pair(pl, r);
    };
    auto label = [&](KUGErg e, bool fett) {
        auto* l = text({}, w, fett);
        l->setObjectName(ausUtf8(name(e)));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(84);
        labels_[std::size_t(e)] = l;
        return l;
    };
    // With `spalte` 2, the caption spans columns 0 and 1. With 1, it keeps only column 0, leaving
    // column 2 free for a second value in the same row.
    auto zeile = [&](QGridLayout* r, const QString& t, KUGErg e, bool fett = false,
                     int spalte = 2) {
        int z = r->rowCount();
        r->addWidget(text(t, w, fett), z, 0, 1, spalte == 2 ? 2 : 1);
        r->addWidget(label(e, fett), z, spalte);
        return z;
    };

    auto [auswirkung, a] = panel(KUGPanel::plKUG_Auswirkung);
    auto* av = new QVBoxLayout;
    av->setContentsMargins(0, 0, 0, 0);
    av->setSpacing(4);
    av->addWidget(ueberschrift(QStringLiteral("Auswirkung der Kurzarbeit"),
                               TKPanelFormatVorlage::fvUeberschriftKS2, auswirkung));
    a->setContentsMargins(0, 0, 0, 0);
    // The heading spans the panel's three columns in row 0, above the inner grid.
    a->addLayout(av, 0, 0, 1, 3);
    auto* innen = new QGridLayout;
    innen->setContentsMargins(10, 2, 6, 2);
    innen->setHorizontalSpacing(6);
    innen->setVerticalSpacing(1);
    innen->setColumnStretch(0, 1);
    a->addLayout(innen, 1, 0, 1, 3);
    zeile(innen, QStringLiteral("Auszahlungsbetrag, der sich\nohne Kurzarbeit ergeben hätte"),
          KUGErg::showAuszahlung_ohneKUG);
    zeile(innen, QStringLiteral("Tatsächlicher Auszahlungsbetrag"), KUGErg::showAuszahlung_mitKUG);
    zeile(innen, QStringLiteral("Verminderte Auszahlung"), KUGErg::showAuszahlung_Diff, true);

    auto [ausgleich, n] = panel(KUGPanel::plKUG_NettolohnAusgleich);
    zeile(n, QStringLiteral("Realer Nettolohnverlust"), KUGErg::showNettolohnverlust);
    int z = n->rowCount();
    auto* davon = new QHBoxLayout;
    davon->setSpacing(4);
    davon->addWidget(text(QStringLiteral("davon"), w));
    // The allowance share sits left-aligned right after "davon", without the usual minimum width.
    QLabel* proz = label(KUGErg::showKUGproz, false);
    proz->setMinimumWidth(0);
    proz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    davon->addWidget(proz);
    davon->addStretch(1);
    n->addLayout(davon, z, 0);
    n->addWidget(label(KUGErg::showNettolohnverlust_proz, false), z, 1);
    z = n->rowCount();
    auto* tabelle = new QHBoxLayout;
    tabelle->setSpacing(4);
    QLabel* proz2 = label(KUGErg::showKUGproz2, false);
    proz2->setMinimumWidth(0);
    proz2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tabelle->addWidget(proz2);
    tabelle->addWidget(text(QStringLiteral("lt. KUG-Tabelle"), w));
    tabelle->addStretch(1);
    n->addLayout(tabelle, z, 0);
    n->addWidget(label(KUGErg::showKUG2, false), z, 1);
    zeile(n, QStringLiteral("Differenz"), KUGErg::showNettolohnverlust_Diff);
    zeile(n, QStringLiteral("Tatsächlicher Nettolohn-Ausgleich\ndurch Kurzarbeitergeld"),
          KUGErg::showNettolohnverlust_Diff_proz, true);
    // The compensation panel is nested in the effect panel, so hiding the effect hides it too,
    // while each can still be hidden on its own.
    a->addWidget(ausgleich, 2, 0, 1, 3);
    v->addWidget(auswirkung);

    auto [jahr, j] = panel(KUGPanel::plKUGJahr);
    j->setContentsMargins(0, 6, 0, 4);
    j->addWidget(
        ueberschrift(QStringLiteral("Auswirkung der Kurzarbeit inkl.\nBerücksichtigung der "
                                    "steuerlichen Auswirkung"),
                     TKPanelFormatVorlage::fvUeberschriftKS3, jahr),
        0, 0, 1, 3);
    // A fixed 38 px for the heading's two lines.
    j->itemAtPosition(0, 0)->widget()->setFixedHeight(38);
    auto* ji = new QGridLayout;
    ji->setContentsMargins(10, 2, 6, 2);
    ji->setHorizontalSpacing(6);
    ji->setVerticalSpacing(1);
    ji->setColumnStretch(0, 1);
    j->addLayout(ji, 1, 0, 1, 3);
    zeile(ji, QStringLiteral("Kurzarbeitergeld"), KUGErg::showKUG3);
    zeile(ji, QStringLiteral("Jahressteuer ohne KUG"), KUGErg::showESt_ohneKUG, false, 1);
    zeile(ji, QStringLiteral("Jahressteuer mit KUG"), KUGErg::showESt_mitKUG, false, 1);
    z = zeile(ji, QStringLiteral("Steuermehrbelastung p.a. / mtl."), KUGErg::showESt_Diff_pa, false,
              1);
    // The monthly difference goes in column 2, beside the annual one in column 1.
    ji->addWidget(label(KUGErg::showESt_Diff_mtl, false), z, 2);
    zeile(ji, QStringLiteral("verbleiben"), KUGErg::showMinusSumme, true);
    // The caption "verbleiben" is right-aligned, under the amounts it sums up.
    static_cast<QLabel*>(ji->itemAtPosition(ji->rowCount() - 1, 0)->widget())
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeile(ji, QStringLiteral("Ausgleich durch Kurzarbeitergeld"), KUGErg::showNettoVerlust_proz);
    zeile(ji, QStringLiteral("Mtl. Minderung des verfügbaren Einkommens"), KUGErg::showNettoVerlust,
          true);
    v->addWidget(jahr);

    plHint = new QPlainTextEdit(w);
    plHint->setObjectName(QStringLiteral("plHint"));
    plHint->setReadOnly(true);
    plHint->setFocusPolicy(Qt::NoFocus);
    plHint->setFrameShape(QFrame::Box);
    plHint->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plHint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plHint->setLineWrapMode(QPlainTextEdit::NoWrap);
    plHint->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #FFFFCE; border: 1px solid #C8C8A0; padding: 2px; }"));
    plHint->setPlainText(
        QStringLiteral("Das Kurzarbeitergeld ist in der Einkommensteuer-Erklärung im\n"
                       "Rahmen des Progressionsvorbehalts zu berücksichtigen. D.h.\n"
                       "es unterliegt nicht direkt der Einkommensteuer, erhöht aber\n"
                       "den auf die 'normalen' Einkünfte anzuwendenden Steuersatz.\n\n"
                       "Die Steuermehrbelastung wurde unter Berücksichtigung der\n"
                       "Vorsorgepauschale ermittelt. Sie kann durch weitere\n"
                       "Vorsorgeaufwendungen sowie weitere Einkünfte und/oder\n"
                       "Ausgaben vom berechneten Wert abweichen."));
    // Without scroll bars, the box must be as tall as its text: nine lines counting the blank one,
    // plus 14 px for frame and padding.
    plHint->setFixedHeight(plHint->fontMetrics().lineSpacing() * 9 + 14);
    // Registered as a panel, so the logic decides when the hint shows.
    panels_[std::size_t(KUGPanel::plHint)] = plHint;
    v->addSpacing(6);
    v->addWidget(plHint);
    v->addStretch(1);
    return w;
}

QWidget* TFrameKUGabrechnung::baueBericht() {
    return berichtsansicht(this, RichEdit1, btnRTFzu);
}

void TFrameKUGabrechnung::verbinden() {
    // Each registered control reports changes by its type. Combo boxes report a new index, and
    // check boxes each toggle. Line edits report each text change. A control matching none of the
    // four types gets no connection here.
    for (std::size_t i = 0; i < kKUGEingaben; ++i) {
        KUGEin e = KUGEin(i);
        QWidget* w = felder_[i];
        auto melde = [this, e] { aendern(e); };
        if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::currentIndexChanged, this, melde);
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            connect(r, &QRadioButton::toggled, this, [this, e](bool an) {
                // toggled also fires for the button being switched off; only the newly checked one
                // reports, so a switch is reported once.
                if (an) aendern(e);
            });
        else if (auto* h = qobject_cast<QCheckBox*>(w))
            connect(h, &QCheckBox::toggled, this, melde);
        else if (auto* l = qobject_cast<QLineEdit*>(w))
            connect(l, &QLineEdit::textChanged, this, melde);
    }
    // Entering the target hours is only passed to the logic; no refresh follows.
    connect(Soll_Stunden, &TKBCurrencyEdit::betreten, this,
            [this] { logik_->betreten(KUGEin::Soll_Stunden); });
    // The birth year is handed over when editing ends, then every control is refreshed.
    connect(Geburtsjahr, &QLineEdit::editingFinished, this, [this] {
        logik_->verlassen(KUGEin::Geburtsjahr);
        anzeigen();
    });
    // A double click on either wage field opens the report.
    for (TKBCurrencyEdit* e : {Eingabe, istE_plus})
        connect(e, &TKBCurrencyEdit::doppelklick, this, [this] { EingabeDblClick(); });
    connect(btnKUG_Leistungssatz, &QPushButton::clicked, this,
            [this] { plKUG_LeistungssatzClick(); });
    connect(btnRTFzu, &QPushButton::clicked, this, [this] { btnRTFzuClick(); });
}

bool TFrameKUGabrechnung::eventFilter(QObject* o, QEvent* e) {
    // The double click is consumed, so the label sees nothing of it.
    if (o == KUGText && e->type() == QEvent::MouseButtonDblClick) {
        KUGTextDblClick();
        return true;
    }
    return QFrame::eventFilter(o, e);
}

// Turns a control into the text the logic takes: a combo box's current text, "1" or "0" for a
// checked or unchecked button, a line edit's text. Any control that is neither combo box nor
// button is read as a line edit.
QString TFrameKUGabrechnung::feldText(KUGEin e) const {
    QWidget* w = felder_[std::size_t(e)];
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    auto* l = qobject_cast<QLineEdit*>(w);
    // a mask shows blanks where nothing is typed
    return l->inputMask().isEmpty() ? l->text() : l->text().remove(u' ');
}

void TFrameKUGabrechnung::aendern(KUGEin e) {
    // zeigt_ is set while anzeigen writes back, so the signals those writes cause are dropped.
    // logik_ is null until Initialisieren.
    if (zeigt_ || !logik_) return;
    // A rejected text is dropped; anzeigen still runs and puts the logic's own text back into the
    // control.
    try {
        logik_->setze(e, feldText(e).toStdString());
    } catch (const std::invalid_argument&) {
        // a control offers only what the logic takes
    }
    anzeigen();
}

// Writes the logic's state into every control; zeigt_ blocks aendern meanwhile.
void TFrameKUGabrechnung::anzeigen() {
    zeigt_ = true;
    const KUGabrechnung& k = *logik_;
    for (std::size_t i = 0; i < kKUGEingaben; ++i) {
        KUGEin e = KUGEin(i);
        QWidget* w = felder_[i];
        const QString soll = QString::fromStdString(k.text(e));
        // Only a differing text is written, so a line edit being typed in keeps its cursor, which
        // setText would move.
        if (feldText(e) != soll) {
            if (auto* c = qobject_cast<QComboBox*>(w))
                c->setCurrentText(soll);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setChecked(soll == QLatin1String("1"));
            else if (auto* l = qobject_cast<QLineEdit*>(w))
                l->setText(soll);
        }
        // KUG hours and the health rate stay disabled whatever the logic says.
        if (e == KUGEin::KUG_Stunden || e == KUGEin::prozKV) continue;
        bool aktiv = k.aktiv(e);
        if (w->isEnabled() != aktiv) {
            w->setEnabled(aktiv);
            // Only line edits change colour with their state.
            if (qobject_cast<QLineEdit*>(w)) faerben(w, aktiv);
        }
    }
    // Factor field and caption follow the field's visibility, which is why lbFaktor is skipped
    // among the panels.
    const bool faktor = k.sichtbar(KUGEin::edFaktor);
    edFaktor->setVisible(faktor);
    lbFaktor->setVisible(faktor);
    for (std::size_t i = 0; i < kKUGErgebnisse; ++i)
        labels_[i]->setText(QString::fromStdString(k.caption(KUGErg(i))));
    // Each panel's visibility comes from the logic, and a working value's caption follows its
    // value.
    for (std::size_t i = 0; i < kKUGPanels; ++i) {
        KUGPanel p = KUGPanel(i);
        if (p == KUGPanel::lbFaktor) continue;
        QWidget* w = panels_[i];
        w->setVisible(k.sichtbar(p));
        if (QObject* b = w->property("beschriftung").value<QObject*>())
            static_cast<QWidget*>(b)->setVisible(k.sichtbar(p));
    }
    // An empty text leaves the rejection box empty; whether it shows is the logic's panel state.
    lbAbgelehnt->setText(QString::fromStdString(k.abgelehnt()));
    zeigt_ = false;
}

void TFrameKUGabrechnung::Initialisieren() {
    // Replaces the logic, so every input returns to the logic's defaults.
    logik_ = std::make_unique<KUGabrechnung>(*lv_, heute_);
    // Every control is enabled first; anzeigen then disables what the logic reports inactive.
    // KUG_Stunden is disabled again by hand, since anzeigen skips it.
    for (QWidget* w : felder_)
        w->setEnabled(true);
    faerben(KUG_Stunden, false);
    KUG_Stunden->setEnabled(false);
    anzeigen();
    // Back to the tab and the inputs page, with the report's button disabled.
    PageControl1->setCurrentIndex(0);
    ansichten_->setCurrentIndex(0);
    btnRTFzu->setEnabled(false);
}

void TFrameKUGabrechnung::FrameEnter() {
    // The wage field takes the focus only when it can, on the inputs page and enabled.
    if (Eingabe->isEnabled() && Eingabe->isVisible()) Eingabe->setFocus(Qt::OtherFocusReason);
}

void TFrameKUGabrechnung::KUGTextDblClick() {
    // The logic handles the double click, and the refresh shows its result.
    logik_->KUGTextDblClick();
    anzeigen();
}

void TFrameKUGabrechnung::plKUG_LeistungssatzClick() {
    // The table look-up runs in the logic; the refresh shows the rate.
    logik_->plKUG_LeistungssatzClick();
    anzeigen();
}

void TFrameKUGabrechnung::Berechnung_als_RTF() {
    // The report is built from the logic's current state, so it matches the results on screen.
    berichtSchreiben(logik_->bericht(), RichEdit1);
}

bool TFrameKUGabrechnung::BerichtSichtbar() const {
    // Index 1 is the report page.
    return ansichten_->currentIndex() == 1;
}

void TFrameKUGabrechnung::EingabeDblClick() {
    // The report is written before the page is shown, so it never shows stale text.
    Berechnung_als_RTF();
    berichtZeigen(ansichten_, btnRTFzu);
}

void TFrameKUGabrechnung::btnRTFzuClick() {
    // Back to the inputs with the focus in the wage field.
    eingabenZeigen(ansichten_, btnRTFzu, Eingabe);
}

QString TFrameKUGabrechnung::PDFName() const {
    // The name, month and year as typed: an empty name and March 2024 give "KUG-Abrechnung  - März
    // 2024", with two spaces.
    return QStringLiteral("KUG-Abrechnung ") + edName->text() + QStringLiteral(" - ") +
           cbMonat->currentText() + QStringLiteral(" ") + edJahr->text();
}

} // namespace brenvik
