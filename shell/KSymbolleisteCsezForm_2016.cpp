/*
 * Builds a dialog frame for calculator windows: a button strip (the window's tool buttons on the
 * left; search field, help, calculator, workplace and close on the right), a heading panel, a
 * client area and a hidden footer, all stacked in one vertical layout, plus the shared actions
 * with their shortcuts. The constructor creates the fixed widgets and actions. A derived window
 * then calls SymbolleisteErstellen, which picks one of the two optics from the global data, and
 * RechnerFensterErstellen, which reloads icons, reads shortcuts and adjusts which buttons are
 * visible. Both Set_...Optik methods set FMorvana, which knoepfeAnpassen and WerkzeugKnopf read to
 * size buttons; they also swap panel templates and reorder the two top strips. Each action keeps
 * its icon as an index property, so icons can be assigned again once the image list is loaded.
 */
#include "KSymbolleisteCsezForm_2016.h"

#include "BerichtsAusgabe.h"
#include "Global_Var.h"
#include "Hilfe.h"
#include "ImageForm.h"
#include "KLogger.h"
#include "KPanel.h"
#include "KTools_PDF.h"
#include "SystemSchicht.h"
#include "TastenZuordnung.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace brenvik {

namespace {
// Dynamic property name under which SymbolSetzen stores an action's image index; symboleZuweisen
// looks for it to rebuild icons.
const char* const kSymbolEigenschaft = "ImageIndex";

QHBoxLayout* zeile(QWidget* w, int abstand = 2) {
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(abstand);
    return h;
}

// Plain container whose object name lets findChild and similar lookups address it.
QWidget* behaelter(const char* name, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Every panel of the window whose template belongs to the other optics gets
// its partner.
void vorlagenTauschen(QWidget* fenster, bool zuMorvana) {
    // findChildren searches recursively, so panels nested inside a derived window's frame are
    // swapped as well.
    for (TKPanel* p : fenster->findChildren<TKPanel*>()) {
        const int n = int(p->FormatVorlage());
        // With zuMorvana only even template numbers 2 to 14 are swapped, otherwise only odd ones 3
        // to 15; a panel outside the range or of the other parity keeps its template.
        const bool tauschen =
            zuMorvana ? (n >= 2 && n <= 14 && n % 2 == 0) : (n >= 3 && n <= 15 && n % 2 == 1);
        if (tauschen) p->setFormatVorlage(PartnerVorlage(p->FormatVorlage()));
    }
}
} // namespace

// ---- TKToolButton ----

TKToolButton::TKToolButton(QWidget* parent) : QToolButton(parent) {
    Einrichten();
}

void TKToolButton::Einrichten() {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The 8-point font and the 56-pixel width are only start values; Optik later replaces the size
    // with a fixed width and height.
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPointSize(8);
    setFont(f);
    setFixedWidth(56);
    // The caption colours are copied from the application palette at this moment, once per button.
    beschriftungsFarbe();
}

void TKToolButton::Optik(bool mitText) {
    // A MenuButtonPopup button gets 15 extra pixels for its arrow part, so tbtnAP becomes 71 x 49
    // with captions or 39 x 24 without.
    const int zusatz = popupMode() == QToolButton::MenuButtonPopup ? 15 : 0;
    // Icons stay 16 x 16 in both modes; only the button box and the caption placement change.
    setIconSize(QSize(16, 16));
    if (mitText) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setFixedSize(56 + zusatz, 49);
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setFixedSize(24 + zusatz, 24);
    }
}

void TKToolButton::beschriftungsFarbe() {
    QPalette p = palette();
    const QPalette system = QApplication::palette();
    // The style paints the caption of a flat button in one or the other.
    for (QPalette::ColorRole rolle : {QPalette::ButtonText, QPalette::WindowText}) {
        // Active and inactive captions use the system Shadow colour and disabled ones the Dark
        // colour, so a button whose action is disabled looks greyed.
        p.setColor(QPalette::Active, rolle, system.color(QPalette::Shadow));
        p.setColor(QPalette::Inactive, rolle, system.color(QPalette::Shadow));
        p.setColor(QPalette::Disabled, rolle, system.color(QPalette::Dark));
    }
    setPalette(p);
}

