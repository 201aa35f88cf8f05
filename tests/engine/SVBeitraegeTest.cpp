// Contributions of the social-insurance routines of every year.

#include "SVBeitraege.h"
#include "sv/SVParameter.h"
#include "sv/SVRunden.h"

#include <gtest/gtest.h>

using namespace brenvik;

namespace {

// A record as the payroll leaves it for a West employee with one child.
LohnVar fall(int jahr, int monat, Zahl brutto) {
    // Starts from a default record and sets only what the contribution routines read; the tests
    // then override single fields.
    LohnVar lv;
    lv.Jahr = jahr;
    lv.Monat = monat;
    lv.Brutto = brutto;
    lv.Region = "West";
    // The general health rate is 14.6 % from 2009 and 14.0 % before; the extra rate of 1.7 %
    // applies from 2015 and 0 before.
    lv.KV_Satz = jahr >= 2009 ? 14.6_z : 14.0_z;
    lv.KVZ = jahr >= 2015 ? 1.7_z : 0;
    // The special health contribution is set from July 2005 on, and the parity flag from 2019 on.
    lv.KV_Sonderbeitrag = jahr > 2005 || (jahr == 2005 && monat >= 7);
    lv.KVZ_Paritaet = jahr >= 2019;
    lv.PV_Kinder = 1;
    // Both limits come from the same month-based functions whose values LohnVarTest checks.
    lv.Geringfuegigkeitsgrenze = GrenzeMinijob(monat, jahr);
    lv.Uebergangsgrenze = GrenzeUebergangsbereich(monat, jahr);
    return lv;
}

// Picks the routine of the record's year and runs it; mode 3 is what the transition-zone tests
// pass, mode 1 the rest.
void rechne(LohnVar& lv, int modus = 1) {
    svRoutine(lv.Jahr)(lv, modus);
}

} // namespace

// One routine exists for each year from 2000 to 2026; years outside the range give null.
TEST(SVBeitraege, JedesJahrHatEineRoutine) {
    for (int j = 2000; j <= 2026; ++j)
        EXPECT_NE(svRoutine(j), nullptr) << j;
    EXPECT_EQ(svRoutine(1999), nullptr);
    EXPECT_EQ(svRoutine(sv::kSVJahrBis + 1), nullptr);
}

TEST(SVBeitraege, Beitragsbemessungsgrenzen2024) {
    // 8000 and 7550 must give the same amounts, because 7550 is the 2024 pension ceiling: 9.3 % of
    // it is 702.15 and 1.3 % is 98.15. For KV, 8.15 % of 5175 is 421.76, and PV's 3.4 % on 5175 is
    // 175.95 in total, split 87.98 for the employee and 87.97 for the employer.
    for (Zahl brutto : {Zahl(8000), Zahl(7550)}) {
        LohnVar lv = fall(2024, 1, brutto);
        rechne(lv);
        EXPECT_EQ(lv.RV_AG, 70215);
        EXPECT_EQ(lv.RV_AN, 70215);
        EXPECT_EQ(lv.AV_AG, 9815);
        EXPECT_EQ(lv.AV_AN, 9815);
        // KV/PV on 5175: (14.6 + 1.7) / 2 and 1.7 / 1.7
        EXPECT_EQ(lv.KV_AN, 42176);
        EXPECT_EQ(lv.KV_AG, 42176);
        EXPECT_EQ(lv.PV_AN, 8798);
        EXPECT_EQ(lv.PV_AG, 8797);
    }
}

