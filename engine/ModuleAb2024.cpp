#include "Module.h"

namespace brenvik {

// A new year: its module file LStPapNN.cpp and one entry here.
std::vector<LStModul*> moduleAb2024() {
    return {&LStPap24(), &LStPap24_Dez(), &LStPap25(), &LStPap26()};
}

} // namespace brenvik
