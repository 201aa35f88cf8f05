// The wage-tax window driven as a user does: typing, leaving fields,
// changing the drop-down lists and check boxes, reading the captions.

#include "FrLStBer.h"
#include "Jahresauswahl.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "LStCalc.h"
#include "Lohn_Var.h"
#include "Lohnsteuerrechner.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using brenvik::test::tippe;
using brenvik::test::waehle;
using brenvik::test::zeigeAktiv;

// Each test function gets a new window from init; the wage record is read through Lohn_Var()
// rather than through a member.
class LStFensterTest : public QObject {
    Q_OBJECT
    TLohnsteuerBerechnung* w = nullptr;
    TFrameLStBerechnung* f = nullptr;

    // Clicks 6 pixels from the left edge at half height, where a left-to-right check box draws its
    // box.
    void klicke(QCheckBox* cb) {
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
    }
    // Turns the wage-tax caption back into a Zahl so results can be ordered, not just compared as
    // text.
    Zahl lst() const { return LabelToBetrag(f->showLSt->text().toStdString()); }

private slots:
    void init() {
        w = new TLohnsteuerBerechnung;
        f = w->FrameLStBerechnung1;
        // The frame is filled before the window is shown and given focus.
        f->Initialisieren();
        QVERIFY(zeigeAktiv(w));
    }
    void cleanup() {
        delete w;
        w = nullptr;
    }

    void anfangszustand() {
        QCOMPARE(f->Eingabe->text(), QStringLiteral("0"));
        // the current year, clamped to the module years
        QCOMPARE(f->edJahr->text(),
                 QString::number(std::min(QDate::currentDate().year(), letztesJahr())));
        QCOMPARE(f->edJahr->MaxValue(), letztesJahr());
        QCOMPARE(f->cbZtr->currentText(), QStringLiteral("Jahr"));
        QCOMPARE(f->edStKl->text(), QStringLiteral("1"));
        QCOMPARE(f->edKFB->text(), QStringLiteral("0,0"));
        QCOMPARE(f->edKVZ->text(), QStringLiteral("1,70"));
        QCOMPARE(f->edKinderZahl->currentText(), QStringLiteral("1 Kind"));
        // Index −1 means no region is chosen yet.
        QCOMPARE(f->edRegion->currentIndex(), -1);
        QVERIFY(f->cbKiSt->isChecked());
        QVERIFY(f->P32b->isEnabled());
        QVERIFY(f->Eingabe->hasFocus());
        QCOMPARE(f->showLSt->text(), QStringLiteral("0,00 €"));
        QVERIFY(!f->Hinweis_P24b->isVisible());
    }

    void jahreslohnKlasse1() {
        tippe(f->edJahr, QStringLiteral("2026"));
        f->Eingabe->setFocus();
        f->Eingabe->selectAll();
        QTest::keyClicks(f->Eingabe, QStringLiteral("2400"));
        // The gross caption follows each keystroke, before the field is left.
        QCOMPARE(f->showBrutto->text(), QStringLiteral("2.400,00 €")); // while typing
        QTest::keyClicks(f->Eingabe, QStringLiteral("0"));
        QTest::keyClick(f->Eingabe, Qt::Key_Tab);
        QCOMPARE(f->Eingabe->text(), QStringLiteral("24.000,00"));
        QCOMPARE(f->showBrutto->text(), QStringLiteral("24.000,00 €"));
        // Wage tax 1.127,00 plus church tax 101,43 gives the 1.228,43 shown as a deduction;
        // 1.228,43 / 24.000 = 5,118 %, rounded to 5,12 %.
        QCOMPARE(f->showLSt->text(), QStringLiteral("1.127,00 €"));
        QCOMPARE(f->showSolZ->text(), QStringLiteral("0,00 €"));
        QCOMPARE(f->showKiSt->text(), QStringLiteral("101,43 €"));
        QCOMPARE(f->showSteuer->text(), QStringLiteral("-1.228,43 €"));
        QCOMPARE(f->showSteuerProz->text(), QStringLiteral("(5,12 %)"));
        // The record keeps cents: 24.000,00 € is 2400000, and the yearly period is LZZ 1.
        QCOMPARE(Lohn_Var().RE4, 2400000);
        QCOMPARE(Lohn_Var().LZZ, 1);
    }