TEST(SVBeitraege, KeineSVUndBeamteOhneRenteUndArbeitslosigkeit) {
    // KRV 2 and KeineSV 1 each drop pension and unemployment insurance, one-off payment included,
    // while health stays at 8.15 % of 3000, which is 244.50.
    for (auto [krv, keineSV] : {std::pair{2, 0}, std::pair{0, 1}}) {
        LohnVar lv = fall(2024, 6, 3000);
        lv.KRV = byte(krv);
        lv.KeineSV = keineSV;
        lv.Einmalzahlung = 1000;
        rechne(lv);
        EXPECT_EQ(lv.RV_AG + lv.RV_AN + lv.AV_AG + lv.AV_AN, 0);
        EXPECT_EQ(lv.RV_Einmal + lv.AV_Einmal, 0);
        EXPECT_EQ(lv.KV_AN, 24450);
        EXPECT_GT(lv.KV_Einmal_AN, 0);
    }
    // KRV 1 is the eastern ceiling from 2010, but uninsured before.
    LohnVar ost = fall(2024, 1, 8000);
    ost.KRV = 1;
    ost.Region = "Ost (andere)";
    rechne(ost);
    // 692.85 is 9.3 % of 7450, the eastern ceiling of 2024.
    EXPECT_EQ(ost.RV_AN, 69285);
    LohnVar alt = fall(2008, 1, 3000);
    alt.KRV = 1;
    rechne(alt);
    EXPECT_EQ(alt.RV_AN, 0);
}

// From 2025 the flowchart's KRV 1 means "not in the statutory pension
// insurance"; West and East share one ceiling.
TEST(SVBeitraege, Ab2025EineGrenzeUndKrv1OhneRente) {
    // KRV 1 now drops pension and unemployment contributions, one-off included, but not health.
    for (int jahr : {2025, 2026}) {
        LohnVar nicht = fall(jahr, 6, 3000);
        nicht.KRV = 1;
        nicht.Einmalzahlung = 1000;
        rechne(nicht);
        EXPECT_EQ(nicht.RV_AN + nicht.AV_AN + nicht.RV_Einmal + nicht.AV_Einmal, 0) << jahr;
        EXPECT_GT(nicht.KV_AN, 0) << jahr;

        // 9000 lies above the ceiling in both regions, so equal shares show that there is one
        // ceiling.
        LohnVar west = fall(jahr, 1, 9000), ost = fall(jahr, 1, 9000);
        ost.Region = "Ost (andere)";
        rechne(west);
        rechne(ost);
        EXPECT_EQ(ost.RV_AN, west.RV_AN) << jahr;
        EXPECT_EQ(ost.AV_AN, west.AV_AN) << jahr;
    }
}

// Private cover removes statutory KV and PV, one-off included. Premiums and subsidies are summed:
// 400 + 50 = 450 and 200 + 25 = 225. Pension still takes 9.3 % of the 1000 one-off, which is
// 93.00.
TEST(SVBeitraege, PrivatVersichertOhneKVundPV) {
    LohnVar lv = fall(2024, 1, 3000);
    lv.Privat = 1;
    lv.PKV_Beitrag = 400;
    lv.PPV_Beitrag = 50;
    lv.PKV_Zuschuss = 200;
    lv.PPV_Zuschuss = 25;
    lv.Einmalzahlung = 1000;
    rechne(lv);
    EXPECT_EQ(lv.KV_AN + lv.KV_AG + lv.PV_AN + lv.PV_AG, 0);
    EXPECT_EQ(lv.KV_Einmal_AN + lv.PV_Einmal_AN, 0);
    EXPECT_EQ(lv.PKV_PV_Beitrag, 450);
    EXPECT_EQ(lv.PKV_PV_Zuschuss, 225);
    EXPECT_EQ(lv.RV_Einmal, 9300);
}