void TKToolButton::changeEvent(QEvent* e) {
    QToolButton::changeEvent(e);
    // Repaints after the enabled state flips, so the caption is drawn at once in the palette
    // colour for the new state.
    if (e->type() == QEvent::EnabledChange) update();
}

// ---- TKSymbolleisteCsezForm_2016 ----

TKSymbolleisteCsezForm_2016::TKSymbolleisteCsezForm_2016(QWidget* parent) : TcsEZForm(parent) {
    // Each action is added to the form by aktion(), so its shortcut works while this window is
    // active even when no button shows it.
    acCoolBarFormESC =
        aktion("acCoolBarFormESC", QStringLiteral("Beenden"), {}, Qt::Key_Escape, symBeenden);
    acLogger = aktion("acLogger", QStringLiteral("Logger"), {},
                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), symLogger);
    acLogger->setEnabled(false); // no log viewer in this program
    acCoolBarFormHilfe =
        aktion("acCoolBarFormHilfe", QStringLiteral("Hilfe"),
               QStringLiteral("Mit Klick erhalten Sie eine Hilfe\nzum aktuellen Fenster."),
               Qt::Key_F1, symHilfe);
    acHardCopy =
        aktion("acHardCopy", QStringLiteral("Alt+F12"), QStringLiteral("Druckt das aktive Fenster"),
               QKeySequence(Qt::ALT | Qt::Key_F12), symHardcopy);
    acTaschenrechner = aktion("acTaschenrechner", QStringLiteral("acTaschenrechner"),
                              QStringLiteral("Taschenrechner"),
                              QKeySequence(Qt::SHIFT | Qt::Key_F6), symTaschenrechner);
    AktionsTagSetzen(acTaschenrechner, 10802);
    acMorvanaArbeitsplatz = aktion("acMorvanaArbeitsplatz", QStringLiteral("acMorvanaArbeitsplatz"),
                                   QStringLiteral("Alle Anwendungen"),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K), symArbeitsplatz);
    acTextStart = aktion("acTextStart", QStringLiteral("Textverarbeitung"),
                         QStringLiteral("Textverarbeitung starten"),
                         QKeySequence(Qt::CTRL | Qt::Key_T), symTextverarbeitung);
    AktionsTagSetzen(acTextStart, 10801);
    acMV_Suche = aktion("acMV_Suche", QStringLiteral("suchen"),
                        QStringLiteral("Mit Klick öffnet sich das Hilfesystem"),
                        QKeySequence(Qt::CTRL | Qt::Key_F1), symSuche);
    // acTaschenrechner, acMorvanaArbeitsplatz and acTextStart get no triggered handler in this
    // file.
    connect(acCoolBarFormESC, &QAction::triggered, this,
            &TKSymbolleisteCsezForm_2016::acCoolBarFormESCExecute);
    connect(acCoolBarFormHilfe, &QAction::triggered, this,
            &TKSymbolleisteCsezForm_2016::acCoolBarFormHilfeExecute);
    connect(acHardCopy, &QAction::triggered, this, &TKSymbolleisteCsezForm_2016::acHardCopyExecute);
    // The help has no search of its own: the search opens its start page.
    connect(acMV_Suche, &QAction::triggered, this, [] { HilfeStartseiteAnzeigen(); });

    // FLayout stacks the strips from the top: streifenAnordnen manages positions 0 to 2, and the
    // client area and footer follow them.
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    plBedienung = new TKPanel(this);
    plBedienung->setObjectName(QStringLiteral("plBedienung"));
    plBedienung->setFormatVorlage(TKPanelFormatVorlage::fvToolBarKS);
    // Button strip: a left container for the window's tool buttons, a stretch, then the right
    // container with search and the fixed buttons.
    auto* leiste = zeile(plBedienung);
    leiste->setContentsMargins(4, 1, 4, 1);
    plTitelzeileLinks = behaelter("plTitelzeileLinks", plBedienung);
    plSymbolleiste = behaelter("plSymbolleiste", plTitelzeileLinks);
    // plSymbolleiste needs its layout now, because WerkzeugKnopf adds buttons through
    // plSymbolleiste->layout().
    zeile(plSymbolleiste);
    zeile(plTitelzeileLinks)->addWidget(plSymbolleiste);
    leiste->addWidget(plTitelzeileLinks);
    leiste->addStretch(1);

    plTitelzeileRechts = behaelter("plTitelzeileRechts", plBedienung);
    plTitelzeileRechtsMitte = behaelter("plTitelzeileRechtsMitte", plTitelzeileRechts);
    auto* mitte = zeile(plTitelzeileRechtsMitte, 4);
    MV_edSuche = new QLineEdit(plTitelzeileRechtsMitte);
    MV_edSuche->setObjectName(QStringLiteral("MV_edSuche"));
    MV_edSuche->setPlaceholderText(QStringLiteral("Hilfe durchsuchen..."));
    MV_edSuche->setToolTip(QStringLiteral("Suchbegriff(e) erfassen, mit Enter-Taste Suche "
                                          "starten.\nBenutzen Sie Anführungszeichen, um die "
                                          "Wörter in \ngenau dieser Schreibweise bzw. "
                                          "Reihenfolge zu finden.\nBeispiel: \"Mandant löschen\""));
    MV_edSuche->setFixedWidth(170);
    // Enter in the search field triggers acMV_Suche, the same action as the search button, which
    // opens the help start page; the typed text is not read here.
    connect(MV_edSuche, &QLineEdit::returnPressed, acMV_Suche, &QAction::trigger);
    MV_btnSuche = new TKToolButton(plTitelzeileRechtsMitte);
    MV_btnSuche->setObjectName(QStringLiteral("MV_btnSuche"));
    MV_btnSuche->setDefaultAction(acMV_Suche);
    mitte->addWidget(MV_edSuche, 0, Qt::AlignVCenter);
    mitte->addWidget(MV_btnSuche);
    tbEscape = behaelter("tbEscape", plTitelzeileRechtsMitte);
    auto* escape = zeile(tbEscape);
    tbtnHilfe = new TKToolButton(tbEscape);
    tbtnHilfe->setObjectName(QStringLiteral("tbtnHilfe"));
    tbtnHilfe->setDefaultAction(acCoolBarFormHilfe);
    tbtnTrenner1 = new QFrame(tbEscape);
    tbtnTrenner1->setObjectName(QStringLiteral("tbtnTrenner1"));
    tbtnTrenner1->setFrameShape(QFrame::VLine);
    tbtnTrenner1->setFrameShadow(QFrame::Sunken);
    // Separator and calculator button start hidden; Set_MorvanaOptik shows the separator, while
    // the calculator button is hidden in both optics.
    tbtnTrenner1->hide();
    tbtnTaschenRechner = new TKToolButton(tbEscape);
    tbtnTaschenRechner->setObjectName(QStringLiteral("tbtnTaschenRechner"));
    tbtnTaschenRechner->setDefaultAction(acTaschenrechner);
    tbtnTaschenRechner->hide();
    tbtnAP = new TKToolButton(tbEscape);
    tbtnAP->setObjectName(QStringLiteral("tbtnAP"));
    tbtnAP->setDefaultAction(acMorvanaArbeitsplatz);
    // Split button: the main part triggers acMorvanaArbeitsplatz, and the arrow opens the menu
    // owned by the button.
    tbtnAP->setPopupMode(QToolButton::MenuButtonPopup);
    tbtnAP->setMenu(new QMenu(tbtnAP));
    tbtnEsc = new TKToolButton(tbEscape);
    tbtnEsc->setObjectName(QStringLiteral("tbtnEsc"));
    tbtnEsc->setDefaultAction(acCoolBarFormESC);
    // The order of this list is the left-to-right order on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{tbtnHilfe, tbtnTrenner1, tbtnTaschenRechner,
                                                      tbtnAP, tbtnEsc})
        escape->addWidget(w);
    mitte->addWidget(tbEscape);
    zeile(plTitelzeileRechts)->addWidget(plTitelzeileRechtsMitte);
    leiste->addWidget(plTitelzeileRechts);

    plUeberschrift = new TKPanel(this);
    plUeberschrift->setObjectName(QStringLiteral("plUeberschrift"));
    // The heading panel sits directly above or directly below the button strip, depending on the
    // optics.
    plUeberschrift->setFormatVorlage(TKPanelFormatVorlage::fvUeberschriftKS1);

    Arbeitsbereich = behaelter("Arbeitsbereich", this);
    auto* inhalt = new QVBoxLayout(Arbeitsbereich);
    inhalt->setContentsMargins(0, 0, 0, 0);
    inhalt->setSpacing(0);

    plFusszeile = new TKPanel(this);
    plFusszeile->setObjectName(QStringLiteral("plFusszeile"));
    plFusszeile->setFormatVorlage(TKPanelFormatVorlage::fvFusszeile);
    // The footer is created but hidden, and nothing in this file shows it.
    plFusszeile->hide();

    // A 5-pixel fixed spacer between the two top strips; it is created only here and is moved by
    // removing and reinserting it.
    FAbstand = new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Must run after FAbstand exists and before the client area is added, so the strips take
    // indexes 0 to 2 ahead of it.
    streifenAnordnen(true);
    FLayout->addWidget(Arbeitsbereich, 1);
    FLayout->addWidget(plFusszeile);
    // FMorvana is still false here, so every tool button starts icon-only at 24 x 24 (tbtnAP at 39
    // x 24) until an optics is chosen.
    knoepfeAnpassen();
}

