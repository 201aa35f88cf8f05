// The short-time allowance window driven as a user does: typing, leaving
// fields, choosing with the keyboard; its captions against brenvik-cli kug;
// pictures of the window and its report for a look by eye.

#include "Befehle.h"
#include "FrKUGBer.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "KUGAbrg.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <sstream>

using namespace brenvik;
using brenvik::test::tippe;
using brenvik::test::waehle;
using brenvik::test::zeigeAktiv;

namespace {
using Eingaben = QList<QPair<QString, QString>>;

// The value of one caption in the JSON of brenvik-cli kug.
QString jsonWert(const std::string& json, std::string_view schluessel) {
    // Searches for the first occurrence of `"key": `, so a key that also appears earlier in the
    // text (as in a nested object) returns that earlier value; a missing key yields "<fehlt>",
    // which matches no caption, so the comparison fails and shows the key.
    std::string suche = "\"" + std::string(schluessel) + "\": ";
    std::size_t p = json.find(suche);
    if (p == std::string::npos) return QStringLiteral("<fehlt>");
    p += suche.size();
    // A value not opening with a quote (a number, true or false) runs up to the next comma,
    // closing brace or newline; e.g. `"plHint": true,` gives "true".
    if (json[p] != '"')
        return QString::fromStdString(json.substr(p, json.find_first_of(",}\n", p) - p));
    // A quoted value is cut at the next quote, so `"showKUG": "445,61 €"` gives "445,61 €" without
    // the quotes.
    std::size_t e = json.find('"', p + 1);
    return QString::fromStdString(json.substr(p + 1, e - p - 1));
}
} // namespace

// Each test function gets a new window from init and loses it in cleanup; the helpers reach inputs
// through the frame f and read captions and panels through Ergebnis and Panel.
class KUGFensterTest : public QObject {
    Q_OBJECT
    TKUGabrechnung* w = nullptr;
    // Points into w, so it is reassigned whenever oeffne makes a new window and must not be used
    // after cleanup.
    TFrameKUGabrechnung* f = nullptr;
    // The record handed to the frame; faktor reads lv.af after typing a factor and expects 1, so
    // the frame's inputs must reach this member, and oeffne resets it so no test sees another's
    // values.
    LohnVar lv{};

    // Also called by monatBeimOeffnen after init has already opened a window; deleting w first
    // drops that one, and delete on nullptr does nothing.
    void oeffne(KUGabrechnung::Datum heute) {
        delete w;
        lv = LohnVar{};
        w = new TKUGabrechnung;
        f = w->FrameKUGabrechnung1;
        // Record and date are set before Initialisieren, which fills the fields, because the month
        // chosen at start follows the date (see monatBeimOeffnen).
        f->setRecord(lv);
        f->setHeute(heute);
        f->Initialisieren();
        QVERIFY(zeigeAktiv(w));
    }
    // Ticks and radio buttons with the space bar.
    void setzeKnopf(QAbstractButton* b, bool an) {
        // Pressing space on a radio button that is already checked leaves it checked, and on a
        // ticked box would untick it, so the key is sent only when the state has to change.
        if (b->isChecked() == an) return;
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        QCOMPARE(b->isChecked(), an);
    }
    // Enters an input by its component name as a user does.
    void gib(const QString& name, const QString& text) {
        // Looks the input up by object name, the same name fensterWieKommandozeile passes to the
        // command line as "name=text".
        QWidget* feld = f->findChild<QWidget*>(name);
        QVERIFY2(feld, qPrintable(name));
        // Drop-down lists are chosen by their shown text, buttons are on for the text "1" and off
        // for anything else, and every other widget is typed into as a line edit.
        if (auto* c = qobject_cast<QComboBox*>(feld))
            waehle(c, text);
        else if (auto* b = qobject_cast<QAbstractButton*>(feld))
            setzeKnopf(b, text == QLatin1String("1"));
        else
            tippe(qobject_cast<QLineEdit*>(feld), text);
    }
    QString caption(KUGErg e) const { return f->Ergebnis(e)->text(); }
    // isVisible is false while any parent is hidden, so a panel inside a hidden panel also counts
    // as not shown.
    bool sichtbar(KUGPanel p) const { return f->Panel(p)->isVisible(); }

private slots:
    // Every test starts in January 2024.
    void init() { oeffne({2024, 1}); }
    void cleanup() {
        delete w;
        // Reset so the delete in the next oeffne does not hit the freed window.
        w = nullptr;
    }

