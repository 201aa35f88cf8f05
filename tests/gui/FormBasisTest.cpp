// The form base and the toolbar form as a user meets them: moving between
// fields with Enter, the arrows and Ctrl+Tab, the focus colour, shortcuts
// from "Tasten.Ini", the two optics, help on F1 and the Alt+F12 screen print.

#include "CSEZForm.h"
#include "CurrencyEdit.h"
#include "Druckausgabe.h"
#include "EditFarbe.h"
#include "FensterTestHilfe.h"
#include "FrLStBer.h"
#include "Hilfe.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "KSymbolleisteCsezForm_2016.h"
#include "KUGAbrg.h"
#include "LStCalc.h"
#include "LohnAbrg.h"
#include "MiniJob.h"
#include "StKlWahl.h"
#include "TastenZuordnung.h"
#include "Zeigen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

namespace {

// A small form with one field of each kind, a memo and a default button.
class Testform : public TcsEZForm {
public:
    // With mitEigenenTasten the form gets a TcsEZKeys child that carries `tasten`, and
    // eigeneNavigationstasten expects NavigationKeys() to report exactly that set.
    explicit Testform(bool mitEigenenTasten = false, TNavigationKeys tasten = {}) {
        setObjectName(QStringLiteral("Testform"));
        if (mitEigenenTasten) (new TcsEZKeys(this))->NavigationKeys = tasten;
        auto* v = new QVBoxLayout(this);
        // The fields are added in the order text, geld, zahl, auswahl, maske, haken, memo, ok. The
        // navigation rows expect this order: Enter in haken reaches memo, and Up in maske reaches
        // auswahl.
        text = feld(new QLineEdit, "text", v);
        geld = feld(new TKBCurrencyEdit, "geld", v);
        zahl = feld(new TKSpinEdit, "zahl", v);
        zahl->setMaxValue(9);
        auswahl = feld(new QComboBox, "auswahl", v);
        auswahl->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
        maske = feld(new QLineEdit, "maske", v);
        // The mask takes two digits, so maske is the masked field in the row where Up must still
        // move focus back to auswahl.
        maske->setInputMask(QStringLiteral("99"));
        haken = feld(new QCheckBox(QStringLiteral("Haken")), "haken", v);
        memo = feld(new QTextEdit, "memo", v);
        ok = feld(new QPushButton(QStringLiteral("OK")), "ok", v);
        // The form starts with ok as default button. defaultKnopf expects the form base to clear
        // isDefault while its options are on and restore it when they are off.
        ok->setDefault(true);
        // Counts presses of ok, so that every navigation row can check that Enter never also
        // triggered the default button.
        connect(ok, &QPushButton::clicked, this, [this] { ++geklickt; });
        // Runs after every field and the optional TcsEZKeys child are in place.
        FormBasisErstellen();
    }
    // Names the widget, adds it to the layout and returns it with its own type. The names are what
    // findChild looks up in the data-driven tests.
    template <class T> T* feld(T* w, const char* name, QVBoxLayout* v) {
        w->setObjectName(QLatin1String(name));
        v->addWidget(w);
        return w;
    }
    QLineEdit* text;
    TKBCurrencyEdit* geld;
    TKSpinEdit* zahl;
    QComboBox* auswahl;
    QLineEdit* maske;
    QCheckBox* haken;
    QTextEdit* memo;
    QPushButton* ok;
    int geklickt = 0;
};

// The colour the focus colouring changes: the Button role for a combo box and the Base role for
// every other widget. fokusFarbe reads the untouched colour by the same rule.
QColor grund(QWidget* w) {
    return w->palette().color(qobject_cast<QComboBox*>(w) ? QPalette::Button : QPalette::Base);
}

// Width and height of the images in a PDF file, as pdfimages lists them.
QList<QSize> pdfBilder(const QString& datei) {
    // Runs the external pdfimages tool. If it cannot start, the output is empty, the list stays
    // empty and hardcopy's count check fails.
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei});
    p.waitForFinished(20000);
    QList<QSize> r;
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    // The first two lines of `pdfimages -list` are the column header and its rule. In each row,
    // fields 3 and 4 (counting from 0) are width and height.
    for (const QString& z : zeilen.mid(2)) {
        const QStringList teile = z.simplified().split(u' ');
        // Rows with too few fields, such as the empty string after the final newline, are skipped.
        if (teile.size() > 4) r << QSize(teile[3].toInt(), teile[4].toInt());
    }
    return r;
}

} // namespace

