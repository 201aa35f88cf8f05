// Pictures of the tax-class choice window with a computed comparison and of
// its report, on a screen of the size the test runs with (the offscreen
// platform's screen), with the main window behind it, as a user sees them.

#include "Eintippen.h"
#include "FrStkl.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "Lohn_Var.h"
#include "StKlWahl.h"
#include "Start.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using brenvik::test::tippe;

class StklBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};

    // The screen with the windows at their places, the top one last.
    void speichere(const QList<QWidget*>& fenster, const QString& name) {
        QApplication::processEvents(); // pending layout changes
        const QRect schirm = fenster.first()->screen()->geometry();
        QImage bild(schirm.size(), QImage::Format_RGB32);
        bild.fill(QColor(0x3A, 0x6E, 0xA5));
        QPainter p(&bild);
        for (QWidget* w : fenster)
            p.drawPixmap(w->geometry().topLeft() - schirm.topLeft(), w->grab());
        p.end();
        const QString pfad = ordner.filePath(
            QStringLiteral("%1-%2x%3.png").arg(name).arg(schirm.width()).arg(schirm.height()));
        QVERIFY2(bild.save(pfad), qPrintable(pfad));
        qInfo("%s", qPrintable(pfad));
    }

private slots:
    void initTestCase() { QVERIFY(ordner.mkpath(QStringLiteral("."))); }

    void steuerklassenWahl() {
        Lohn_Var() = LohnVar{};
        TStartFensteroeffner o;
        o.SteuerklassenWahl = ZeigeSteuerklassenWahl;
        TStartForm s(o);
        s.setStartParameter({});
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        bool gezeigt = false;
        QTimer::singleShot(100, this, [&] {
            TSteuerklassenWahl* w = SteuerklassenWahl;
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            TFrameSteuerklassenWahl* f = w->FrameSteuerklassenWahl1;
            auto feld = [&](StklEin e) { return static_cast<QLineEdit*>(f->Feld(e)); };
            feld(StklEin::edName)->setText(QStringLiteral("Familie Müller")); // keys are ASCII
            tippe(f->edBAL1, QStringLiteral("3000"));
            tippe(feld(StklEin::edBAL2), QStringLiteral("1500"));
            tippe(feld(StklEin::edVers1), QStringLiteral("400"));
            tippe(feld(StklEin::AndereEink2), QStringLiteral("2400"));
            feld(StklEin::edName)->setFocus();
            // The whole window lies on the screen.
            QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                    .arg(w->frameGeometry().width())
                                    .arg(w->frameGeometry().height())
                                    .arg(w->x())
                                    .arg(w->y())));
            speichere({&s, w}, QStringLiteral("steuerklassen"));
            f->edBAL1DblClic();
            speichere({&s, w}, QStringLiteral("steuerklassen-bericht"));
            f->Button1Click();
            // Before 2010: no social-insurance panel and no factor, the saving.
            tippe(f->edJahr, QStringLiteral("2009"));
            feld(StklEin::edName)->setFocus();
            speichere({&s, w}, QStringLiteral("steuerklassen-2009"));
            gezeigt = true;
            w->acSchliessen->trigger();
        });
        s.acStKlWahl->trigger();
        QVERIFY(gezeigt);
    }
};

QTEST_MAIN(StklBildschirmfotoTest)
#include "StklBildschirmfotoTest.moc"
