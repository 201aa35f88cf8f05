#pragma once
// Pictures of the calculator windows as a user sees them, on a screen of the
// size the offscreen platform was started with, and the checks that go with
// them: the window fits the screen and nothing in it is cut off.

#include "KPanel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace brenvik::test {

// The title bar a window manager puts above a window.
constexpr int kTitelleiste = 24;

// Every shown control lies inside its parent, every caption fits its label
// or button, a note that wraps shows all its lines. What a scroll area shows
// of its content is the scroll area's business; a heading's line runs on to
// its panel's edge, where the panel cuts it.
inline void nichtsAbgeschnitten(QWidget* fenster) {
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->isWindow()) continue;
        QWidget* eltern = w->parentWidget();
        const QString name =
            w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
        auto* l = qobject_cast<QLabel*>(w);
        if (l && qobject_cast<TKPanel*>(eltern)) {
            // the panel's template places its caption, whose line may be
            // taller than the panel; its letters must show
            const QFontMetrics fm = l->fontMetrics();
            QVERIFY2(l->x() >= 0 && l->y() >= 0 &&
                         l->y() + fm.ascent() + fm.tightBoundingRect(l->text()).bottom() <
                             eltern->height(),
                     qPrintable(l->text()));
        } else if (!qobject_cast<QAbstractScrollArea*>(eltern->parentWidget()) &&
                   !dynamic_cast<TKBevel*>(w)) {
            QVERIFY2(eltern->rect().contains(w->geometry()),
                     qPrintable(name + QStringLiteral(" in %1 %2: %3,%4 %5x%6 / %7x%8")
                                           .arg(eltern->objectName())
                                           .arg(QLatin1String(eltern->metaObject()->className()))
                                           .arg(w->x())
                                           .arg(w->y())
                                           .arg(w->width())
                                           .arg(w->height())
                                           .arg(eltern->width())
                                           .arg(eltern->height())));
        }
        if (l && l->wordWrap() && !l->text().isEmpty())
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
        else if (l && !l->text().isEmpty())
            QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height(),
                     qPrintable(l->text() + QStringLiteral(" %1x%2 < %3x%4")
                                                .arg(l->width())
                                                .arg(l->height())
                                                .arg(l->sizeHint().width())
                                                .arg(l->sizeHint().height())));
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // a toolbar button of fixed size needs room for its caption, not
            // for the style's padding around it
            auto* t = qobject_cast<QToolButton*>(b);
            const int noetig =
                t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                    ? t->fontMetrics().horizontalAdvance(QString(t->text()).remove(u'&'))
                    : b->sizeHint().width();
            QVERIFY2(
                b->width() >= noetig,
                qPrintable(b->text() + QStringLiteral(" %1 < %2").arg(b->width()).arg(noetig)));
        }
    }
}

// The window with its title bar fits the screen's free area, and nothing in
// it is cut off.
inline void passtAufBildschirm(QWidget* fenster) {
    QCoreApplication::processEvents(); // pending layouts first
    const QRect frei = fenster->screen()->availableGeometry();
    QVERIFY2(fenster->width() <= frei.width() && fenster->height() + kTitelleiste <= frei.height(),
             qPrintable(fenster->objectName() +
                        QStringLiteral(" %1x%2").arg(fenster->width()).arg(fenster->height())));
    nichtsAbgeschnitten(fenster);
}

// Saves the screen with the windows at their places, each under its title
// bar, the top one last, as <ordner>/<name>-<W>x<H>.png. A window that would
// leave the screen is moved onto it first, as a window manager does.
inline void bildschirmSpeichern(const QDir& ordner, const QList<QWidget*>& fenster,
                                const QString& name) {
    QCoreApplication::processEvents();
    QScreen* bildschirm = fenster.first()->screen();
    const QRect schirm = bildschirm->geometry();
    const QRect frei = bildschirm->availableGeometry();
    QImage bild(schirm.size(), QImage::Format_RGB32);
    bild.fill(QColor(0x2F, 0x55, 0x7F));
    QPainter p(&bild);
    for (QWidget* w : fenster) {
        QRect r = w->geometry();
        r.moveTop(std::clamp(r.top(), frei.top() + kTitelleiste,
                             std::max(frei.top() + kTitelleiste, frei.bottom() + 1 - r.height())));
        r.moveLeft(
            std::clamp(r.left(), frei.left(), std::max(frei.left(), frei.right() + 1 - r.width())));
        w->move(r.topLeft());
        r.translate(-schirm.topLeft());
        p.fillRect(QRect(r.left(), r.top() - kTitelleiste, r.width(), kTitelleiste),
                   QColor(0x3C, 0x4A, 0x5E));
        p.setPen(Qt::white);
        p.drawText(QRect(r.left() + 8, r.top() - kTitelleiste, r.width() - 16, kTitelleiste),
                   Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        p.drawPixmap(r.topLeft(), w->grab());
    }
    p.end();
    // the top window is the one the user works in, as after a click on it
    if (QWidget* oben = fenster.last(); QApplication::activeWindow() != oben) {
        oben->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(oben));
    }
    const QString pfad = ordner.filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(schirm.width()).arg(schirm.height()));
    QVERIFY2(bild.save(pfad), qPrintable(pfad));
    qInfo("%s", qPrintable(pfad));
}

} // namespace brenvik::test
