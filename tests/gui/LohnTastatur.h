#pragma once
// Types into the payroll window as a user does, by the component names the
// command-line tool also takes: focus, select, keys, Tab; drop-down lists
// through their open list; ticks with the space bar; tabs with the mouse.

#include "FrLohnab.h"
#include "KBCurrencyEdit.h"
#include "KSpinEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace brenvik::test {

// Keys for every character; those beyond ASCII ("ü") as the key with its text.
inline void tasten(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Focus, select the text, type, leave with Tab. A field with an input mask
// ("0,0") is typed over from its start, digits only.
inline void tippe(QLineEdit* feld, const QString& text) {
    QVERIFY2(feld->isVisible() && feld->isEnabled(), qPrintable(feld->objectName()));
    feld->setFocus(Qt::TabFocusReason);
    QVERIFY2(feld->hasFocus(), qPrintable(feld->objectName()));
    if (!feld->inputMask().isEmpty()) {
        feld->home(false);
        tasten(feld, QString(text).remove(u','));
    } else {
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Backspace);
        else
            tasten(feld, text);
    }
    QTest::keyClick(feld, Qt::Key_Tab);
}

// Opens the list (Alt+Down), moves to the item and takes it with Return: one
// change, as with the mouse.
inline void waehle(QComboBox* cb, const QString& eintrag) {
    QVERIFY2(cb->isVisible() && cb->isEnabled(), qPrintable(cb->objectName()));
    const int ziel = cb->findText(eintrag, Qt::MatchFixedString);
    QVERIFY2(ziel >= 0, qPrintable(eintrag));
    if (cb->currentIndex() == ziel) return;
    cb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* liste = cb->view();
    QTRY_VERIFY(liste->isVisible());
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < ziel; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    QTRY_VERIFY(!liste->isVisible());
    QCOMPARE(cb->currentIndex(), ziel);
}

// "1" ticks or chooses, "0" clears a tick: space bar on the focused control.
inline void setzeHaken(QAbstractButton* b, bool an) {
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
    if (b->isChecked() == an) return;
    QVERIFY2(an || !qobject_cast<QRadioButton*>(b), "a radio button is cleared by another");
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(b->isChecked(), an);
}

inline void reiter(QTabWidget* t, const QString& name) {
    for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i) == name) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            return;
        }
    QFAIL(qPrintable(name));
}

// The input by its component name, as `brenvik-cli lohn NAME=TEXT`.
inline void eingeben(TFrameLohnabrechnung* f, const QString& name, const QString& text) {
    const Ein e = findeEingabe(name.toStdString());
    QVERIFY2(e != Ein::Anzahl, qPrintable(name));
    QWidget* w = f->Feld(e);
    QVERIFY2(w, qPrintable(name));
    if (auto* t = qobject_cast<QTabWidget*>(w))
        reiter(t, text);
    else if (auto* le = qobject_cast<QLineEdit*>(w))
        tippe(le, text);
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        waehle(cb, text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        setzeHaken(b, text == QLatin1String("1"));
}

} // namespace brenvik::test
