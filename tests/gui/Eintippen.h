#pragma once
// Input as a user gives it, for the window tests: typing over a field and
// leaving it with Tab, choosing a list entry with the arrow keys.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace brenvik::test {

// Types the text over the field's content and leaves the field with Tab;
// an empty text deletes the content.
inline void tippe(QLineEdit* feld, const QString& text) {
    feld->setFocus(Qt::MouseFocusReason);
    QVERIFY(feld->hasFocus());
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(!feld->hasFocus());
}

inline void waehle(QComboBox* cb, const QString& eintrag) {
    cb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb, Qt::Key_Home);
    for (int i = 0; i < cb->count() && cb->currentText() != eintrag; ++i)
        QTest::keyClick(cb, Qt::Key_Down);
    QCOMPARE(cb->currentText(), eintrag);
}

} // namespace brenvik::test
