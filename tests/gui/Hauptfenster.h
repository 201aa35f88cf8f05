#pragma once
// The main window as the window tests open a calculator from it.

#include "Start.h"

#include <QtTest>

namespace brenvik::test {

// Shows the main window without a start word; false if it never appears.
[[nodiscard]] inline bool zeigeOhneStartwort(TStartForm& s) {
    s.setStartParameter({});
    s.show();
    return QTest::qWaitForWindowExposed(&s);
}

} // namespace brenvik::test