    void anfangszustand() {
        QCOMPARE(w->windowTitle(), QStringLiteral("KUG-Abrechnung"));
        QCOMPARE(f->edName->text(), QStringLiteral("Test"));
        // The year starts at 2010 although oeffne passed 2024, so of the date only the month is
        // used at start.
        QCOMPARE(f->edJahr->text(), QStringLiteral("2010"));
        QCOMPARE(f->cbMonat->currentText(), QStringLiteral("Januar"));
        QCOMPARE(f->Eingabe->text(), QStringLiteral("0"));
        QCOMPARE(f->edKFB->text(), QStringLiteral("0,0"));
        QCOMPARE(f->KUG_Monate->text(), QStringLiteral("12"));
        QCOMPARE(f->prozKV->text(), QStringLiteral("14,0"));
        QVERIFY(f->rbGesetz->isChecked());
        QVERIFY(!f->edKV->isEnabled());
        QVERIFY(!f->Geburtsjahr->isEnabled());
        QVERIFY(!f->KUG_Stunden->isEnabled());
        // A disabled input is painted with the button colour as its base, which is how the window
        // greys it.
        QCOMPARE(f->KUG_Stunden->palette().color(QPalette::Base),
                 f->palette().color(QPalette::Button));
        QCOMPARE(f->PageControl1->tabText(0), QStringLiteral("Monatslohn"));
        QVERIFY(f->Eingabe->hasFocus());
        QCOMPARE(caption(KUGErg::showKUG), QStringLiteral("0,00 €"));
        // At zero wage none of these panels is shown; name(p) labels the failing panel in the test
        // output.
        for (KUGPanel p : {KUGPanel::plKUG_Auswirkung, KUGPanel::plHint,
                           KUGPanel::plKUG_Leistungssatz, KUGPanel::lsatz1, KUGPanel::lbAbgelehnt})
            QVERIFY2(!sichtbar(p), name(p).data());
    }

    void monatBeimOeffnen_data() {
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("erwartet");
        // A window opened in December starts on January, one opened in May on May.
        QTest::newRow("Dezember") << 12 << QStringLiteral("Januar");
        QTest::newRow("Mai") << 5 << QStringLiteral("Mai");
    }
    void monatBeimOeffnen() {
        QFETCH(int, monat);
        QFETCH(QString, erwartet);
        oeffne({2024, monat});
        QCOMPARE(f->cbMonat->currentText(), erwartet);
    }

