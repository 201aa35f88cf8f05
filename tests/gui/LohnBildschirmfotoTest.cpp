// Pictures of the payroll window for a look by eye, on the screen size the
// offscreen platform was started with (ctest runs this at 1280x1024 and at
// 1024x768): the three modes with a computed statement, the one-off tab and
// the report. Each picture shows the screen with the main window behind the
// payroll window; the test also checks that the window fits the screen and
// that no caption is cut.

#include "Bildschirmfoto.h"
#include "FrLohnab.h"
#include "LohnAbrg.h"
#include "LohnTastatur.h"
#include "Meldung.h"
#include "Start.h"
#include "Zeigen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace brenvik;
using namespace brenvik::test;

class LohnBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};
    QTemporaryDir arbeitsordner; // where closing the window writes the year parameter file

    // The screen with the main window behind the payroll window; the window
    // must fit and show everything.
    void foto(TStartForm& s, QWidget* dialog, const QString& name) {
        passtAufBildschirm(dialog);
        bildschirmSpeichern(ordner, {&s, dialog}, name);
    }

    // Opens the payroll window through the main window's action and runs
    // `schritte` in it.
    void mitFenster(QAction* TStartForm::*aktion,
                    const std::function<void(TStartForm&)>& schritte) {
        TStartFensteroeffner o;
        o.Lohnabrechnung = ZeigeLohnabrechnung;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
        bool gelaufen = false;
        QTimer::singleShot(0, this, [&] {
            TLohnabrechnung* w = LohnabrechnungFenster;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            schritte(s);
            gelaufen = true;
            w->acSchliessen->trigger();
        });
        (s.*aktion)->trigger();
        QVERIFY(gelaufen);
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner.mkpath(QStringLiteral(".")));
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
        MeldungsAusgabeSetzen([](MeldungsArt, const QString& t) { QFAIL(qPrintable(t)); });
    }

    void bruttoNettoUndBericht() {
        mitFenster(&TStartForm::acBrutto, [this](TStartForm& s) {
            TFrameLohnabrechnung* f = LohnabrechnungFenster->FrameLohnabrechnung1;
            for (auto [n, t] : {std::pair{"edName", "Jürgen Müller"},
                                {"edJahr", "2024"},
                                {"cbMonat", "März"},
                                {"Eingabe", "3456,78"},
                                {"VWL", "40"},
                                {"VWL_AG", "26,59"},
                                {"DVers", "100"},
                                {"edStKl", "3"},
                                {"edKFB", "1,0"},
                                {"edKinderZahl", "2 Kinder"}})
                eingeben(f, QString::fromUtf8(n), QString::fromUtf8(t));
            QCOMPARE(f->Ergebnis(Erg::showBrutto)->text(), QStringLiteral("3.583,37 €"));
            foto(s, LohnabrechnungFenster, QStringLiteral("lohn-brutto"));
            QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
            QVERIFY(f->BerichtSichtbar());
            foto(s, LohnabrechnungFenster, QStringLiteral("lohn-bericht"));
        });
    }

    void einmalzahlung() {
        mitFenster(&TStartForm::acBrutto, [this](TStartForm& s) {
            TFrameLohnabrechnung* f = LohnabrechnungFenster->FrameLohnabrechnung1;
            for (auto [n, t] : {std::pair{"edJahr", "2024"},
                                {"cbMonat", "Februar"},
                                {"Eingabe", "2500"},
                                {"PageControl1", "Einmalzahlungen"},
                                {"edTextEZ", "Urlaubsgeld"},
                                {"edEZ", "1500"},
                                {"edT1", "12"},
                                {"edM2", "12"}})
                eingeben(f, QString::fromUtf8(n), QString::fromUtf8(t));
            QTest::mouseDClick(f->edEZ, Qt::LeftButton);
            QCOMPARE(f->edEZ_Jahr->text(), QStringLiteral("30.000,00"));
            foto(s, LohnabrechnungFenster, QStringLiteral("lohn-einmalzahlung"));
        });
    }

    void nettoBrutto() {
        mitFenster(&TStartForm::acNetto, [this](TStartForm& s) {
            TFrameLohnabrechnung* f = LohnabrechnungFenster->FrameLohnabrechnung1;
            for (auto [n, t] : {std::pair{"edJahr", "2021"},
                                {"cbMonat", "Mai"},
                                {"Eingabe", "2000"},
                                {"edStKl", "2"},
                                {"edKFB", "1,0"},
                                {"edRegion", "Ost (Sachsen)"}})
                eingeben(f, QString::fromUtf8(n), QString::fromUtf8(t));
            QCOMPARE(f->Ergebnis(Erg::showNetto)->text(), QStringLiteral("2.000,00 €"));
            QVERIFY(f->Hinweis_P24b->isVisible());
            foto(s, LohnabrechnungFenster, QStringLiteral("lohn-netto"));
        });
    }

    void niedriglohn() {
        mitFenster(&TStartForm::acNiedrig, [this](TStartForm& s) {
            TFrameLohnabrechnung* f = LohnabrechnungFenster->FrameLohnabrechnung1;
            for (auto [n, t] : {std::pair{"edJahr", "2018"},
                                {"cbMonat", "Oktober"},
                                {"Eingabe", "700"},
                                {"rbVor2013", "1"}})
                eingeben(f, QString::fromUtf8(n), QString::fromUtf8(t));
            QVERIFY(f->plEintritt->isVisible());
            QVERIFY(f->Ergebnis(Erg::showNetto)->text() != QStringLiteral("0,00 €"));
            foto(s, LohnabrechnungFenster, QStringLiteral("lohn-niedrig"));
        });
    }
};

QTEST_MAIN(LohnBildschirmfotoTest)
#include "LohnBildschirmfotoTest.moc"
