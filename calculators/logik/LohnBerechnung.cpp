// One payroll run: the record from the screen (NettoLohn), the net-to-gross
// search of mode 2, and the result captions (Berechne).

#include "Lohnabrechnung.h"

#include "Ablehnung.h"
#include "Jahresauswahl.h"
#include "LohnFormat.h"
#include "PapSchluessel.h"

#include <stdexcept>

namespace brenvik {

namespace {
// Cents as an exact fraction of euros: 12345 gives 123.45.
Zahl cent(std::int64_t c) {
    return Zahl::bruch(c, 100);
}

// A record field of the run that an amount does not fit, by its name.
struct FeldZuKlein : std::overflow_error {
    // Carries the field name so that rechnen can name the field in the refusal.
    explicit FeldZuKlein(const char* f) : std::overflow_error(f), feld(f) {}
    std::string feld;
};

// Truncates to whole cents before multiplying. For example 12.345 euros with faktor 12 gives 1234
// × 12 = 14808 cents. An overflow in alsCent is rethrown as FeldZuKlein with the field name.
Cent centVon(const Zahl& euro, const char* feld, int faktor = 1) {
    try {
        return alsCent((euro * 100).trunc() * faktor, feld);
    } catch (const std::overflow_error&) {
        throw FeldZuKlein(feld);
    }
}
} // namespace

Zahl Lohnabrechnung::kirchensteuer(const Zahl& satz, Cent basis) {
    // Rate times base in cents, truncated. Rate 9 on 12345 cents gives 1111.05, truncated to 1111
    // cents, which is 11.11 euros.
    return cent((satz * basis / 100).trunc());
}

void Lohnabrechnung::rechnen() {
    // The input check runs first, and a refused input skips the run entirely.
    ablehnung_ = pruefen();
    if (!ablehnung_) {
        try {
            nettoLohn();
            return;
        } catch (const FeldZuKlein& f) {
            ablehnung_ = ueberlauf(f.feld);
        } catch (const std::overflow_error&) {
            // inside a year module: the amounts as a whole are too large
            ablehnung_ = ueberlauf({});
        } catch (const std::exception& e) {
            ablehnung_ =
                LohnAblehnung{{}, std::string("Berechnung nicht m\u00F6glich: ") + e.what()};
        }
    }
    // No amount of an earlier run stays beside inputs it does not belong to.
    Anzeige leer;
    // The rows keep the visibility berechne would give them, but every amount is empty.
    leer.sichtbar[std::size_t(Zeile::Bruttolohn)] = true;
    leer.sichtbar[std::size_t(Zeile::Abzuege)] = modus_ != 3;
    leer.sichtbar[std::size_t(Zeile::cbAG)] = true;
    leer.sichtbar[std::size_t(Zeile::Arbeitgeber)] = haken(Ein::cbAG);
    anzeige_ = std::move(leer);
}

void Lohnabrechnung::nettoLohn() {
    LohnVar& lv = lv_;
    int y = jahrOderNull();
    int stkl = int(StrToBetrag(roh(Ein::edStKl)).trunc());
    lv.STKL = byte(stkl < 1 ? 1 : stkl > 6 ? 6 : stkl);
    lv.ZKF = StrToBetrag(roh(Ein::edKFB));
    // Class 2 without a child allowance is computed as class 1.
    if (lv.STKL == 2 && lv.ZKF == 0) lv.STKL = 1;
    lv.R = haken(Ein::cbKiSt) ? 1 : 0;
    lv.ALTER1 = haken(Ein::cbAEB) ? 1 : 0;

    // AJAHR stays 0 unless the year of birth is shown. An empty field gives 65, and a year n from
    // 1900 to the last supported year gives n + 65, so 1950 gives 2015. Any other text leaves 0.
    lv.AJAHR = 0;
    if (eingabeSichtbar(Ein::Geburtsjahr)) {
        const std::string& g = roh(Ein::Geburtsjahr);
        long long n;
        if (g.empty())
            lv.AJAHR = 65;
        else if (ganzzahlAusText(g, n) && n >= 1900 && n <= letztesJahr())
            lv.AJAHR = int(n) + 65;
    }
    bool beamter = gewaehlt(Ein::cbBeamter), keineSV = gewaehlt(Ein::cbNoSV);
    // Set before LohnVarReset with no east region. From 2010 it is set again below with the region
    // taken into account.
    lv.KRV = krvSchluessel(y, !beamter, false);
    lv.KeineSV = keineSV ? 1 : 0;

    LohnVarReset(lv);
    lv.LZZ = 2;
    Zahl frei = StrToBetrag(roh(Ein::edFrei));
    lv.WFUNDF = lv.LZZFREIB = centVon(frei, "WFUNDF");
    // The monthly allowance goes to both monthly fields, and twelve times it goes to the annual
    // field.
    lv.JFREIB = centVon(frei, "JFREIB", 12);

    lv.Region = roh(Ein::edRegion);
    lv.KV_Satz = kvSatz();
    lv.PKV_Beitrag = betrag(Ein::edKV);
    lv.PPV_Beitrag = betrag(Ein::edPV);
    lv.PKV_Zuschuss = betrag(Ein::agKV);
    lv.PPV_Zuschuss = betrag(Ein::agPV);
    // Set both ways: switching back to statutory insurance must compute
    // health and care contributions again.
    lv.Privat = privat() ? 1 : 0;

    int kinder = auswahlIndex(Ein::edKinderZahl, roh(Ein::edKinderZahl));
    // Item index 0 gives PV_Kinder -1, which marks childless. PVA counts from index 3: index 4
    // gives PV_Kinder 3 and PVA 2, while index 7 gives PVA 0.
    lv.PV_Kinder = kinder - 1;
    lv.PVA = kinder >= 3 && kinder <= 6 ? kinder - 2 : 0;
    lv.Kinderlos = lv.PV_Kinder == -1 ? 1 : 0;

    int region = regionIndex();
    if (y >= 2010) {
        const bool versichert = !beamter && !keineSV;
        lv.KRV = krvSchluessel(y, versichert, region == 1 || region == 2);
        lv.ALV = alvSchluessel(versichert);
        if (!privat()) {
            privateKVSchluessel(lv, y, false, 0, 0);
        } else {
            Zahl pkpv = betrag(Ein::edKV) + betrag(Ein::edPV);
            Zahl zuschuss = betrag(Ein::agKV) + betrag(Ein::agPV);
            // The private total is health plus care contributions. A negative total counts as 0
            // before conversion to cents.
            privateKVSchluessel(lv, y, true, centVon(pkpv < 0 ? Zahl(0) : pkpv, "PKPV"),
                                centVon(zuschuss, "PKPVAGZ"));
        }
        // The additional rate field is read only for years after 2014.
        if (y > 2014) lv.KVZ = StrToBetrag(roh(Ein::prozKVbes));
        lv.F = 1;
        if (lv.STKL == 4) {
            Zahl f = StrToBetrag(roh(Ein::edFaktor));
            // A factor is used only in class 4 and only strictly between 0 and 1. Otherwise F
            // stays 1.
            if (f > 0 && f < 1) {
                lv.F = f;
                lv.af = 1;
            }
        }
        if (region == 1) lv.PVS = 1;
        if (lv.Kinderlos) lv.PVZ = 1;
    }

    // Flags that the year adaptation keeps in the record.
    int m = monat();
    // Set from July 2005 on: 2005 month 6 gives 0, month 7 gives 1.
    lv.KV_Sonderbeitrag = y > 2005 || (y == 2005 && m >= 7) ? 1 : 0;
    lv.KVZ_Paritaet = y >= 2019 ? 1 : 0;
    if (modus_ == 3) {
        // From July 2019 on, the same pattern.
        lv.Uebergangsbereich_neu = y > 2019 || (y == 2019 && m >= 7) ? 1 : 0;
        // Before 2019 the entry radios decide. From 2019 on, entry from 2013 is forced and the
        // other flag is not touched.
        if (y < 2019) {
            lv.Eintritt_vor_2013 = haken(Ein::rbVor2013) ? 1 : 0;
            lv.Eintritt_ab_2013 = haken(Ein::rbAb2013) ? 1 : 0;
        } else {
            lv.Eintritt_ab_2013 = 1;
        }
        lv.Gleitzone_neu_800_850 = haken(Ein::cbWie2013) ? 1 : 0;
    }

    if (modus_ == 2)
        nettoBruttoSuche();
    else
        edBAL_ = roh(Ein::Eingabe);

    // In place: a run that fails part way has its display replaced (rechnen).
    berechne(anzeige_);
}

// Mode 2: moves the gross by the difference between the wanted and the
// computed net until both agree to the cent, or 100 runs.
void Lohnabrechnung::nettoBruttoSuche() {
    LohnVar& lv = lv_;
    Zahl w = StrToBetrag(roh(Ein::Eingabe));
    // One-time extras that raise the gross but are not part of the wanted net.
    Zahl e = betrag(Ein::SB) + betrag(Ein::VWL_AG);
    Zahl d = betrag(Ein::DVers);
    if (d < 0) d = 0;
    Zahl p = dvPauschalbetrag();
    Zahl kiSt = StrToBetrag(roh(Ein::edKiSt));
    // The month, year and limits of this run, not of the previous one.
    int jahr = jahrOderNull();
    lv.Monat = monat();
    lv.Jahr = jahr;
    lv.Einmalzahlung = 0;
    // The monthly regime deducts no contribution here. The other regimes deduct the deferred
    // amount.
    lv.SV_Abzug = dvRegime() == Ein::rbDV_mtl ? Zahl(0) : d;
    lv.Uebergangsgrenze = GrenzeUebergangsbereich(lv.Monat, jahr);
    lv.Geringfuegigkeitsgrenze = GrenzeMinijob(lv.Monat, jahr);

    // Comparison is by formatted text, so the search stops when both amounts read the same to the
    // cent.
    const std::string gesucht = formatBetrag(w);
    std::string t;
    lv.Brutto = w + e;
    suchlaeufe_ = 0;
    while (gesucht != t && suchlaeufe_ < 100) {
        ++suchlaeufe_;
        lv.RE4 = centVon(lv.Brutto - p, "RE4");
        lv.LZZ = 2;
        LohnabrechnungRechnen(lv, jahr, 2);
        Zahl steuern = cent(lv.LSTLZZ) + cent(lv.SOLZLZZ) + kirchensteuer(kiSt, lv.BK);
        Zahl beitraege = cent(std::int64_t(lv.RV_AN) + lv.KV_AN + lv.PV_AN + lv.AV_AN);
        Zahl n = lv.Brutto - steuern - beitraege - d;
        t = formatBetrag(n);
        // Moves the gross by the net gap: wanted 2000, computed 1950 gives +50 for the next pass.
        // With a pass limit of 100, the last result stands even if it never matched.
        lv.Brutto += w - n;
    }
    // The found gross without the extras becomes the gross that berechne reads.
    edBAL_ = formatBetrag(lv.Brutto - e);
    lv.LZZ = 2;
}

void Lohnabrechnung::berechne(Anzeige& a) {
    LohnVar& lv = lv_;
    // The gross used for the run is the entered or found gross plus the extras.
    edRE4_ = formatBetrag(StrToBetrag(edBAL_) + betrag(Ein::SB) + betrag(Ein::VWL_AG));

    lv.Einmalzahlung = betrag(Ein::edEZ);
    lv.SONSTB = centVon(lv.Einmalzahlung, "SONSTB");
    lv.Jahreslohn_ohne_EZ = betrag(Ein::edEZ_Jahr);
    lv.JRE4 = centVon(lv.Jahreslohn_ohne_EZ, "JRE4");
    lv.Monat = monat();
    lv.Jahr = jahrOderNull();
    long long tage;
    lv.Entgelt_Vormonate = betrag(Ein::edEntgelt1);
    lv.SV_Tage_Jahr =
        !ignoriert(Ein::edSVT1) && ganzzahlAusText(roh(Ein::edSVT1), tage) ? int(tage) : 0;
    lv.Entgelt_Vorjahr = betrag(Ein::edEntgelt2);
    lv.SV_Tage_Vorjahr =
        !ignoriert(Ein::edSVT2) && ganzzahlAusText(roh(Ein::edSVT2), tage) ? int(tage) : 0;
    lv.Brutto = StrToBetrag(edRE4_);

    Zahl d = betrag(Ein::DVers);
    if (d < 0) d = 0;
    // Without conversion, the deferred amount raises the gross. With conversion it comes out of
    // the one-off payment, never below 0, and goes to the gross: a one-off of 500 with 100
    // deferred gives 400 and gross +100. With conversion but no one-off payment, the gross is
    // unchanged.
    if (!gewaehlt(Ein::rbDV_Umwandlung)) {
        lv.Brutto += d;
    } else if (lv.Einmalzahlung > 0) {
        // converted from the one-off payment
        lv.Einmalzahlung -= d;
        if (lv.Einmalzahlung < 0) lv.Einmalzahlung = 0;
        lv.Brutto += d;
        lv.SONSTB = centVon(lv.Einmalzahlung, "SONSTB");
    }
    Zahl p = dvPauschalbetrag();
    lv.RE4 = centVon(lv.Brutto - p, "RE4");
    Ein regime = dvRegime();
    lv.SV_Abzug = regime == Ein::rbDV_mtl ? Zahl(0) : d;

    lv.Uebergangsgrenze = GrenzeUebergangsbereich(lv.Monat, lv.Jahr);
    lv.Geringfuegigkeitsgrenze = GrenzeMinijob(lv.Monat, lv.Jahr);
    // Cleared before the run, so a nonzero value afterwards comes from this run.
    lv.UB_AG_Gesamt = 0;

    LohnabrechnungRechnen(lv, lv.Jahr, modus_);

    auto setze = [&](Erg e, const Zahl& euro) {
        a.caption[std::size_t(e)] = formatBetrag(euro) + lv.Waehrung;
    };
    Zahl kiSt = StrToBetrag(roh(Ein::edKiSt));
    Zahl t1 = cent(lv.LSTLZZ), t2 = cent(lv.LST_SONST);
    Zahl s1 = cent(lv.SOLZLZZ), s2 = cent(lv.SOLZS);
    Zahl k1 = kirchensteuer(kiSt, lv.BK), k2 = kirchensteuer(kiSt, lv.BKS);
    Zahl steuern = t1 + t2 + s1 + s2 + k1 + k2;
    setze(Erg::showLSt, t1 + t2);
    setze(Erg::showSolZ, s1 + s2);
    setze(Erg::showKiSt, k1 + k2);
    setze(Erg::showSteuer, -steuern);
    setze(Erg::LSt_EZ, t2);
    setze(Erg::SolZ_EZ, s2);
    setze(Erg::KiSt_EZ, k2);

    // In mode 3 with the full pension tick, the employee's pension share is set to the employer's
    // before the totals are formed.
    if (modus_ == 3 && haken(Ein::cbRVVoll)) lv.RV_AN = lv.RV_AG;

    Zahl rv = cent(std::int64_t(lv.RV_Einmal) + lv.RV_AN);
    Zahl kv = cent(std::int64_t(lv.KV_Einmal_AN) + lv.KV_AN);
    Zahl pv = cent(std::int64_t(lv.PV_Einmal_AN) + lv.PV_AN);
    Zahl av = cent(std::int64_t(lv.AV_Einmal) + lv.AV_AN);
    Zahl sv = rv + kv + pv + av;
    setze(Erg::showRV, rv);
    setze(Erg::showKV, kv);
    setze(Erg::showPV, pv);
    setze(Erg::showAV, av);
    setze(Erg::showSV, -sv);
    setze(Erg::RV_EZ, cent(lv.RV_Einmal));
    setze(Erg::KV_EZ, cent(lv.KV_Einmal_AN));
    setze(Erg::PV_EZ, cent(lv.PV_Einmal_AN));
    setze(Erg::AV_EZ, cent(lv.AV_Einmal));

    Zahl ag;
    // A total the run has set is used as it stands. Otherwise the employer's parts are summed, and
    // for 2002 to 2004 the care difference of the one-off payment is taken off.
    if (lv.UB_AG_Gesamt != 0) {
        ag = lv.UB_AG_Gesamt;
    } else {
        ag = cent(std::int64_t(lv.RV_AG) + lv.KV_AG + lv.PV_AG + lv.AV_AG + lv.RV_Einmal +
                  lv.KV_Einmal_AG + lv.PV_Einmal_AG + lv.AV_Einmal);
        if (lv.Jahr >= 2002 && lv.Jahr <= 2004) ag -= cent(lv.PV_EZ_Differenz);
    }
    setze(Erg::showSVAG, ag + lv.PKV_PV_Zuschuss);
    setze(Erg::showKVAG_Anteil, cent(std::int64_t(lv.KV_Einmal_AG) + lv.KV_AG));

    const Zahl& brutto = lv.Brutto;
    const Zahl& ez = lv.Einmalzahlung;
    // Net is gross plus one-off payment minus all taxes and the employee's contributions.
    Zahl netto = brutto + ez - steuern - sv;
    setze(Erg::showNetto, netto);
    setze(Erg::showBrutto, brutto);
    setze(Erg::showBruttoAG, brutto + ez);
    setze(Erg::showEinmal, ez);

    // One fifth of the flat amount, except under the regime from 2005: a flat amount of 100 gives
    // 20.
    Zahl lstAG = regime == Ein::rbDV_ab2005 ? Zahl(0) : p / 5;
    setze(Erg::showLStAG, lstAG);
    setze(Erg::showAG, lstAG + ag + brutto + ez + lv.PKV_PV_Zuschuss);

    Zahl v = betrag(Ein::VWL), sb = betrag(Ein::SB);
    // The payout takes the savings payment, the deferred amount, the extra item and private
    // premiums off the net, and adds the employer's private subsidy.
    Zahl auszahlung = netto - v - d - sb - lv.PKV_PV_Beitrag + lv.PKV_PV_Zuschuss;
    setze(Erg::showVWLZahlung, -v);
    setze(Erg::showDVers, -d);
    setze(Erg::showSB, -sb);
    setze(Erg::showKVpriv, -lv.PKV_PV_Beitrag);
    setze(Erg::showKVag, lv.PKV_PV_Zuschuss);
    setze(Erg::showAuszahlung, auszahlung);

    // Only 2001 shows the payout converted to euros as well.
    bool dm2001 = lv.Jahr == 2001;
    a.sichtbar[std::size_t(Zeile::Euro)] = dm2001;
    if (dm2001)
        a.caption[std::size_t(Erg::showEuro)] =
            "(entspricht " + formatBetrag(DMToEuro(auszahlung)) + " \u20AC)";

    // Shares are taken of gross plus one-off payment and skipped when the gross is 0. Taxes of 300
    // on 2000 give 15.
    if (brutto != 0) {
        Zahl bezug = brutto + ez;
        auto proz = [&](Erg e, const Zahl& x) {
            a.caption[std::size_t(e)] = formatProzent(x / bezug * 100);
        };
        proz(Erg::showSteuerProz, steuern);
        proz(Erg::showSVProz, sv);
        proz(Erg::showNettoProz, netto);
        proz(Erg::showZahlungProz, auszahlung);
    }

    // The same visibility rules as the empty display in rechnen, plus the health-share and one-off
    // columns.
    a.sichtbar[std::size_t(Zeile::Bruttolohn)] = true;
    a.sichtbar[std::size_t(Zeile::Abzuege)] = modus_ != 3;
    a.sichtbar[std::size_t(Zeile::cbAG)] = true;
    a.sichtbar[std::size_t(Zeile::Arbeitgeber)] = haken(Ein::cbAG);
    a.sichtbar[std::size_t(Zeile::DavonKV)] = davonKV_ && haken(Ein::cbAG);
    a.sichtbar[std::size_t(Zeile::Einmalspalten)] = einmalspalten_;
    a.einmalzahlung = ez;

    hinweiseSetzen(a);
    // Mode 3 adds its own low-wage display after the hints.
    if (modus_ == 3) niedriglohnAnzeige(a);
}

} // namespace brenvik