    void kurzarbeitGetippt() {
        gib(QStringLiteral("edJahr"), QStringLiteral("2009"));
        gib(QStringLiteral("cbMonat"), QStringLiteral("Juni"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        // The amount is formatted with thousands dot and two decimals once the field is left.
        QCOMPARE(f->Eingabe->text(), QStringLiteral("3.000,00"));
        tippe(f->Soll_Stunden, QStringLiteral("160"));
        tippe(f->Ist_Stunden, QStringLiteral("80"));
        // The short-time hours are target minus actual hours: 160 − 80 = 80,00.
        QCOMPARE(f->KUG_Stunden->text(), QStringLiteral("80,00"));
        QCOMPARE(caption(KUGErg::showKUG), QStringLiteral("445,61 €"));
        // The gross shown is the wage for the hours worked: 3000 × 80 / 160 = 1.500,00.
        QCOMPARE(caption(KUGErg::showBrutto), QStringLiteral("1.500,00 €"));
        QCOMPARE(caption(KUGErg::showAuszahlung), QStringLiteral("1.512,45 €"));
        QCOMPARE(caption(KUGErg::showAuszahlung_ohneKUG), QStringLiteral("1.819,48 €"));
        QCOMPARE(caption(KUGErg::showNettolohnverlust_Diff_proz), QStringLiteral("59,21 %"));
        QCOMPARE(caption(KUGErg::showNettoVerlust), QStringLiteral("360,69 €"));
        for (KUGPanel p : {KUGPanel::plKUG_Auswirkung, KUGPanel::plKUG_NettolohnAusgleich,
                           KUGPanel::plKUGJahr, KUGPanel::plHint})
            QVERIFY2(sichtbar(p), name(p).data());
        QVERIFY(f->plHint->toPlainText().startsWith(
            QStringLiteral("Das Kurzarbeitergeld ist in der Einkommensteuer-Erklärung im\n")));
        // Tax class 5 hides the yearly panel while the net-wage compensation panel stays.
        tippe(f->edStKl, QStringLiteral("5"));
        QVERIFY(!sichtbar(KUGPanel::plKUGJahr));
        QVERIFY(sichtbar(KUGPanel::plKUG_NettolohnAusgleich));
        // Actual equal to target hours leaves no short-time hours, so the allowance drops to 0,00
        // and its effect panel closes.
        tippe(f->Ist_Stunden, QStringLiteral("160"));
        QVERIFY(!sichtbar(KUGPanel::plKUG_Auswirkung));
        QCOMPARE(caption(KUGErg::showKUG), QStringLiteral("0,00 €"));
    }

    void stundenKopieren() {
        tippe(f->Eingabe, QStringLiteral("3000"));
        f->Soll_Stunden->setFocus(Qt::TabFocusReason);
        // While typing the target hours the actual hours mirror them unformatted, before the field
        // is left.
        QTest::keyClicks(f->Soll_Stunden, QStringLiteral("160"));
        QCOMPARE(f->Ist_Stunden->text(), QStringLiteral("160"));
        QTest::keyClick(f->Soll_Stunden, Qt::Key_Tab);
        // 160 − 160 leaves no short-time hours, and Tab moves the focus to the actual hours.
        QCOMPARE(f->KUG_Stunden->text(), QStringLiteral("0,00"));
        QVERIFY(f->Ist_Stunden->hasFocus());
        f->Ist_Stunden->selectAll();
        QTest::keyClicks(f->Ist_Stunden, QStringLiteral("120"));
        QTest::keyClick(f->Ist_Stunden, Qt::Key_Tab);
        // 160 − 120 = 40,00 once the actual hours are left.
        QCOMPARE(f->KUG_Stunden->text(), QStringLiteral("40,00"));
        QVERIFY(sichtbar(KUGPanel::plKUG_Auswirkung));
        // The actual hours were edited by hand, so they no longer follow the target: 170 − 120 =
        // 50,00.
        tippe(f->Soll_Stunden, QStringLiteral("170")); // copy mode off now
        QCOMPARE(f->Ist_Stunden->text(), QStringLiteral("120,00"));
        QCOMPARE(f->KUG_Stunden->text(), QStringLiteral("50,00"));
    }

    void geburtsjahr_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("danach");
        // Two digits 45 become 1945, the single digit 7 becomes 2007, three digits clear the field
        // and four digits stay.
        QTest::newRow("45") << QStringLiteral("45") << QStringLiteral("1945");
        QTest::newRow("7") << QStringLiteral("7") << QStringLiteral("2007");
        QTest::newRow("123") << QStringLiteral("123") << QString();
        QTest::newRow("1950") << QStringLiteral("1950") << QStringLiteral("1950");
    }
    void geburtsjahr() {
        QFETCH(QString, getippt);
        QFETCH(QString, danach);
        // The birth year can only be typed while the age-relief box is ticked, and unticking
        // disables it again.
        setzeKnopf(f->cbAEB, true);
        QVERIFY(f->Geburtsjahr->isEnabled());
        tippe(f->Geburtsjahr, getippt);
        QCOMPARE(f->Geburtsjahr->text(), danach);
        setzeKnopf(f->cbAEB, false);
        QVERIFY(!f->Geburtsjahr->isEnabled());
    }

    void kinderlos_data() {
        QTest::addColumn<QString>("stkl");
        QTest::addColumn<QString>("kfb");
        QTest::addColumn<bool>("aktiv");
        // The childless box stays usable and ticked only for class 1 without child allowance;
        // class 2 or any child allowance disables and unticks it.
        QTest::newRow("2 / 0,0") << QStringLiteral("2") << QStringLiteral("0,0") << false;
        QTest::newRow("1 / 0,0") << QStringLiteral("1") << QStringLiteral("0,0") << true;
        QTest::newRow("1 / 1,0") << QStringLiteral("1") << QStringLiteral("1,0") << false;
    }
    void kinderlos() {
        QFETCH(QString, stkl);
        QFETCH(QString, kfb);
        QFETCH(bool, aktiv);
        setzeKnopf(f->cbKinderlos, true);
        tippe(f->edStKl, stkl);
        tippe(f->edKFB, kfb);
        // Confirms the allowance text was taken as typed, so the row differs only in class and
        // allowance.
        QCOMPARE(f->edKFB->text(), kfb);
        QCOMPARE(f->cbKinderlos->isEnabled(), aktiv);
        QCOMPARE(f->cbKinderlos->isChecked(), aktiv);
    }

    void faktor() {
        tippe(f->edJahr, QStringLiteral("2009"));
        // The factor field and its label are hidden for 2009, shown but disabled from 2010, and
        // enabled only for class 4.
        QVERIFY(!f->edFaktor->isVisible());
        QVERIFY(!f->lbFaktor->isVisible());
        tippe(f->edJahr, QStringLiteral("2010"));
        QVERIFY(f->edFaktor->isVisible());
        QVERIFY(!f->edFaktor->isEnabled());
        tippe(f->edStKl, QStringLiteral("4"));
        QVERIFY(f->edFaktor->isEnabled());
        QCOMPARE(f->edFaktor->palette().color(QPalette::Base), f->palette().color(QPalette::Base));
        tippe(f->Eingabe, QStringLiteral("3000"));
        const QString ohne = caption(KUGErg::showLSt);
        tippe(f->edFaktor, QStringLiteral("0,95"));
        // The factor is shown with three decimals after leaving.
        QCOMPARE(f->edFaktor->text(), QStringLiteral("0,950"));
        // Typing a factor switches the record's factor flag to 1, and the wage tax then differs
        // from the run without it.
        QCOMPARE(lv.af, 1);
        QVERIFY(caption(KUGErg::showLSt) != ohne);
    }

    void krankenSatzJuniJuli() {
        tippe(f->edJahr, QStringLiteral("2009"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        waehle(f->cbMonat, QStringLiteral("Juni"));
        // For 2009 the health rate is 14,6 in June and 14,0 from July; the 9,00 € between the two
        // amounts is half of 0,6 % of 3000.
        QCOMPARE(f->prozKV->text(), QStringLiteral("14,6"));
        QCOMPARE(caption(KUGErg::showKV), QStringLiteral("246,00 €"));
        waehle(f->cbMonat, QStringLiteral("Juli"));
        QCOMPARE(f->prozKV->text(), QStringLiteral("14,0"));
        QCOMPARE(caption(KUGErg::showKV), QStringLiteral("237,00 €"));
    }

    void privatFelder() {
        setzeKnopf(f->rbPrivat, true);
        // Private insurance opens the four contribution and base fields; voluntary insurance
        // closes edKV again and greys it.
        for (QWidget* e : {static_cast<QWidget*>(f->edKV), static_cast<QWidget*>(f->edPV),
                           static_cast<QWidget*>(f->basisKV), static_cast<QWidget*>(f->basisPV)})
            QVERIFY(e->isEnabled());
        setzeKnopf(f->rbFreiwillig, true);
        QVERIFY(!f->edKV->isEnabled());
        QCOMPARE(f->edKV->palette().color(QPalette::Base), f->palette().color(QPalette::Button));
    }

    void tabellenAbfrage() {
        // A double click on KUGText opens the table look-up with its first rate row.
        QTest::mouseDClick(f->KUGText, Qt::LeftButton);
        QVERIFY(sichtbar(KUGPanel::plKUG_Leistungssatz));
        QVERIFY(sichtbar(KUGPanel::lsatz1) && sichtbar(KUGPanel::minus1));
        tippe(f->yBAL, QStringLiteral("2000"));
        f->btnKUG_Leistungssatz->setFocus(Qt::TabFocusReason);
        // The button is pressed with the space bar; the look-up result for 2000 goes to the
        // ergebnis caption without a currency sign.
        QTest::keyClick(f->btnKUG_Leistungssatz, Qt::Key_Space);
        QCOMPARE(caption(KUGErg::ergebnis), QStringLiteral("806,00"));
    }

    void abgelehnt() {
        tippe(f->Eingabe, QStringLiteral("3000"));
        tippe(f->Soll_Stunden, QStringLiteral("160"));
        tippe(f->Ist_Stunden, QStringLiteral("80"));
        // The hours typed before stay, so only the amount causes the refusal.
        tippe(f->Eingabe, QStringLiteral("99999999"));
        QVERIFY(sichtbar(KUGPanel::lbAbgelehnt));
        QCOMPARE(
            f->lbAbgelehnt->text(),
            QStringLiteral("Betrag zu groß für die Berechnung (Regulärer Brutto-Monats-Lohn)"));
        // A refused run blanks the amounts rather than leaving those of the earlier run.
        QCOMPARE(caption(KUGErg::showBrutto), QString());
        QCOMPARE(caption(KUGErg::showLSt), QString());
        QVERIFY(!sichtbar(KUGPanel::plKUG_Auswirkung));
        tippe(f->Eingabe, QStringLiteral("3000"));
        QVERIFY(!sichtbar(KUGPanel::lbAbgelehnt));
        // Back at 3000 the kept hours give 1.500,00 again.
        QCOMPARE(caption(KUGErg::showBrutto), QStringLiteral("1.500,00 €"));
    }

    void bericht() {
        tippe(f->edJahr, QStringLiteral("2010"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        tippe(f->Soll_Stunden, QStringLiteral("150"));
        tippe(f->Ist_Stunden, QStringLiteral("100"));
        setzeKnopf(f->rbPrivat, true);
        tippe(f->edKV, QStringLiteral("400"));
        tippe(f->edPV, QStringLiteral("50"));
        // A double click on the wage field opens the report and puts the focus on its close
        // button.
        QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
        QVERIFY(f->btnRTFzu->hasFocus());
        const QString t = f->RichEdit1->toPlainText();
        QVERIFY(t.contains(QStringLiteral("Lohnabrechnung mit KUG")));
        // Private health 400 plus care 50 gives the 450,00 deducted, and the report then has no
        // statutory health line.
        QVERIFY(t.contains(QStringLiteral("\t abzgl. KV-/PV-Beitrag\t   -450,00 €")));
        QVERIFY(t.contains(QStringLiteral("\t zzgl. KV-/PV-Beitrag\t    294,30 €")));
        QVERIFY(!t.contains(QStringLiteral("Kranken-Versicherung")));
        // Closing the report with space returns the focus to the wage field.
        QTest::keyClick(f->btnRTFzu, Qt::Key_Space);
        QVERIFY(!f->BerichtSichtbar());
        QVERIFY(f->Eingabe->hasFocus());
    }

    // The same inputs typed into the window and given to brenvik-cli kug
    // give the same captions and panels.
    void fensterWieKommandozeile_data() {
        // Each row is a list of (object name, text) pairs typed in the order given and passed to
        // the command line in that order.
        QTest::addColumn<Eingaben>("eingaben");
        auto fall = [](const char* n, Eingaben e) { QTest::newRow(n) << e; };
        using P = QPair<QString, QString>;
        auto p = [](const char* a, const char* b) {
            return P(QString::fromUtf8(a), QString::fromUtf8(b));
        };
        fall("regulaer 2010", {p("Eingabe", "2500")});
        fall("halbe Stunden 2009 Juni",
             {p("edJahr", "2009"), p("cbMonat", "Juni"), p("Eingabe", "3000"),
              p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("Juli 2009", {p("edJahr", "2009"), p("cbMonat", "Juli"), p("Eingabe", "3000"),
                           p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("160/160", {p("Eingabe", "3000"), p("Soll_Stunden", "160")});
        fall("Soll 0", {p("Eingabe", "3000"), p("Ist_Stunden", "80")});
        // Two rows a cent apart, so both sides of the step between them are compared.
        fall("Band 1409,99",
             {p("Eingabe", "1409,99"), p("Soll_Stunden", "160"), p("Ist_Stunden", "40")});
        fall("Band 1410", {p("Eingabe", "1410"), p("Soll_Stunden", "160"), p("Ist_Stunden", "40")});
        fall("Kind", {p("Eingabe", "2800"), p("edKFB", "1,5"), p("Soll_Stunden", "168"),
                      p("Ist_Stunden", "100")});
        fall("Klasse 2 ohne Kinder", {p("edStKl", "2"), p("Eingabe", "2600"),
                                      p("Soll_Stunden", "160"), p("Ist_Stunden", "120")});
        fall("Klasse 2 mit Kind", {p("edStKl", "2"), p("edKFB", "1,0"), p("Eingabe", "2600"),
                                   p("Soll_Stunden", "160"), p("Ist_Stunden", "120")});
        fall("Klasse 3", {p("edStKl", "3"), p("Eingabe", "4200"), p("Soll_Stunden", "160"),
                          p("Ist_Stunden", "64")});
        fall("Klasse 5", {p("edStKl", "5"), p("Eingabe", "2000"), p("Soll_Stunden", "160"),
                          p("Ist_Stunden", "100")});
        fall("Klasse 6", {p("edStKl", "6"), p("Eingabe", "1200"), p("Soll_Stunden", "100"),
                          p("Ist_Stunden", "50")});
        fall("KUG-Monate 3", {p("Eingabe", "3000"), p("KUG_Monate", "3"), p("Soll_Stunden", "160"),
                              p("Ist_Stunden", "80")});
        fall("Faktor 0,950", {p("edStKl", "4"), p("edFaktor", "0,950"), p("Eingabe", "3000"),
                              p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("Faktor 1,000", {p("edStKl", "4"), p("edFaktor", "1"), p("Eingabe", "3000"),
                              p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("Kirchensteuer 8 Ost",
             {p("cbKiSt", "1"), p("edKiSt", "8"), p("edRegion", "Ost (andere)"),
              p("Eingabe", "3300"), p("Soll_Stunden", "160"), p("Ist_Stunden", "90")});
        fall("Sachsen kinderlos",
             {p("edRegion", "Ost (Sachsen)"), p("cbKinderlos", "1"), p("Eingabe", "2700"),
              p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("VWL und Zuschlaege",
             {p("VWL", "40"), p("VWL_AG", "26,59"), p("istE_plus", "310"), p("Eingabe", "2900"),
              p("Soll_Stunden", "160"), p("Ist_Stunden", "120")});
        fall("Freibetrag", {p("edFrei", "250"), p("Eingabe", "3500"), p("Soll_Stunden", "160"),
                            p("Ist_Stunden", "80")});
        fall("Altersentlastung",
             {p("edJahr", "2009"), p("cbAEB", "1"), p("Geburtsjahr", "44"), p("Eingabe", "3000"),
              p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("freiwillig ueber BBG", {p("rbFreiwillig", "1"), p("Eingabe", "6000"),
                                      p("Soll_Stunden", "160"), p("Ist_Stunden", "120")});
        fall("freiwillig 2009", {p("edJahr", "2009"), p("rbFreiwillig", "1"), p("Eingabe", "3000"),
                                 p("Soll_Stunden", "160"), p("Ist_Stunden", "80")});
        fall("privat 2010", {p("rbPrivat", "1"), p("edKV", "400"), p("edPV", "50"),
                             p("basisKV", "350"), p("basisPV", "50"), p("Eingabe", "3000"),
                             p("Soll_Stunden", "150"), p("Ist_Stunden", "100")});
        fall("privat 2009",
             {p("edJahr", "2009"), p("rbPrivat", "1"), p("edKV", "300"), p("edPV", "40"),
              p("Eingabe", "3000"), p("Soll_Stunden", "150"), p("Ist_Stunden", "100")});
        fall("Kurzarbeit Null",
             {p("Eingabe", "2500"), p("Soll_Stunden", "160"), p("Ist_Stunden", "0")});
        // An employer savings share this large makes the run refused, so the error path is
        // compared too.
        fall("abgelehnt", {p("Eingabe", "3000"), p("Soll_Stunden", "160"), p("Ist_Stunden", "80"),
                           p("VWL_AG", "2.000.000")});
    }
    void fensterWieKommandozeile() {
        QFETCH(Eingaben, eingaben);
        std::vector<std::string> args;
        for (const auto& [n, t] : eingaben) {
            gib(n, t);
            // Each pair also becomes a command-line argument such as "Eingabe=3000".
            args.push_back((n + u'=' + t).toStdString());
        }
        std::istringstream ein;
        std::ostringstream aus, fehler;
        // The command gets no input on stdin; its JSON goes to aus and a refusal to fehler.
        int code = cli::kugBefehl(args, ein, aus, fehler);
        // When the window refused the inputs, the command must end with 1 and give the same reason
        // the window shows.
        if (!f->Logik().abgelehnt().empty()) {
            QCOMPARE(code, 1);
            QVERIFY(QString::fromStdString(fehler.str()).contains(f->lbAbgelehnt->text()));
            QVERIFY(f->lbAbgelehnt->isVisible());
            return;
        }
        QCOMPARE(code, 0);
        const std::string json = aus.str();
        // Every result caption, taken by index, must equal the JSON value under its name.
        for (std::size_t i = 0; i < kKUGErgebnisse; ++i) {
            KUGErg e = KUGErg(i);
            QCOMPARE(f->Ergebnis(e)->text(), jsonWert(json, name(e)));
        }
        // Panel visibility is compared as the JSON words true and false.
        for (KUGPanel p :
             {KUGPanel::plKUG_Auswirkung, KUGPanel::plKUG_NettolohnAusgleich, KUGPanel::plKUGJahr,
              KUGPanel::plHint, KUGPanel::lbFaktor, KUGPanel::lbAbgelehnt})
            QCOMPARE(sichtbar(p) ? QStringLiteral("true") : QStringLiteral("false"),
                     jsonWert(json, name(p)));
        // These fields are filled by the window itself and appear in the JSON as objects of the
        // form `"name": {"text": ...}`.
        for (KUGEin e : {KUGEin::KUG_Stunden, KUGEin::prozKV, KUGEin::Geburtsjahr}) {
            std::string s = "\"" + std::string(name(e)) + "\": {\"text\": ";
            std::size_t p = json.find(s);
            QVERIFY(p != std::string::npos);
            // Starts the substring a little before this field's "text" key, so jsonWert finds that
            // key before any "text" of an earlier field.
            QString wert = jsonWert(json.substr(p + s.size() - 10), "text");
            auto* feld = f->findChild<QLineEdit*>(QString::fromUtf8(name(e).data()));
            QCOMPARE(feld->text(), wert);
        }
    }
};

QTEST_MAIN(KUGFensterTest)
#include "KUGFensterTest.moc"
