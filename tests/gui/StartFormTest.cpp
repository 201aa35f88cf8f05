// The main window: captions, menu, shortcuts, start parameters and the
// window openers.

#include "KPanel.h"
#include "LStCalc.h"
#include "Start.h"
#include "Zeigen.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using brenvik::test::zeigeAktiv;

// Tests the main window built on an opener set whose callbacks only record what they were asked to
// open, so no calculation window ever appears and each test can compare the recorded lines in
// aufrufe.
class StartFormTest : public QObject {
    Q_OBJECT
    QStringList aufrufe; // which opener ran, with mode and caption

    // Builds an opener set that appends one line to aufrufe for each of the four callbacks.
    // Lohnabrechnung records its mode and the title it got, LohnsteuerBerechnung records the
    // title, and the other two record a fixed word. The expected lists in the tests are written in
    // exactly these formats.
    TStartFensteroeffner protokollierend() {
        TStartFensteroeffner o;
        o.Lohnabrechnung = [this](int modus, const QString& t, const QIcon&) {
            aufrufe << QStringLiteral("Lohnabrechnung %1 %2").arg(modus).arg(t);
        };
        o.LohnsteuerBerechnung = [this](const QString& t, const QIcon&) {
            aufrufe << QStringLiteral("Lohnsteuer ") + t;
        };
        o.MiniJobBerechnung = [this](const QString&, const QIcon&) { aufrufe << "MiniJob"; };
        o.SteuerklassenWahl = [this](const QString&, const QIcon&) { aufrufe << "StKlWahl"; };
        return o;
    }

private slots:
    // Runs before every test function and every data row, so aufrufe holds only the calls made by
    // the current one.
    void init() { aufrufe.clear(); }

    void fensterUndTitel() {
        TStartForm s(protokollierend());
        // An empty start parameter keeps the window open after show; ohneParameterBleibtOffen
        // checks this.
        s.setStartParameter({});
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.windowTitle(), QStringLiteral("LSt-Service-Funktionen"));
        QCOMPARE(s.Titel->text(), QStringLiteral("Brenvik 2000-2026"));
        QVERIFY(s.minimumWidth() >= 1000 && s.minimumHeight() >= 750);
        QVERIFY(s.Titel->isVisible());
        // Masks with AlignRight so that any vertical alignment flag on the label does not break
        // the comparison.
        QCOMPARE(s.Titel->alignment() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(s.isVisible());
    }

    void menue() {
        TStartForm s(protokollierend());
        QStringList titel;
        for (QAction* a : s.menuBar()->actions())
            titel << a->text();
        QCOMPARE(titel, (QStringList{"&Datei", "Be&rechnen", "&Optionen", "Hilfe"}));
        const QList<QAction*> menues = s.menuBar()->actions();
        // The Datei menu holds nothing but acSchliessen.
        QCOMPARE(menues[0]->menu()->actions(), (QList<QAction*>{s.acSchliessen}));
        QList<QAction*> ber = menues[1]->menu()->actions();
        // Berechnen has seven entries, and the sixth is a separator. After the separator is
        // removed, the six actions are compared in menu order.
        QCOMPARE(ber.size(), 7);
        QVERIFY(ber[5]->isSeparator());
        ber.removeAt(5);
        QCOMPARE(ber, (QList<QAction*>{s.acBrutto, s.acNetto, s.acNiedrig, s.acMiniJobs, s.acLSt,
                                       s.acStKlWahl}));
        QCOMPARE(menues[2]->menu()->actions(),
                 (QList<QAction*>{s.Optionen_TastenZeigen, s.Optionen_FlacheButtons}));
        QVERIFY(!s.Optionen_TastenZeigen->isEnabled());
        QCOMPARE(menues[3]->menu()->actions().value(0)->text(), QStringLiteral("Versions-Info"));
    }

