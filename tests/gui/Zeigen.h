#pragma once
// Showing windows as the window tests need them: the main window that opens
// a calculator, and a window made the active one, as the desktop does.

#include "Start.h"

#include <QWidget>
#include <QtTest>

namespace brenvik::test {

// Shows the main window without a start word; false if it never appears.
[[nodiscard]] inline bool zeigeOhneStartwort(TStartForm& s) {
    s.setStartParameter({});
    s.show();
    return QTest::qWaitForWindowExposed(&s);
}

// Shows the window and makes it the active one; false if it never gets there.
[[nodiscard]] inline bool zeigeAktiv(QWidget* w) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace brenvik::test