QAction* TKSymbolleisteCsezForm_2016::aktion(const char* name, const QString& text,
                                             const QString& hinweis, const QKeySequence& taste,
                                             int symbol) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    // With an empty hint, Qt falls back to the action text as the tooltip.
    if (!hinweis.isEmpty()) a->setToolTip(hinweis);
    a->setShortcut(taste);
    // WindowShortcut: the key works anywhere in this window but not in other top-level windows.
    a->setShortcutContext(Qt::WindowShortcut);
    SymbolSetzen(a, symbol);
    addAction(a);
    return a;
}

void TKSymbolleisteCsezForm_2016::SymbolSetzen(QAction* aktion, int index) {
    // The index is kept as a property so symboleZuweisen can look up the image again after
    // ImageList_laden.
    aktion->setProperty(kSymbolEigenschaft, index);
    aktion->setIcon(Symbolbild(index));
}

void TKSymbolleisteCsezForm_2016::symboleZuweisen() {
    for (QAction* a : findChildren<QAction*>()) {
        const QVariant index = a->property(kSymbolEigenschaft);
        // Actions that lack the property keep whatever icon they already have.
        if (index.isValid()) a->setIcon(Symbolbild(index.toInt()));
    }
}

int TKSymbolleisteCsezForm_2016::Skaliere(int x, int pixelsProZoll, bool windowsSkalierung) {
    // Where the system scales windows itself, the value comes back unchanged.
    if (windowsSkalierung) return x;
    // (x * ppi + 96) / 96, rounded with halves to even, in whole numbers.
    const long long zaehler = (long long)x * pixelsProZoll + 96;
    long long ganz = zaehler / 96;
    const long long rest = zaehler % 96;
    if (2 * rest > 96 || (2 * rest == 96 && ganz % 2 != 0)) ++ganz;
    return int(ganz);
}

