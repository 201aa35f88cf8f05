// The same inputs typed into the payroll window and given to
// `brenvik-cli lohn` give the same captions, the same visible lines, the same
// notes and messages, and the same refusal: one table of cases over the three
// modes and many years, each run through both. The window calculates on the
// program's record, case after case, as a user's session does; the
// command-line tool starts fresh each time.

#include "FrLohnab.h"
#include "LohnAbrg.h"
#include "LohnTastatur.h"
#include "Meldung.h"
#include "Zeigen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

using Eingaben = QList<QPair<QString, QString>>;
// Registers the list of name and text pairs with Qt's meta-type system, so
// QTest::addColumn<Eingaben> and QFETCH can carry it in a data row.
Q_DECLARE_METATYPE(Eingaben)

class LohnVergleichTest : public QObject {
    Q_OBJECT
    QStringList meldungen;
    // Made the current directory in initTestCase. The tool started by QProcess inherits it, so
    // anything either side writes by a relative path lands in a directory that is removed with the
    // test object.
    QTemporaryDir arbeitsordner;

private slots:
    void initTestCase() {
        // Collects the text of every message passed to the installed sink, in order.
        // gleicheErgebnisse clears it before each row and compares it with the tool's "meldungen"
        // array.
        MeldungsAusgabeSetzen([this](MeldungsArt, const QString& t) { meldungen << t; });
        // Stops the whole run at the start if the temporary directory cannot be entered, instead
        // of letting rows write into the starting directory.
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }

