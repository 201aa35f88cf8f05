#pragma once
// Looking up an input, a result or a line of a frame by its component name
// (exact spelling); the enumeration's Anzahl where there is none.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace brenvik {

// In a table of inputs, each with its name.
template <class E, class Info, std::size_t N>
E eingabeNamens(std::span<const Info, N> infos, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (infos[i].name == name) return E(i);
    return E::Anzahl;
}

// In a list of names.
template <class E, std::size_t N>
E wertNamens(const std::array<std::string_view, N>& namen, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (namen[i] == name) return E(i);
    return E::Anzahl;
}

} // namespace brenvik