class FormBasisTest : public QObject {
    Q_OBJECT

private slots:
    // Switches the global form options back on before each test. Otherwise a failure in
    // defaultKnopf between its SetEnabled(false) and SetEnabled(true) would leave them off for
    // later tests.
    void init() { TcsEZFormOptions::Instance().SetEnabled(true); }

    // Each row names the field that gets focus, one key with its modifiers, and the field that
    // must hold focus afterwards.
    void navigation_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<QString>("ziel");
        // Modifiers are kept as int because the column is int; navigation casts them back to
        // Qt::KeyboardModifiers.
        const int ohne = Qt::NoModifier, strg = Qt::ControlModifier;
        QTest::newRow("Enter im Textfeld") << "text" << int(Qt::Key_Return) << ohne << "geld";
        QTest::newRow("Enter im Geldfeld") << "geld" << int(Qt::Key_Return) << ohne << "zahl";
        // The keypad's Enter arrives as Key_Enter with KeypadModifier and must move on just like
        // Return.
        QTest::newRow("Enter im Ziffernblock")
            << "text" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "geld";
        QTest::newRow("Enter im Haken") << "haken" << int(Qt::Key_Return) << ohne << "memo";
        // The memo keeps Enter as a line break: navigation also checks that its text became a
        // single newline.
        QTest::newRow("Enter im Memo bleibt") << "memo" << int(Qt::Key_Return) << ohne << "memo";
        QTest::newRow("Ab im Textfeld") << "text" << int(Qt::Key_Down) << ohne << "geld";
        QTest::newRow("Auf im maskierten Feld") << "maske" << int(Qt::Key_Up) << ohne << "auswahl";
        // The currency, spin and combo fields use the arrow keys themselves, so focus stays. For
        // the combo, navigation checks that Down moved the choice from index 0 to 1.
        QTest::newRow("Ab im Geldfeld bleibt") << "geld" << int(Qt::Key_Down) << ohne << "geld";
        QTest::newRow("Ab im Zahlfeld bleibt") << "zahl" << int(Qt::Key_Down) << ohne << "zahl";
        QTest::newRow("Ab im Kombifeld bleibt")
            << "auswahl" << int(Qt::Key_Down) << ohne << "auswahl";
        QTest::newRow("Strg+Tab") << "text" << int(Qt::Key_Tab) << strg << "geld";
        QTest::newRow("Strg+Umschalt+Tab")
            << "geld" << int(Qt::Key_Backtab) << int(strg | Qt::ShiftModifier) << "text";
        // Ctrl+Tab leaves even the memo, going on to ok.
        QTest::newRow("Strg+Tab im Memo") << "memo" << int(Qt::Key_Tab) << strg << "ok";
    }
    void navigation() {
        QFETCH(QString, start);
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(QString, ziel);
        Testform f;
        QVERIFY(zeigeAktiv(&f));
        auto* w = f.findChild<QWidget*>(start);
        // Focus is set with TabFocusReason, as if the user had tabbed into the field.
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key(taste), Qt::KeyboardModifiers(umschalter));
        QCOMPARE(QApplication::focusWidget()->objectName(), ziel);
        // No row may press the default button, not even Enter, which would otherwise trigger it.
        QCOMPARE(f.geklickt, 0);
        if (start == QLatin1String("memo") && taste == Qt::Key_Return)
            QCOMPARE(f.memo->toPlainText(), QStringLiteral("\n"));
        if (start == QLatin1String("auswahl")) QCOMPARE(f.auswahl->currentIndex(), 1);
    }

    // Enter moves on instead of pressing the default button, until the
    // options are switched off; Enter on the focused button presses it.
    void defaultKnopf() {
        Testform f;
        QVERIFY(zeigeAktiv(&f));
        // DefaultBtn still reports ok although ok's isDefault was cleared. Because of that, Return
        // in text moves on and the click count stays 0.
        QCOMPARE(f.DefaultBtn(), f.ok);
        QVERIFY(!f.ok->isDefault());
        f.text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.text, Qt::Key_Return);
        QCOMPARE(f.geklickt, 0);
        // SelectDefaultBtn presses the remembered button directly (count 1). Return on the focused
        // button itself presses it too (count 2).
        f.SelectDefaultBtn();
        QCOMPARE(f.geklickt, 1);
        f.ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.ok, Qt::Key_Return);
        QCOMPARE(f.geklickt, 2);

        // With the options off, ok is default again. Return in text clicks it (count 3) and keeps
        // focus, and Down no longer moves focus.
        TcsEZFormOptions::Instance().SetEnabled(false);
        QVERIFY(f.ok->isDefault());
        f.text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.text, Qt::Key_Return);
        QCOMPARE(f.geklickt, 3);
        QVERIFY(f.text->hasFocus());
        QTest::keyClick(f.text, Qt::Key_Down);
        QVERIFY(f.text->hasFocus());
        TcsEZFormOptions::Instance().SetEnabled(true);
        QVERIFY(!f.ok->isDefault());

        // A key set without Enter gives the default status back to ok, since Enter no longer
        // navigates.
        f.SetNavigationKeys(nkUpDnArrows | nkCtrlTab);
        QVERIFY(f.ok->isDefault());
    }

    void eigeneNavigationstasten() {
        // Only Ctrl+Tab navigates here: Down leaves focus in text, while Ctrl+Tab moves it to
        // geld.
        Testform f(true, nkCtrlTab);
        QVERIFY(zeigeAktiv(&f));
        QCOMPARE(f.NavigationKeys(), TNavigationKeys(nkCtrlTab));
        QVERIFY(f.ok->isDefault()); // Enter is not navigation here
        f.text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.text, Qt::Key_Down);
        QVERIFY(f.text->hasFocus());
        QTest::keyClick(f.text, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(f.geld->hasFocus());
    }

    void fokusFarbe_data() {
        QTest::addColumn<QString>("feld");
        // Every field except haken and ok. The check box gets a background box instead, which
        // fokusFarbeHakenMitHintergrundfeld tests.
        for (const char* n : {"text", "geld", "zahl", "auswahl", "maske", "memo"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void fokusFarbe() {
        QFETCH(QString, feld);
        Testform f;
        // Registers the form's fields for focus colouring. The following tests show the colour
        // follows focus only after this call.
        f.EingabefelderAnmelden(&f);
        QVERIFY(zeigeAktiv(&f));
        auto* w = f.findChild<QWidget*>(feld);
        // The colour the application palette gives this widget before it is focused. The field
        // must return to it once focus leaves.
        const QColor fensterfarbe = QApplication::palette(w).color(
            qobject_cast<QComboBox*>(w) ? QPalette::Button : QPalette::Base);
        w->setFocus(Qt::TabFocusReason);
        // The focused field takes the colour that EditFeldFarbe also reports.
        QCOMPARE(grund(w), QColor(0xFF, 0xFF, 0x99));
        QCOMPARE(EditFeldFarbe(), QColor(0xFF, 0xFF, 0x99));
        // Opening the drop-down list does not leave the field.
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // Opening the popup moves keyboard focus into its list, yet the combo must keep the
            // focus colour until hidePopup.
            cb->showPopup();
            QCOMPARE(grund(w), QColor(0xFF, 0xFF, 0x99));
            cb->hidePopup();
        }
        f.ok->setFocus(Qt::TabFocusReason);
        QCOMPARE(grund(w), fensterfarbe);
    }

    void fokusFarbeHakenMitHintergrundfeld() {
        Testform f;
        f.EingabefelderAnmelden(&f);
        QVERIFY(zeigeAktiv(&f));
        f.haken->setFocus(Qt::TabFocusReason);
        // The check box itself is not recoloured. A background box is shown with the box's
        // geometry and the focus colour as its Window colour, and it is hidden once focus moves
        // on.
        QVERIFY(f._lBackGroundBox_->isVisible());
        QCOMPARE(f._lBackGroundBox_->geometry(), f.haken->geometry());
        QCOMPARE(f._lBackGroundBox_->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x99));
        f.memo->setFocus(Qt::TabFocusReason);
        QVERIFY(!f._lBackGroundBox_->isVisible());
    }

    // The short-time window passes 0: nothing changes colour.
    void ohneFaerben() {
        Testform f;
        // The third argument 0 turns colouring off. geld keeps its colour on focus, and the check
        // box's background box never appears.
        f.EingabefelderAnmelden(&f, {}, 0);
        QVERIFY(zeigeAktiv(&f));
        const QColor vorher = grund(f.geld);
        f.geld->setFocus(Qt::TabFocusReason);
        QCOMPARE(grund(f.geld), vorher);
        f.haken->setFocus(Qt::TabFocusReason);
        QVERIFY(!f._lBackGroundBox_->isVisible());
    }

    void schwesterGeldfeldMitAnlage() {
        Testform f;
        // A currency field added after the constructor and registered on its own through
        // EditFarbeAnmelden. With setAnlage(true), on losing focus it turns ColorAnlageDa instead
        // of its plain base colour.
        auto* anlage = new TCurrencyEdit(&f);
        f.layout()->addWidget(anlage);
        anlage->setAnlage(true);
        f.EditFarbeAnmelden(anlage);
        QVERIFY(zeigeAktiv(&f));
        anlage->setFocus(Qt::TabFocusReason);
        QCOMPARE(grund(anlage), QColor(0xFF, 0xFF, 0x99));
        f.text->setFocus(Qt::TabFocusReason);
        QCOMPARE(grund(anlage), anlage->ColorAnlageDa());
    }

    void tastenIni_data() {
        // standards is written under [Standards] in the main settings file. The last two columns
        // are the shortcuts acTextStart and acTaschenrechner must end with.
        QTest::addColumn<QByteArray>("standards");
        QTest::addColumn<QByteArray>("tasten"); // empty: no file
        QTest::addColumn<QKeySequence>("textStart");
        QTest::addColumn<QKeySequence>("rechner");
        // The shortcuts the two actions keep when the file says nothing about them, as the last
        // rows show.
        const QKeySequence strgT(Qt::CTRL | Qt::Key_T), umschF6(Qt::SHIFT | Qt::Key_F6);
        // "ohne" removes the text-start shortcut. The 10000=ohne entry still leaves the extra
        // action's Ctrl+Y in place, which is checked in every row.
        QTest::newRow("ohne entfernt")
            << QByteArray() << QByteArray("[MSOffice]\n10801=ohne\n10000=ohne\n") << QKeySequence()
            << umschF6;
        // rbSCMSOffice=0 makes the [Standard] section count. Its Ctrl+E wins over the "ohne" in
        // [MSOffice].
        QTest::newRow("Abschnitt Standard")
            << QByteArray("rbSCMSOffice=0")
            << QByteArray("[MSOffice]\n10801=ohne\n[Standard]\n10801=Ctrl+E\n")
            << QKeySequence(Qt::CTRL | Qt::Key_E) << umschF6;
        // German modifier names are understood: Strg+Umsch+R becomes Ctrl+Shift+R.
        QTest::newRow("deutsche Namen")
            << QByteArray() << QByteArray("[MSOffice]\n10802=Strg+Umsch+R\n") << strgT
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
        // An entry that cannot be read clears the shortcut rather than keeping the default.
        QTest::newRow("unlesbar") << QByteArray() << QByteArray("[MSOffice]\n10801=Quatsch+X\n")
                                  << QKeySequence() << umschF6;
        QTest::newRow("ohne Eintrag")
            << QByteArray() << QByteArray("[MSOffice]\n") << strgT << umschF6;
        QTest::newRow("ohne Datei") << QByteArray() << QByteArray() << strgT << umschF6;
    }
    void tastenIni() {
        QFETCH(QByteArray, standards);
        QFETCH(QByteArray, tasten);
        QFETCH(QKeySequence, textStart);
        QFETCH(QKeySequence, rechner);
        Einrichtung e(standards);
        // The keys file goes under the program root from Einrichtung. An empty `tasten` writes no
        // file at all.
        if (!tasten.isEmpty()) Einrichtung::schreibe(e.programmRoot + "/tasten.ini", tasten);
        TKSymbolleisteCsezForm_2016 f;
        // A further action on the form with tag 10000 and its own shortcut. Its shortcut must
        // survive ShortCut_2_Action in every row.
        auto* tag10000 = new QAction(&f);
        AktionsTagSetzen(tag10000, 10000);
        tag10000->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
        ShortCut_2_Action(&f);
        QCOMPARE(f.acTextStart->shortcut(), textStart);
        QCOMPARE(f.acTaschenrechner->shortcut(), rechner);
        QCOMPARE(tag10000->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        // When the keys file is missing, this is logged exactly once and the defaults stay.
        if (tasten.isEmpty())
            QCOMPARE(Einrichtung::logZeilen("ShortCut_2_Action: Die Datei <").size(), 1);
    }

    // Skaliere(x, ppi, windowsSkalierung): when the system already scales, x comes back unchanged,
    // at 96 as well as at 144. The last two row names give the unrounded values: 4.5 becomes 4 and
    // 5.5 becomes 6.
    void skaliere_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<bool>("windowsSkalierung");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("96") << 28 << 96 << true << 28;
        QTest::newRow("120") << 28 << 120 << false << 36;
        QTest::newRow("144 ungerechnet") << 28 << 144 << false << 43;
        QTest::newRow("144 vom System skaliert") << 28 << 144 << true << 28;
        QTest::newRow("4,5 wird 4") << 28 << 12 << false << 4;
        QTest::newRow("5,5 wird 6") << 36 << 12 << false << 6;
    }
    void skaliere() {
        QFETCH(int, x);
        QFETCH(int, ppi);
        QFETCH(bool, windowsSkalierung);
        QFETCH(int, ergebnis);
        QCOMPARE(TKSymbolleisteCsezForm_2016::Skaliere(x, ppi, windowsSkalierung), ergebnis);
    }

    // The window asks the settings: at 96 and 144 pixels per inch the
    // system scales itself (Global settings), below 120 the window does.
    void skaliereNachDenEinstellungen_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("96") << 96 << 28;
        QTest::newRow("120") << 120 << 36;
        QTest::newRow("144") << 144 << 28;
    }
    void skaliereNachDenEinstellungen() {
        QFETCH(int, ppi);
        QFETCH(int, ergebnis);
        Einrichtung e;
        e.sys->ppi = ppi;
        // Einrichtung already built the global data with the previous ppi. Releasing and
        // rebuilding it makes the window read the new value.
        TGlobalData::ReleaseInstance();
        TGlobalData::Instance();
        TKSymbolleisteCsezForm_2016 f;
        // The one-argument Skaliere takes ppi and scaling from the settings: 120 matches the
        // unscaled row (36), while 96 and 144 give 28 as in the system-scaled rows.
        QCOMPARE(f.Skaliere(28), ergebnis);
    }

    void optiken() {
        for (bool morvana : {false, true}) {
            // One Einrichtung per pass, destroyed at the end of it, so the second pass builds
            // fresh singletons from settings with Morvana=1.
            Einrichtung e({}, morvana ? "[Version]\nMorvana=1\n" : "");
            TLohnsteuerBerechnung w;
            QVERIFY(zeigeAktiv(&w));
            QCOMPARE(w.MorvanaOptik(), morvana);
            // The partner optics has a 51-pixel toolbar instead of 26 and puts the heading panel
            // above it.
            QCOMPARE(w.plBedienung->height(), morvana ? 51 : 26);
            QCOMPARE(w.plUeberschrift->y() < w.plBedienung->y(), morvana);
            QCOMPARE(w.plUeberschrift->FormatVorlage(),
                     morvana ? TKPanelFormatVorlage::fvUeberschriftMV1
                             : TKPanelFormatVorlage::fvUeberschriftKS1);
            QCOMPARE(w.FrameLStBerechnung1->plEingabe->FormatVorlage(),
                     morvana ? TKPanelFormatVorlage::fvUeberschriftMV2
                             : TKPanelFormatVorlage::fvUeberschriftKS2);
            auto* drucken = w.findChild<QToolButton*>(QStringLiteral("tbtnDrucken"));
            // In the partner optics the print button is 56 x 49 and shows its text under the icon;
            // otherwise it is 24 x 24 and shows the icon only.
            QCOMPARE(drucken->size(), morvana ? QSize(56, 49) : QSize(24, 24));
            QCOMPARE(drucken->toolButtonStyle(),
                     morvana ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
            // The wage-tax window keeps search and help in the partner
            // brand's optics; every calculator window shows Esc, not tbtnAP.
            QCOMPARE(w.MV_edSuche->isVisible(), morvana);
            QVERIFY(w.tbtnHilfe->isVisible());
            QVERIFY(w.tbtnEsc->isVisible());
            QVERIFY(!w.tbtnAP->isVisible());
            QVERIFY(!w.tbtnTaschenRechner->isVisible());
            QVERIFY(!w.plFusszeile->isVisible());
        }
    }

    // Class 2 in 2021 shows the lone-parent note: it wraps, nothing moves.
    void fensterBleibtGleichGross() {
        TLohnsteuerBerechnung w;
        w.FrameLStBerechnung1->Initialisieren();
        QVERIFY(zeigeAktiv(&w));
        const QSize groesse = w.size();
        const QPoint eingabe = w.FrameLStBerechnung1->Eingabe->mapTo(&w, QPoint());
        auto* jahr = w.FrameLStBerechnung1->edJahr;
        jahr->setFocus(Qt::TabFocusReason);
        // Selecting all first makes the typed digits replace the field's value instead of adding
        // to it.
        jahr->selectAll();
        QTest::keyClicks(jahr, QStringLiteral("2021"));
        auto* klasse = w.FrameLStBerechnung1->edStKl;
        klasse->setFocus(Qt::TabFocusReason);
        klasse->selectAll();
        QTest::keyClicks(klasse, QStringLiteral("2"));
        // Tab leaves the class field, so the entry takes effect and the note appears. The window
        // size and the wage field's position are compared afterwards.
        QTest::keyClick(klasse, Qt::Key_Tab);
        QVERIFY(w.FrameLStBerechnung1->Hinweis_P24b->isVisible());
        QCOMPARE(w.size(), groesse);
        QCOMPARE(w.FrameLStBerechnung1->Eingabe->mapTo(&w, QPoint()), eingabe);
        const QRect hinweis(w.FrameLStBerechnung1->Hinweis_P24b->mapTo(&w, QPoint()),
                            w.FrameLStBerechnung1->Hinweis_P24b->size());
        // The note's rectangle, mapped to window coordinates, must lie wholly inside the window.
        QVERIFY(w.rect().contains(hinweis));
    }

    void hilfe() {
        Einrichtung e;
        const QString hilfe = e.programmRoot + QStringLiteral("/Hilfe/");
        // A start page and a page for context 6045 under Hilfe in the program root. F1 in the wage
        // field must open the context page.
        Einrichtung::schreibe(hilfe + "Brenvik.html", "<html></html>");
        Einrichtung::schreibe(hilfe + "Brenvik_6045.html", "<html></html>");
        TGlobalData::Instance().SetHelpFile(QStringLiteral("Brenvik.html"));
        TLohnsteuerBerechnung w;
        QVERIFY(zeigeAktiv(&w));
        QTest::keyClick(w.FrameLStBerechnung1->Eingabe, Qt::Key_F1);
        // TestSystem's geoeffnet list records each URL opened, so the count shows how many help
        // pages were opened.
        QCOMPARE(e.sys->geoeffnet.size(), 1);
        QCOMPARE(e.sys->geoeffnet.last(), QUrl::fromLocalFile(hilfe + "Brenvik_6045.html"));
        // The toolbar's help button opens a page as well, so the count goes to 2.
        QTest::mouseClick(w.tbtnHilfe, Qt::LeftButton);
        QCOMPARE(e.sys->geoeffnet.size(), 2);

        // A page that is missing is logged; the user sees no message.
        QFile::remove(hilfe + "Brenvik_6045.html");
        // Once the context page is gone, F1 opens nothing, shows no modal dialog and writes one
        // log line naming HelpContext=6045.
        QTest::keyClick(w.FrameLStBerechnung1->Eingabe, Qt::Key_F1);
        QCOMPARE(e.sys->geoeffnet.size(), 2);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Einrichtung::logZeilen("HilfeAnzeigen: Hilfe-Datei=").size(), 1);
        QVERIFY(Einrichtung::logZeilen("HilfeAnzeigen: Hilfe-Datei=")
                    .first()
                    .contains(QStringLiteral("HelpContext=6045")));
    }

    // The program's own pages cover every help context of its windows, as
    // the windows and the payroll opener set them (a window without one, the
    // short-time allowance window, opens the start page), and every link
    // between the pages leads to a page and, with an anchor, to its heading.
    void hilfeseitenDerFenster() {
        Einrichtung e;
        // BRENVIK_HILFE_QUELLE is the folder with the program's help pages. They are copied into
        // the scratch program root, where HilfeSeite looks.
        const QDir quelle(QStringLiteral(BRENVIK_HILFE_QUELLE));
        const QDir hilfe(e.programmRoot + QStringLiteral("/Hilfe"));
        QDir().mkpath(hilfe.path());
        for (const QString& n : quelle.entryList(QDir::Files))
            QFile::copy(quelle.filePath(n), hilfe.filePath(n));
        TGlobalData::Instance().SetHelpFile(QStringLiteral("Brenvik.html"));
        // Fixed contexts, including 0 for a window without one, plus those of the three payroll
        // modes and of each window as it stands after construction.
        QList<int> kontexte{0, 6010, 6020, 6030, 6040, 6045, 6050};
        for (int modus : {1, 2, 3})
            kontexte << TLohnabrechnung::HilfeKontext(modus);
        {
            TLohnabrechnung lohn;
            TLohnsteuerBerechnung lst;
            TMiniJobBerechnung mini;
            TSteuerklassenWahl stkl;
            TKUGabrechnung kug;
            for (TcsEZForm* w : std::initializer_list<TcsEZForm*>{&lohn, &lst, &mini, &stkl, &kug})
                kontexte << w->HelpContext();
        }
        for (int kontext : kontexte)
            QVERIFY2(!HilfeSeite(kontext).isEmpty(), qPrintable(QString::number(kontext)));
        // An unknown context yields an empty page, so the checks above cannot pass through a
        // fallback.
        QVERIFY(HilfeSeite(6099).isEmpty());

        // Group 1 is the file before any '#' and group 2 the anchor. For example, href="#a" has an
        // empty file, so the target is the page itself, which must contain id="a".
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
        for (const QString& n : hilfe.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            const QString text = QString::fromUtf8(Einrichtung::lies(hilfe.filePath(n)));
            for (auto it = verweis.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString ziel = m.captured(1).isEmpty() ? n : m.captured(1);
                QVERIFY2(hilfe.exists(ziel), qPrintable(n + QStringLiteral(" → ") + ziel));
                if (!m.captured(2).isEmpty())
                    QVERIFY2(QString::fromUtf8(Einrichtung::lies(hilfe.filePath(ziel)))
                                 .contains(QStringLiteral("id=\"%1\"").arg(m.captured(2))),
                             qPrintable(n + QStringLiteral(" → ") + m.captured(0)));
            }
        }
    }

    // Alt+F12 prints the window's picture; a window whose left edge is at -8
    // (maximised) gives a picture 16 pixels narrower than the window.
    void hardcopy_data() {
        QTest::addColumn<bool>("symbolleiste");
        QTest::newRow("Formbasis") << false;
        QTest::newRow("Symbolleiste") << true;
    }
    void hardcopy() {
        QFETCH(bool, symbolleiste);
        // Detailed logging is requested under [Standards]. The toolbar row expects one "Hardcopy
        // Fenster:" log line.
        Einrichtung e("LogLevel=Detail");
        QTemporaryDir tmp;
        const QString datei = tmp.filePath(QStringLiteral("hardcopy.pdf"));
        // Sends printing to the PDF file. The call with {} afterwards turns this off again for
        // later tests.
        DruckausgabeInDatei(datei);
        std::unique_ptr<TcsEZForm> w;
        if (symbolleiste)
            w = std::make_unique<TLohnsteuerBerechnung>();
        else
            w = std::make_unique<Testform>();
        w->resize(640, 480);
        QVERIFY(zeigeAktiv(w.get()));
        // At a left edge of -8, as when maximised. QTRY_COMPARE waits until the window system has
        // applied the move.
        w->move(-8, 0);
        QTRY_COMPARE(w->frameGeometry().left(), -8);
        QCOMPARE(HardcopyBild(w.get()).width(), w->frameGeometry().width() - 16);
        bool gedruckt = false;
        // Armed before Alt+F12 because the print dialog is modal and keyClick returns only once it
        // closes. Its timer then answers with Return.
        beiDialog<QPrintDialog>([](QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Return); },
                                &gedruckt);
        // The key goes to the focused field when there is one, otherwise to the window.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.get(), Qt::Key_F12,
                        Qt::AltModifier);
        DruckausgabeInDatei({});
        QVERIFY(gedruckt);
        QVERIFY(QFile::exists(datei));
        // The PDF must hold exactly one image, the picture trimmed by the same 16 pixels.
        const QList<QSize> bilder = pdfBilder(datei);
        QCOMPARE(bilder.size(), 1);
        QCOMPARE(bilder.first().width(), w->frameGeometry().width() - 16);
        if (symbolleiste)
            QCOMPARE(Einrichtung::logZeilen("Hardcopy Fenster:LohnsteuerBerechnung").size(), 1);
    }

    void hardcopyAbgebrochen() {
        QTemporaryDir tmp;
        const QString datei = tmp.filePath(QStringLiteral("hardcopy.pdf"));
        DruckausgabeInDatei(datei);
        Testform f;
        QVERIFY(zeigeAktiv(&f));
        bool gesehen = false;
        // Escape cancels the print dialog, so no PDF file may appear.
        beiDialog<QPrintDialog>([](QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
                                &gesehen);
        QTest::keyClick(f.text, Qt::Key_F12, Qt::AltModifier);
        DruckausgabeInDatei({});
        QVERIFY(gesehen);
        QVERIFY(!QFile::exists(datei));
    }
};

QTEST_MAIN(FormBasisTest)
#include "FormBasisTest.moc"
