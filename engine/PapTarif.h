#pragma once
// The income-tax tariff of the flowcharts from 2005 on, written once for a
// tariff input with fixed decimals (Festkomma) and for any exact input
// (Zahl, where a typed amount brings more decimals than the flowchart's).

#include "Festkomma.h"

#include <cstdint>

namespace brenvik {

using i64 = std::int64_t;

// Zone 1 below GFB + 1; zone 2 below B2: Y = (X - GFB) / 10000,
// ST = Trunc((Y * A2 + zuschlag2) * Y); zone 3 below B3: Y = (X - S3) /
// 10000, ST = Trunc((Y * A3 + 2397) * Y + C3); zone 4 below B4:
// Trunc(X * 0.42 - D4); zone 5: Trunc(X * 0.45 - D5). B4 == INT64_MAX: no
// zone 5.
struct Tarif {
    i64 GFB;
    i64 B2;
    Festkomma<2> A2;
    i64 S3;
    i64 B3;
    Festkomma<2> A3;
    Festkomma<2> C3;
    i64 B4;
    Festkomma<2> D4;
    Festkomma<2> D5;
};

namespace tarif_detail {
inline Zahl zehntausendstel(const Zahl& x) {
    return x / 10000;
}
template <int K> Festkomma<K + 4> zehntausendstel(Festkomma<K> x) {
    return durchZehnHoch<4>(x);
}
inline Zahl prozent(const Zahl& x, int satz) {
    return x * satz / 100;
}
template <int K> Festkomma<K + 2> prozent(Festkomma<K> x, int satz) {
    return durchZehnHoch<2>(x * satz);
}
// The general type takes a fixed coefficient exactly.
inline const Zahl& wie(const Zahl&, const Zahl& wert) {
    return wert;
}
template <int J> Zahl wie(const Zahl&, Festkomma<J> wert) {
    return wert.zahl();
}
template <int K, int J> Festkomma<J> wie(Festkomma<K>, Festkomma<J> wert) {
    return wert;
}
} // namespace tarif_detail

// Tax of one tariff unit in whole euros; GFB is the basic allowance in
// force (the year's, or the new law's in December 2015), zuschlag2 the
// constant of zone 2 (1500 up to 2009, 1400 from 2010).
template <class N> i64 tarifSteuer(const N& X, const Tarif& t, i64 GFB, i64 zuschlag2) {
    using namespace tarif_detail;
    if (X < GFB + 1) return 0;
    if (X < t.B2) {
        const auto Y = zehntausendstel(X - GFB);
        const auto RW = Y * wie(X, t.A2) + zuschlag2;
        return (RW * Y).trunc();
    }
    if (X < t.B3) {
        const auto Y = zehntausendstel(X - t.S3);
        const auto RW = (Y * wie(X, t.A3) + 2397) * Y;
        return (RW + wie(X, t.C3)).trunc();
    }
    if (X < t.B4) return (prozent(X, 42) - wie(X, t.D4)).trunc();
    return (prozent(X, 45) - wie(X, t.D5)).trunc();
}

} // namespace brenvik