int TKSymbolleisteCsezForm_2016::Skaliere(int x) const {
    // Without a global data instance, scaling counts as done by the system, so x is returned
    // unchanged.
    const bool global = TGlobalData::IsInstance();
    return Skaliere(x, System().pixelsProZoll(),
                    global ? TGlobalData::Instance().WindowsSkalierung() : true);
}

void TKSymbolleisteCsezForm_2016::streifenAnordnen(bool bedienungOben) {
    // Removing first and reinserting at fixed indexes 0 to 2 keeps Arbeitsbereich and plFusszeile
    // after the strips, whatever the previous order was. removeItem does not delete FAbstand, so
    // the spacer can be inserted again.
    FLayout->removeWidget(plBedienung);
    FLayout->removeWidget(plUeberschrift);
    FLayout->removeItem(FAbstand);
    QWidget* erster = bedienungOben ? static_cast<QWidget*>(plBedienung) : plUeberschrift;
    QWidget* zweiter = bedienungOben ? static_cast<QWidget*>(plUeberschrift) : plBedienung;
    FLayout->insertWidget(0, erster);
    FLayout->insertItem(1, FAbstand);
    FLayout->insertWidget(2, zweiter);
}

void TKSymbolleisteCsezForm_2016::knoepfeAnpassen() {
    for (TKToolButton* b : findChildren<TKToolButton*>())
        b->Optik(FMorvana && b != MV_btnSuche);
    // Runs after Optik and replaces tbtnAP's 71-pixel captioned width with 39.
    if (FMorvana) tbtnAP->setFixedWidth(39);
}

