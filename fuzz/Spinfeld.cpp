// The spin field on any text and range: its value is a number or its
// minimum, setting a value keeps it within the range, and the arrow buttons
// never leave it.
#include "FuzzDaten.h"
#include "KSpinEdit.h"
#include "QtAnwendung.h"

#include <cmath>
#include <cstdlib>

using namespace brenvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::qtAnwendung();
    fuzz::Daten d(daten, groesse);
    static TKSpinEdit* feld = new TKSpinEdit;
    const int von = int(d.zwischen(-100000, 100000));
    const int bis = int(d.zwischen(von, 100000));
    feld->setMinValue(von);
    feld->setMaxValue(bis);
    const std::string roh = d.text();
    feld->setText(QString::fromUtf8(roh.data(), qsizetype(roh.size())));
    const double wert = feld->Value();
    if (!std::isfinite(wert)) std::abort();
    feld->setValue(wert);
    const double geklemmt = feld->Value();
    if (von != bis && (geklemmt < von || geklemmt > bis)) std::abort();
    for (int i = int(d.zwischen(0, 5)); i > 0; --i) {
        d.schalter() ? feld->UpClick() : feld->DownClick();
        if (von != bis && (feld->Value() < von || feld->Value() > bis)) std::abort();
    }
    TKSpinEdit::ZahlText(wert);
    return 0;
}
