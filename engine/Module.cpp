/*
 * Gathers the modules of every group of years into one list, built on first use, and finds a
 * module in it by name.
 */
#include "Module.h"

namespace brenvik {

std::span<LStModul* const> alleModule() {
    // Built once; the order of the three groups is the list's order.
    static const std::vector<LStModul*> module = [] {
        std::vector<LStModul*> alle = module2000bis2009();
        for (LStModul* m : module2010bis2023()) alle.push_back(m);
        for (LStModul* m : moduleAb2024())
            alle.push_back(m);
        return alle;
    }();
    return module;
}

LStModul* findeModul(std::string_view name) {
    // Linear search; if two modules share a name, the earlier one is returned.
    for (LStModul* m : alleModule())
        if (m->name() == name) return m;
    return nullptr;
}

} // namespace brenvik
