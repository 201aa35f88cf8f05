/*
 * Checks the fixed-decimal type Festkomma<N>, held as one 64-bit raw integer with N decimals. The
 * static_asserts pin the scale each literal and operation yields. The tests pin exact arithmetic,
 * cross-scale comparison, cutting and rounding up, quotients, exact conversion from the general
 * type Zahl and overflow reporting. For rounding and quotients, Zahl is the reference:
 * abgeschnitten and aufgerundet round an exact Zahl once, and rohwerte supplies raw values of both
 * signs, from small edge cases up to about four trillion.
 */
#include "Festkomma.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

using namespace brenvik;

// A literal's scale is the count of decimals written, so 0.42 gives two.
static_assert(std::is_same_v<decltype(0.42_fk), const Festkomma<2>> ||
              std::is_same_v<decltype(0.42_fk), Festkomma<2>>);
// 0.0025 gives four decimals, and an integer literal gives none.
static_assert(decltype(0.0025_fk)::stellen == 4 && decltype(1400_fk)::stellen == 0);
// A product carries the sum of the scales, 2 + 2 = 4, so no digit is lost.
static_assert(decltype(0.42_fk * 1.25_fk)::stellen == 4);
// A sum takes the larger scale, here 3.
static_assert(decltype(0.5_fk + 0.125_fk)::stellen == 3);
// The value is one 64-bit raw integer, even at six decimals.
static_assert(sizeof(Festkomma<6>) == 8);

namespace {
// The general exact type is the reference for every rounding step.
Zahl abgeschnitten(const Zahl& x, int z) {
    const Zahl p = Zahl::dezimal(zahl_detail::kZehner[z], 0);
    return Zahl::bruch((x * p).trunc(), zahl_detail::kZehner[z]);
}
// Rounds away from zero, since any remainder moves the count one step outward: -1.231 at z = 2
// becomes -123.1, then -123, then -124, that is -1.24.
Zahl aufgerundet(const Zahl& x, int z) {
    const Zahl p = Zahl::dezimal(zahl_detail::kZehner[z], 0);
    const Zahl y = x * p;
    std::int64_t c = y.trunc();
    if (!y.ganz()) c += y < 0 ? -1 : 1;
    return Zahl::bruch(c, zahl_detail::kZehner[z]);
}
// Fixed edges around 0, 5, 10, 50 and 100 raw units, then 7, 220, 6823 and onward by x*31+3, each
// with its negative, while x stays below four trillion, so no step overflows.
std::vector<std::int64_t> rohwerte() {
    std::vector<std::int64_t> v = {0, 1, -1, 5, -5, 9, 10, 11, 49, 50, 51, 99, 100, 101};
    for (std::int64_t x = 7; x < 4'000'000'000'000LL; x = x * 31 + 3) {
        v.push_back(x);
        v.push_back(-x);
    }
    return v;
}
} // namespace

TEST(Festkomma, ArithmeticIsExactAtTheScaleOfItsTypes) {
    EXPECT_EQ(0.1_fk + 0.02_fk, 0.12_fk);
    // 0.525 at four decimals has the raw value 5250.
    EXPECT_EQ((0.42_fk * 1.25_fk).roh(), 5250);
    EXPECT_EQ(0.42_fk * 1.25_fk, 0.525_fk);
    // The integer joins at scale 0, and the difference takes three decimals.
    EXPECT_EQ(Festkomma<2>(3) - 0.005_fk, 2.995_fk);
    EXPECT_EQ(1400 + 0.5_fk * 3, 1401.5_fk);
    EXPECT_EQ(-(12.34_fk), Festkomma<2>(0) - 12.34_fk);
    // durchZehnHoch<4> divides exactly by ten to the fourth: 12345 becomes 1.2345.
    EXPECT_EQ(durchZehnHoch<4>(Festkomma<0>(12345)), 1.2345_fk);
    // Cents become euros with two decimals, sign kept.
    EXPECT_EQ(euroAusCent(-1999), -19.99_fk);
    Festkomma<3> x = 1.5_fk; // widening keeps the value
    x += 0.001_fk;
    x -= 1;
    EXPECT_EQ(x, 0.501_fk);
}

