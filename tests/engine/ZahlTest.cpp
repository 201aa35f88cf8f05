/*
 * Checks the exact number type Zahl, built from `_z` literals, `Zahl::bruch`, `Zahl::dezimal` or
 * `ausText`. Decimal products and quotients stay exact and fractions stay reduced. `trunc` cuts
 * toward zero and `round` breaks ties to even. Comparison, parsing and text output are exact, and
 * results beyond the 128-bit numerator or 64-bit denominator throw `ZahlUeberlauf` instead of
 * wrapping.
 */
#include "Zahl.h"

#include <gtest/gtest.h>

using namespace brenvik;

TEST(Zahl, DecimalProductsAreExact) {
    EXPECT_EQ(Zahl(50) * 0.42_z, Zahl(21));
    EXPECT_EQ((310.69_z * 100).trunc(), 31069);
    EXPECT_EQ(0.1_z + 0.2_z, 0.3_z);
    // One third times three gives back exactly one only because the value is kept as the fraction
    // 1/3, not a rounded decimal.
    EXPECT_EQ(Zahl(1) / 3 * 3, Zahl(1));
    EXPECT_EQ(Zahl(300000) * 12 / 100, Zahl(36000));
    EXPECT_EQ((Zahl(700) * 360 / 7 / 100), Zahl(360));
    EXPECT_EQ(Zahl(100000) / 1.95583_z * 1.95583_z, Zahl(100000));
    // The shortcuts for halving, powers of ten and mixed scales.
    EXPECT_EQ(Zahl(7) / 2, 3.5_z);
    EXPECT_EQ(Zahl(1) / 3 / 2, Zahl(1) / 6);
    EXPECT_EQ(-1.25_z / 1, -1.25_z);
    EXPECT_EQ(Zahl(12345) / 10000, 1.2345_z);
    EXPECT_EQ(0.5_z + Zahl(1) / 3, Zahl(5) / 6);
    EXPECT_EQ(1.5_z - 0.25_z, 1.25_z);
    EXPECT_EQ(Zahl(3) / 8, 0.375_z);
}

// A fraction times an integer (either order) and a quotient over a power of
// ten: the value exact, the fraction reduced.
TEST(Zahl, FractionTimesIntegerStaysReduced) {
    struct Fall {
        Zahl x;
        i128 zaehler;
        std::int64_t nenner;
    } faelle[] = {
        {Zahl(5) / 6 * 4, 10, 3},
        {Zahl(4) * (Zahl(5) / 6), 10, 3},
        {Zahl(1) / 7 * -14, -2, 1},
        {Zahl(5) / 12 * -9, -375, 100},
        {Zahl(2) / 3 * 0, 0, 1},
        {Zahl::bruch(1200, 100), 12, 1},
        {Zahl::bruch(-1050, 1000), -105, 100},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.x.zaehler(), f.zaehler) << f.x.text();
        EXPECT_EQ(f.x.nenner(), f.nenner) << f.x.text();
    }
    // The product's numerator would be 5 times 2^126, beyond what `i128` can hold, so the
    // multiplication must throw.
    EXPECT_THROW(Zahl(5) / 3 * Zahl::bruch(i128(1) << 126, 1), ZahlUeberlauf);
}

TEST(Zahl, TruncTowardZeroAndRoundTiesToEven) {
    struct Fall {
        Zahl x;
        std::int64_t trunc, round;
    } faelle[] = {
        {2.5_z, 2, 2},  {3.5_z, 3, 4},     {-2.5_z, -2, -2},    {-3.5_z, -3, -4},
        {2.51_z, 2, 3}, {-2.51_z, -2, -3}, {Zahl(7) / 3, 2, 2}, {-Zahl(7) / 3, -2, -2},
        {0.5_z, 0, 0},  {1.5_z, 1, 2},     {Zahl(0), 0, 0},     {Zahl(-5), -5, -5},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.x.trunc(), f.trunc) << f.x.text();
        EXPECT_EQ(f.x.round(), f.round) << f.x.text();
    }
}

