#include "Berichtszeile.h"

namespace brenvik {

std::string BerichtAlsText(const Bericht& b) {
    std::string s;
    for (const Berichtszeile& z : b) {
        s += z.text;
        s += '\n';
    }
    return s;
}

} // namespace brenvik
