// Every calculator window, in both optics, on the screens we support (the test runs on
// offscreen screens of 1024 x 768 and 1280 x 1024): opened in each of its modes, then taken
// through every year its year field accepts, it fits the screen with its
// title bar, shows every control whole and keeps the size it was shown in,
// so a year whose panels do not fit the first year's room shows here.

#include "Bildschirmfoto.h"
#include "FensterTestHilfe.h"
#include "FrKUGBer.h"
#include "FrLStBer.h"
#include "FrLohnab.h"
#include "FrMiniJb.h"
#include "FrStkl.h"
#include "KUGAbrg.h"
#include "LStCalc.h"
#include "LohnAbrg.h"
#include "LohnTastatur.h"
#include "Meldung.h"
#include "MiniJob.h"
#include "StKlWahl.h"
#include "Zeigen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace brenvik;
using namespace brenvik::test;

class FenstergroesseTest : public QObject {
    Q_OBJECT
    QTemporaryDir arbeitsordner; // closing the payroll window writes its year parameter file
    LohnVar lv;
    std::unique_ptr<Einrichtung> einrichtung; // the optics come from its settings

    QSize groesse; // the window's size when first shown

    void zeigen(QWidget* w) {
        QVERIFY(zeigeAktiv(w));
        qInfo("%s %dx%d", qPrintable(w->objectName()), w->width(), w->height());
        groesse = w->size();
    }

    // The window fits, shows everything, and has kept its size.
    void passt(QWidget* fenster) {
        passtAufBildschirm(fenster);
        QCOMPARE(fenster->size(), groesse);
    }

    // The named controls that Tab reaches, from `start` round the window.
    static QStringList tabFolge(QWidget* start) {
        QStringList namen;
        for (QWidget* w = start;;) {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                namen << w->objectName();
            w = w->nextInFocusChain();
            if (w == start) return namen;
        }
    }

    // Every year of the field's range typed in turn; after each the window
    // still fits and shows everything.
    void jedesJahr(QWidget* fenster, TKSpinEdit* edJahr) {
        for (int j = edJahr->MinValue(); j <= edJahr->MaxValue(); ++j) {
            if (!edJahr->isEnabled() || !edJahr->isVisible()) return;
            tippe(edJahr, QString::number(j));
            if (QTest::currentTestFailed()) return;
            passt(fenster);
            if (QTest::currentTestFailed()) {
                qWarning("im Jahr %d", j);
                return;
            }
        }
        QCOMPARE(edJahr->text().toInt(), edJahr->MaxValue());
    }

    // A window with one wage field: the wage typed, every year, the report.
    template <class Rahmen> void lohnJedesJahrBericht(QWidget* w, Rahmen* f, const QString& lohn) {
        f->Initialisieren();
        zeigen(w);
        tippe(f->Eingabe, lohn);
        jedesJahr(w, f->edJahr);
        f->EingabeDblClick();
        passt(w);
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
        // the year rules' messages are not what this test is about
        MeldungsAusgabeSetzen([](MeldungsArt, const QString&) {});
    }
    void cleanupTestCase() { MeldungsAusgabeSetzen({}); }

    // Every test in both optics: the partner brand's toolbar is taller.
    void initTestCase_data() {
        QTest::addColumn<bool>("morvana");
        QTest::newRow("Kelvanta") << false;
        QTest::newRow("Morvana") << true;
    }
    void init() {
        QFETCH_GLOBAL(bool, morvana);
        einrichtung = std::make_unique<Einrichtung>(
            QByteArray(), morvana ? QByteArray("[Version]\nMorvana=1\n") : QByteArray());
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }
    void cleanup() { einrichtung.reset(); }

    void lohnabrechnung_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("einmalzahlungen");
        QTest::newRow("brutto") << 1 << false;
        QTest::newRow("brutto, Einmalzahlungen") << 1 << true;
        QTest::newRow("netto") << 2 << false;
        QTest::newRow("niedriglohn") << 3 << false;
    }
    void lohnabrechnung() {
        QFETCH(int, modus);
        QFETCH(bool, einmalzahlungen);
        auto w = std::make_unique<TLohnabrechnung>();
        TFrameLohnabrechnung* f = w->FrameLohnabrechnung1;
        f->setRecord(lv);
        f->setHeute({2024, 3});
        f->Initialisieren(modus);
        zeigen(w.get());
        passt(w.get());
        // a wage and the lone-parent class, so that the notes show
        tippe(f->Eingabe, QStringLiteral("2500"));
        tippe(f->edStKl, QStringLiteral("2"));
        if (einmalzahlungen) {
            waehle(f->cbMonat, QStringLiteral("Februar"));
            reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
            QCOMPARE(f->PageControl1->currentIndex(), 1);
        }
        jedesJahr(w.get(), f->edJahr);
        f->EingabeDblClick();
        passt(w.get());
    }

    void kug() {
        auto w = std::make_unique<TKUGabrechnung>();
        TFrameKUGabrechnung* f = w->FrameKUGabrechnung1;
        f->setRecord(lv);
        f->setHeute({2010, 3});
        f->Initialisieren();
        zeigen(w.get());
        // Tab goes through the fields in the same order on every screen,
        // whether the results stand beside each other or in a scrolling pane
        // (the report's text comes next, when the report is shown).
        const QStringList folge =
            QStringLiteral(
                "edName cbMonat edJahr Eingabe VWL VWL_AG istE_plus Soll_Stunden Ist_Stunden "
                "KUG_Monate edStKl edKFB edFaktor edFrei cbKiSt edKiSt cbAEB Geburtsjahr edRegion "
                "cbKinderlos rbGesetz rbFreiwillig rbPrivat prozKV prozKVbes edKV edPV basisKV "
                "basisPV yBAL yStKl yKinder btnKUG_Leistungssatz RichEdit1")
                .split(u' ');
        QCOMPARE(tabFolge(f->edName).mid(0, folge.size()), folge);
        passt(w.get());
        // a short-time case with its notes, the table look-up panel open
        tippe(f->Eingabe, QStringLiteral("3250"));
        tippe(f->Soll_Stunden, QStringLiteral("168"));
        tippe(f->Ist_Stunden, QStringLiteral("84"));
        QTest::mouseDClick(f->KUGText, Qt::LeftButton);
        jedesJahr(w.get(), f->edJahr);
        f->EingabeDblClick();
        passt(w.get());
    }

    void lohnsteuer() {
        auto w = std::make_unique<TLohnsteuerBerechnung>();
        lohnJedesJahrBericht(w.get(), w->FrameLStBerechnung1, QStringLiteral("2500"));
    }

    void minijob() {
        auto w = std::make_unique<TMiniJobBerechnung>();
        lohnJedesJahrBericht(w.get(), w->FrameMiniJobs1, QStringLiteral("450"));
    }

    void steuerklassen() {
        Lohn_Var() = LohnVar{}; // as at the start of the program
        auto w = std::make_unique<TSteuerklassenWahl>();
        TFrameSteuerklassenWahl* f = w->FrameSteuerklassenWahl1;
        zeigen(w.get());
        jedesJahr(w.get(), f->edJahr);
        f->edBAL1DblClic();
        passt(w.get());
    }
};

QTEST_MAIN(FenstergroesseTest)
#include "FenstergroesseTest.moc"
