// Pictures of the tax-class choice window with a computed comparison and of
// its report, on a screen of the size the test runs with (the offscreen
// platform's screen), with the main window behind it, as a user sees them.

#include "Bildschirmfoto.h"
#include "FrStkl.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"
#include "Lohn_Var.h"
#include "StKlWahl.h"
#include "Start.h"
#include "Tastatur.h"
#include "Zeigen.h"

#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace brenvik;
using namespace brenvik::test;

class StklBildschirmfotoTest : public QObject {
    Q_OBJECT
    QDir ordner{QStringLiteral(BRENVIK_SCREENSHOTS)};

private slots:
    void initTestCase() { QVERIFY(ordner.mkpath(QStringLiteral("."))); }

    void steuerklassenWahl() {
        Lohn_Var() = LohnVar{};
        TStartFensteroeffner o;
        o.SteuerklassenWahl = ZeigeSteuerklassenWahl;
        TStartForm s(o);
        QVERIFY(zeigeOhneStartwort(s));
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
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("steuerklassen"));
            f->edBAL1DblClic();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("steuerklassen-bericht"));
            f->Button1Click();
            // Before 2010: no social-insurance panel and no factor, the saving.
            tippe(f->edJahr, QStringLiteral("2009"));
            feld(StklEin::edName)->setFocus();
            passtAufBildschirm(w);
            bildschirmSpeichern(ordner, {&s, w}, QStringLiteral("steuerklassen-2009"));
            gezeigt = true;
            w->acSchliessen->trigger();
        });
        s.acStKlWahl->trigger();
        QVERIFY(gezeigt);
    }
};

QTEST_MAIN(StklBildschirmfotoTest)
#include "StklBildschirmfotoTest.moc"