TEST(Festkomma, ComparesExactlyAcrossScalesAndWithIntegers) {
    EXPECT_LT(0.1_fk, 0.10001_fk);
    EXPECT_GT(-0.1_fk, -0.10001_fk);
    EXPECT_EQ(0.5_fk, 0.500000_fk);
    EXPECT_TRUE(2.00_fk == 2);
    EXPECT_TRUE(1.99_fk < 2);
    EXPECT_TRUE(-1.99_fk > -2);
    EXPECT_TRUE(3 > 2.99_fk);
    EXPECT_TRUE(Festkomma<2>(0) == 0);
    // values whose alignment would not fit 64 bits
    EXPECT_GT(Festkomma<0>(INT64_MAX / 10), Festkomma<18>::ausRoh(INT64_MAX));
    EXPECT_LT(Festkomma<0>(INT64_MIN / 10), Festkomma<18>::ausRoh(INT64_MIN));
    // Two close values: 9.2 is still below raw INT64_MAX read at 18 decimals, about 9.22.
    EXPECT_LT(Festkomma<1>::ausRoh(92), Festkomma<18>::ausRoh(INT64_MAX));
}

// Each raw value, read at six decimals, must cut, round up, truncate and round exactly as Zahl
// does; the value's text labels a failure.
TEST(Festkomma, CutsAndRoundsUpAsTheExactTypeDoes) {
    for (std::int64_t r : rohwerte()) {
        const Festkomma<6> x = Festkomma<6>::ausRoh(r);
        const Zahl z = x.zahl();
        EXPECT_EQ(abschneiden<2>(x).zahl(), abgeschnitten(z, 2)) << z.text(12);
        EXPECT_EQ(abschneiden<0>(x).zahl(), abgeschnitten(z, 0)) << z.text(12);
        EXPECT_EQ(aufrunden<2>(x).zahl(), aufgerundet(z, 2)) << z.text(12);
        EXPECT_EQ(aufrunden<0>(x).zahl(), aufgerundet(z, 0)) << z.text(12);
        EXPECT_EQ(x.trunc(), z.trunc()) << z.text(12);
        EXPECT_EQ(x.round(), z.round()) << z.text(12);
        // This compares across scales 8 and 6.
        EXPECT_EQ(abschneiden<8>(x), x); // more decimals: nothing to cut
    }
}

// Each quotient must equal the exact Zahl quotient cut or rounded up once, so no rounding may
// happen before the last step; the divisors include a negative one and large ones.
TEST(Festkomma, QuotientsAreCutOrRoundedInTheSameStep) {
    for (std::int64_t r : rohwerte())
        for (std::int64_t d : {1, 2, 3, 5, 7, 12, 360, -7, 1000003}) {
            const Festkomma<2> x = Festkomma<2>::ausRoh(r);
            const Zahl q = x.zahl() / Zahl(d);
            EXPECT_EQ(quotientAb<6>(x, d).zahl(), abgeschnitten(q, 6)) << r << "/" << d;
            EXPECT_EQ(quotientAb<0>(x, d).zahl(), abgeschnitten(q, 0)) << r << "/" << d;
            EXPECT_EQ(quotientAuf<2>(x, d).zahl(), aufgerundet(q, 2)) << r << "/" << d;
            EXPECT_EQ(quotientAuf<0>(x, d).zahl(), aufgerundet(q, 0)) << r << "/" << d;
        }
    // two fixed decimals: a rate from a tax and an income, Mark to euros
    for (std::int64_t r : rohwerte())
        for (std::int64_t d : {7, -3, 195583, 1000000007}) {
            // The raw value is shrunk first so the integer dividend stays in range; b runs over
            // raw values at five decimals, including a negative one.
            const Festkomma<0> a = Festkomma<0>::ausRoh(r / 1000000);
            const Festkomma<5> b = Festkomma<5>::ausRoh(d);
            const Zahl q = a.zahl() / b.zahl();
            EXPECT_EQ(quotientAb<6>(a, b).zahl(), abgeschnitten(q, 6)) << r << "/" << d;
            // quotientGerundet<0> must match Zahl's round of the exact quotient.
            EXPECT_EQ(quotientGerundet<0>(a, b).roh(), q.round()) << r << "/" << d;
        }
    // quotientGenau returns the quotient only when it fits the target scale exactly: 12.34 / 5 =
    // 2.468.
    EXPECT_EQ(quotientGenau<3>(12.34_fk, 5), 2.468_fk);
    EXPECT_EQ(quotientGenau<3>(-12.34_fk, 2), -6.17_fk);
    // 0.01 / 3 has no exact three-decimal result, so it throws domain_error, as does division by
    // zero below.
    EXPECT_THROW(quotientGenau<3>(0.01_fk, 3), std::domain_error);
    EXPECT_THROW(quotientAb<2>(1.00_fk, 0), std::domain_error);
}