// One-off payment 2024 in February: room of the months so far plus, under
// the March clause, the unused previous-year room.
TEST(SVBeitraege, Maerzklausel) {
    struct Fall {
        int monat, tageVorjahr;
        Zahl vorjahr;
        Cent rv, kv;
    };
    // Row one: 2 × 7550 − 2 × 3000 = 9100 of this year's room, plus 12 × 7300 − 50000 = 37600 of
    // last year's. That is 46700 at 9.3 %, giving 4343.10. Row two: 180 days give 43800 of last
    // year's room. April falls outside the clause.
    for (const Fall& f : {
             Fall{2, 360, 50000, 434310, 115730}, // 9100 + 37600; KV 4350 + 9850
             Fall{2, 180, 30000, 212970, 0},      // 9100 + 43800 - 30000
             Fall{2, 0, 50000, 84630, 0},         // no previous-year days: no clause
             Fall{4, 360, 50000, 169260, 0},      // April: 4 * 7550 - 4 * 3000
         }) {
        LohnVar lv = fall(2024, f.monat, 3000);
        // This holds the wages of the months before the current one, which already use up part of
        // the room.
        lv.Entgelt_Vormonate = 3000 * (f.monat - 1);
        lv.Einmalzahlung = 60000;
        lv.SV_Tage_Vorjahr = f.tageVorjahr;
        lv.Entgelt_Vorjahr = f.vorjahr;
        rechne(lv);
        EXPECT_EQ(lv.RV_Einmal, f.rv) << f.monat << " " << f.tageVorjahr;
        // Dividing the RV share by 93 and multiplying by 13 turns 9.3 % of the base into 1.3 %, so
        // AV must use the same base.
        EXPECT_EQ(lv.AV_Einmal, f.rv / 93 * 13) << "same base";
        // A KV of 0 in the table means the case is not checked for KV.
        if (f.kv) {
            EXPECT_EQ(lv.KV_Einmal_AN, f.kv);
        }
    }
}

// The wages so far are scaled to the year: 20000 on 120 days becomes 60000 on 360 and is written
// back into Entgelt_Vormonate. The room is 66000 − 60000 = 6000, and 9.95 % of that is 597.00.
TEST(SVBeitraege, EinmalzahlungBis2012RechnetAufJahrHoch) {
    LohnVar lv = fall(2010, 5, 3000);
    lv.SV_Tage_Jahr = 120;
    lv.Entgelt_Vormonate = 20000; // 60000 on 360 days
    lv.Einmalzahlung = 10000;
    rechne(lv);
    EXPECT_EQ(lv.Entgelt_Vormonate, Zahl(60000));
    EXPECT_EQ(lv.RV_Einmal, 59700); // 66000 - 60000 at 9.95 %
    // March clause of that method: the whole payment within the previous year's room
    LohnVar m = fall(2010, 2, 3000);
    m.SV_Tage_Jahr = 30;
    m.Entgelt_Vormonate = 6000; // 72000 > 66000
    m.SV_Tage_Vorjahr = 360;
    m.Entgelt_Vorjahr = 30000;
    m.Einmalzahlung = 10000;
    rechne(m);
    // The full 10000 at 9.95 % is 995.00.
    EXPECT_EQ(m.RV_Einmal, 99500);
}

// In 2000 and 2001 every one-off share is set to 0, overwriting the 77 placed there first.
TEST(SVBeitraege, DMJahreOhneEinmalzahlung) {
    for (int jahr : {2000, 2001}) {
        LohnVar lv = fall(jahr, 3, 5000);
        lv.RV_Einmal = lv.AV_Einmal = lv.KV_Einmal_AG = lv.KV_Einmal_AN = 77;
        lv.PV_Einmal_AG = lv.PV_Einmal_AN = 77;
        lv.Einmalzahlung = 1000;
        rechne(lv);
        EXPECT_EQ(lv.RV_Einmal + lv.AV_Einmal + lv.KV_Einmal_AG + lv.KV_Einmal_AN +
                      lv.PV_Einmal_AG + lv.PV_Einmal_AN,
                  0)
            << jahr;
    }
}

TEST(SVBeitraege, OstGrenzenDerDMJahre) {
    LohnVar j2000 = fall(2000, 1, 9000);
    j2000.Region = "Ost (andere)";
    rechne(j2000);
    EXPECT_EQ(j2000.KV_AG, 37275); // three quarters of 7100 = 5325 DM at 7 %
    EXPECT_EQ(j2000.RV_AG, 68515); // 7100 at 9.65 %
    LohnVar j2001 = fall(2001, 1, 9000);
    j2001.Region = "Ost (andere)";
    rechne(j2001);
    EXPECT_EQ(j2001.KV_AG, 45675); // 6525, not three quarters of 7300
}

