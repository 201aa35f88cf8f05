#pragma once
// Exact decimal with a number of decimals fixed at compile time.
//
// A Festkomma<K> is a 64-bit integer counting units of 10^-K: Festkomma<2>
// holds euros with cents, Festkomma<6> a rate such as 0.021125. The official
// flowcharts give every variable such a fixed number of decimals, so the
// year modules compute in this type; the scale of every result follows from
// the types at compile time (a sum has the finer scale of its terms, a
// product the sum of their scales), and no operation ever rounds. A value
// loses decimals only where the flowchart cuts it: abschneiden<Z>
// (setScale(Z, ROUND_DOWN)), aufrunden<Z> (setScale(Z, ROUND_UP)) and the
// quotients, which are cut in the same step. Every operation checks for
// overflow and throws ZahlUeberlauf instead of wrapping, as Zahl does.
//
// Values whose decimals are not known in advance (a factor or a rate typed
// in a window) stay Zahl; ausZahl() tells whether one fits a scale exactly.

#include "Zahl.h"

#include <compare>
#include <concepts>
#include <cstdint>

namespace brenvik {

template <int K> class Festkomma;

namespace festkomma_detail {
using i64 = std::int64_t;

constexpr i64 zehnHoch(int k) {
    return zahl_detail::kZehner[k];
}
constexpr i64 mal(i64 a, i64 b) {
    i64 r;
    if (__builtin_mul_overflow(a, b, &r)) zahl_detail::ueberlauf("Produkt zu gross");
    return r;
}
constexpr i64 plus(i64 a, i64 b) {
    i64 r;
    if (__builtin_add_overflow(a, b, &r)) zahl_detail::ueberlauf("Summe zu gross");
    return r;
}
constexpr i64 minus(i64 a, i64 b) {
    i64 r;
    if (__builtin_sub_overflow(a, b, &r)) zahl_detail::ueberlauf("Differenz zu gross");
    return r;
}
// r * 10^N, checked.
template <int N> constexpr i64 hoch(i64 r) {
    if constexpr (N == 0)
        return r;
    else
        return mal(r, zehnHoch(N));
}
template <std::integral I> constexpr i64 alsI64(I v) {
    if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(i64)) {
        if (v > I(INT64_MAX)) zahl_detail::ueberlauf("Ganzzahl zu gross");
    }
    return i64(v);
}
enum class Rundung { ab, auf, gerade }; // toward zero, away from zero, ties to even
// n / d rounded as asked, d > 0; 64 bits where the numerator fits, else 128.
template <Rundung R, class T> constexpr T gerundet(T n, T d, T q, T r) {
    if (r != 0) {
        const T weg = n < 0 ? -1 : 1;
        if constexpr (R == Rundung::auf) q += weg;
        if constexpr (R == Rundung::gerade) {
            const T r2 = (r < 0 ? -r : r) * 2; // |r| < d < 2^63: no overflow in T
            if (r2 > d || (r2 == d && q % 2 != 0)) q += weg;
        }
    }
    return q;
}
template <Rundung R> constexpr i64 geteilt(i128 n, i64 d) {
    if (zahl_detail::passtIn64(n)) {
        const i64 m = i64(n);
        if constexpr (R == Rundung::gerade) {
            // 2|r| may need 64 unsigned bits
            const i128 q = gerundet<R, i128>(m, d, m / d, m % d);
            return i64(q);
        } else {
            return gerundet<R, i64>(m, d, m / d, m % d); // d > 1 when r != 0: q + 1 fits
        }
    }
    const i128 q = gerundet<R, i128>(n, d, n / d, n % d);
    if (!zahl_detail::passtIn64(q)) zahl_detail::ueberlauf("Quotient zu gross");
    return i64(q);
}
// a.roh * 10^(B + Z - A) / b.roh: the quotient of a Festkomma<A> and a
// Festkomma<B> at the scale Z.
template <Rundung R, int Z, int A, int B> constexpr i64 quotient(i64 a, i64 b) {
    static_assert(B + Z - A <= 18 && A - B - Z <= 18);
    i128 n = a;
    if constexpr (B + Z >= A)
        n *= zehnHoch(B + Z - A);
    else
        b = mal(b, zehnHoch(A - B - Z));
    if (b == 0) throw std::domain_error("Division durch 0");
    if (b < 0) {
        n = -n;
        b = minus(0, b);
    }
    return geteilt<R>(n, b);
}
} // namespace festkomma_detail

