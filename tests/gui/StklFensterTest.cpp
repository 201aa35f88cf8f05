// The tax-class choice window driven as a user does: typing, leaving
// fields, ticking and choosing with the keyboard, reading the captions; the
// same inputs given to brenvik-cli steuerklassen give the same captions.

#include "Befehle.h"
#include "FrStkl.h"
#include "Jahresauswahl.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "Lohn_Var.h"
#include "StKlWahl.h"
#include "Start.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <sstream>

using namespace brenvik;
using brenvik::test::tippe;
using brenvik::test::waehle;
using brenvik::test::zeigeAktiv;
using brenvik::test::zeigeOhneStartwort;

using Eingaben = QList<QPair<QString, QString>>;
// Registers the list of name and text pairs so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(Eingaben)

class StklFensterTest : public QObject {
    Q_OBJECT
    TSteuerklassenWahl* w = nullptr;
    // w is created by oeffne before each test and deleted by cleanup. f is its frame, which every
    // helper reads from.
    TFrameSteuerklassenWahl* f = nullptr;

    // Returns the text shown on the label for one result.
    QString caption(StklErg e) const { return f->Label(e)->text(); }
    // Maps an input name to its control. When findeStklEingabe yields StklEin::Anzahl, the name is
    // unknown and nullptr is returned, which eingeben then reports together with the name.
    QWidget* feld(const QString& name) const {
        const StklEin e = findeStklEingabe(name.toStdString());
        return e == StklEin::Anzahl ? nullptr : f->Feld(e);
    }

    // Gives the check box Tab focus and presses Space only when its state differs, so the box ends
    // in the wanted state through the keyboard, as a user would do it.
    void haken(QCheckBox* cb, bool an) {
        cb->setFocus(Qt::TabFocusReason);
        if (cb->isChecked() != an) QTest::keyClick(cb, Qt::Key_Space);
        QCOMPARE(cb->isChecked(), an);
    }
    // One input as a user gives it: the kind of control decides how.
    void eingeben(const QString& name, const QString& text) {
        QWidget* x = feld(name);
        QVERIFY2(x, qPrintable(name));
        // For a check box, "1" means ticked and any other text means unticked. A combo box is
        // chosen by its shown text, and any other control is typed into.
        if (auto* cb = qobject_cast<QCheckBox*>(x))
            haken(cb, text == QLatin1String("1"));
        else if (auto* combo = qobject_cast<QComboBox*>(x))
            waehle(combo, text);
        else
            tippe(qobject_cast<QLineEdit*>(x), text);
    }

    // Focus on the name, so that a money field that Tab entered shows its
    // display format again.
    void fokusWeg() {
        feld(QStringLiteral("edName"))->setFocus(Qt::TabFocusReason);
        // Confirms that the money field has really lost focus, so its formatted display applies
        // again.
        QVERIFY(!f->edBAL1->hasFocus());
    }

