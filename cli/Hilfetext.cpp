#include "Hilfetext.h"

#include "Jahresauswahl.h"

namespace brenvik::cli {

std::string mitJahren(std::string_view hilfe) {
    std::string text(hilfe);
    for (auto [platz, jahr] : {std::pair{"{von}", erstesJahr()}, {"{bis}", letztesJahr()}})
        for (std::size_t i; (i = text.find(platz)) != std::string::npos;)
            text.replace(i, std::string_view(platz).size(), std::to_string(jahr));
    return text;
}

} // namespace brenvik::cli
