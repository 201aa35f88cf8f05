#pragma once
// Looking up an input in a frame's table of inputs by its component name.

#include <cstddef>
#include <span>
#include <string_view>

namespace brenvik {

// The input whose component name is `name` (exact spelling), or E::Anzahl.
template <class E, class Info, std::size_t N>
E eingabeNamens(std::span<const Info, N> infos, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (infos[i].name == name) return E(i);
    return E::Anzahl;
}

} // namespace brenvik