    void aktionenUndHinweise() {
        TStartForm s(protokollierend());
        QCOMPARE(s.acLSt->text(), QStringLiteral("Lohnsteuer-Berechnung"));
        QCOMPARE(s.acLSt->toolTip(), QStringLiteral("Berechnet die Lohnabzüge \nwahlweise für den "
                                                    "Zeitraum\nJahr, Monat, Woche oder Tag"));
        QCOMPARE(s.acBrutto->text(), QStringLiteral("Lohnabrechnung (Brutto -> Netto)"));
        QCOMPARE(s.acClose->toolTip(), QStringLiteral("Programm beenden"));
        QCOMPARE(s.acSchliessen->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(s.acOK->shortcut(), QKeySequence(Qt::Key_F10));
        QCOMPARE(s.acEMail->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
        QCOMPARE(s.acHomepage->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        QCOMPARE(s.acLSt->property("kategorie").toString(), QStringLiteral("Berechnen"));
        // The button is found by its object name and carries the action's text and tooltip.
        // Clicking it must reach the LohnsteuerBerechnung callback with the main window's title.
        auto* knopf = s.findChild<QPushButton*>(QStringLiteral("btnLSt"));
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), s.acLSt->text());
        QCOMPARE(knopf->toolTip(), s.acLSt->toolTip());
        QCOMPARE(knopf->size(), QSize(281, 25));
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(aufrufe, QStringList{"Lohnsteuer LSt-Service-Funktionen"});
        QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("btnNetto")), Qt::LeftButton);
        // btnNetto opens the payroll in mode 2. The startparameter rows map brutto to 1, Netto to
        // 2 and NIEDRIG to 3.
        QCOMPARE(aufrufe.last(), QStringLiteral("Lohnabrechnung 2 LSt-Service-Funktionen"));
    }

    void escUndF10Schliessen_data() {
        // The key is stored as an int and cast back to Qt::Key when the test runs; either key must
        // hide the main window.
        QTest::addColumn<int>("taste");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }
    void escUndF10Schliessen() {
        QFETCH(int, taste);
        TStartForm s(protokollierend());
        s.setStartParameter({});
        QVERIFY(zeigeAktiv(&s));
        QTest::keyClick(&s, Qt::Key(taste));
        QVERIFY(!s.isVisible());
    }

    // The rows show that matching ignores case, for example "brutto", "Netto", "NIEDRIG" and
    // "JAHR". An unknown word opens nothing, and so does "JAHRE", which only begins with a known
    // word.
    void startparameter_data() {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("erwartet");
        const QString t = QStringLiteral("LSt-Service-Funktionen");
        QTest::newRow("brutto") << "brutto" << QStringList{"Lohnabrechnung 1 " + t};
        QTest::newRow("Netto") << "Netto" << QStringList{"Lohnabrechnung 2 " + t};
        QTest::newRow("NIEDRIG") << "NIEDRIG" << QStringList{"Lohnabrechnung 3 " + t};
        QTest::newRow("mini") << "mini" << QStringList{"MiniJob"};
        QTest::newRow("JAHR") << "JAHR" << QStringList{"Lohnsteuer " + t};
        QTest::newRow("steuerklassen") << "steuerklassen" << QStringList{"StKlWahl"};
        QTest::newRow("xyz") << "xyz" << QStringList{};
        QTest::newRow("Teilwort") << "JAHRE" << QStringList{};
    }
    void startparameter() {
        QFETCH(QString, parameter);
        QFETCH(QStringList, erwartet);
        TStartForm s(protokollierend());
        s.setStartParameter(parameter);
        s.show();
        QVERIFY(s.isVisible());
        // QTRY_VERIFY keeps processing events until the condition holds or its timeout passes,
        // which leaves the window time to open the named window and then hide itself.
        QTRY_VERIFY(!s.isVisible()); // ends after the named window, matched or not
        QCOMPARE(aufrufe, erwartet);
    }

    void ohneParameterBleibtOffen() {
        TStartForm s(protokollierend());
        s.setStartParameter({});
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Processes events for 50 ms to show that an empty parameter never closes the window.
        QTest::qWait(50);
        QVERIFY(s.isVisible());
    }

    void fehlendeFensterOeffnenNichts() {
        // A default opener set has empty callbacks, so triggering these actions must open nothing.
        TStartForm s(TStartFensteroeffner{});
        s.acBrutto->trigger();
        s.acMiniJobs->trigger();
        s.acStKlWahl->trigger();
        QVERIFY(true); // no window, no crash
    }

    void lohnsteuerFensterMitTitelDesHauptfensters() {
        TStartFensteroeffner o;
        o.LohnsteuerBerechnung = ZeigeLohnsteuerBerechnung;
        TStartForm s(o);
        s.setStartParameter(QStringLiteral("Jahr"));
        QString titel, kopf;
        // The timer fires while the opener is still running. It reads the title and header of the
        // window held in LohnsteuerBerechnung and then closes that window, which lets the main
        // window finish and hide.
        QTimer::singleShot(200, this, [&] {
            QVERIFY(LohnsteuerBerechnung);
            QVERIFY(s.isVisible()); // the main window waits behind the modal window
            titel = LohnsteuerBerechnung->windowTitle();
            kopf = LohnsteuerBerechnung->plUeberschrift->LabelText();
            LohnsteuerBerechnung->acSchliessen->trigger();
        });
        s.show();
        QTRY_VERIFY(!s.isVisible());
        // The title joins the main caption and the window name with " · ", and the header joins
        // them with " » ".
        QCOMPARE(titel, QStringLiteral("LSt-Service-Funktionen · Lohnsteuer-Berechnung"));
        QCOMPARE(kopf, QStringLiteral("LSt-Service-Funktionen » Lohnsteuer-Berechnung"));
        // After closing, the global pointer to the window is null again.
        QVERIFY(!LohnsteuerBerechnung);
    }

    void versionsText() {
        const QString t = TStartForm::VersionsText();
        // The pattern expects four dotted numbers and a date, each line ending in \r, then 49
        // underscores, a blank line and one change line. The second check ties the number to
        // BRENVIK_VERSION and BRENVIK_BUILD.
        QRegularExpression muster(QStringLiteral(
            "^Version \\d+\\.\\d+\\.\\d+\\.\\d+ vom \\d\\d\\.\\d\\d\\.\\d{4}\r_{49}\r\r"
            "- Integration der Lohnabrechnung 2026\r$"));
        QVERIFY2(muster.match(t).hasMatch(), qPrintable(t));
        QVERIFY(t.startsWith(QStringLiteral("Version " BRENVIK_VERSION "." BRENVIK_BUILD " vom ")));
    }
};

QTEST_MAIN(StartFormTest)
#include "StartFormTest.moc"