    void oeffne() {
        // Each test gets a fresh window. Resetting the global values first keeps inputs from
        // earlier tests out of its start values.
        Lohn_Var() = LohnVar{}; // as at the start of the program
        w = new TSteuerklassenWahl;
        f = w->FrameSteuerklassenWahl1;
        QVERIFY(zeigeAktiv(w));
    }

private slots:
    void init() { oeffne(); }
    // Runs after every test function and data row. Setting w to nullptr lets ausDemHauptfenster
    // call it early without deleting the window twice.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    void anfangszustand() {
        // the current year, clamped to the module years
        QCOMPARE(f->edJahr->text(),
                 QString::number(std::min(QDate::currentDate().year(), letztesJahr())));
        QCOMPARE(f->edJahr->MaxValue(), letztesJahr());
        QCOMPARE(f->edBAL1->text(), QStringLiteral("0"));
        QVERIFY(f->edBAL1->hasFocus());
        // The second partner's contribution field starts at 1,70 and uses a comma as the decimal
        // sign.
        QCOMPARE(qobject_cast<QLineEdit*>(feld("edKVZ2"))->text(), QStringLiteral("1,70"));
        QCOMPARE(qobject_cast<QComboBox*>(feld("edRegion"))->currentText(), QStringLiteral("West"));
        QCOMPARE(qobject_cast<QComboBox*>(feld("edKinderZahl1"))->currentText(),
                 QStringLiteral("1 Kind"));
        for (const char* n : {"cbRV1", "cbKV1", "cbRV2", "cbKV2"})
            QVERIFY(qobject_cast<QCheckBox*>(feld(n))->isChecked());
        QVERIFY(!qobject_cast<QCheckBox*>(feld("cbAEB1"))->isChecked());
        QVERIFY(f->plSozialversicherung->isVisible());
        QVERIFY(f->Faktorzeile->isVisible());
        QVERIFY(!f->showBilliger->isVisible());
        QVERIFY(!f->showMeldung->isVisible());
        QVERIFY(!f->edFaktorCalc->isVisible() && !f->edFaktorCalc->isEnabled());
        // With both wages at zero, every amount starts as "0,00 €".
        QCOMPARE(caption(StklErg::show35), QStringLiteral("0,00 €"));
        QVERIFY(!w->tbtnAP->isVisible() && w->tbtnEsc->isVisible());
        QVERIFY(w->acDrucken->isEnabled() && w->acDrucken->shortcut().isEmpty());
        QCOMPARE(w->property("helpContext").toInt(), 6050);
    }

    void beispiel2024() {
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->edBAL1, QStringLiteral("3000"));
        tippe(qobject_cast<QLineEdit*>(feld("edBAL2")), QStringLiteral("1500"));
        // After focus leaves a money field, it shows thousands dots and two decimals: "3000"
        // becomes "3.000,00".
        QCOMPARE(f->edBAL1->text(), QStringLiteral("3.000,00"));
        QCOMPARE(caption(StklErg::show35), QStringLiteral("217,33 €"));
        QCOMPARE(caption(StklErg::show44), QStringLiteral("342,08 €"));
        QCOMPARE(caption(StklErg::show53), QStringLiteral("650,66 €"));
        QCOMPARE(caption(StklErg::showEr4f), QStringLiteral("301,08 €"));
        QCOMPARE(caption(StklErg::showSie4f), QStringLiteral("18,66 €"));
        QCOMPARE(caption(StklErg::show44f), QStringLiteral("319,74 €"));
        QCOMPARE(f->showFazit->text(),
                 QStringLiteral("Die Steuerklassenwahl 3/5 führt zum günstigsten Ergebnis"));
        // The factor shows three decimals. Until one is typed, the entered factor equals the
        // computed one.
        QCOMPARE(f->edFaktor->text(), QStringLiteral("0,935"));
        QCOMPARE(f->edFaktorCalc->text(), QStringLiteral("0,935"));
    }

    void faktorEingetragenUndGeleert() {
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->edBAL1, QStringLiteral("3000"));
        tippe(qobject_cast<QLineEdit*>(feld("edBAL2")), QStringLiteral("1500"));
        tippe(f->edFaktor, QStringLiteral("0,9"));
        // A typed 0,9 shows as 0,900, while edFaktorCalc keeps the computed 0,935. With the typed
        // factor, showEr4f drops from 301,08 € to 289,83 €.
        QCOMPARE(f->edFaktor->text(), QStringLiteral("0,900"));
        QCOMPARE(f->edFaktorCalc->text(), QStringLiteral("0,935"));
        QCOMPARE(caption(StklErg::showEr4f), QStringLiteral("289,83 €"));
        tippe(qobject_cast<QLineEdit*>(feld("edBAL2")), QStringLiteral("1600"));
        QCOMPARE(f->edFaktor->text(), QStringLiteral("0,900")); // the typed factor stays
        tippe(f->edFaktor, QString());
        // Clearing the field brings back the computed factor. With edBAL2 now at 1600, this factor
        // is no longer 0,935.
        QCOMPARE(f->edFaktor->text(), f->edFaktorCalc->text()); // computed again
        QVERIFY(f->edFaktor->text() != QStringLiteral("0,935"));
        QVERIFY(f->Logik().faktorIstBerechnet());
    }

    void jahrWechselMitPfeiltasten() {
        tippe(f->edJahr, QStringLiteral("2001"));
        tippe(f->edBAL1, QStringLiteral("1955,83"));
        // In 2001 the social-insurance panel and the factor line are hidden, showBilliger and
        // showFazit2 are shown, and amounts are given in DM.
        QVERIFY(!f->plSozialversicherung->isVisible());
        QVERIFY(!f->Faktorzeile->isVisible());
        QVERIFY(f->showBilliger->isVisible() && f->showFazit2->isVisible());
        QVERIFY(caption(StklErg::show35).endsWith(QStringLiteral(" DM")));
        f->edJahr->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f->edJahr, Qt::Key_Up);
        QCOMPARE(f->edJahr->text(), QStringLiteral("2002"));
        // Moving from 2001 to 2002 converts the DM wage to euros: 1955,83 becomes 1.000,00. The
        // Down key converts it back to 1.955,83.
        QCOMPARE(f->edBAL1->text(), QStringLiteral("1.000,00"));
        QVERIFY(caption(StklErg::show35).endsWith(QStringLiteral(" €")));
        QTest::keyClick(f->edJahr, Qt::Key_Down);
        QCOMPARE(f->edBAL1->text(), QStringLiteral("1.955,83"));
        // Typed over 2001: 2, 20 and 200 are no years.
        tippe(f->edJahr, QStringLiteral("2002"));
        fokusWeg();
        // Typing the year converts only once, just like the arrow key did.
        QCOMPARE(f->edBAL1->text(), QStringLiteral("1.000,00"));
        tippe(f->edJahr, QStringLiteral("2010"));
        // From 2010 on, the panel and the factor line are shown again and showBilliger is hidden.
        QVERIFY(f->plSozialversicherung->isVisible());
        QVERIFY(f->Faktorzeile->isVisible());
        QVERIFY(!f->showBilliger->isVisible());
    }

    // A refused calculation shows one line instead of the results, and no
    // amount of the inputs before.
    void abgewiesen() {
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->edBAL1, QStringLiteral("3000"));
        QVERIFY(!caption(StklErg::show44).isEmpty());
        // This wage is refused. The message replaces every other caption, and the loop below
        // checks that all of them are empty.
        tippe(f->edBAL1, QStringLiteral("21474837"));
        QVERIFY(f->showMeldung->isVisible());
        QVERIFY(
            f->showMeldung->text().startsWith(QStringLiteral("Betrag zu groß für die Berechnung")));
        for (std::size_t i = 0; i < kStklErgebnisse; ++i)
            if (StklErg(i) != StklErg::showMeldung) QCOMPARE(caption(StklErg(i)), QString());
        tippe(f->edBAL1, QStringLiteral("3000"));
        QVERIFY(!f->showMeldung->isVisible());
        // Without a second wage, 4/4 comes to 322,08 €, whereas beispiel2024 gives 342,08 € with
        // edBAL2 at 1500.
        QCOMPARE(caption(StklErg::show44), QStringLiteral("322,08 €"));
    }

    // The tax on the largest wages is wider than the columns' usual width:
    // the captions wrap, every amount shows whole, the window keeps its size.
    void grosseBetraegeUngekuerzt() {
        const QSize groesse = w->size();
        tippe(f->edJahr, QStringLiteral("2009"));
        tippe(f->edBAL1, QStringLiteral("21474836,47"));
        tippe(qobject_cast<QLineEdit*>(feld("edBAL2")), QStringLiteral("21474836,47"));
        // Lets the layout settle before the label widths are measured.
        QApplication::processEvents();
        QCOMPARE(caption(StklErg::show44), QStringLiteral("19.324.398,32 €"));
        // The loop stops before showFazit, so only the amount captions are checked. Hidden labels
        // are skipped.
        for (std::size_t i = 0; i < std::size_t(StklErg::showFazit); ++i) {
            QLabel* l = f->Label(StklErg(i));
            if (l->isVisible())
                QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()),
                         qPrintable(l->objectName()));
        }
        QCOMPARE(w->size(), groesse);
    }

    void berichtPerDoppelklick() {
        tippe(f->edJahr, QStringLiteral("2024"));
        tippe(f->edBAL1, QStringLiteral("3000"));
        // A double-click on a wage field opens the report. Button1 closes it again and returns
        // focus to edBAL1.
        QTest::mouseDClick(f->edBAL1, Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
        QVERIFY(f->Button1->isVisible());
        const QString text = f->RichEdit1->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Belastungs-Vergleich")));
        QVERIFY(text.contains(QStringLiteral("\t Steuerklassen 4/4\t      322,08 €\t")));
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QVERIFY(!f->BerichtSichtbar());
        QVERIFY(!f->Button1->isVisible());
        QVERIFY(f->edBAL1->hasFocus());
        // the other fields that open it
        QTest::mouseDClick(qobject_cast<QLineEdit*>(feld("AndereEink2")), Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
    }

    // The same inputs typed into the window and given to the command line
    // give the same captions, lines, factor and report.
    void wieDieKommandozeile_data() {
        // Each row is a list of field names and texts, applied in order to the window and passed
        // to the command line as name=text. Repeated names, such as edFaktor or edJahr, let a
        // later entry change an earlier one, as happens when a user types over a field.
        QTest::addColumn<Eingaben>("eingaben");
        auto fall = [](const char* name, Eingaben e) { QTest::newRow(name) << e; };
        using P = QPair<QString, QString>;
        auto p = [](const char* n, const char* t) {
            return P(QString::fromUtf8(n), QString::fromUtf8(t));
        };
        fall("2024 Beispiel", {p("edBAL1", "3000"), p("edBAL2", "1500")});
        fall("2024 Versorgung", {p("edBAL1", "3000"), p("edVers1", "3000"), p("edBAL2", "1500")});
        fall("2024 Freibetrag", {p("edBAL1", "3000"), p("edBAL2", "1500"), p("edFB2", "500")});
        fall("2024 gleiche Löhne", {p("edBAL1", "3200"), p("edBAL2", "3200")});
        fall("2024 Faktor über 1", {p("edBAL1", "0"), p("edBAL2", "3900"), p("edFB2", "1900")});
        fall("2024 Faktor 0,9", {p("edBAL1", "4100"), p("edBAL2", "2300"), p("edFaktor", "0,9")});
        fall("2024 Faktor geleert",
             {p("edBAL1", "4100"), p("edBAL2", "2300"), p("edFaktor", "0,8"), p("edFaktor", "")});
        fall("2024 andere Einkünfte", {p("edBAL1", "5000"), p("edBAL2", "1200"),
                                       p("AndereEink1", "12000"), p("AndereEink2", "-2500")});
        fall("2024 Sachsen kinderlos",
             {p("edRegion", "Ost (Sachsen)"), p("edBAL1", "8000"), p("edBAL2", "2000"),
              p("edKinderZahl1", "Kinderlos (PV erhöht)"), p("edKinderZahl2", "3 Kinder")});
        fall("2024 privat versichert",
             {p("edBAL1", "6500"), p("cbKV1", "0"), p("edPKPV_AN1", "750"), p("edPKPV_AG1", "375"),
              p("edBAL2", "2500")});
        fall("2024 Beamter", {p("edBAL1", "4800"), p("cbRV1", "0"), p("cbKV1", "0"),
                              p("edPKPV_AN1", "300"), p("edBAL2", "3100")});
        fall("2024 Altersentlastung",
             {p("edBAL1", "2800"), p("cbAEB1", "1"), p("edBAL2", "2800"), p("edKVZ2", "2,9")});
        fall("2023 Ost", {p("edJahr", "2023"), p("edRegion", "Ost (andere)"), p("edBAL1", "3500"),
                          p("edBAL2", "900")});
        fall("2015",
             {p("edJahr", "2015"), p("edBAL1", "2500"), p("edBAL2", "2500"), p("edVers2", "800")});
        fall("2011", {p("edJahr", "2011"), p("edBAL1", "1900"), p("edBAL2", "4600")});
        fall("2010 gleiche Löhne", {p("edJahr", "2010"), p("edBAL1", "2000"), p("edBAL2", "2000")});
        fall("2009 mit Ersparnis", {p("edJahr", "2009"), p("edBAL1", "3000"), p("edBAL2", "1500")});
        fall("2007 besondere Tabelle", {p("edJahr", "2007"), p("edBAL1", "5200"), p("cbLStB1", "1"),
                                        p("edBAL2", "800"), p("edFB1", "150")});
        fall("2005 Versorgung Altersentlastung",
             {p("edJahr", "2005"), p("edBAL1", "3600"), p("edVers1", "2000"), p("cbAEB1", "1"),
              p("edBAL2", "3600")});
        fall("2003 gleiche Löhne", {p("edJahr", "2003"), p("edBAL1", "2500"), p("edBAL2", "2500")});
        fall("2001 DM", {p("edJahr", "2001"), p("edBAL1", "6000"), p("edBAL2", "2500"),
                         p("edName", "Familie Meier")});
        // The year change after the DM wages converts them in the window. The command line gets
        // the same sequence of arguments.
        fall("2001 nach 2002", {p("edJahr", "2001"), p("edBAL1", "1955,83"), p("edBAL2", "3911,66"),
                                p("edJahr", "2002")});
        fall("2002 nach 2001", {p("edJahr", "2002"), p("edBAL1", "1000"), p("edJahr", "2001")});
        fall("2000", {p("edJahr", "2000"), p("edBAL1", "4000"), p("edBAL2", "0")});
        // The last two rows are expected to be refused, so for them the test takes the refusal
        // branch.
        fall("abgewiesen zu groß", {p("edBAL1", "3000"), p("edBAL2", "1800000")});
        fall("abgewiesen Versorgung", {p("edBAL2", "1000"), p("edVers2", "1500")});
    }

    void wieDieKommandozeile() {
        QFETCH(Eingaben, eingaben);
        std::vector<std::string> args;
        // Each pair is given to the window and, at the same position, added to the argument list,
        // so both receive the inputs in the same order.
        for (const auto& [name, text] : eingaben) {
            eingeben(name, text);
            args.push_back((name + QLatin1Char('=') + text).toStdString());
        }
        // Moving focus to the name commits the last typed field before the results are compared.
        fokusWeg();
        std::istringstream ein;
        std::ostringstream aus, fehler;
        const int code = cli::steuerklassenBefehl(args, ein, aus, fehler);
        // When the window's logic holds a refusal, the command must exit with 1. Its error output
        // must be the program prefix, the field's name from info, the window's message line and a
        // newline.
        if (const auto& a = f->Logik().abweisung()) {
            QCOMPARE(code, 1);
            QVERIFY(f->showMeldung->isVisible());
            QCOMPARE(QString::fromStdString(fehler.str()),
                     QStringLiteral("brenvik-cli steuerklassen: ") +
                         QString::fromUtf8(info(a->feld).name) + QStringLiteral(": ") +
                         f->showMeldung->text() + QLatin1Char('\n'));
            return;
        }
        QCOMPARE(code, 0);
        const QJsonObject j =
            QJsonDocument::fromJson(QByteArray::fromStdString(aus.str())).object();
        // The JSON holds one caption for each result, keyed by name(StklErg). Each one is compared
        // with the window's label, followed by the visibility flags, the two factor texts and
        // three input texts.
        const QJsonObject captions = j.value(QStringLiteral("captions")).toObject();
        QCOMPARE(captions.size(), int(kStklErgebnisse));
        for (std::size_t i = 0; i < kStklErgebnisse; ++i) {
            const QString n = QString::fromUtf8(name(StklErg(i)));
            QCOMPARE(caption(StklErg(i)), captions.value(n).toString());
        }
        const QJsonObject sichtbar = j.value(QStringLiteral("sichtbar")).toObject();
        QCOMPARE(f->plSozialversicherung->isVisible(),
                 sichtbar.value(QStringLiteral("plSozialversicherung")).toBool());
        QCOMPARE(f->Faktorzeile->isVisible(),
                 sichtbar.value(QStringLiteral("Faktorzeile")).toBool());
        QCOMPARE(f->showBilliger->isVisible(),
                 sichtbar.value(QStringLiteral("showBilliger")).toBool());
        QCOMPARE(f->showFazit2->isVisible(), sichtbar.value(QStringLiteral("showFazit2")).toBool());
        QCOMPARE(f->showMeldung->isVisible(),
                 sichtbar.value(QStringLiteral("showMeldung")).toBool());
        const QJsonObject faktor = j.value(QStringLiteral("faktor")).toObject();
        QCOMPARE(f->edFaktor->text(), faktor.value(QStringLiteral("edFaktor")).toString());
        QCOMPARE(f->edFaktorCalc->text(), faktor.value(QStringLiteral("edFaktorCalc")).toString());
        const QJsonObject texte = j.value(QStringLiteral("eingaben")).toObject();
        for (const QString& n :
             {QStringLiteral("edBAL1"), QStringLiteral("edBAL2"), QStringLiteral("edJahr")})
            QCOMPARE(qobject_cast<QLineEdit*>(feld(n))->text(), texte.value(n).toString());

        // The report: the same lines in the window and as text.
        std::ostringstream bericht;
        // A second run with "--format text" added at the front yields the report.
        // Berechnung_als_RTF fills RichEdit1, whose plain text lacks the final newline that the
        // command writes.
        args.insert(args.begin(), {"--format", "text"});
        QCOMPARE(cli::steuerklassenBefehl(args, ein, bericht, fehler), 0);
        f->Berechnung_als_RTF();
        QCOMPARE(f->RichEdit1->toPlainText() + QLatin1Char('\n'),
                 QString::fromStdString(bericht.str()));
    }

    // Opened from the main window by its action, with the captions made from
    // the main window's caption; Esc closes it.
    void ausDemHauptfenster() {
        // Deletes the window that init created, so that the only window under test is the one the
        // main window opens.
        cleanup();
        TStartFensteroeffner o;
        o.SteuerklassenWahl = ZeigeSteuerklassenWahl;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
        QString titel, kopf;
        bool offen = false;
        // The timer fires while the trigger call below has not yet returned. Esc then closes the
        // window, which lets the trigger return, and SteuerklassenWahl is null again.
        QTimer::singleShot(100, this, [&] {
            TSteuerklassenWahl* fenster = SteuerklassenWahl;
            QVERIFY(fenster && QTest::qWaitForWindowExposed(fenster));
            offen = true;
            titel = fenster->windowTitle();
            kopf = fenster->plUeberschrift->LabelText();
            QTest::keyClick(fenster, Qt::Key_Escape);
        });
        s.acStKlWahl->trigger();
        QVERIFY(offen);
        QCOMPARE(SteuerklassenWahl, nullptr);
        QCOMPARE(titel, QStringLiteral("LSt-Service-Funktionen · Steuerklassen-Wahl"));
        QCOMPARE(kopf, QStringLiteral("LSt-Service-Funktionen » Steuerklassen-Wahl"));
    }
};

QTEST_MAIN(StklFensterTest)
#include "StklFensterTest.moc"
