// One calculation of the short-time allowance frame (NettoLohn): the
// allowance from the two table amounts, the payroll runs with the regular
// and the reduced wage, and the annual tax effect of the allowance.

#include "KUGabrechnung.h"

#include "Ablehnung.h"
#include "Jahresauswahl.h"
#include "KUGJahre.h"
#include "KUGModule.h"
#include "LohnFormat.h"
#include "Lohnabrechnung.h"
#include "SVBeitraege.h"

#include <stdexcept>

namespace brenvik {

namespace {
Zahl cent(std::int64_t c) {
    return Zahl::bruch(c, 100);
}
std::string euro(const Zahl& x) {
    return formatBetrag(x) + " \u20AC";
}
// "#0.00 %"
std::string prozent(const Zahl& x) {
    return formatZahl(x, 2, false) + " %";
}
const std::string kZuGross = kBetragZuGross;
} // namespace

// Looks up the table amount for one monthly pay in the year's table module. For 2009 only class,
// child and pay count; for 2010 the region, the private premiums and the subsidy count too.
// rechnen calls it twice, once with the target pay and once with the reduced pay, and the
// allowance is the difference of the two. Any other year gives 0 for both calls, so the allowance
// is 0.
Zahl KUGabrechnung::Leistungssatz(int jahr, byte stkl, bool kind, int region,
                                  const Zahl& privatBeitrag, const Zahl& zuschuss,
                                  const Zahl& entgelt) {
    if (jahr == 2009) return kug2009::KUG_Leistungssatz(lv_, stkl, kind, entgelt);
    if (jahr == 2010)
        return kug2010::KUG_Leistungssatz(lv_, stkl, region, kind, true, privatBeitrag, zuschuss,
                                          entgelt);
    return 0; // no table: both amounts 0, no allowance
}

// Refuses what the calculation cannot take: negative amounts and hours, and
// amounts whose monthly or annual cents do not fit the record. The message
// reads like the payroll's: the reason, the field's label in brackets.
bool KUGabrechnung::pruefen(Ablehnung& a) const {
    // Fills the refusal with the reason and the field's label and returns true, so each check
    // below can end pruefen with a single return.
    auto nein = [&](KUGEin e, std::string text) {
        a = {e, std::move(text) + " (" + std::string(beschriftung(e)) + ")"};
        return true;
    };
    // The year is checked first and gets its own message naming the table range. kugJahr yields
    // nothing for a year outside the tables, and refusing that case here lets rechnen dereference
    // its result later without a check.
    if (!kugJahr(jahr())) {
        a = {KUGEin::edJahr, "Jahr von " + std::to_string(erstesKUGJahr()) + " bis " +
                                 std::to_string(letztesKUGJahr()) + " eingeben"};
        return true;
    }
    // Fields are checked in this order and the first failure decides the message. For one field, a
    // text too long to be an amount is reported before its sign.
    for (KUGEin e : {KUGEin::Eingabe, KUGEin::VWL, KUGEin::VWL_AG, KUGEin::istE_plus,
                     KUGEin::Soll_Stunden, KUGEin::Ist_Stunden, KUGEin::edKFB, KUGEin::edFrei,
                     KUGEin::edKV, KUGEin::edPV, KUGEin::basisKV, KUGEin::basisPV}) {
        if (betragZuGross(text(e))) return nein(e, kZuGross);
        if (betrag(e) < 0) return nein(e, "Negativer Wert nicht m\u00F6glich");
    }
    // Twelve months of the target pay form the annual gross of the tax
    // effect; it must fit the record's cents, as must the annual allowance.
    Zahl soll = betrag(KUGEin::Eingabe) + betrag(KUGEin::istE_plus) + betrag(KUGEin::VWL_AG);
    // The refusal names the largest of the three fields, and Eingabe wins ties because only a
    // strictly larger amount replaces it. For example, Eingabe 3000, istE_plus 3000 and VWL_AG 40
    // name Eingabe.
    if (soll * 12 > hoechstbetrag()) {
        KUGEin groesste = KUGEin::Eingabe;
        for (KUGEin e : {KUGEin::istE_plus, KUGEin::VWL_AG})
            if (betrag(e) > betrag(groesste)) groesste = e;
        return nein(groesste, kZuGross);
    }
    // The monthly allowance is truncated to whole cents and multiplied by twelve, exactly as
    // Jahressteuer does. For example, 1000.009 gives 100000 cents and 1200000 a year, which must
    // not exceed INT32_MAX.
    if (Zahl((betrag(KUGEin::edFrei) * 100).trunc()) * 12 > INT32_MAX)
        return nein(KUGEin::edFrei, kZuGross);
    // The two base premiums together are bounded, and the larger field is named, basisKV on a tie.
    if (betrag(KUGEin::basisKV) + betrag(KUGEin::basisPV) > hoechstbetrag())
        return nein(betrag(KUGEin::basisKV) >= betrag(KUGEin::basisPV) ? KUGEin::basisKV
                                                                       : KUGEin::basisPV,
                    kZuGross);
    // A true return always comes with a filled refusal; false means nothing was refused.
    return false;
}

void KUGabrechnung::NettoLohn() {
    // While the lock is set, the call leaves the current anzeige_ untouched.
    if (nettoLohnGesperrt_) return;
    Anzeige a;
    a.caption[std::size_t(KUGErg::ergebnis)] = caption(KUGErg::ergebnis);
    for (KUGPanel p :
         {KUGPanel::plKUG_Leistungssatz, KUGPanel::lsatz1, KUGPanel::lsatz2, KUGPanel::minus1})
        a.sichtbar[std::size_t(p)] = sichtbar(p);
    a.sichtbar[std::size_t(KUGPanel::lbFaktor)] = sichtbar(KUGEin::edFaktor);
    // The starting state holds the result caption and the table panels' visibility copied from the
    // screen. A refusal restarts from this copy, so no amount from a partly finished rechnen stays
    // visible.
    Anzeige leer = a;
    // A refused calculation shows its reason instead of any amount.
    auto ablehnen = [&](KUGEin e, std::string text) {
        a = leer;
        a.abgelehnt = std::move(text);
        a.abgelehntWegen = e;
        a.sichtbar[std::size_t(KUGPanel::lbAbgelehnt)] = true;
    };
    Ablehnung grund;
    if (pruefen(grund)) {
        ablehnen(grund.eingabe, grund.text);
    } else {
        try {
            // rechnen may throw midway. Such failures are not tied to one field, so they name
            // KUGEin::Anzahl. An overflow gives the too-large message; any other std::exception
            // shows its own text after a prefix.
            rechnen(a);
        } catch (const std::overflow_error&) {
            ablehnen(KUGEin::Anzahl, kZuGross);
        } catch (const std::exception& e) {
            ablehnen(KUGEin::Anzahl, "Berechnung nicht m\u00F6glich: " + std::string(e.what()));
        }
    }
    // anzeige_ is replaced only here, so the screen sees either a whole result or a refusal.
    anzeige_ = std::move(a);
}

void KUGabrechnung::rechnen(Anzeige& a) {
    LohnVar& lv = lv_;
    auto setze = [&](KUGErg e, std::string t) { a.caption[std::size_t(e)] = std::move(t); };
    auto zeige = [&](KUGPanel p, bool an) { a.sichtbar[std::size_t(p)] = an; };
    // Reads a caption back as an amount. Later results are built from captions already written, so
    // the rounding of the displayed text is what enters later sums.
    auto lies = [&](KUGErg e) { return LabelToBetrag(a.caption[std::size_t(e)]); };

    const int j = jahr();
    // Monatsabrechnung reads minus1 as the pay difference. Resetting it to 0 means the first run
    // sees no difference; only the second run sees regular minus reduced pay.
    setze(KUGErg::minus1, "0");
    const Zahl soll = betrag(KUGEin::Soll_Stunden), ist = betrag(KUGEin::Ist_Stunden);
    // The short-time case needs positive allowance hours and positive target hours; the second
    // condition also keeps ist / soll from dividing by zero.
    const bool kurz = betrag(KUGEin::KUG_Stunden) > 0 && soll > 0;
    const byte stkl = steuerklasse();
    const Zahl kfb = betrag(KUGEin::edKFB);
    // Any positive child-allowance count selects the with-child table and rate.
    const bool kind = kfb > 0;
    const int region = regionIndex();
    const Zahl regulaer = betrag(KUGEin::Eingabe);
    const Zahl plus = betrag(KUGEin::istE_plus), vwlAG = betrag(KUGEin::VWL_AG);

    // B: the allowance from the table amounts of the target and actual pay.
    Zahl kug = 0, kurzlohn = 0;
    if (kurz) {
        const Zahl premien = betrag(KUGEin::edKV) + betrag(KUGEin::edPV);
        // Both look-ups add the same increasing amounts and employer VWL; only the wage part
        // differs.
        Zahl satz1 = Leistungssatz(j, stkl, kind, region, premien, lv.PKV_PV_Zuschuss,
                                   regulaer + plus + vwlAG);
        // The regular wage is scaled by actual over target hours. For example, 3000 with 100
        // target and 60 actual hours gives 1800.00.
        kurzlohn = AufCentAufrunden(regulaer * ist / soll);
        Zahl satz2 = Leistungssatz(j, stkl, kind, region, premien, lv.PKV_PV_Zuschuss,
                                   kurzlohn + plus + vwlAG);
        setze(KUGErg::lsatz1, euro(satz1));
        // satz2 is shown negated, so the two captions read as a subtraction whose result is
        // showKUG.
        setze(KUGErg::lsatz2, euro(-satz2));
        setze(KUGErg::showKUG, euro(satz1 - satz2));
        // Reading the caption back makes the allowance used below equal the displayed amount.
        kug = lies(KUGErg::showKUG);
    } else {
        setze(KUGErg::showKUG, euro(0));
    }

    // E.3: the record for the payroll runs. Class 2 without child
    // allowances counts as class 1 by the allowances entered now, not by
    // what the table runs left in the record.
    lv.STKL = stkl == 2 && kfb == 0 ? 1 : stkl;
    lv.ZKF = kfb;
    lv.R = haken(KUGEin::cbKiSt) ? 1 : 0;
    lv.ALTER1 = haken(KUGEin::cbAEB) ? 1 : 0;
    long long geburt;
    // Only a whole-number birth year from 1900 to 2010 is used; anything else gives AJAHR 0.
    lv.AJAHR =
        ganzzahlAusText(text(KUGEin::Geburtsjahr), geburt) && geburt >= 1900 && geburt <= 2010
            ? int(geburt) + 65
            : 0;
    lv.KRV = 0;
    lv.KeineSV = 0;
    // Same order as in Jahressteuer: a few person fields, then LohnVarReset, then the period and
    // the remaining fields.
    LohnVarReset(lv);
    lv.LZZ = 2;
    // The monthly allowance is truncated to cents, e.g. 123.456 gives 12345, and stored in both
    // LZZFREIB and WFUNDF.
    lv.LZZFREIB = lv.WFUNDF = alsCent((betrag(KUGEin::edFrei) * 100).trunc(), "LZZFREIB");
    lv.Region = text(KUGEin::edRegion);
    lv.KV_Satz = betrag(KUGEin::prozKV);
    lv.PKV_Beitrag = betrag(KUGEin::edKV);
    lv.PPV_Beitrag = betrag(KUGEin::edPV);
    lv.Privat = privat() ? 1 : 0;
    lv.Kinderlos = aktiv(KUGEin::cbKinderlos) && haken(KUGEin::cbKinderlos) ? 1 : 0;
    // Only 2010 sets the regional pension flag, the private base premiums, the factor and the
    // PVS/PVZ flags. For other years KRV stays 0 as set above, and the rest keep what the record
    // holds.
    if (j == 2010) {
        lv.KRV = region == 1 || region == 2 ? 1 : 0;
        if (!privat()) {
            lv.PKV = 0;
        } else {
            // The private base premiums are taken in truncated cents, with a negative total
            // clamped to 0.
            std::int64_t pkpv = ((betrag(KUGEin::basisKV) + betrag(KUGEin::basisPV)) * 100).trunc();
            lv.PKPV = alsCent(pkpv < 0 ? 0 : pkpv, "PKPV");
            lv.PKV = lv.PKV_PV_Zuschuss > 0 ? 2 : 1; // the previous calculation's subsidy
        }
        lv.F = 1;
        // A factor is taken only in class 4 and only strictly between 0 and 1. For example, 0.950
        // is used, while 0 or 1.000 leave F at 1 and af unchanged.
        if (lv.STKL == 4) {
            Zahl f = betrag(KUGEin::edFaktor);
            if (f > 0 && f < 1) {
                lv.F = f;
                lv.af = 1;
            }
        }
        if (region == 1) lv.PVS = 1;
        if (haken(KUGEin::cbKinderlos)) lv.PVZ = 1;
    }

    // First payroll run with the regular wage.
    edBAL_ = text(KUGEin::Eingabe);
    Berechne(a);
    // The regular run's gross is kept before the second run overwrites the shared record.
    const Zahl bruttoRegulaer = lv.Brutto;
    // Without short time, the screen shows the regular run only, and the effect panels stay as
    // copied at the start.
    if (!kurz) return;

    // The second Monatsabrechnung passes this difference on to KVPV_Kurzarbeit. For example, 3000
    // and 1800 give 1200.00.
    setze(KUGErg::minus1, formatBetrag(regulaer - kurzlohn));
    // The regular payout is saved before the second Berechne overwrites showAuszahlung.
    setze(KUGErg::showAuszahlung_ohneKUG, a.caption[std::size_t(KUGErg::showAuszahlung)]);
    edBAL_ = formatBetrag(kurzlohn);
    // LZZ is set again rather than relying on what the first run left in the record.
    lv.LZZ = 2;
    Berechne(a);
    const Zahl bruttoKurz = lv.Brutto;

    // Net and payout of the reduced run each get the allowance added; the increased payout is then
    // copied to showAuszahlung_mitKUG.
    setze(KUGErg::showNetto, euro(lies(KUGErg::showNetto) + kug));
    setze(KUGErg::showAuszahlung, euro(lies(KUGErg::showAuszahlung) + kug));
    setze(KUGErg::showAuszahlung_mitKUG, a.caption[std::size_t(KUGErg::showAuszahlung)]);
    // The payout lost despite the allowance. For example, 2000 without short time and 1500 with it
    // gives 500.00.
    setze(KUGErg::showAuszahlung_Diff,
          euro(lies(KUGErg::showAuszahlung_ohneKUG) - lies(KUGErg::showAuszahlung_mitKUG)));
    // The net loss before the allowance: with 500 lost and an allowance of 300, the loss is 800.
    const Zahl verlust = lies(KUGErg::showAuszahlung_Diff) + kug;
    setze(KUGErg::showNettolohnverlust, euro(verlust));

    const KUGJahr& kj = *kugJahr(j);
    const Zahl satz = kind ? kj.kindSatz : kj.ohneKindSatz;
    setze(KUGErg::showKUGproz, satz.text() + "%");
    setze(KUGErg::showKUGproz2, satz.text() + "%");
    // The share of the loss that the table rate stands for. Rate 60 and loss 800 give 480.00, the
    // difference below is 480 − 300 = 180, and the compensation share is 300 / 800 = 37.50 %. A
    // loss of 0 shows 0 %.
    setze(KUGErg::showNettolohnverlust_proz, euro(AufCentAufrunden(satz * verlust / 100)));
    setze(KUGErg::showKUG2, euro(kug));
    setze(KUGErg::showNettolohnverlust_Diff, euro(lies(KUGErg::showNettolohnverlust_proz) - kug));
    setze(KUGErg::showNettolohnverlust_Diff_proz,
          prozent(verlust > 0 ? kug / verlust * 100 : Zahl(0)));

    jahressteuerEffekt(a, kug, verlust, bruttoRegulaer, bruttoKurz);

    a.kurzarbeit = true;
    zeige(KUGPanel::plKUG_Auswirkung, true);
    zeige(KUGPanel::plKUG_NettolohnAusgleich, true);
    // The annual panel is shown only below class 5; the hint is shown while the table panel is
    // not.
    zeige(KUGPanel::plKUGJahr, lv.STKL < 5);
    zeige(KUGPanel::plHint, !tabelleGezeigt_);
}

// F: the allowance raises the annual tax through the progression proviso.
void KUGabrechnung::jahressteuerEffekt(Anzeige& a, const Zahl& kug, const Zahl& verlust,
                                       const Zahl& bruttoRegulaer, const Zahl& bruttoKurz) {
    auto setze = [&](KUGErg e, std::string t) { a.caption[std::size_t(e)] = std::move(t); };
    Zahl mw = spinWert(KUGEin::KUG_Monate);
    // While typed the field may hold any number; the count stays a month count.
    int m = mw < 1 ? 1 : mw > 12 ? 12 : int(mw.round());
    // With m = 6, a reduced gross of 1800 and a regular gross of 3000, the annual gross is 10800 +
    // 18000 = 28800, and an allowance of 300 gives 1800 a year.
    Zahl jahresKug = kug * m;
    Zahl jahresBrutto = bruttoKurz * m;
    if (m < 12) jahresBrutto += bruttoRegulaer * (12 - m);
    // Both runs take the same annual gross and differ only in the benefits passed as PV32b, so the
    // difference is the extra tax caused by the allowance.
    Zahl t0 = Jahressteuer(0, jahresBrutto);
    Zahl t1 = Jahressteuer(jahresKug, jahresBrutto);
    setze(KUGErg::showESt_ohneKUG, euro(t0));
    setze(KUGErg::showESt_mitKUG, euro(t1));
    setze(KUGErg::showESt_Diff_pa, euro(t1 - t0));
    // The extra tax per allowance month is rounded down to cents and shown as a deduction. For
    // example, 250 over 6 months is 41.666… and gives 41.66.
    Zahl t = AufCentAbrunden((t1 - t0) / m);
    setze(KUGErg::showESt_Diff_mtl, euro(-t));
    setze(KUGErg::showKUG3, euro(kug));
    // What the allowance leaves after the extra tax: 300 − 41.66 = 258.34.
    setze(KUGErg::showMinusSumme, euro(kug - t));
    setze(KUGErg::showNettoVerlust_proz,
          prozent(verlust > 0 ? (kug - t) / verlust * 100 : Zahl(0)));
    // The monthly loss of disposable income is the payout difference plus the monthly extra tax,
    // e.g. 500 + 41.66.
    setze(KUGErg::showNettoVerlust,
          euro(LabelToBetrag(a.caption[std::size_t(KUGErg::showAuszahlung_Diff)]) + t));
}

// Runs the year's module once over a whole year on the shared record and returns its wage tax. It
// overwrites lv_, so rechnen calls it only after both monthly runs have been read. Class 2 is not
// mapped to class 1 here.
Zahl KUGabrechnung::Jahressteuer(const Zahl& leistungen, const Zahl& jahresBrutto) {
    LohnVar& lv = lv_;
    lv.STKL = steuerklasse();
    lv.ZKF = betrag(KUGEin::edKFB);
    lv.R = haken(KUGEin::cbKiSt) ? 1 : 0;
    lv.ALTER1 = haken(KUGEin::cbAEB) ? 1 : 0;
    lv.KRV = 0;
    LohnVarReset(lv);
    lv.LZZ = 1;
    // The allowance field is monthly; the annual run takes twelve months.
    std::int64_t frei = (betrag(KUGEin::edFrei) * 100).trunc() * 12;
    lv.LZZFREIB = lv.WFUNDF = alsCent(frei, "LZZFREIB");
    lv.RE4 = alsCent((jahresBrutto * 100).trunc(), "RE4");
    lv.PV32b = leistungen;
    if (LStModul* m = kugAbrechnungsModul(jahr())) m->Lohnsteuer(lv);
    // The module leaves the tax in cents in LSTLZZ.
    return cent(lv.LSTLZZ);
}

// C: one payroll run with the wage in edBAL.
void KUGabrechnung::Berechne(Anzeige& a) {
    LohnVar& lv = lv_;
    const Zahl plus = betrag(KUGEin::istE_plus), vwlAG = betrag(KUGEin::VWL_AG);
    // The gross is the wage plus employer VWL plus the increasing amounts, formatted as text.
    // lv.Brutto is parsed back from that text, so the gross equals what the field shows.
    edRE4_ = formatBetrag(StrToBetrag(edBAL_) + vwlAG + plus);

    // One-off, prior-period and prior-year fields are cleared, so each run is a plain monthly one.
    lv.Einmalzahlung = 0;
    lv.SONSTB = 0;
    lv.Jahreslohn_ohne_EZ = 0;
    lv.JRE4 = 0;
    lv.Entgelt_Vormonate = lv.Entgelt_Vorjahr = 0;
    lv.SV_Tage_Jahr = lv.SV_Tage_Vorjahr = 0;
    lv.SV_Abzug = 0; // the screen offers no direct insurance
    lv.Monat = monat();
    lv.Jahr = jahr();
    lv.Brutto = StrToBetrag(edRE4_);
    lv.RE4 = alsCent((lv.Brutto * 100).trunc(), "RE4");

    // Fills the tax and contribution fields that the captions below read.
    Monatsabrechnung(a);

    auto setze = [&](KUGErg e, const Zahl& x) {
        a.caption[std::size_t(e)] = formatBetrag(x) + lv.Waehrung;
    };
    Zahl kiSt = spinWert(KUGEin::edKiSt);
    // The cents are widened to 64 bits before the regular and other parts are added.
    Zahl lst = cent(std::int64_t(lv.LSTLZZ) + lv.LST_SONST);
    Zahl solz = cent(std::int64_t(lv.SOLZLZZ) + lv.SOLZS);
    Zahl kist =
        Lohnabrechnung::kirchensteuer(kiSt, lv.BKS) + Lohnabrechnung::kirchensteuer(kiSt, lv.BK);
    Zahl steuern = lst + solz + kist;
    setze(KUGErg::showLSt, lst);
    setze(KUGErg::showSolZ, solz);
    setze(KUGErg::showKiSt, kist);
    setze(KUGErg::showSteuer, -steuern);

    Zahl rv = cent(lv.RV_AN), kv = cent(lv.KV_AN), pv = cent(lv.PV_AN), av = cent(lv.AV_AN);
    Zahl sv = rv + kv + pv + av;
    setze(KUGErg::showRV, rv);
    setze(KUGErg::showKV, kv);
    setze(KUGErg::showPV, pv);
    setze(KUGErg::showAV, av);
    setze(KUGErg::showSV, -sv);

    const Zahl& brutto = lv.Brutto;
    Zahl netto = brutto - steuern - sv;
    Zahl vwl = betrag(KUGEin::VWL);
    Zahl auszahlung = netto - vwl + lv.PKV_PV_Zuschuss - lv.PKV_PV_Beitrag;
    setze(KUGErg::showBrutto, brutto);
    setze(KUGErg::showNetto, netto);
    setze(KUGErg::showVWLZahlung, -vwl);
    setze(KUGErg::showKVpriv, -lv.PKV_PV_Beitrag);
    setze(KUGErg::showKVag, lv.PKV_PV_Zuschuss);
    setze(KUGErg::showAuszahlung, auszahlung);

    // Shares of a gross of 0 have no meaning; they are left empty rather
    // than showing those of an earlier wage.
    auto anteil = [&](KUGErg e, const Zahl& x) {
        // The shares are percentages of the gross; for example, taxes of 450 on 3000 give 15.
        a.caption[std::size_t(e)] = brutto != 0 ? formatProzent(x / brutto * 100) : "";
    };
    anteil(KUGErg::showSteuerProz, steuern);
    anteil(KUGErg::showSVProz, sv);
    anteil(KUGErg::showNettoProz, netto);
    anteil(KUGErg::showZahlungProz, auszahlung);
}

void KUGabrechnung::Monatsabrechnung(const Anzeige& a) {
    LohnVar& lv = lv_;
    // Tax outputs and the currency are cleared first, so a year without a module returns with zero
    // taxes.
    lv.LSTLZZ = lv.LST_SONST = lv.STV = 0;
    lv.SOLZLZZ = lv.SOLZS = lv.SOLZV = 0;
    lv.BK = lv.BKS = lv.BKV = 0;
    lv.Waehrung = " \u20AC";
    const int j = jahr();
    LStModul* modul = kugAbrechnungsModul(j);
    if (!modul) return;
    // Class 0 computes no wage tax.
    if (lv.STKL > 0) modul->Lohnsteuer(lv);
    // minus1 is 0 in the first run and regular minus reduced pay in the second.
    const Zahl differenz = LabelToBetrag(a.caption[std::size_t(KUGErg::minus1)]);
    const Zahl kv = betrag(KUGEin::edKV), pv = betrag(KUGEin::edPV);
    // 2009 has one combined routine for every kind of insurance. Other years run the year's
    // contribution routine, then adjust for the short-time difference only for voluntary or
    // private cover.
    if (j == 2009) {
        kug2009::KVPV_Kurzarbeit(lv, 1, freiwillig(), privat(), differenz, kv, pv);
    } else {
        svRoutine(j)(lv, 1);
        if (freiwillig() || privat())
            kug2010::KVPV_Kurzarbeit(lv, freiwillig(), privat(), differenz, kv, pv);
    }
}

} // namespace brenvik