template <int K> class Festkomma {
    static_assert(K >= 0 && K <= 18, "at most 18 decimals fit 64 bits");

public:
    static constexpr int stellen = K;

    constexpr Festkomma() = default;
    template <std::integral I>
    constexpr Festkomma(I ganz) : roh_(festkomma_detail::hoch<K>(festkomma_detail::alsI64(ganz))) {}
    // Fewer decimals widen exactly; more decimals only through a rounding.
    template <int J>
    requires(J < K) constexpr Festkomma(Festkomma<J> x)
        : roh_(festkomma_detail::hoch<K - J>(x.roh())) {}

    // A constant of the general type, checked while compiling: the year
    // tables write their rates as Zahl literals. A value known only at run
    // time goes through genau() or ausZahl().
    consteval Festkomma(const Zahl& konstante) : roh_(genau(konstante).roh_) {}

    // The value roh / 10^K.
    static constexpr Festkomma ausRoh(std::int64_t roh) {
        Festkomma f;
        f.roh_ = roh;
        return f;
    }
    constexpr std::int64_t roh() const { return roh_; }

    // x exactly, or false when x has more than K decimals or does not fit.
    static constexpr bool ausZahl(const Zahl& x, Festkomma& aus) {
        const i128 n = x.zaehler();
        const int k = x.dezimalstellen();
        if (k >= 0 && k <= K && zahl_detail::passtIn64(n)) {
            std::int64_t r;
            if (__builtin_mul_overflow(std::int64_t(n), festkomma_detail::zehnHoch(K - k), &r))
                return false;
            aus.roh_ = r;
            return true;
        }
        const std::int64_t d = x.nenner();
        i128 skaliert;
        if (__builtin_mul_overflow(n, i128(festkomma_detail::zehnHoch(K)), &skaliert)) return false;
        if (skaliert % d != 0) return false;
        const i128 r = skaliert / d;
        if (!zahl_detail::passtIn64(r)) return false;
        aus.roh_ = std::int64_t(r);
        return true;
    }
    // x exactly; a value with more decimals is refused, never rounded.
    static constexpr Festkomma genau(const Zahl& x) {
        Festkomma f;
        if (!ausZahl(x, f))
            throw std::domain_error("Wert hat mehr Nachkommastellen als vorgesehen");
        return f;
    }
    constexpr Zahl zahl() const { return Zahl::dezimal(roh_, K); }

    // Truncation toward zero.
    constexpr std::int64_t trunc() const { return roh_ / festkomma_detail::zehnHoch(K); }
    // Nearest integer, ties to even.
    constexpr std::int64_t round() const {
        using namespace festkomma_detail;
        return geteilt<Rundung::gerade>(roh_, zehnHoch(K));
    }

    constexpr Festkomma operator-() const { return ausRoh(festkomma_detail::minus(0, roh_)); }
    template <class T> constexpr Festkomma& operator+=(const T& b) { return *this = *this + b; }
    template <class T> constexpr Festkomma& operator-=(const T& b) { return *this = *this - b; }

private:
    std::int64_t roh_ = 0;
};

namespace festkomma_detail {
template <int Z, int K> constexpr i64 roh(Festkomma<K> x) {
    static_assert(Z >= K);
    return hoch<Z - K>(x.roh());
}
constexpr int max(int a, int b) {
    return a > b ? a : b;
}
} // namespace festkomma_detail

// Sums and differences have the finer scale of the two.
template <int A, int B>
constexpr Festkomma<festkomma_detail::max(A, B)> operator+(Festkomma<A> a, Festkomma<B> b) {
    constexpr int K = festkomma_detail::max(A, B);
    using namespace festkomma_detail;
    return Festkomma<K>::ausRoh(plus(roh<K>(a), roh<K>(b)));
}
template <int A, int B>
constexpr Festkomma<festkomma_detail::max(A, B)> operator-(Festkomma<A> a, Festkomma<B> b) {
    constexpr int K = festkomma_detail::max(A, B);
    using namespace festkomma_detail;
    return Festkomma<K>::ausRoh(minus(roh<K>(a), roh<K>(b)));
}
template <int A, std::integral I> constexpr Festkomma<A> operator+(Festkomma<A> a, I b) {
    return a + Festkomma<0>(b);
}
template <int A, std::integral I> constexpr Festkomma<A> operator+(I a, Festkomma<A> b) {
    return Festkomma<0>(a) + b;
}
template <int A, std::integral I> constexpr Festkomma<A> operator-(Festkomma<A> a, I b) {
    return a - Festkomma<0>(b);
}
template <int A, std::integral I> constexpr Festkomma<A> operator-(I a, Festkomma<A> b) {
    return Festkomma<0>(a) - b;
}

// A product has the decimals of both factors.
template <int A, int B> constexpr Festkomma<A + B> operator*(Festkomma<A> a, Festkomma<B> b) {
    return Festkomma<A + B>::ausRoh(festkomma_detail::mal(a.roh(), b.roh()));
}
template <int A, std::integral I> constexpr Festkomma<A> operator*(Festkomma<A> a, I b) {
    return Festkomma<A>::ausRoh(festkomma_detail::mal(a.roh(), festkomma_detail::alsI64(b)));
}
template <int A, std::integral I> constexpr Festkomma<A> operator*(I a, Festkomma<A> b) {
    return b * a;
}

