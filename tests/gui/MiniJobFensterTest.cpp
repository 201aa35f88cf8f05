// The mini-job window driven from the keyboard as a user does, and compared
// caption by caption with brenvik-cli minijob given the same inputs.

#include "Befehle.h"
#include "FrMiniJb.h"
#include "KBCurrencyEdit.h"
#include "KPanel.h"
#include "KSpinEdit.h"
#include "Meldung.h"
#include "MiniJob.h"
#include "Start.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>
#include <QComboBox>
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

// Each test function gets a new mini-job window: init builds it and cleanup deletes it. So w and f
// are valid only between those two calls, and f always belongs to w.
class MiniJobFensterTest : public QObject {
    Q_OBJECT
    TMiniJobBerechnung* w = nullptr;
    TFrameMiniJobs* f = nullptr;
    // Holds every message text that reaches the hook installed in init, in the order it arrived.
    // Tests compare it as a whole list, so both order and count matter.
    QStringList meldungen;

    // Changes a check box only by keyboard, with focus and then Space, so the same slots run as
    // for a user. A disabled box fails the test and names the box. A box already in the wanted
    // state gets no key press. For example, cbRV_AN is checked at the start, so an=false gives one
    // Space and then it must read unchecked.
    static void kreuze(QCheckBox* cb, bool an) {
        QVERIFY2(cb->isEnabled(), qPrintable(cb->objectName()));
        if (cb->isChecked() == an) return;
        cb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cb, Qt::Key_Space);
        QCOMPARE(cb->isChecked(), an);
    }
    // One NAME=TEXT as the user enters it.
    void eingeben(const QString& eingabe) {
        // Splits at the first '=' only, and the rest goes to t. "Eingabe=538,01" gives n "Eingabe"
        // and t "538,01". "edJahr=" gives an empty t.
        const QString n = eingabe.section(u'=', 0, 0), t = eingabe.section(u'=', 1);
        // Names are looked up in a fixed order: any check box, then the month combo, then any line
        // edit. For a check box, only "1" means ticked and any other text means unticked. An
        // unknown name fails the test with that name.
        if (auto* cb = f->findChild<QCheckBox*>(n))
            kreuze(cb, t == QLatin1String("1"));
        else if (n == QLatin1String("cbMonat"))
            waehle(f->cbMonat, t);
        else if (auto* feld = f->findChild<QLineEdit*>(n))
            tippe(feld, t);
        else
            QFAIL(qPrintable(n));
    }
    // Reads a caption by object name, from a TKPanel's label or a plain QLabel. When neither
    // exists it returns "<fehlt>", so the comparison with the command line shows the mismatch
    // instead of crashing.
    QString text(const QString& name) const {
        if (auto* p = f->findChild<TKPanel*>(name)) return p->LabelText();
        auto* l = f->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<fehlt>");
    }
    // The command line calls the result panel "Ergebnisse", but the widget is plErgebnisse.
    // isVisibleTo(f) judges visibility relative to the frame. A missing widget counts as hidden.
    bool sichtbar(const QString& name) const {
        auto* x = f->findChild<QWidget*>(
            name == QLatin1String("Ergebnisse") ? QStringLiteral("plErgebnisse") : name);
        return x && x->isVisibleTo(f);
    }
    QString caption(MiniErg e) const { return f->ergebnis(e)->text(); }