// Lower-case "west" still yields the western amount. "Ost (sachsen)" with a small s is charged
// like other regions, so only "Ost (Sachsen)" gets the Saxony split.
TEST(SVBeitraege, RegionUndSachsen) {
    LohnVar west = fall(2024, 1, 8000);
    west.Region = "west";
    rechne(west);
    EXPECT_EQ(west.RV_AN, 70215);

    LohnVar klein = fall(2024, 1, 3000);
    klein.Region = "Ost (sachsen)";
    rechne(klein);
    EXPECT_EQ(klein.PV_AN, 5100); // no Saxony split: 1.7 %

    LohnVar sachsen = fall(2024, 1, 3000);
    sachsen.Region = "Ost (Sachsen)";
    rechne(sachsen);
    EXPECT_EQ(sachsen.PV_AN, 6600); // 2.2 %
    EXPECT_EQ(sachsen.PV_AG, 3600);
}

// On 2000 the employer pays 0.35 % (7.00) and the employee 1.35 % (27.00). The 1000 one-off is
// split 13.50 each, and PV_EZ_Differenz of 10.00 equals 1 % of the one-off.
TEST(SVBeitraege, SachsenBis2004UeberDenArbeitgeberteil) {
    LohnVar lv = fall(2002, 6, 2000);
    lv.Region = "Ost (Sachsen)";
    lv.Einmalzahlung = 1000;
    rechne(lv);
    EXPECT_EQ(lv.PV_AG, 700);
    EXPECT_EQ(lv.PV_AN, 2700);
    EXPECT_EQ(lv.PV_Einmal_AN, 1350);
    EXPECT_EQ(lv.PV_Einmal_AG, 1350);
    EXPECT_EQ(lv.PV_EZ_Differenz, 1000);
}

// PV_AN goes from 0.85 % of 3000 to 0.975 % in July 2008.
TEST(SVBeitraege, PflegesatzWechseltImJuli) {
    LohnVar juni = fall(2008, 6, 3000), juli = fall(2008, 7, 3000);
    rechne(juni);
    rechne(juli);
    EXPECT_EQ(juni.PV_AN, 2550);
    EXPECT_EQ(juli.PV_AN, 2925);

    // 2023: childless surcharge 0.35 -> 0.6, child reductions from July
    LohnVar k6 = fall(2023, 6, 3000), k7 = fall(2023, 7, 3000);
    k6.PV_Kinder = k7.PV_Kinder = 5;
    rechne(k6);
    rechne(k7);
    // With five children, 1.525 % in June falls to 0.7 % in July. Childless persons go from 1.875
    // % to 2.3 %.
    EXPECT_EQ(k6.PV_AN, 4575);
    EXPECT_EQ(k7.PV_AN, 2100); // 1.7 - 1.0
    LohnVar l6 = fall(2023, 6, 3000), l7 = fall(2023, 7, 3000);
    l6.Kinderlos = l7.Kinderlos = 1;
    l6.PV_Kinder = l7.PV_Kinder = -1;
    rechne(l6);
    rechne(l7);
    EXPECT_EQ(l6.PV_AN, 5625);
    EXPECT_EQ(l7.PV_AN, 6900);
    // PV_Kinder 0 without the Kinderlos flag is charged like one child, with no surcharge.
    for (int kinder : {0, 1}) {
        LohnVar lv = fall(2024, 1, 3000);
        lv.PV_Kinder = kinder;
        rechne(lv);
        EXPECT_EQ(lv.PV_AN, 5100);
    }
}