void TKSymbolleisteCsezForm_2016::Set_KelvantaOptik() {
    // FMorvana must change before vorlagenTauschen and knoepfeAnpassen run, because
    // knoepfeAnpassen reads it.
    FMorvana = false;
    vorlagenTauschen(this, false);
    for (QWidget* w : std::initializer_list<QWidget*>{MV_edSuche, MV_btnSuche, tbtnTrenner1,
                                                      tbtnTaschenRechner, tbtnAP})
        w->hide();
    tbtnHilfe->show();
    tbtnEsc->show();
    // Strip heights follow the buttons plus the strip's 1-pixel top and bottom margins: 24 + 2 =
    // 26 for icon-only buttons here, and 49 + 2 = 51 for captioned ones in Set_MorvanaOptik.
    plBedienung->setFixedHeight(26);
    knoepfeAnpassen();
    // The button strip goes above the heading.
    streifenAnordnen(true);
}

void TKSymbolleisteCsezForm_2016::Set_MorvanaOptik() {
    FMorvana = true;
    vorlagenTauschen(this, true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{MV_edSuche, MV_btnSuche, tbtnHilfe, tbtnTrenner1, tbtnAP})
        w->show();
    tbtnTaschenRechner->hide();
    tbtnEsc->hide();
    plBedienung->setFixedHeight(51);
    knoepfeAnpassen();
    // The heading goes above the button strip in this optics.
    streifenAnordnen(false);
}

void TKSymbolleisteCsezForm_2016::SymbolleisteErstellen() {
    // The form base is built first; the strip height and the optics are then set on widgets the
    // constructor made.
    FormBasisErstellen();
    plBedienung->setFixedHeight(Skaliere(28));
    // Without a global data instance, Set_KelvantaOptik is used.
    const bool morvana = TGlobalData::IsInstance() && TGlobalData::Instance().MorvanaVersion();
    if (morvana)
        Set_MorvanaOptik();
    else
        Set_KelvantaOptik();
}

void TKSymbolleisteCsezForm_2016::RechnerFensterErstellen(QAction* acPDF,
                                                          bool partnerSucheAusblenden) {
    // Images must be loaded before symboleZuweisen, which fetches each stored index again from the
    // now loaded list.
    ImageList_laden(true);
    symboleZuweisen();
    ShortCut_2_Action(this);
    if (acPDF) {
        // Every tool button whose default action is acPDF is given the action's visibility, so
        // tbtnPDF disappears along with it.
        acPDF->setVisible(PDF_BibliothekVorhanden());
        for (QToolButton* b : findChildren<QToolButton*>())
            if (b->defaultAction() == acPDF) b->setVisible(acPDF->isVisible());
    }
    // After this call the workplace split button is hidden and the close button shown, whichever
    // optics was chosen earlier.
    tbtnAP->hide();
    tbtnEsc->show();
    // Search field, search button, help and separator are hidden only when FMorvana is set and the
    // flag is true; otherwise the optics' own choice stays.
    if (FMorvana && partnerSucheAusblenden)
        for (QWidget* w :
             std::initializer_list<QWidget*>{MV_edSuche, MV_btnSuche, tbtnHilfe, tbtnTrenner1})
            w->hide();
}

