#pragma once
// Takes values from the fuzzer's bytes, front to back; past the end every
// value is 0, so that any input describes one complete case.

#include <cstddef>
#include <cstdint>
#include <string>

namespace brenvik::fuzz {

class Daten {
public:
    Daten(const std::uint8_t* daten, std::size_t groesse) : p_(daten), rest_(groesse) {}

    std::uint64_t zahl(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // A value in [von, bis].
    std::int64_t zwischen(std::int64_t von, std::int64_t bis) {
        const auto breite = std::uint64_t(bis) - std::uint64_t(von);
        const std::uint64_t roh = zahl(8);
        return std::int64_t(std::uint64_t(von) + (breite == UINT64_MAX ? roh : roh % (breite + 1)));
    }
    bool schalter() { return byte() & 1; }
    // A text up to the next byte 0 (or the end).
    std::string text() {
        std::string s;
        while (rest_ > 0) {
            const char c = char(byte());
            if (c == 0) break;
            s += c;
        }
        return s;
    }
    bool leer() const { return rest_ == 0; }

private:
    std::uint8_t byte() {
        if (rest_ == 0) return 0;
        --rest_;
        return *p_++;
    }
    const std::uint8_t* p_;
    std::size_t rest_;
};

} // namespace brenvik::fuzz