// Comparisons are exact across scales (aligned in 128 bits).
template <int A, int B> constexpr std::strong_ordering operator<=>(Festkomma<A> a, Festkomma<B> b) {
    if constexpr (A == B) {
        return a.roh() <=> b.roh();
    } else {
        constexpr int K = festkomma_detail::max(A, B);
        const i128 ra = i128(a.roh()) * festkomma_detail::zehnHoch(K - A);
        const i128 rb = i128(b.roh()) * festkomma_detail::zehnHoch(K - B);
        return ra <=> rb;
    }
}
template <int A, int B> constexpr bool operator==(Festkomma<A> a, Festkomma<B> b) {
    return (a <=> b) == 0;
}
template <int A, std::integral I> constexpr std::strong_ordering operator<=>(Festkomma<A> a, I b) {
    return i128(a.roh()) <=> i128(b) * festkomma_detail::zehnHoch(A);
}
template <int A, std::integral I> constexpr bool operator==(Festkomma<A> a, I b) {
    return (a <=> b) == 0;
}

// setScale(Z, ROUND_DOWN): toward zero to Z decimals.
template <int Z, int K> constexpr Festkomma<Z> abschneiden(Festkomma<K> x) {
    if constexpr (Z >= K)
        return x;
    else
        return Festkomma<Z>::ausRoh(x.roh() / festkomma_detail::zehnHoch(K - Z));
}
// setScale(Z, ROUND_UP): away from zero to Z decimals; any fraction counts.
template <int Z, int K> constexpr Festkomma<Z> aufrunden(Festkomma<K> x) {
    if constexpr (Z >= K) {
        return x;
    } else {
        constexpr std::int64_t p = festkomma_detail::zehnHoch(K - Z);
        std::int64_t q = x.roh() / p, r = x.roh() % p;
        return Festkomma<Z>::ausRoh(r > 0 ? q + 1 : (r < 0 ? q - 1 : q));
    }
}

// x / 10^N exactly: the same digits with N more decimals.
template <int N, int K> constexpr Festkomma<K + N> durchZehnHoch(Festkomma<K> x) {
    return Festkomma<K + N>::ausRoh(x.roh());
}
// Whole cents as euros.
constexpr Festkomma<2> euroAusCent(std::int64_t cent) {
    return Festkomma<2>::ausRoh(cent);
}

// x / d to Z decimals, cut toward zero (ROUND_DOWN), rounded away from zero
// (ROUND_UP) or to the nearest with ties to even, in the same step.
template <int Z, int K> constexpr Festkomma<Z> quotientAb(Festkomma<K> x, std::int64_t d) {
    using namespace festkomma_detail;
    return Festkomma<Z>::ausRoh(quotient<Rundung::ab, Z, K, 0>(x.roh(), d));
}
template <int Z, int K> constexpr Festkomma<Z> quotientAuf(Festkomma<K> x, std::int64_t d) {
    using namespace festkomma_detail;
    return Festkomma<Z>::ausRoh(quotient<Rundung::auf, Z, K, 0>(x.roh(), d));
}
// a / b of two fixed decimals: a tax rate of a tax and an income, an
// amount in Mark by the euro rate.
template <int Z, int A, int B> constexpr Festkomma<Z> quotientAb(Festkomma<A> a, Festkomma<B> b) {
    using namespace festkomma_detail;
    return Festkomma<Z>::ausRoh(quotient<Rundung::ab, Z, A, B>(a.roh(), b.roh()));
}
template <int Z, int A, int B>
constexpr Festkomma<Z> quotientGerundet(Festkomma<A> a, Festkomma<B> b) {
    using namespace festkomma_detail;
    return Festkomma<Z>::ausRoh(quotient<Rundung::gerade, Z, A, B>(a.roh(), b.roh()));
}

// x / d where the quotient has at most Z decimals (a fifth of a value in
// cents, a half); any other quotient is an error, never rounded.
template <int Z, int K> constexpr Festkomma<Z> quotientGenau(Festkomma<K> x, std::int64_t d) {
    using namespace festkomma_detail;
    const Festkomma<Z> q = Festkomma<Z>::ausRoh(quotient<Rundung::ab, Z, K, 0>(x.roh(), d));
    if (q * d != x) throw std::domain_error("Quotient hat mehr Nachkommastellen als vorgesehen");
    return q;
}

namespace festkomma_detail {
template <char... C> consteval int nachkommastellen() {
    constexpr char s[] = {C...};
    int k = 0;
    bool punkt = false;
    for (char c : s) {
        if (c == '.')
            punkt = true;
        else if (punkt && c != '\'')
            ++k;
    }
    return k;
}
} // namespace festkomma_detail

// Exact literal with as many decimals as written: 0.42_fk is a
// Festkomma<2>, 1.25_fk too, 0.0025_fk a Festkomma<4>.
template <char... C> consteval auto operator""_fk() {
    constexpr int K = festkomma_detail::nachkommastellen<C...>();
    return Festkomma<K>::genau(zahl_detail::literal<C...>());
}

} // namespace brenvik