private slots:
    // The hook is installed before the window is built, so no message from construction escapes
    // it. The first clear drops what an earlier test left behind. The second clear drops what
    // Initialisieren reported, so each test starts with an empty list.
    void init() {
        meldungen.clear();
        MeldungsAusgabeSetzen([this](MeldungsArt, const QString& t) { meldungen << t; });
        w = new TMiniJobBerechnung;
        f = w->FrameMiniJobs1;
        f->Initialisieren();
        meldungen.clear();
        QVERIFY(zeigeAktiv(w));
    }
    // Replacing the hook with an empty function means the lambda that captures this test object
    // does not stay installed after the test ends.
    void cleanup() {
        delete w;
        w = nullptr;
        MeldungsAusgabeSetzen({});
    }

    // The same inputs typed into the window and given to the command-line
    // tool give the same captions, lines, check boxes and messages.
    void wieDieKommandozeile_data() {
        // Each row is one string split at spaces, so a value cannot contain a space. That is why
        // the "befreit" row writes the name with an underscore.
        QTest::addColumn<QStringList>("eingaben");
        auto fall = [](const char* name, const char* eingaben) {
            QTest::newRow(name) << QString::fromUtf8(eingaben).split(u' ');
        };
        fall("2024 an der Grenze", "edJahr=2024 cbMonat=Januar Eingabe=538");
        fall("2024 einen Cent darüber", "edJahr=2024 cbMonat=Januar Eingabe=538,01");
        fall("September 2022 an der Grenze", "edJahr=2022 cbMonat=September Eingabe=450");
        fall("September 2022 darüber", "edJahr=2022 cbMonat=September Eingabe=450,01");
        fall("Oktober 2022", "edJahr=2022 cbMonat=Oktober Eingabe=450,01");
        fall("2024 gewerblich 100", "edJahr=2024 cbMonat=März Eingabe=100");
        fall("2024 Haushalt 100", "edJahr=2024 cbMonat=März Eingabe=100 cbPrivat=1");
        fall("2012 Basis 155", "edJahr=2012 cbMonat=Mai Eingabe=100");
        fall("Lohn 0 mit Aufstockung", "edJahr=2024 cbMonat=April Eingabe=0");
        fall("Lohn 0 ohne Aufstockung", "edJahr=2024 cbMonat=April Eingabe=0 cbRV_AN=0");
        fall("LSt-Karte", "edJahr=2024 cbMonat=Juni Eingabe=300 cbLStAN=1 cbKeineLSt=1");
        fall("Abwälzung", "edJahr=2024 cbMonat=Juni Eingabe=300 cbLStAN=1");
        fall("Juni 2006", "edJahr=2006 cbMonat=Juni Eingabe=300");
        fall("Juli 2006", "edJahr=2006 cbMonat=Juli Eingabe=300");
        fall("2008 Umlagen", "edJahr=2008 cbMonat=Dezember Eingabe=400");
        fall("2009 Umlagen", "edJahr=2009 cbMonat=Januar Eingabe=400");
        fall("2008 Kleinbetrieb ohne U2", "edJahr=2008 cbMonat=Mai cbKlein=1 Eingabe=250 cbU2=0");
        fall("August 2015", "edJahr=2015 cbMonat=August Eingabe=450 cbKlein=1");
        fall("September 2015", "edJahr=2015 cbMonat=September Eingabe=450 cbKlein=1");
        fall("Oktober 2020 Haushalt privat versichert",
             "edJahr=2020 cbMonat=Oktober Eingabe=449,99 cbPrivat=1 cbKVprivat=1");
        // Here the month comes before the year. The command line gets the arguments in the same
        // order, because they are pushed as they are typed.
        fall("Februar 2003", "cbMonat=Februar edJahr=2003 Eingabe=399");
        fall("Jahr vor 2003", "cbMonat=Juni edJahr=1999 Eingabe=100");
        fall("halber Cent", "edJahr=2024 cbMonat=Mai Eingabe=1,25 cbRV_AN=0 cbU2=0");
        fall("befreit", "edName=Jürgen_Müller edJahr=2023 cbMonat=Dezember Eingabe=520 cbRVFrei=1");
        fall("Tausenderpunkt", "edJahr=2024 cbMonat=Mai Eingabe=1.234");
        fall("negativer Lohn", "edJahr=2024 cbMonat=Mai Eingabe=-50");
        // "edJahr=" types an empty year.
        fall("kein Jahr", "cbMonat=Mai edJahr= Eingabe=100");
        fall("weit über der Grenze",
             "edJahr=2024 cbMonat=Mai Eingabe=999999999999999999999999999999");
    }
    // A QFAIL inside eingeben returns only from eingeben, so currentTestFailed is checked to stop
    // at the first bad input. Each input string that is entered is then passed unchanged as an
    // argument to cli::miniJobBefehl, with an empty standard input. Its JSON output on standard
    // output is the reference.
    void wieDieKommandozeile() {
        QFETCH(QStringList, eingaben);
        std::vector<std::string> args;
        for (const QString& e : eingaben) {
            eingeben(e);
            if (QTest::currentTestFailed()) return;
            args.push_back(e.toStdString());
        }
        std::istringstream ein;
        std::ostringstream aus, fehler;
        const int code = cli::miniJobBefehl(args, ein, aus, fehler);
        // A non-zero exit code is accepted only when the window's own calculator also refused the
        // input. Otherwise the tool's error output becomes the failure text.
        QVERIFY2(code == 0 || !f->Rechner().ablehnung().empty(), fehler.str().c_str());
        const QJsonObject cli =
            QJsonDocument::fromJson(QByteArray::fromStdString(aus.str())).object();
        QVERIFY(!cli.isEmpty());

        const QJsonObject captions = cli[QLatin1String("captions")].toObject();
        // Expects one caption per result plus three more. Appending the key to both sides makes a
        // failing comparison show which caption differs.
        QCOMPARE(captions.size(), int(kMiniErgebnisse) + 3);
        for (auto it = captions.begin(); it != captions.end(); ++it)
            QCOMPARE(text(it.key()) + u'|' + it.key(), it.value().toString() + u'|' + it.key());
        const QJsonObject zeilen = cli[QLatin1String("sichtbar")].toObject();
        for (auto it = zeilen.begin(); it != zeilen.end(); ++it)
            QVERIFY2(sichtbar(it.key()) == it.value().toBool(), qPrintable(it.key()));
        const QJsonObject felder = cli[QLatin1String("eingaben")].toObject();
        // Only inputs that have a check box in the frame (haken returns non-null) are compared for
        // checked and enabled state. The year field is compared on its own below.
        for (std::size_t i = 0; i < kMiniEingaben; ++i) {
            const QString n = QString::fromUtf8(name(MiniEin(i)).data());
            if (QCheckBox* cb = f->haken(MiniEin(i))) {
                const QJsonObject k = felder[n].toObject();
                QVERIFY2(cb->isChecked() == k[QLatin1String("haken")].toBool(), qPrintable(n));
                QVERIFY2(cb->isEnabled() == k[QLatin1String("aktiv")].toBool(), qPrintable(n));
            }
        }
        QCOMPARE(f->edJahr->text(), felder[QLatin1String("edJahr")].toString());
        QStringList cliMeldungen;
        for (const auto& m : cli[QLatin1String("meldungen")].toArray())
            cliMeldungen << m.toString();
        // Both the texts and their order must match what the command line reported.
        QCOMPARE(meldungen, cliMeldungen);
    }

    // This is the state straight after init. The wage field has focus and reads "0", the year is
    // the last year the calculator knows, and the month is the current one. Index 0 is January,
    // hence month() - 1.
    void anfangszustand() {
        QVERIFY(f->Eingabe->hasFocus());
        QCOMPARE(f->Eingabe->text(), QStringLiteral("0"));
        QCOMPARE(f->edJahr->text(), QString::number(MiniJobRechner::jahrBis()));
        QCOMPARE(f->cbMonat->currentIndex(), QDate::currentDate().month() - 1);
        QVERIFY(f->cbRV_AN->isChecked());
        QVERIFY(!f->cbU1->isChecked() && !f->cbU1->isEnabled());
        QVERIFY(f->cbU2->isChecked() && f->cbU2->isEnabled());
        QCOMPARE(caption(MiniErg::showRV), QStringLiteral("0,00 €"));
        QCOMPARE(f->edName->toolTip(),
                 QStringLiteral("Nur für den Ausdruck der Lohnabrechnung erforderlich"));
        QVERIFY(w->acDrucken->isEnabled());
        QVERIFY(!w->acPDF->isVisible()); // no PDF driver in the build tree
        QVERIFY(w->tbtnEsc->isVisibleTo(w));
        QVERIFY(!w->tbtnAP->isVisibleTo(w));
        QCOMPARE(w->property("helpContext").toInt(), 6040);
        QVERIFY(meldungen.isEmpty());
    }

    // Results follow every keystroke; a cent above the limit shows only the
    // warning with the limit.
    void ergebnisseBeimTippenUndDieGrenze() {
        // selectAll makes the first keys replace the "0". The keys that follow append: "538" and
        // then ",01" give 538,01, which is one cent above the limit, so the results give way to
        // the limit notice. Backspace leaves "538,0", which is back at the limit and shows 538,00
        // € again.
        eingeben(QStringLiteral("edJahr=2024"));
        f->Eingabe->setFocus();
        f->Eingabe->selectAll();
        QTest::keyClicks(f->Eingabe, QStringLiteral("538"));
        QCOMPARE(caption(MiniErg::showBrutto), QStringLiteral("538,00 €"));
        QVERIFY(f->plErgebnisse->isVisible());
        QTest::keyClicks(f->Eingabe, QStringLiteral(",01"));
        QVERIFY(!f->plErgebnisse->isVisible());
        QVERIFY(f->lbMiniJob->isVisible());
        QCOMPARE(f->lbMiniJob->text(),
                 QStringLiteral("Mini-Jobs bis zur Geringfügigkeitsgrenze (538 €)"));
        QTest::keyClick(f->Eingabe, Qt::Key_Backspace);
        QVERIFY(f->plErgebnisse->isVisible());
        QVERIFY(!f->lbMiniJob->isVisible());
        QCOMPARE(caption(MiniErg::showBrutto), QStringLiteral("538,00 €"));
    }

    // A refused calculation says so in one line and shows no amounts; the
    // next good input brings the results back.
    void abgelehnteBerechnungOhneAlteBetraege() {
        // A good wage is computed first so that the captions hold amounts. This lets the check
        // after the refusal prove that they were cleared and not left standing.
        eingeben(QStringLiteral("Eingabe=300"));
        QVERIFY(!caption(MiniErg::showAG).isEmpty());
        f->Eingabe->setFocus();
        f->Eingabe->selectAll();
        QTest::keyClicks(f->Eingabe, QStringLiteral("-300"));
        QVERIFY(f->lbAbgelehnt->isVisible());
        QCOMPARE(f->lbAbgelehnt->text(),
                 QStringLiteral("Ein negativer Lohn kann nicht berechnet werden"));
        QVERIFY(!f->plErgebnisse->isVisible());
        QVERIFY(!f->lbMiniJob->isVisible());
        for (std::size_t i = 0; i < kMiniErgebnisse; ++i)
            QCOMPARE(caption(MiniErg(i)), QString());
        f->Eingabe->selectAll();
        QTest::keyClicks(f->Eingabe, QStringLiteral("300"));
        QVERIFY(!f->lbAbgelehnt->isVisible());
        QCOMPARE(caption(MiniErg::showBrutto), QStringLiteral("300,00 €"));

        // This time the value goes in through tippe, after which the field reads the formatted
        // "-300,00". The refusal still holds for the formatted value.
        eingeben(QStringLiteral("Eingabe=-300"));
        QCOMPARE(f->Eingabe->text(), QStringLiteral("-300,00"));
        QCOMPARE(f->lbAbgelehnt->text(),
                 QStringLiteral("Ein negativer Lohn kann nicht berechnet werden"));
        QVERIFY(!f->plErgebnisse->isVisible());
    }

    // April 2003 gives no message. Key Up moves the combo to March and must give exactly one
    // message. The results are still computed, which is why the gross reads 0,00 € for the
    // untouched wage of 0.
    void meldungVorApril2003() {
        eingeben(QStringLiteral("cbMonat=April"));
        eingeben(QStringLiteral("edJahr=2003"));
        QVERIFY(meldungen.isEmpty());
        f->cbMonat->setFocus();
        QTest::keyClick(f->cbMonat, Qt::Key_Up);
        QCOMPARE(f->cbMonat->currentText(), QStringLiteral("März"));
        QCOMPARE(meldungen,
                 QStringList{QStringLiteral("Diese Berechnung gilt erst ab April 2003.")});
        QCOMPARE(caption(MiniErg::showBrutto), QStringLiteral("0,00 €")); // computed all the same
    }

    // In 2008 both levy boxes stay off and disabled unless the small-business box is ticked, and
    // the IGU and BG rows are hidden. From 2009 only U2 is offered and the two rows appear. A
    // private household then hides the IGU result but keeps BG.
    void umlagekaestchen2008Und2009() {
        eingeben(QStringLiteral("edJahr=2008"));
        QVERIFY(!f->cbU1->isEnabled() && !f->cbU1->isChecked());
        QVERIFY(!f->cbU2->isEnabled() && !f->cbU2->isChecked());
        QVERIFY(!f->lbIGU->isVisibleTo(f) && !f->lbBG->isVisibleTo(f));
        eingeben(QStringLiteral("cbKlein=1"));
        QVERIFY(f->cbU1->isEnabled() && f->cbU1->isChecked());
        QVERIFY(f->cbU2->isEnabled() && f->cbU2->isChecked());
        eingeben(QStringLiteral("cbKlein=0"));
        eingeben(QStringLiteral("edJahr=2009"));
        QVERIFY(!f->cbU1->isEnabled());
        QVERIFY(f->cbU2->isEnabled() && f->cbU2->isChecked());
        QVERIFY(f->lbIGU->isVisibleTo(f) && f->lbBG->isVisibleTo(f));
        QVERIFY(f->ergebnis(MiniErg::showIGU)->isVisibleTo(f));
        eingeben(QStringLiteral("cbPrivat=1"));
        QVERIFY(!f->ergebnis(MiniErg::showIGU)->isVisibleTo(f));
        QVERIFY(f->ergebnis(MiniErg::showBG)->isVisibleTo(f));
    }

    // A double-click on the wage field opens the report and puts focus on its close button. The
    // shown text must equal the calculator's report rendered by BerichtAlsText without its last
    // character. Space on the close button hides the report and returns focus to the wage field.
    void abrechnungPerDoppelklick() {
        eingeben(QStringLiteral("edName=Anna"));
        eingeben(QStringLiteral("edJahr=2024"));
        eingeben(QStringLiteral("cbMonat=Mai"));
        eingeben(QStringLiteral("Eingabe=100"));
        QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
        QVERIFY(f->btnRTFzu->hasFocus());
        const QString bericht = f->RichEdit1->toPlainText();
        QVERIFY(bericht.contains(QStringLiteral("Zeitraum:\tMai 2024")));
        QVERIFY(bericht.contains(QStringLiteral("\tGesamt-Aufwand Arbeitgeber\t\t\t    130,30 €")));
        QCOMPARE(bericht,
                 QString::fromStdString(BerichtAlsText(f->Rechner().bericht())).chopped(1));
        QTest::keyClick(f->btnRTFzu, Qt::Key_Space);
        QVERIFY(!f->BerichtSichtbar());
        QVERIFY(f->Eingabe->hasFocus());
    }

    // Opened through the main window's action: captions from the caller,
    // a fresh window each time, Esc closes it.
    void ausDemHauptfenster() {
        // The timer is queued before the action because the action's call comes back only once the
        // window has closed again. The check right after it expects the global pointer to be
        // cleared by then.
        TStartFensteroeffner o;
        o.MiniJobBerechnung = ZeigeMiniJobBerechnung;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
        QStringList titel, lohn;
        // The second run must show "0" again even though the first set "100", which proves each
        // trigger builds a new window. The two title strings differ in their separator, and both
        // are checked as they are.
        for (int mal = 0; mal < 2; ++mal) {
            QTimer::singleShot(50, this, [&] {
                TMiniJobBerechnung* m = MiniJobBerechnung;
                QVERIFY(m && QTest::qWaitForWindowExposed(m));
                titel << m->windowTitle() << m->plUeberschrift->LabelText();
                lohn << m->FrameMiniJobs1->Eingabe->text();
                m->FrameMiniJobs1->Eingabe->setText(QStringLiteral("100"));
                QTest::keyClick(m, Qt::Key_Escape);
            });
            s.acMiniJobs->trigger();
            QVERIFY(!MiniJobBerechnung);
        }
        QCOMPARE(titel.value(0), QStringLiteral("LSt-Service-Funktionen · Mini-Jobs"));
        QCOMPARE(titel.value(1), QStringLiteral("LSt-Service-Funktionen » Mini-Jobs"));
        QCOMPARE(lohn, (QStringList{"0", "0"}));
    }
};

QTEST_MAIN(MiniJobFensterTest)
#include "MiniJobFensterTest.moc"
