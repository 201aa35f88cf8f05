// The money field driven by the keyboard and by focus changes.

#include "KBCurrencyEdit.h"
#include "Zahlentext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace brenvik;

// Each test gets a fresh window holding the money field and a plain line edit, so that focus can
// be moved into and out of the field by tab.
class KBCurrencyEditTest : public QObject {
    Q_OBJECT
    QWidget* fenster = nullptr;
    TKBCurrencyEdit* feld = nullptr;
    QLineEdit* anderes = nullptr;

    // Focus goes first to the other edit and then to the field with a tab reason, so the field
    // gets a keyboard-style focus-in even if it already had focus. The QVERIFY records a failure
    // if focus did not arrive.
    void betreten() {
        fenster->activateWindow();
        anderes->setFocus(Qt::TabFocusReason);
        feld->setFocus(Qt::TabFocusReason);
        QVERIFY(feld->hasFocus());
    }
    void verlassen() {
        anderes->setFocus(Qt::TabFocusReason);
        QVERIFY(!feld->hasFocus());
    }

private slots:
    // Qt Test calls init before each test function. Focus changes need an exposed window, hence
    // the wait, and focus starts outside the field.
    void init() {
        fenster = new QWidget;
        auto* l = new QVBoxLayout(fenster);
        feld = new TKBCurrencyEdit(fenster);
        feld->setDisplayFormat(QStringLiteral("#,##0.00"));
        anderes = new QLineEdit(fenster);
        l->addWidget(feld);
        l->addWidget(anderes);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        anderes->setFocus(Qt::OtherFocusReason);
    }
    // Deleting the window also deletes the field, the other edit and the layout, which are its
    // children.
    void cleanup() { delete fenster; }

