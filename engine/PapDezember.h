#pragma once
// December of a year whose allowances rose retroactively for the whole year
// (2015, 2024). December settles the year: the current wage is computed under
// the old and the new law, and for a pay period below the year the December
// amount of wage tax, surcharge and church-tax base is twelve times the new
// annual amount less eleven times the old one, so that the months paid
// before are corrected (0 where that is negative). An annual period, other
// payments and multi-year pay fall under the new law.

#include "PapAb2010.h"

namespace brenvik {

// The law of one pass: the tariff and the allowances the change of law moved.
struct Rechtsstand {
    Tarif tarif;
    i64 W1STKL5;
    i64 EFA;
    i64 kinderfreibetrag;
};

namespace detail {
// The December module's own copy of the year's constants, under its name.
struct PapJahrKopie {
    PapJahr jahr;
};
} // namespace detail

class PapDezember : private detail::PapJahrKopie, public PapAb2010 {
public:
    // `alt`: the year's constants of January to November; `name`: the
    // December module's.
    PapDezember(const PapJahr& alt, const char* name, const Rechtsstand& neu);

protected:
    void ablauf() override;
    // The new law's tariff, whichever pass is running.
    void progressionsvorbehalt() override;

private:
    // Annual wage tax, surcharge and church-tax base of one pass, in cents.
    struct Jahreswerte {
        i64 lst, solz, bk;
    };
    void gilt(const Rechtsstand& recht);
    Jahreswerte laufenderLohn();
    i64 dezember(i64 neu, i64 alt) const;

    const Rechtsstand alt_, neu_;
};

} // namespace brenvik