    // Each row is a mode and an ordered list of component names with texts. The window is typed
    // into in that order, and the tool gets the same assignments as arguments in the same order. A
    // name may therefore appear twice, as edJahr does, to change a value after later inputs.
    void gleicheErgebnisse_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<Eingaben>("eingaben");
        auto fall = [](const char* name, int modus, Eingaben e) {
            QTest::newRow(name) << modus << e;
        };
        // mode 1: gross to net
        fall("2024 Grundfall", 1, {{"edJahr", "2024"}, {"cbMonat", "März"}, {"Eingabe", "3000"}});
        // Drop-down inputs such as edKinderZahl and edRegion take an item's text, found with
        // MatchFixedString. A text that is not an item fails the row before the tool runs.
        fall("2024 Klasse 3 Sachsen", 1,
             {{"edJahr", "2024"},
              {"cbMonat", "Juli"},
              {"Eingabe", "4500"},
              {"edStKl", "3"},
              {"edKFB", "1,0"},
              {"edKinderZahl", "2 Kinder"},
              {"edRegion", "Ost (Sachsen)"}});
        // A radio button such as rbFrei only takes "1": setzeHaken fails when asked to clear a
        // radio button that is checked.
        fall("2023 privat", 1,
             {{"edJahr", "2023"},
              {"cbMonat", "Dezember"},
              {"Eingabe", "2800"},
              {"rbFrei", "1"},
              {"edKV", "350"},
              {"edPV", "45"},
              {"agKV", "175"},
              {"agPV", "22,5"}});
        fall("2022 DV monatlich", 1,
             {{"edJahr", "2022"},
              {"cbMonat", "Mai"},
              {"Eingabe", "3200"},
              {"DVers", "150"},
              {"rbDV_mtl", "1"},
              {"VWL", "40"},
              {"VWL_AG", "26,59"},
              {"SB", "50"}});
        fall("2021 alleinerziehend", 1,
             {{"edJahr", "2021"},
              {"cbMonat", "Februar"},
              {"edStKl", "2"},
              {"edKFB", "1,0"},
              {"Eingabe", "3000"}});
        fall("2020 Juni Klasse 2", 1,
             {{"edJahr", "2020"},
              {"cbMonat", "Juni"},
              {"edStKl", "2"},
              {"edKFB", "0,5"},
              {"Eingabe", "2500"}});
        fall("2019 Faktor ohne KiSt", 1,
             {{"edJahr", "2019"},
              {"Eingabe", "6000"},
              {"cbKiSt", "0"},
              {"edStKl", "4"},
              {"edFaktor", "0,9"}});
        fall("2016 Beamter Zusatzbeitrag", 1,
             {{"edJahr", "2016"},
              {"cbMonat", "Oktober"},
              {"Eingabe", "2500"},
              {"prozKVbes", "1,1"},
              {"cbBeamter", "1"}});
        fall("2012 keine SV", 1,
             {{"edJahr", "2012"}, {"cbMonat", "April"}, {"Eingabe", "2000"}, {"cbNoSV", "1"}});
        fall("2008 eigener KV-Satz, Altersentlastung", 1,
             {{"edJahr", "2008"},
              {"cbMonat", "März"},
              {"Eingabe", "2500"},
              {"prozKV", "14,9"},
              {"cbAEB", "1"},
              {"Geburtsjahr", "43"},
              {"edFrei", "150"}});
        fall("2004 DV jaehrlich", 1,
             {{"edJahr", "2004"}, {"cbMonat", "August"}, {"Eingabe", "1800"}, {"DVers", "100"}});
        fall("2001 Mark", 1,
             {{"edJahr", "2001"}, {"cbMonat", "Mai"}, {"Eingabe", "4000"}, {"SB", "100"}});
        // The year is typed as 2001, the amounts follow, and then the year changes to 2002. The
        // tool receives both edJahr assignments, so the comparison covers what a change of year
        // does to amounts already entered.
        fall("2001 nach 2002 umgerechnet", 1,
             {{"edJahr", "2001"}, {"Eingabe", "3000"}, {"edFrei", "500"}, {"edJahr", "2002"}});
        // PageControl1 is a tab widget, and its text is the caption of the tab to click. It comes
        // before edEZ, edM2 and edEntgelt2 because tippe requires a visible field, and fields on
        // an unselected tab are not visible.
        fall("2002 Einmalzahlung Maerzregelung", 1,
             {{"edJahr", "2002"},
              {"cbMonat", "Februar"},
              {"Eingabe", "2500"},
              {"PageControl1", "Einmalzahlungen"},
              {"edEZ", "1000"},
              {"edM2", "12"},
              {"edEntgelt2", "30000"}});
        fall("2024 Weihnachtsgeld ohne AG-Block", 1,
             {{"edJahr", "2024"},
              {"cbMonat", "November"},
              {"Eingabe", "3500"},
              {"PageControl1", "Einmalzahlungen"},
              {"edTextEZ", "Weihnachtsgeld"},
              {"edEZ", "2000"},
              {"edT1", "12"},
              {"cbAG", "0"}});
        fall("2024 Einmalzahlung aus DV-Umwandlung", 1,
             {{"edJahr", "2024"},
              {"Eingabe", "3000"},
              {"DVers", "200"},
              {"rbDV_Umwandlung", "1"},
              {"PageControl1", "Einmalzahlungen"},
              {"edEZ", "150"}});
        // mode 2: net to gross
        fall("Netto 2024", 2, {{"edJahr", "2024"}, {"Eingabe", "2000"}});
        fall("Netto 2015 Klasse 5", 2,
             {{"edJahr", "2015"},
              {"cbMonat", "September"},
              {"Eingabe", "1500"},
              {"edStKl", "5"},
              {"SB", "50"}});
        fall("Netto 2010 kinderlos Ost", 2,
             {{"edJahr", "2010"},
              {"cbMonat", "Juni"},
              {"Eingabe", "2200"},
              {"edRegion", "Ost (andere)"},
              {"edKinderZahl", "Kinderlos (PV erhöht)"}});
        fall("Netto Reiter verweigert", 2,
             {{"edJahr", "2024"}, {"PageControl1", "Einmalzahlungen"}, {"Eingabe", "1800"}});
        fall("Netto 2003 mit DV", 2, {{"edJahr", "2003"}, {"Eingabe", "1400"}, {"DVers", "80"}});
        // mode 3: low-wage jobs
        fall("Niedriglohn 2024", 3, {{"edJahr", "2024"}, {"cbMonat", "März"}, {"Eingabe", "1200"}});
        fall("Niedriglohn unter der Grenze", 3,
             {{"edJahr", "2024"}, {"cbMonat", "Juni"}, {"Eingabe", "500"}});
        fall("Niedriglohn ueber der Grenze", 3, {{"edJahr", "2024"}, {"Eingabe", "2100"}});
        fall("Niedriglohn Altvertrag 2022", 3,
             {{"edJahr", "2022"}, {"cbMonat", "November"}, {"Eingabe", "500"}});
        fall("Niedriglohn Sachsen Oktober 2022", 3,
             {{"edJahr", "2022"},
              {"cbMonat", "Oktober"},
              {"Eingabe", "900"},
              {"edRegion", "Ost (Sachsen)"}});
        fall("Niedriglohn vor 2013 eingetreten", 3,
             {{"edJahr", "2018"},
              {"cbMonat", "Mai"},
              {"Eingabe", "700"},
              {"rbVor2013", "1"},
              {"cbWie2013", "1"}});
        fall("Niedriglohn Februar 2003", 3,
             {{"edJahr", "2003"}, {"cbMonat", "Februar"}, {"Eingabe", "600"}});
        fall("Niedriglohn RV voll 2019", 3,
             {{"edJahr", "2019"}, {"cbMonat", "Juli"}, {"Eingabe", "1000"}, {"cbRVVoll", "1"}});
        // refused
        fall("zu grosser Lohn", 1, {{"edJahr", "2024"}, {"Eingabe", "21474837"}});
        fall("negative Sachbezuege", 1, {{"edJahr", "2024"}, {"Eingabe", "3000"}, {"SB", "-5"}});
        fall("Netto zu gross", 2, {{"edJahr", "2024"}, {"Eingabe", "20000000"}});
    }

    void gleicheErgebnisse() {
        QFETCH(int, modus);
        QFETCH(Eingaben, eingaben);

        // the window, typed into
        meldungen.clear();
        TLohnabrechnung w;
        TFrameLohnabrechnung* f = w.FrameLohnabrechnung1;
        f->Initialisieren(modus);
        QVERIFY(zeigeAktiv(&w));
        // The helpers report failures through QVERIFY and QCOMPARE, which return only from the
        // helper. Checking currentTestFailed stops the row here, instead of typing the rest and
        // starting the tool.
        for (const auto& [name, text] : eingaben) {
            eingeben(f, name, text);
            if (QTest::currentTestFailed()) return;
        }

        // the command-line tool, given the same texts
        QStringList args{QStringLiteral("lohn"), QStringLiteral("--modus"), QString::number(modus)};
        for (const auto& [name, text] : eingaben)
            args << name + QLatin1Char('=') + text;
        QProcess cli;
        cli.start(QStringLiteral(BRENVIK_CLI), args);
        // Fails the row if the tool cannot start or runs longer than 20 seconds. Its output is
        // read only after it has exited.
        QVERIFY(cli.waitForFinished(20000));
        const QByteArray aus = cli.readAllStandardOutput();
        const QString fehler = QString::fromUtf8(cli.readAllStandardError());

        // The window shows its refusal in lbAbgelehnt. In that case the tool must exit with 1,
        // print nothing on standard output and end its error output with ": " and the same reason.
        // Every result caption in the window must also be empty.
        if (f->lbAbgelehnt->isVisible()) {
            QCOMPARE(cli.exitCode(), 1);
            QCOMPARE(aus, QByteArray());
            // trimmed drops the trailing line break, so only the end of the message is compared.
            // On failure both texts are printed.
            QVERIFY2(fehler.trimmed().endsWith(QStringLiteral(": ") + f->lbAbgelehnt->text()),
                     qPrintable(fehler + QStringLiteral(" / ") + f->lbAbgelehnt->text()));
            for (std::size_t i = 0; i < kErgebnisse; ++i)
                QCOMPARE(f->Ergebnis(Erg(i))->text(), QString());
            return;
        }
        // From here on the window accepted the inputs, so the tool must exit with 0 and write
        // nothing to standard error.
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        // Output that is not a JSON object parses to an empty object, which the next check
        // rejects.
        const QJsonObject j = QJsonDocument::fromJson(aus).object();
        QVERIFY(!j.isEmpty());

        const QJsonObject captions = j[QStringLiteral("captions")].toObject();
        // Each result caption is looked up under its result's name. A key the tool does not print
        // reads as an empty string, so it matches only an empty caption.
        for (std::size_t i = 0; i < kErgebnisse; ++i) {
            const QString n = QString::fromLatin1(name(Erg(i)).data());
            QCOMPARE(f->Ergebnis(Erg(i))->text(), captions[n].toString());
        }
        const QJsonObject sichtbar = j[QStringLiteral("sichtbar")].toObject();
        int gezeigt = 0;
        // A line counts as shown when its first widget is visible relative to the frame. This does
        // not depend on whether the window itself is on screen.
        for (std::size_t i = 0; i < kZeilen; ++i) {
            const QString n = QString::fromLatin1(name(Zeile(i)).data());
            const bool imFenster = f->Zeilenfelder(Zeile(i)).front()->isVisibleTo(f);
            QVERIFY2(imFenster == sichtbar[n].toBool(), qPrintable(n));
            gezeigt += imFenster;
        }
        // Catches a row where neither side shows any line, which the loop above would pass.
        QVERIFY(gezeigt > 0);
        const QJsonObject hinweise = j[QStringLiteral("hinweise")].toObject();
        // Each note's first widget is taken to be a QLabel, and its visibility must match the
        // tool's. When it is visible, its text must equal the tool's text with every carriage
        // return removed, so a "\n\r" break there matches "\n" in the label.
        for (Zeile z : kHinweise) {
            const QString n = QString::fromLatin1(name(z).data());
            auto* l = static_cast<QLabel*>(f->Zeilenfelder(z).front());
            QCOMPARE(l->isVisibleTo(f), hinweise[n][QStringLiteral("sichtbar")].toBool());
            if (l->isVisibleTo(f))
                QCOMPARE(l->text(), hinweise[n][QStringLiteral("text")].toString().remove(u'\r'));
        }
        QStringList cliMeldungen;
        for (const QJsonValue& m : j[QStringLiteral("meldungen")].toArray())
            cliMeldungen << m.toString();
        // Compares the messages as ordered lists, so the same messages in another order fail, as
        // does one extra message.
        QCOMPARE(meldungen, cliMeldungen);
        // The input caption depends on the mode: "Netto" only for mode 2, "Brutto" for modes 1 and
        // 3. The & marks the keyboard mnemonic.
        QCOMPARE(f->lbEingabe->text(), modus == 2 ? QStringLiteral("&Netto-Monats-Lohn")
                                                  : QStringLiteral("&Brutto-Monats-Lohn"));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(LohnVergleichTest)
#include "LohnVergleichTest.moc"
