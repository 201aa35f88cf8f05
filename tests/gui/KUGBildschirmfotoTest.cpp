// Pictures of the short-time allowance window over the main window, on a
// screen of the size the offscreen platform was started with: a short-time
// case, the table look-up and the report. The window fits the screen and
// shows everything.

#include "Bildschirmfoto.h"
#include "FrKUGBer.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "KUGAbrg.h"
#include "Start.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QCheckBox>

#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

class KUGBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};

private slots:
    void initTestCase() { QVERIFY(ordner.mkpath(QStringLiteral("."))); }

    void kurzarbeitTabelleUndBericht() {
        Lohn_Var() = LohnVar{}; // as at the start of the program
        TStartFensteroeffner o;
        o.KUGabrechnung = ZeigeKUGabrechnung;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
        QString kug;
        QTimer::singleShot(100, this, [&] {
            TKUGabrechnung* w = KUGabrechnungFenster;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            TFrameKUGabrechnung* f = w->FrameKUGabrechnung1;
            tippe(f->edName, QStringLiteral("Jürgen Müller"));
            waehle(f->cbMonat, QStringLiteral("März"));
            tippe(f->Eingabe, QStringLiteral("3250"));
            tippe(f->edKFB, QStringLiteral("1,0"));
            f->cbKiSt->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f->cbKiSt, Qt::Key_Space);
            QVERIFY(f->cbKiSt->isChecked());
            tippe(f->Soll_Stunden, QStringLiteral("168"));
            tippe(f->Ist_Stunden, QStringLiteral("84"));
            tippe(f->KUG_Monate, QStringLiteral("6"));
            kug = f->Ergebnis(KUGErg::showKUG)->text();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("kug"));
            // where the results stand in a scrolling pane, its lower part too
            if (auto* pane = w->findChild<QScrollArea*>(QStringLiteral("sbErgebnisse"))) {
                pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
                bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("kug-auswirkung"));
                pane->verticalScrollBar()->setValue(0);
            }
            QTest::mouseDClick(f->KUGText, Qt::LeftButton);
            tippe(f->yBAL, QStringLiteral("2000"));
            QTest::mouseClick(f->btnKUG_Leistungssatz, Qt::LeftButton);
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("kug-tabelle"));
            f->EingabeDblClick();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("kug-bericht"));
            w->acSchliessen->trigger();
        });
        QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("btnKUG")), Qt::LeftButton);
        QVERIFY(kug.endsWith(QStringLiteral(" €")) && kug != QStringLiteral("0,00 €"));
    }
};

QTEST_MAIN(KUGBildschirmfotoTest)
#include "KUGBildschirmfotoTest.moc"
