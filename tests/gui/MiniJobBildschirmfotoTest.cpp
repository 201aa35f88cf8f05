// Pictures of the whole screen with the main window and the mini-job window
// over it: with a computed statement, with the printable statement and with
// a wage above the limit, at the screen size the test is started with (offscreen screen
// configured by ctest), for a look by eye.

#include "FrMiniJb.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "MiniJob.h"
#include "Start.h"
#include "Tastatur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using brenvik::test::tippe;
using brenvik::test::waehle;

class MiniJobBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};

    // The screen as the user sees it: desktop, main window, calculator window.
    void speichere(const QList<QWidget*>& fenster, const QString& name) {
        const QSize groesse = QGuiApplication::primaryScreen()->size();
        QPixmap bild(groesse);
        bild.fill(QColor(0x3A, 0x5F, 0x86));
        QPainter p(&bild);
        for (QWidget* w : fenster) {
            p.fillRect(w->frameGeometry(), QColor(0x50, 0x50, 0x50));
            p.drawPixmap(w->geometry().topLeft(), w->grab());
        }
        p.end();
        const QString pfad = ordner.filePath(
            QStringLiteral("%1-%2x%3.png").arg(name).arg(groesse.width()).arg(groesse.height()));
        QVERIFY2(bild.save(pfad), qPrintable(pfad));
        qInfo("%s", qPrintable(pfad));
    }

private slots:
    void initTestCase() { QVERIFY(ordner.mkpath(QStringLiteral("."))); }

    void miniJobFenster() {
        TStartFensteroeffner o;
        o.MiniJobBerechnung = ZeigeMiniJobBerechnung;
        TStartForm s(o);
        s.setStartParameter({});
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QString netto;
        QTimer::singleShot(100, this, [&] {
            TMiniJobBerechnung* w = MiniJobBerechnung;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            TFrameMiniJobs* f = w->FrameMiniJobs1;
            QVERIFY(w->frameGeometry().bottom() <
                    QGuiApplication::primaryScreen()->size().height());
            tippe(f->edName, QStringLiteral("Jürgen Müller"));
            tippe(f->edJahr, QStringLiteral("2024"));
            waehle(f->cbMonat, QStringLiteral("Mai"));
            tippe(f->Eingabe, QStringLiteral("450"));
            f->cbKlein->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f->cbKlein, Qt::Key_Space);
            netto = f->ergebnis(MiniErg::showNetto)->text();
            speichere({&s, w}, QStringLiteral("minijob"));
            f->EingabeDblClick();
            speichere({&s, w}, QStringLiteral("minijob-bericht"));
            f->btnRTFzuClick();
            tippe(f->Eingabe, QStringLiteral("600"));
            speichere({&s, w}, QStringLiteral("minijob-grenze"));
            w->acSchliessen->trigger();
        });
        s.acMiniJobs->trigger();
        // 450 x (18.6 % - 15 %) = 16.20
        QCOMPARE(netto, QStringLiteral("433,80 €"));
    }
};

QTEST_MAIN(MiniJobBildschirmfotoTest)
#include "MiniJobBildschirmfotoTest.moc"