    // Only digits, commas, plus and minus get through the key filter; points, letters and blanks
    // are dropped, so "1a.2 b3" leaves "123".
    void tastenfilter_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("text");
        QTest::newRow("Buchstabe") << "a"
                                   << "";
        QTest::newRow("Punkt") << "."
                               << "";
        QTest::newRow("Leerzeichen") << " "
                                     << "";
        QTest::newRow("Komma") << ","
                               << ",";
        QTest::newRow("Summe") << "12+3-4,5"
                               << "12+3-4,5";
        QTest::newRow("gemischt") << "1a.2 b3"
                                  << "123";
    }
    void tastenfilter() {
        QFETCH(QString, getippt);
        QFETCH(QString, text);
        betreten();
        QTest::keyClicks(feld, getippt);
        QCOMPARE(feld->text(), text);
    }

    // The text is split into terms at plus and minus. Empty terms count as zero, and an unreadable
    // term such as 1,2,3 is left out, so the sum is 4. The "Fremdzeichen" row expects 1020, not
    // the 980 that reading (20) as negative would give. A sum with more digits than an amount can
    // hold returns the text unchanged.
    void summenregel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summe");
        QTest::newRow("Summe") << "1200+350-80"
                               << "1470";
        QTest::newRow("fuehrendes Minus") << "-50"
                                          << "-50";
        QTest::newRow("Dezimalen") << "10,5+0,25"
                                   << "10,75";
        QTest::newRow("null") << "5-5"
                              << "0";
        QTest::newRow("leere Terme") << "+-+"
                                     << "0";
        QTest::newRow("unlesbarer Term") << "1,2,3+4"
                                         << "4";
        QTest::newRow("Fremdzeichen") << "1.000+(20)"
                                      << "1020";
        QTest::newRow("mehr Stellen als ein Betrag") << ",1111111111111211-111111111111213"
                                                     << ",1111111111111211-111111111111213";
    }
    void summenregel() {
        QFETCH(QString, text);
        QFETCH(QString, summe);
        QCOMPARE(TKBCurrencyEdit::Summe(text), summe);
    }

    // Leaving the field replaces the sum by its result in the display format: 100+50-20 gives 130,
    // shown as "130,00".
    void verlassenRechnetUndFormatiert() {
        betreten();
        QTest::keyClicks(feld, QStringLiteral("100+50-20"));
        verlassen();
        QCOMPARE(feld->text(), QStringLiteral("130,00"));
        QCOMPARE(feld->Value(), Zahl(130));
    }

    // Entering removes the thousands points and selects the whole text; leaving formats the text
    // again, and the value stays 1234.5.
    void betretenEntferntTausenderpunkteUndMarkiert() {
        feld->setText(QStringLiteral("1.234,50"));
        betreten();
        QCOMPARE(feld->text(), QStringLiteral("1234,50"));
        QCOMPARE(feld->selectedText(), QStringLiteral("1234,50"));
        verlassen();
        QCOMPARE(feld->text(), QStringLiteral("1.234,50"));
        QCOMPARE(feld->Value(), Zahl::bruch(12345, 10));
    }

    // An empty field stays empty on leaving, rather than showing a formatted zero.
    void leeresFeldBleibtLeer() {
        betreten();
        verlassen();
        QCOMPARE(feld->text(), QString());
    }

    // Return reads the text as a single number, with no sum, and leaves the text as typed.
    void enterUebernimmtDenTextOhneSumme() {
        betreten();
        feld->setText(QStringLiteral("(12)"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(feld->Value(), Zahl(-12));
        QCOMPARE(feld->text(), QStringLiteral("(12)"));
    }

    // In Lies, brackets or a minus sign anywhere make the number negative, and points are
    // thousands separators. Empty text or two commas fail. The preset 99 is checked only when
    // reading succeeds.
    void parsingregel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zahl");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Klammern") << "(12)" << true << "-12";
        QTest::newRow("Minus irgendwo") << "5-" << true << "-5";
        QTest::newRow("Tausender") << "1.234,56" << true << "1234.56";
        QTest::newRow("leer") << "" << false << "";
        QTest::newRow("zwei Kommas") << "1,2,3" << false << "";
    }
    void parsingregel() {
        QFETCH(QString, text);
        QFETCH(bool, zahl);
        QFETCH(QString, wert);
        Zahl z = 99;
        QCOMPARE(TKBCurrencyEdit::Lies(text, z), zahl);
        if (zahl) QCOMPARE(QString::fromStdString(z.text()), wert);
    }

    // The field takes 18 digits from the user; more are refused as they are
    // typed, so that the value is always what the field shows.
    void laengeBegrenzt_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("40 Ziffern") << QString(40, u'9') << "999.999.999.999.999.999,00";
        QTest::newRow("Summe ueber 18 Ziffern") << "1000000000000000000000000+1"
                                                << "100.000.000.000.000.000,00";
        QTest::newRow("Summe in 18 Ziffern") << "99999999+999999999"
                                             << "1.099.999.998,00";
        QTest::newRow("Nachkommastellen zaehlen mit") << "1234567890123456,789"
                                                      << "1.234.567.890.123.456,78";
    }
    // selectAll makes the typed text replace any old content. Reading the shown text back without
    // its points must give the stored value.
    void laengeBegrenzt() {
        QFETCH(QString, getippt);
        QFETCH(QString, angezeigt);
        betreten();
        feld->selectAll();
        QTest::keyClicks(feld, getippt);
        verlassen();
        QCOMPARE(feld->text(), angezeigt);
        Zahl gezeigt;
        QVERIFY(TKBCurrencyEdit::Lies(feld->text().remove(u'.'), gezeigt));
        QCOMPARE(gezeigt, feld->Value()); // every row has at most two decimals
    }
    // A paste that would go over the limit is refused as a whole, leaving "12"; a paste that fits
    // is added, giving "12345".
    void eingefuegterTextUeberDerGrenzeWirdAbgewiesen() {
        betreten();
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QString(30, u'7'));
        QTest::keySequence(feld, QKeySequence::Paste);
        QCOMPARE(feld->text(), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("345"));
        QTest::keySequence(feld, QKeySequence::Paste);
        QCOMPARE(feld->text(), QStringLiteral("12345"));
    }
    // A longer value set by the program can still be shortened by the user.
    void langerWertDesProgrammsBleibtBearbeitbar() {
        // A value set by the program may have more than 18 digits; typing another digit is
        // refused, but Backspace still removes one.
        feld->setValue(Zahl(100'000'000'000'000'000LL) * 1000);
        betreten();
        QCOMPARE(feld->text(), QStringLiteral("100000000000000000000,00"));
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClicks(feld, QStringLiteral("5"));
        QCOMPARE(feld->text(), QStringLiteral("100000000000000000000,00"));
        QTest::keyClick(feld, Qt::Key_Backspace);
        QCOMPARE(feld->text(), QStringLiteral("100000000000000000000,0"));
    }

    // setValue shows its value even though the field was empty. After clear, a format change does
    // not bring the value back.
    void wertErscheintAuchImLeerenFeld() {
        feld->setValue(Zahl(-5));
        QCOMPARE(feld->text(), QStringLiteral("-5,00"));
        feld->clear();
        feld->setDisplayFormat(QStringLiteral("0.0")); // a format change keeps it empty
        QCOMPARE(feld->text(), QString());
    }

    // Return on unreadable text keeps the earlier value 7.
    void unlesbarerTextBehaeltDenWert() {
        feld->setValue(Zahl(7));
        feld->setText(QStringLiteral("1,2,3"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(feld->Value(), Zahl(7));
    }

    // The negative color goes into the palette's text color. Each marker brings its own text
    // color, and Anlage also gives a gray background, which goes back to ColorNormal when the
    // marker is turned off.
    void farbenUndMarker() {
        feld->setNegColor(Qt::red);
        feld->setText(QStringLiteral("0"));
        feld->setValue(Zahl(-5));
        QCOMPARE(feld->text(), QStringLiteral("-5,00"));
        QCOMPARE(feld->Textfarbe(), QColor(Qt::red));
        QCOMPARE(feld->palette().color(QPalette::Text), QColor(Qt::red));
        feld->setVorJahr(true);
        QCOMPARE(feld->Textfarbe(), QColor(0x00, 0x80, 0x00));
        feld->setVorJahr(false);
        feld->setAus_VaSt(true);
        QCOMPARE(feld->Textfarbe(), QColor(0x00, 0x00, 0xFF));
        feld->setAus_VaSt(false);
        feld->setAus_FiBu(true);
        QCOMPARE(feld->Textfarbe(), QColor(0x00, 0x80, 0xFF));
        feld->setAus_FiBu(false);
        feld->setAnlage(true);
        QCOMPARE(feld->Textfarbe(), QColor(0x80, 0x00, 0x00));
        QCOMPARE(feld->palette().color(QPalette::Base), QColor(0xDA, 0xDA, 0xDA));
        feld->setAnlage(false);
        QCOMPARE(feld->palette().color(QPalette::Base), feld->ColorNormal());
    }

    // Entering and leaving without a change keep the VorJahr mark; typing a new amount clears it
    // and formats the new value.
    void vorjahrBleibtOhneAenderungUndFaelltMitAenderung() {
        feld->setText(QStringLiteral("0"));
        feld->setValue(Zahl(100));
        feld->setVorJahr(true);
        betreten();
        verlassen();
        QVERIFY(feld->VorJahr());
        betreten();
        QTest::keyClicks(feld, QStringLiteral("101"));
        verlassen();
        QVERIFY(!feld->VorJahr());
        QCOMPARE(feld->text(), QStringLiteral("101,00"));
    }

    // The Insert key alone clears the VorJahr mark.
    void einfgLoeschtVorjahr() {
        feld->setVorJahr(true);
        betreten();
        QTest::keyClick(feld, Qt::Key_Insert);
        QVERIFY(!feld->VorJahr());
    }

    // A format change formats the current value again: 1.7 under "#,##0" is shown as "2", and the
    // negative section puts -1234 in brackets.
    void formatWechselFormatiertNeu() {
        feld->setText(QStringLiteral("0"));
        feld->setValue(Zahl::bruch(17, 10));
        QCOMPARE(feld->text(), QStringLiteral("1,70"));
        feld->setDisplayFormat(QStringLiteral("#,##0;(#,##0)"));
        QCOMPARE(feld->text(), QStringLiteral("2"));
        feld->setValue(Zahl(-1234));
        QCOMPARE(feld->text(), QStringLiteral("(1.234)"));
    }

    // FormatiereZahl rounds halves away from zero: 0.005 becomes 0,01 and -1500.5 becomes -1.501.
    // A negative value that rounds to zero loses its sign, a third section is used for zero, and
    // literal text in the format is kept.
    void anzeigeformate_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tausender") << "1234.5"
                                   << "#,##0.00"
                                   << "1.234,50";
        QTest::newRow("negativ") << "-1234.5"
                                 << "#,##0.00"
                                 << "-1.234,50";
        QTest::newRow("Millionen") << "1234567"
                                   << "#,##0"
                                   << "1.234.567";
        QTest::newRow("Prozent") << "1.7"
                                 << "0.00"
                                 << "1,70";
        QTest::newRow("halb aufrunden") << "0.005"
                                        << "0.00"
                                        << "0,01";
        QTest::newRow("negative Null") << "-0.004"
                                       << "0.00"
                                       << "0,00";
        QTest::newRow("Vorgabe") << "-1500.5"
                                 << "#,##0;-#,##0"
                                 << "-1.501";
        QTest::newRow("Nullabschnitt") << "0"
                                       << "#,##0.00;-#,##0.00;null"
                                       << "null";
        QTest::newRow("optionale Stellen") << "2.5"
                                           << "0.##"
                                           << "2,5";
        QTest::newRow("Text") << "12"
                              << "0 Stück"
                              << "12 Stück";
    }
    void anzeigeformate() {
        QFETCH(QString, wert);
        QFETCH(QString, format);
        QFETCH(QString, text);
        Zahl z;
        QVERIFY(Zahl::ausText(wert.toStdString(), z));
        QCOMPARE(QString::fromStdString(FormatiereZahl(z, format.toStdString())), text);
    }
};

// QTEST_MAIN supplies main with an application object; the .moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KBCurrencyEditTest)
#include "KBCurrencyEditTest.moc"
