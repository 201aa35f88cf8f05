#pragma once
// Typing as a user does, for the window tests: into a field and out of it
// with Tab, and choosing a list entry with the arrow keys.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace brenvik::test {

// Selects the field's text, types over it and leaves with Tab; an empty text
// deletes the content. Umlauts have no key of their own in Qt Test: they come
// as an unknown key with their text.
inline void tippe(QLineEdit* feld, const QString& text) {
    feld->setFocus(Qt::TabFocusReason);
    QVERIFY(feld->hasFocus());
    feld->selectAll();
    if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Backspace);
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(feld, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, c, Qt::NoModifier);
    }
    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(!feld->hasFocus());
}

// Home, then Down until the entry shows.
inline void waehle(QComboBox* cb, const QString& eintrag) {
    cb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb, Qt::Key_Home);
    for (int i = 0; i < cb->count() && cb->currentText() != eintrag; ++i)
        QTest::keyClick(cb, Qt::Key_Down);
    QCOMPARE(cb->currentText(), eintrag);
}

} // namespace brenvik::test