TKToolButton* TKSymbolleisteCsezForm_2016::WerkzeugKnopf(QAction* aktion, const QString& name) {
    auto* b = new TKToolButton(plSymbolleiste);
    b->setObjectName(name);
    b->setDefaultAction(aktion);
    // Sized for the current optics; as a TKToolButton descendant of the form, it is resized again
    // by knoepfeAnpassen on the next optics switch.
    b->Optik(FMorvana);
    // Appends to the left strip, so buttons appear in the order of the calls.
    plSymbolleiste->layout()->addWidget(b);
    return b;
}

TBerichtsAusgabe*
TKSymbolleisteCsezForm_2016::DruckAktionenEinrichten(const BerichtsQuelle& quelle) {
    auto* ausgabe = new TBerichtsAusgabe(this, quelle);
    // The icon indexes set here let the refresh in symboleZuweisen reach these actions as well.
    SymbolSetzen(ausgabe->acDrucken, symDrucken);
    SymbolSetzen(ausgabe->acPDF, symPDF);
    SymbolSetzen(ausgabe->acPDFAnzeigen, symPDFListe);
    // Only print and PDF get buttons; the PDF list action gets an icon but no button here.
    WerkzeugKnopf(ausgabe->acDrucken, QStringLiteral("tbtnDrucken"));
    WerkzeugKnopf(ausgabe->acPDF, QStringLiteral("tbtnPDF"));
    return ausgabe;
}

bool TKSymbolleisteCsezForm_2016::CanIntercept(TNavigationKey art, QWidget* ctrl) const {
    // Enter starts the search in the search field.
    if (art == nkEnter && ctrl == MV_edSuche) return false;
    // Any other key or control falls through to the base rule.
    return TcsEZForm::CanIntercept(art, ctrl);
}

void TKSymbolleisteCsezForm_2016::acCoolBarFormESCExecute() {
    // Closes the dialog with a reject result, the same way for the button and for the Escape key
    // bound to this action.
    reject();
}

void TKSymbolleisteCsezForm_2016::acCoolBarFormHilfeExecute() {
    HilfeAnzeigen(0, this);
}

void TKSymbolleisteCsezForm_2016::acHardCopyExecute() {
    // Prints a snapshot of this window in landscape under three header lines: timestamp and title,
    // program file name with version, then workplace, user and group.
    LogInfo(QStringLiteral("Hardcopy Fenster:") + objectName());
    const QImage bild = HardcopyBild(this);
    const bool global = TGlobalData::IsInstance();
    QStringList zeilen;
    zeilen << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                  QStringLiteral("  ") + windowTitle();
    QString programm = QStringLiteral("Programm: ") +
                       QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The version is appended only when global data exists and the version string is not empty.
    if (global && !TGlobalData::Instance().VersionsString().isEmpty())
        programm += QStringLiteral(" Version: ") + TGlobalData::Instance().VersionsString();
    zeilen << programm;
    QString pc;
    if (global) {
        const TGlobalData& g = TGlobalData::Instance();
        if (!g.Arbeitsplatz().isEmpty()) pc += QStringLiteral("PC: ") + g.Arbeitsplatz();
        if (!g.UserName().isEmpty()) pc += QStringLiteral(" Benutzer: ") + g.UserName();
        if (!g.UserGruppe().isEmpty()) pc += QStringLiteral(" Benutzergruppe: ") + g.UserGruppe();
    }
    // The third line is added even when empty, so the header always has three lines.
    zeilen << pc;
    HardcopyDrucken(this, bild, QPageLayout::Landscape, zeilen, 10);
}

} // namespace brenvik