// At the upper end of the zone the full shares apply: 9.3 % of 2000 is 186.00, and UB_RV_Gesamt is
// 18.6 % of it. 409 is half of the summed rates 18.6 + 2.6 + 16.3 + 3.4 = 40.9 % on 2000.
TEST(SVBeitraege, UebergangsbereichAnDerObergrenze) {
    LohnVar lv = fall(2024, 3, 2000);
    rechne(lv, 3);
    EXPECT_EQ(lv.RV_AN, 18600);
    EXPECT_EQ(lv.RV_AG, 18600);
    EXPECT_EQ(lv.KV_AN, 16300);
    EXPECT_EQ(lv.PV_AN, 3400);
    EXPECT_EQ(lv.UB_RV_Gesamt, Zahl(372));
    EXPECT_EQ(lv.UB_AG_Gesamt, Zahl(409));
}

// The transition zone of 2025 and 2026 (G = mini-job limit 556 and 603,
// OG 2000), computed separately from the statutory formula with the
// year's F, for AE = 1000: childless in Saxony against three children.
TEST(SVBeitraege, Uebergangsbereich2025und2026) {
    struct Fall {
        int jahr;
        Zahl kvz;
        int pvKinder, pvs, pvz;
        Cent rv, av, kv, pv;
        Zahl ubRv, ubKv, ubPv, ubAg;
    } faelle[] = {
        {2025, 2.5_z, 1, 0, 0, 5719, 799, 5257, 1106, 162.24_z, 149.16_z, 31.4_z, 236.66_z},
        {2026, 2.9_z, 1, 0, 0, 5285, 738, 4973, 1023, 158.86_z, 149.46_z, 30.75_z, 241.09_z},
        {2026, 2.9_z, -1, 1, 1, 5285, 738, 4973, 1819, 158.86_z, 149.46_z, 30.75_z, 238.25_z},
        {2026, 2.9_z, 3, 0, 0, 5285, 738, 4973, 738, 158.86_z, 149.46_z, 30.75_z, 241.09_z},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << " PV_Kinder " << f.pvKinder);
        LohnVar lv = fall(f.jahr, 5, 1000);
        lv.KVZ = f.kvz;
        lv.PV_Kinder = f.pvKinder;
        lv.Kinderlos = f.pvKinder == -1;
        lv.PVS = byte(f.pvs);
        lv.PVZ = byte(f.pvz);
        // Only the Saxony case sets the region, so PVS and the region agree.
        if (f.pvs) lv.Region = "Ost (Sachsen)";
        rechne(lv, 3);
        EXPECT_EQ(lv.RV_AN, f.rv);
        EXPECT_EQ(lv.AV_AN, f.av);
        EXPECT_EQ(lv.KV_AN, f.kv);
        EXPECT_EQ(lv.PV_AN, f.pv);
        EXPECT_EQ(lv.UB_RV_Gesamt, f.ubRv);
        EXPECT_EQ(lv.UB_KV_Gesamt, f.ubKv);
        EXPECT_EQ(lv.UB_PV_Gesamt, f.ubPv);
        EXPECT_EQ(lv.UB_AG_Gesamt, f.ubAg);
    }
}

TEST(SVBeitraege, Uebergangsbereich2023JuniJuli) {
    LohnVar juni = fall(2023, 6, 1000), juli = fall(2023, 7, 1000);
    juni.PV_Kinder = juli.PV_Kinder = 2;
    juni.Uebergangsbereich_neu = juli.Uebergangsbereich_neu = 1;
    rechne(juni, 3);
    rechne(juli, 3);
    EXPECT_EQ(juni.PV_AN, 989); // 1.525 on 648.65
    EXPECT_EQ(juli.PV_AN, 940); // 1.45
}

// October 2022 uses the new formula: every employee share falls, and UB_AG_Gesamt becomes positive
// where September leaves it at 0.
TEST(SVBeitraege, Gleitzone2022SeptemberGegenOktober) {
    LohnVar sep = fall(2022, 9, 1000), okt = fall(2022, 10, 1000);
    sep.KVZ = okt.KVZ = 1.3_z;
    sep.Uebergangsbereich_neu = okt.Uebergangsbereich_neu = 1;
    rechne(sep, 3);
    rechne(okt, 3);
    EXPECT_EQ(sep.RV_AN, 8564);
    EXPECT_EQ(sep.AV_AN, 1106);
    EXPECT_EQ(sep.KV_AN, 7321);
    EXPECT_EQ(sep.PV_AN, 1405);
    EXPECT_EQ(sep.UB_AG_Gesamt, Zahl(0));
    EXPECT_EQ(okt.RV_AN, 6613);
    EXPECT_EQ(okt.AV_AN, 853);
    EXPECT_EQ(okt.KV_AN, 5653);
    EXPECT_EQ(okt.PV_AN, 1084);
    EXPECT_GT(okt.UB_AG_Gesamt, 0);
}