    // A refused run shows its reason in one line and no amount of an earlier
    // run; the next run that works brings the amounts back.
    void ablehnung_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund");
        // 21.474.836,47 is the largest amount the record's cents hold.
        QTest::newRow("Brutto ueber dem Feld") << "Eingabe"
                                               << "21474837"
                                               << "Betrag zu groß für die Berechnung";
        // Eighteen nines as the gross.
        QTest::newRow("18 Ziffern")
            << "Eingabe" << QString(18, u'9') << "Betrag zu groß für die Berechnung";
        QTest::newRow("negativ") << "Eingabe"
                                 << "-3000"
                                 << "Negative Beträge sind nicht möglich";
        QTest::newRow("Freibetrag") << "edFrei"
                                    << "30000000"
                                    << "Betrag zu groß für die Berechnung";
        QTest::newRow("Zusatzbeitrag") << "edKVZ"
                                       << "101"
                                       << "Betrag zu groß für die Berechnung";
        // Typed while the field still has focus, so 199 is not clamped yet and is refused with the
        // year range.
        QTest::newRow("Jahr beim Tippen") << "edJahr"
                                          << "199"
                                          << "Kein Berechnungsjahr: 2003 bis 2026";
    }
    void ablehnung() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, grund);
        // A working run first, so the test can show its amounts disappear.
        tippe(f->Eingabe, QStringLiteral("30000"));
        QCOMPARE(f->showBrutto->text(), QStringLiteral("30.000,00 €"));
        QVERIFY(!f->lbAbgelehnt->isVisible());

        auto* eingabe = f->findChild<QLineEdit*>(feld);
        QVERIFY(eingabe);
        eingabe->setFocus(Qt::MouseFocusReason);
        eingabe->selectAll();
        // Keys only, without leaving the field, so the refusal must appear while typing.
        QTest::keyClicks(eingabe, text); // the year is clamped only when left
        QVERIFY(f->lbAbgelehnt->isVisible());
        QCOMPARE(f->lbAbgelehnt->text(), grund);
        for (QLabel* l : {f->showBrutto, f->showLSt, f->showSolZ, f->showKiSt, f->showSteuer,
                          f->showSteuerProz})
            QCOMPARE(l->text(), QString());

        tippe(f->Eingabe, QStringLiteral("30000"));
        // The amount in other fields is replaced by 1 to end the refusal; a wrong year is clamped
        // when the focus moves to the wage field, and a wrong wage is replaced by the retyped
        // 30000.
        if (feld != QLatin1String("Eingabe") && feld != QLatin1String("edJahr"))
            tippe(eingabe, QStringLiteral("1"));
        QVERIFY(!f->lbAbgelehnt->isVisible());
        QCOMPARE(f->showBrutto->text(), QStringLiteral("30.000,00 €"));
        QVERIFY(!f->showLSt->text().isEmpty());
    }

    void summeImBruttofeld() {
        tippe(f->edJahr, QStringLiteral("2026"));
        // The sum in the wage field is worked out on leaving and gives the same tax as 24000 typed
        // directly.
        tippe(f->Eingabe, QStringLiteral("20000+4000"));
        QCOMPARE(f->Eingabe->text(), QStringLiteral("24.000,00"));
        QCOMPARE(f->showLSt->text(), QStringLiteral("1.127,00 €"));
    }

    void lohnersatzErhoehtDieSteuer() {
        tippe(f->edJahr, QStringLiteral("2026"));
        tippe(f->Eingabe, QStringLiteral("24000"));
        // A wage replacement benefit of 5000 raises the wage tax above the 1.127,00 of the wage
        // alone and is stored as 5000.
        tippe(f->P32b, QStringLiteral("5000"));
        QCOMPARE(f->P32b->text(), QStringLiteral("5.000,00"));
        QVERIFY(lst() > Zahl(1127));
        QCOMPARE(Lohn_Var().PV32b, Zahl(5000));
    }

    void lohnersatzNurFuerJahrUndKlassenBis4() {
        tippe(f->edJahr, QStringLiteral("2026"));
        tippe(f->Eingabe, QStringLiteral("24000"));
        tippe(f->P32b, QStringLiteral("5000"));
        // For a monthly period the benefit field is disabled, emptied, greyed and set to 0 in the
        // record.
        waehle(f->cbZtr, QStringLiteral("Monat"));
        QVERIFY(!f->P32b->isEnabled());
        QCOMPARE(f->P32b->text(), QString());
        QCOMPARE(f->P32b->palette().color(QPalette::Base), f->palette().color(QPalette::Button));
        QCOMPARE(Lohn_Var().PV32b, Zahl(0));
        const Zahl monat = lst();
        QVERIFY(monat > Zahl(1127)); // 24 000 a month is taxed far higher

        waehle(f->cbZtr, QStringLiteral("Jahr"));
        QVERIFY(f->P32b->isEnabled());
        // Back on the year the emptied value stays empty, so the tax returns to 1.127,00.
        QCOMPARE(f->P32b->text(), QString()); // the old value does not come back
        QCOMPARE(f->showLSt->text(), QStringLiteral("1.127,00 €"));

        // Class 5 disables the field and class 4 enables it with the normal base colour.
        tippe(f->edStKl, QStringLiteral("5"));
        QVERIFY(!f->P32b->isEnabled());
        tippe(f->edStKl, QStringLiteral("4"));
        QVERIFY(f->P32b->isEnabled());
        QCOMPARE(f->P32b->palette().color(QPalette::Base), f->palette().color(QPalette::Base));
    }

    void kirchensteuerSatzUndPflicht() {
        tippe(f->edJahr, QStringLiteral("2026"));
        tippe(f->Eingabe, QStringLiteral("24000"));
        tippe(f->edKiSt, QStringLiteral("8"));
        // 1.127,00 × 8 % = 90,16, and the earlier 101,43 is 1.127,00 × 9 %.
        QCOMPARE(f->showKiSt->text(), QStringLiteral("90,16 €"));
        tippe(f->edKiSt, QStringLiteral("7"));
        // A rate of 7 is raised to 8 when the field is left.
        QCOMPARE(f->edKiSt->text(), QStringLiteral("8")); // clamped on leaving
        klicke(f->cbKiSt);
        QVERIFY(!f->cbKiSt->isChecked());
        QCOMPARE(f->showKiSt->text(), QStringLiteral("0,00 €"));
        // Without church tax the total deduction is the wage tax alone.
        QCOMPARE(f->showSteuer->text(), QStringLiteral("-1.127,00 €"));
    }

    void hinweisAlleinerziehende() {
        tippe(f->edJahr, QStringLiteral("2021"));
        tippe(f->edStKl, QStringLiteral("2"));
        // Class 2 shows the single-parent hint for 2021 and 2020 but not 2022; the text has four
        // line breaks, i.e. five lines.
        QVERIFY(f->Hinweis_P24b->isVisible());
        QVERIFY(f->Hinweis_P24b->text().contains(QStringLiteral("2.100,- €")));
        QCOMPARE(f->Hinweis_P24b->text().count(u'\n'), 4);
        tippe(f->edJahr, QStringLiteral("2022"));
        QVERIFY(!f->Hinweis_P24b->isVisible());
        tippe(f->edJahr, QStringLiteral("2020"));
        QVERIFY(f->Hinweis_P24b->isVisible());
        tippe(f->edStKl, QStringLiteral("1"));
        QVERIFY(!f->Hinweis_P24b->isVisible());
    }

    void beamteVorUndAb2010() {
        tippe(f->edJahr, QStringLiteral("2009"));
        // The box's caption and meaning follow the year: ticked for 2009 it sets KRV 1.
        QCOMPARE(f->cbBeamter->text(), QStringLiteral("Besondere LSt-Tabelle (Beamte)"));
        klicke(f->cbBeamter);
        QCOMPARE(Lohn_Var().KRV, 1);
        tippe(f->edJahr, QStringLiteral("2010"));
        QCOMPARE(f->cbBeamter->text(), QStringLiteral("Keine RV-Pflicht (Beamte)"));
        // Moving to 2010 keeps the tick but now means KRV 2 and PKV 1.
        QCOMPARE(Lohn_Var().KRV, 2);
        QCOMPARE(Lohn_Var().PKV, 1);
        klicke(f->cbBeamter);
        waehle(f->edRegion, QStringLiteral("Ost (Sachsen)"));
        // With the box unticked again, the Saxony region gives KRV 1 and PVS 1.
        QCOMPARE(Lohn_Var().KRV, 1);
        QCOMPARE(Lohn_Var().PVS, 1);
        waehle(f->edKinderZahl, QStringLiteral("3 Kinder"));
        // Three children set PVA to 2.
        QCOMPARE(Lohn_Var().PVA, 2);
    }

    void jahrAusserhalbWirdGeklemmt() {
        tippe(f->edJahr, QStringLiteral("1999"));
        // A year below the range is clamped to 2003 on leaving, and a year inside the range then
        // still calculates.
        QCOMPARE(f->edJahr->text(), QStringLiteral("2003"));
        tippe(f->edJahr, QStringLiteral("2015"));
        waehle(f->cbZtr, QStringLiteral("Monat"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        QCOMPARE(f->showBrutto->text(), QStringLiteral("3.000,00 €"));
    }

    void freibetragUndKinderfreibetraege() {
        f->edFrei->setFocus();
        QTest::keyClicks(f->edFrei, QStringLiteral("1234,56"));
        // While typing, 1234,56 reaches both fields of the record as cents, 123456.
        QCOMPARE(Lohn_Var().LZZFREIB, 123456);
        QCOMPARE(Lohn_Var().WFUNDF, 123456);
        // Leaving shows whole euros ("#,##0"), and the shown text counts.
        QTest::keyClick(f->edFrei, Qt::Key_Tab);
        // Leaving rounds the shown text to whole euros, and the record follows that text: 1.235
        // becomes 123500.
        QCOMPARE(f->edFrei->text(), QStringLiteral("1.235"));
        QCOMPARE(Lohn_Var().LZZFREIB, 123500);
        f->edKFB->setFocus();
        // The cursor goes to the start so "15" replaces the leading digits of "0,0" and gives 1,5,
        // stored as 3/2.
        f->edKFB->home(false);
        QTest::keyClicks(f->edKFB, QStringLiteral("15"));
        QCOMPARE(f->edKFB->text(), QStringLiteral("1,5"));
        QCOMPARE(Lohn_Var().ZKF, Zahl::bruch(3, 2));
    }

    void berichtUndZurueck() {
        tippe(f->edJahr, QStringLiteral("2026"));
        tippe(f->Eingabe, QStringLiteral("24000"));
        f->edName->setText(QStringLiteral("Muster"));
        // A double click on the wage field opens the report with its name, period, amounts and
        // total on tab-separated lines.
        QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
        QVERIFY(f->RichEdit1->isVisible());
        QVERIFY(f->btnRTFzu->isEnabled());
        QVERIFY(f->btnRTFzu->hasFocus());
        QCOMPARE(f->btnRTFzu->text(), QStringLiteral("Schliessen"));
        const QStringList zeilen = f->RichEdit1->toPlainText().split(u'\n');
        QVERIFY(zeilen.contains(QStringLiteral("LSt-Berechnung")));
        QVERIFY(zeilen.contains(QStringLiteral("\tName:\tMuster")));
        QVERIFY(zeilen.contains(QStringLiteral("\tZeitraum:\tJahr 2026")));
        QVERIFY(zeilen.contains(QStringLiteral("\tBruttolohn\t\t\t 24.000,00 €")));
        QVERIFY(zeilen.contains(QStringLiteral("\t Lohnsteuer\t  1.127,00 €")));
        QVERIFY(zeilen.contains(QStringLiteral("\t Kirchensteuer\t    101,43 €")));
        QVERIFY(zeilen.contains(QStringLiteral("\t Summe Steuerabzüge\t\t\t -1.228,43 €")));
        // The report is read-only.
        QVERIFY(f->RichEdit1->isReadOnly());

        // Closing disables the close button and gives the focus back to the wage field.
        QTest::mouseClick(f->btnRTFzu, Qt::LeftButton);
        QVERIFY(!f->BerichtSichtbar());
        QVERIFY(!f->btnRTFzu->isEnabled());
        QVERIFY(f->Eingabe->hasFocus());
    }

    void escSchliesst() {
        // Escape hides the window rather than leaving it open.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void oeffnerSetztTitelUndGibtFrischeFenster() {
        // Two rounds, so the second shows a newly made window and not the one changed in the
        // first.
        for (int runde = 0; runde < 2; ++runde) {
            QString titel, kopf, eingabe;
            // Queued before the call, so it runs once the window is open: it reads title and
            // header, changes the wage and closes with Escape.
            QTimer::singleShot(0, this, [&] {
                QVERIFY(LohnsteuerBerechnung);
                titel = LohnsteuerBerechnung->windowTitle();
                kopf = LohnsteuerBerechnung->plUeberschrift->LabelText();
                TFrameLStBerechnung* fr = LohnsteuerBerechnung->FrameLStBerechnung1;
                eingabe = fr->Eingabe->text();
                fr->Eingabe->setText(QStringLiteral("5000")); // must not survive
                QTest::keyClick(LohnsteuerBerechnung, Qt::Key_Escape);
            });
            // The checks below rely on this call returning only after the queued lambda has run
            // and closed the window.
            ZeigeLohnsteuerBerechnung(QStringLiteral("LSt-Service-Funktionen"), QIcon());
            QCOMPARE(titel, QStringLiteral("LSt-Service-Funktionen · Lohnsteuer-Berechnung"));
            QCOMPARE(kopf, QStringLiteral("LSt-Service-Funktionen » Lohnsteuer-Berechnung"));
            QCOMPARE(eingabe, QStringLiteral("0"));
            // After closing the global pointer is null, and the next round sees the wage at 0
            // again, not 5000.
            QVERIFY(!LohnsteuerBerechnung);
        }
    }
};

QTEST_MAIN(LStFensterTest)
#include "LStFensterTest.moc"
