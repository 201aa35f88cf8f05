// Pictures of the whole screen with the main window and the mini-job window
// over it: with a computed statement, with the printable statement and with
// a wage above the limit, at the screen size the test is started with (offscreen screen
// configured by ctest), for a look by eye.

#include "Bildschirmfoto.h"
#include "FrMiniJb.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "MiniJob.h"
#include "Start.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

class MiniJobBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};

private slots:
    void initTestCase() { QVERIFY(ordner.mkpath(QStringLiteral("."))); }

    void miniJobFenster() {
        TStartFensteroeffner o;
        o.MiniJobBerechnung = ZeigeMiniJobBerechnung;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
        QString netto;
        QTimer::singleShot(100, this, [&] {
            TMiniJobBerechnung* w = MiniJobBerechnung;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            TFrameMiniJobs* f = w->FrameMiniJobs1;
            tippe(f->edName, QStringLiteral("Jürgen Müller"));
            tippe(f->edJahr, QStringLiteral("2024"));
            waehle(f->cbMonat, QStringLiteral("Mai"));
            tippe(f->Eingabe, QStringLiteral("450"));
            f->cbKlein->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f->cbKlein, Qt::Key_Space);
            netto = f->ergebnis(MiniErg::showNetto)->text();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("minijob"));
            f->EingabeDblClick();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("minijob-bericht"));
            f->btnRTFzuClick();
            tippe(f->Eingabe, QStringLiteral("600"));
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("minijob-grenze"));
            w->acSchliessen->trigger();
        });
        s.acMiniJobs->trigger();
        // 450 x (18.6 % - 15 %) = 16.20
        QCOMPARE(netto, QStringLiteral("433,80 €"));
    }
};

QTEST_MAIN(MiniJobBildschirmfotoTest)
#include "MiniJobBildschirmfotoTest.moc"
