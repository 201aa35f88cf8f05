/*
 * Turns a caught exception into the refusal line. An overflow_error, including any derived type,
 * gives the fixed too-large text; any other exception gives the general text with its message.
 */
#include "Ablehnung.h"

#include <stdexcept>

namespace brenvik {

std::string Ablehnungsgrund(const std::exception& fehler) {
    if (dynamic_cast<const std::overflow_error*>(&fehler)) return kBetragZuGross;
    return std::string("Berechnung nicht m\u00f6glich: ") + fehler.what();
}

} // namespace brenvik
