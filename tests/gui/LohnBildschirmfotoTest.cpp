// Pictures of the payroll window for a look by eye, on the screen size the
// offscreen platform was started with (ctest runs this at 1280x1024 and at
// 1024x768): the three modes with a computed statement, the one-off tab and
// the report. Each picture shows the screen with the main window behind the
// payroll window; the test also checks that the window fits the screen and
// that no caption is cut.

#include "FrLohnab.h"
#include "LohnAbrg.h"
#include "LohnTastatur.h"
#include "Meldung.h"
#include "Start.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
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
    QString groesse;

    // A window as the screen shows it: a title bar over its content.
    static void zeichneFenster(QPainter& p, QWidget* w) {
        const int titel = 24;
        const QRect r = w->geometry();
        p.fillRect(QRect(r.left(), r.top() - titel, r.width(), titel), QColor(0x3C, 0x4A, 0x5E));
        p.setPen(Qt::white);
        p.drawText(QRect(r.left() + 8, r.top() - titel, r.width() - 16, titel),
                   Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        p.drawPixmap(r.topLeft(), w->grab());
    }

    // Every shown caption fits its label, every control lies inside its parent.
    static void nichtsAbgeschnitten(QWidget* fenster) {
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(fenster) || w->isWindow()) continue;
            QWidget* eltern = w->parentWidget();
            QVERIFY2(
                eltern->rect().contains(w->geometry()),
                qPrintable(w->objectName() + QStringLiteral(" ") + w->metaObject()->className()));
            // A note wraps: all its lines must show at its width.
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty())
                QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
            else if (l && !l->text().isEmpty())
                QVERIFY2(l->width() >= l->sizeHint().width() &&
                             l->height() >= l->sizeHint().height(),
                         qPrintable(l->text() + QStringLiteral(" %1x%2 < %3x%4")
                                                    .arg(l->width())
                                                    .arg(l->height())
                                                    .arg(l->sizeHint().width())
                                                    .arg(l->sizeHint().height())));
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        }
    }

    void foto(TStartForm& s, QWidget* fenster, const QString& name) {
        QCoreApplication::processEvents(); // pending layouts first
        QScreen* bildschirm = fenster->screen();
        const QRect frei = bildschirm->availableGeometry();
        // room for the title bar a window manager adds
        QVERIFY2(fenster->width() <= frei.width() && fenster->height() + 24 <= frei.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(fenster->width()).arg(fenster->height())));
        nichtsAbgeschnitten(fenster);
        QImage bild(bildschirm->geometry().size(), QImage::Format_RGB32);
        bild.fill(QColor(0x2F, 0x55, 0x7F));
        QPainter p(&bild);
        zeichneFenster(p, &s);
        QWidget* dialog = fenster->window();
        QRect r = dialog->geometry();
        // as a window manager places it: below its title bar, on the screen
        r.moveTop(std::max(r.top(), frei.top() + 24));
        r.moveLeft(std::clamp(r.left(), frei.left(), frei.right() - r.width()));
        dialog->move(r.topLeft());
        zeichneFenster(p, dialog);
        p.end();
        const QString pfad = ordner.filePath(name + QLatin1Char('-') + groesse + ".png");
        QVERIFY2(bild.save(pfad), qPrintable(pfad));
        qInfo("%s", qPrintable(pfad));
    }

    // Opens the payroll window through the main window's action and runs
    // `schritte` in it.
    void mitFenster(QAction* TStartForm::*aktion,
                    const std::function<void(TStartForm&)>& schritte) {
        TStartFensteroeffner o;
        o.Lohnabrechnung = ZeigeLohnabrechnung;
        TStartForm s(o);
        s.setStartParameter({});
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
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
        const QSize g = QGuiApplication::primaryScreen()->geometry().size();
        groesse = QStringLiteral("%1x%2").arg(g.width()).arg(g.height());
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
            foto(s, f, QStringLiteral("lohn-brutto"));
            QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
            QVERIFY(f->BerichtSichtbar());
            foto(s, f, QStringLiteral("lohn-bericht"));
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
            foto(s, f, QStringLiteral("lohn-einmalzahlung"));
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
            foto(s, f, QStringLiteral("lohn-netto"));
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
            foto(s, f, QStringLiteral("lohn-niedrig"));
        });
    }
};

QTEST_MAIN(LohnBildschirmfotoTest)
#include "LohnBildschirmfotoTest.moc"
