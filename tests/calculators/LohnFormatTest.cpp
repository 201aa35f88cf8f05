#include "LohnFormat.h"

#include <gtest/gtest.h>

using namespace brenvik;

// Rounding half away from zero, the sign of amounts that round to zero,
// zero padding, thousands dots, and fractions (percentages) rounded from
// their exact value.
TEST(LohnFormat, NumberTextsRoundHalfAwayFromZero) {
    struct Fall {
        Zahl x;
        int stellen;
        bool tausender;
        const char* text;
    } faelle[] = {
        {1234.5_z, 2, true, "1.234,50"},
        {-1234.5_z, 2, true, "-1.234,50"},
        {1234.5_z, 2, false, "1234,50"},
        {0.005_z, 2, true, "0,01"},
        {-0.005_z, 2, true, "-0,01"},
        {-0.004_z, 2, true, "0,00"},
        {999.995_z, 2, true, "1.000,00"},
        {21474836.47_z, 2, true, "21.474.836,47"},
        {1234567.5_z, 0, true, "1.234.568"},
        {123, 3, false, "123,000"},
        {0.0625_z, 3, false, "0,063"},
        {Zahl(1) / 3, 2, false, "0,33"},
        {Zahl(-2) / 3, 2, false, "-0,67"},
        {Zahl(1) / 8, 2, false, "0,13"},
        {Zahl(1) / 3, 8, false, "0,33333333"},
        {Zahl(123456789) / 7, 1, true, "17.636.684,1"},
        {Zahl::dezimal(12345678901234567, 17), 2, false, "0,12"},
        {Zahl::dezimal(-5, 18), 0, false, "0"},
        {Zahl::dezimal(INT64_MAX / 100, 0), 2, false, "92233720368547758,00"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(formatZahl(f.x, f.stellen, f.tausender), f.text) << f.x.text(12);
    EXPECT_EQ(formatProzent(12.345_z), "(12,35 %)");
    // beyond the 64-bit digits of the text: refused as before, never wrapped
    EXPECT_THROW(formatZahl(Zahl::bruch(i128(1) << 70, 3), 2, true), ZahlUeberlauf);
    EXPECT_THROW(formatZahl(Zahl::dezimal(INT64_MAX / 10, 0), 2, true), ZahlUeberlauf);
}