// Contracts from before 2013 at 425 and at 825 are compared, with and without the 800–850 flag,
// which lowers RV_AN from 77.97 to 76.67. Mode 1 gives the same RV_AN for 425 as mode 3 gives
// RV_AG.
TEST(SVBeitraege, Altvertraege2013) {
    LohnVar alt = fall(2013, 5, 425);
    alt.Eintritt_vor_2013 = 1;
    rechne(alt, 3);
    EXPECT_EQ(alt.RV_AG, 4017);
    EXPECT_EQ(alt.RV_AN, 2319);

    LohnVar neu = fall(2013, 5, 825);
    neu.Eintritt_vor_2013 = 1;
    neu.Gleitzone_neu_800_850 = 1;
    rechne(neu, 3);
    EXPECT_EQ(neu.RV_AN, 7667);

    LohnVar ohne = fall(2013, 5, 825);
    ohne.Eintritt_vor_2013 = 1;
    rechne(ohne, 3);
    EXPECT_EQ(ohne.RV_AN, 7797);

    LohnVar mode1 = fall(2013, 5, 425);
    mode1.Eintritt_vor_2013 = 1;
    rechne(mode1, 1);
    EXPECT_EQ(mode1.RV_AN, 4017);
}

TEST(SVBeitraege, Gleitzone2006JuniJuli) {
    LohnVar juni = fall(2006, 6, 600), juli = fall(2006, 7, 600);
    rechne(juni, 3);
    rechne(juli, 3);
    EXPECT_EQ(juni.RV_AN, 4278);
    EXPECT_EQ(juli.RV_AN, 4742);
}

// The rounding decides on the decimal digits: 1.005 and 2.675 go up, 1.0049 stays.
TEST(SVRunden, Runden2EntscheidetAmDezimaltext) {
    using sv::Runden2;
    EXPECT_EQ(Runden2(2, 1.005_z), 1.01_z);
    EXPECT_EQ(Runden2(2, 2.675_z), 2.68_z);
    EXPECT_EQ(Runden2(2, 1.0049_z), 1.00_z);
    EXPECT_EQ(Runden2(2, 1.0061_z), 1.01_z);
    EXPECT_EQ(Runden2(2, -1.004_z), -1.00_z);
    EXPECT_EQ(Runden2(2, -1.006_z), -1.01_z);
    // A '5' after the kept digits rounds a negative value toward zero.
    EXPECT_EQ(Runden2(2, -1.005_z), -1.00_z);
    // 15 significant digits show 1.005 although the value is below it.
    EXPECT_EQ(Runden2(2, 1.005_z - Zahl::bruch(1, 1'000'000'000'000'000'000LL)), 1.01_z);
    // 666.666… rounds to 666.67.
    EXPECT_EQ(Runden2(2, Zahl(2000) / 3), 666.67_z);
}

TEST(SVRunden, AufrundenStellen) {
    using sv::Aufrunden_Stellen;
    // Any remainder in the cents rounds up, but 1.000000000001 stays at 1.00, since digits that
    // far down are not seen. Negatives move toward zero, so −1.019 gives −1.01.
    EXPECT_EQ(Aufrunden_Stellen(2, 1.0001_z), 1.01_z);
    EXPECT_EQ(Aufrunden_Stellen(2, 1.000000000001_z), 1.00_z);
    EXPECT_EQ(Aufrunden_Stellen(2, 0), 0);
    EXPECT_EQ(Aufrunden_Stellen(2, -1.019_z), -1.01_z);
}
