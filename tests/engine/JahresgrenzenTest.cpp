/*
 * Pins the supported year range to 2000 through 2026.
 */
#include "Jahresauswahl.h"

#include <gtest/gtest.h>

namespace brenvik {

TEST(Jahresgrenzen, FollowTheYearModules) {
    EXPECT_EQ(erstesJahr(), 2000);
    EXPECT_EQ(letztesJahr(), 2026);
}

} // namespace brenvik
