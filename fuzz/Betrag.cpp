// StrToBetrag and LabelToBetrag on any text: they never fail, and a caption
// written from an amount reads back as that amount.
#include "Lohn_Var.h"
#include "Lohnsteuerrechner.h"

#include <cstdlib>
#include <string_view>

using namespace brenvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const Zahl betrag = StrToBetrag(text);
    LabelToBetrag(text);

    // Whole cents below 10^15 euros are what captions show.
    const Zahl grenze = Zahl(1'000'000'000'000'000LL);
    if (betrag >= grenze || betrag <= -grenze) return 0;
    const Zahl cent = Zahl::bruch((betrag * 100).trunc(), 100);
    if (LabelToBetrag(Betragstext(cent)) != cent) std::abort();
    return 0;
}