// Every number of decimals takes its own constant division: each against
// the plain quotient.
TEST(Zahl, TruncAndRoundAtEveryNumberOfDecimals) {
    // For each scale k, the expected results come from plain integer division by p. C++ truncates
    // n / p toward zero, and the remainder decides rounding. Example: with k = 1 and n = 25, q = 2
    // and r = 5, a tie with an even q, so round gives 2. With n = 15, q = 1 is odd, so round gives
    // 2.
    for (int k = 0; k <= 18; ++k)
        for (std::int64_t n : {std::int64_t(0), std::int64_t(5), std::int64_t(-5), std::int64_t(15),
                               std::int64_t(25), std::int64_t(-25), std::int64_t(123456789),
                               std::int64_t(-987654321987), INT64_MAX, INT64_MIN + 1}) {
            const Zahl x = Zahl::dezimal(n, k);
            const std::int64_t p = zahl_detail::kZehner[k];
            const std::int64_t q = n / p, r = n % p;
            // Doubling the absolute remainder compares it with p without halving p, which would
            // lose the tie when k = 0 and p is 1.
            const std::uint64_t r2 = std::uint64_t(r < 0 ? -r : r) * 2;
            const bool auf = r2 > std::uint64_t(p) || (r2 == std::uint64_t(p) && q % 2 != 0);
            EXPECT_EQ(x.trunc(), q) << n << "e-" << k;
            EXPECT_EQ(x.round(), auf ? q + (n < 0 ? -1 : 1) : q) << n << "e-" << k;
        }
}

TEST(Zahl, ComparesExactly) {
    EXPECT_LT(Zahl(1) / 3, 0.3334_z);
    EXPECT_GT(Zahl(1) / 3, 0.3333_z);
    EXPECT_LT(-Zahl(1) / 3, -0.3333_z);
    // `vergleiche` returns 0 for equal values, even when one side is written as 2/4.
    EXPECT_EQ(vergleiche(Zahl(2) / 4, 0.5_z), 0);
    EXPECT_LT(Zahl(5) / 7, Zahl(5) / 6);
    EXPECT_GT(Zahl(-1), Zahl(-3) / 2);
}

TEST(Zahl, ParsesDecimalTextExactly) {
    Zahl z;
    ASSERT_TRUE(Zahl::ausText("1.70", z));
    EXPECT_EQ(z, 1.7_z);
    ASSERT_TRUE(Zahl::ausText("-1234,56", z));
    EXPECT_EQ(z, -1234.56_z);
    ASSERT_TRUE(Zahl::ausText("0.1", z));
    EXPECT_EQ(z * 3, 0.3_z);
    // Text with no digit, more than one separator, an exponent, letters, an inner space or a hex
    // prefix is rejected.
    for (const char* schlecht : {"", "-", "1.2.3", "1e5", "abc", "1 2", "0x10", "."})
        EXPECT_FALSE(Zahl::ausText(schlecht, z)) << schlecht;
}

TEST(Zahl, TextShowsDecimals) {
    EXPECT_EQ((1.7_z).text(), "1.7");
    EXPECT_EQ((-0.125_z).text(), "-0.125");
    EXPECT_EQ(Zahl(21).text(), "21");
    EXPECT_EQ((Zahl(1) / 3).text(4), "0.3333");
}

TEST(Zahl, OverflowIsReportedNotWrapped) {
    // 2^125 is chosen so that four of it reach 2^127, one past the largest `i128`. Its square,
    // minus five of it, and its `trunc` to `int64` all overflow as well.
    Zahl gross = Zahl::bruch(i128(1) << 125, 1);
    EXPECT_THROW(gross * gross, ZahlUeberlauf);
    EXPECT_THROW(gross + gross + gross + gross, ZahlUeberlauf);
    EXPECT_THROW(-gross - gross - gross - gross - gross, ZahlUeberlauf);
    EXPECT_THROW(gross.trunc(), ZahlUeberlauf);
    // Dividing 1/INT64_MAX by 3 needs the denominator 3 times INT64_MAX, which no `int64` holds.
    Zahl feinerNenner = Zahl(1) / Zahl::bruch(INT64_MAX, 1);
    EXPECT_THROW(feinerNenner / 3, ZahlUeberlauf);
    // Division by zero throws `std::domain_error`, not `ZahlUeberlauf`.
    EXPECT_THROW(Zahl(1) / Zahl(0), std::domain_error);
}