// ausZahl reports whether x fits two decimals exactly and fits the range, writing aus only on
// success; genau throws domain_error wherever ausZahl refuses.
TEST(Festkomma, TakesAGeneralNumberOnlyWhenItFitsExactly) {
    struct Fall {
        Zahl x;
        bool passt; // into Festkomma<2>
    } faelle[] = {
        {1.7_z, true},
        {-0.05_z, true},
        {Zahl(12), true},
        {Zahl(1) / 4, true},      // 0.25, a general fraction reduced to a decimal
        {0.125_z * 8, true},      // 1.000 with three decimals written
        {0.125_z, false},         // a third decimal
        {Zahl(1) / 3, false},     // no decimal at all
        {Zahl(INT64_MAX), false}, // too large with two decimals
        {Zahl::dezimal(1, 18), false},
    };
    for (const Fall& f : faelle) {
        Festkomma<2> aus;
        EXPECT_EQ(Festkomma<2>::ausZahl(f.x, aus), f.passt) << f.x.text(20);
        if (f.passt) {
            EXPECT_EQ(aus.zahl(), f.x);
        } else {
            EXPECT_THROW(Festkomma<2>::genau(f.x), std::domain_error);
        }
    }
}

TEST(Festkomma, OverflowIsReportedNotWrapped) {
    // The raw value is 2^62, so twice it is 2^63, one past INT64_MAX.
    const Festkomma<2> gross = Festkomma<2>::ausRoh(INT64_MAX / 2 + 1);
    EXPECT_THROW(gross + gross, ZahlUeberlauf);
    // -3 * 2^62 lies below INT64_MIN, which is -2^63.
    EXPECT_THROW(-gross - gross - gross, ZahlUeberlauf);
    EXPECT_THROW(gross * 2, ZahlUeberlauf);
    // The product's scale 3 needs raw 2^62 * 5, beyond 64 bits, though its value is smaller than
    // gross.
    EXPECT_THROW(gross * 0.5_fk, ZahlUeberlauf); // the product's scale does not fit
    // Widening to four decimals multiplies the raw value by 100.
    EXPECT_THROW(Festkomma<4>{gross}, ZahlUeberlauf);
    // Adding 1 at two decimals adds 100 raw units, which passes INT64_MAX.
    EXPECT_THROW(Festkomma<2>::ausRoh(INT64_MAX - 50) + 1, ZahlUeberlauf);
    // 10 at 18 decimals needs raw 10^19, above INT64_MAX, which is about 9.22 * 10^18.
    EXPECT_THROW(Festkomma<18>(10), ZahlUeberlauf);
    // Negating the smallest raw value has no 64-bit result.
    EXPECT_THROW(-Festkomma<0>::ausRoh(INT64_MIN), ZahlUeberlauf);
    // Going from two to six decimals scales the raw value by 10^4 before the division by 1.
    EXPECT_THROW(quotientAb<6>(gross, 1), ZahlUeberlauf);
    // UINT64_MAX exceeds every signed 64-bit value.
    EXPECT_THROW(Festkomma<0>(UINT64_MAX), ZahlUeberlauf);
}
