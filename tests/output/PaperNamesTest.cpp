/*
 * Checks the lookup of a paper name from two side lengths given as text: listed sizes must be
 * found in either order, and others give an empty name.
 */
#include "output/PaperNames.h"

#include <gtest/gtest.h>

TEST(PaperNames, WholeNumbersInEitherOrder) {
    struct Case {
        const char* width;
        const char* height;
        const char* name;
    };
    // Both sides have to decide: 297.00 belongs to A3 and A4, 210.00 to A4 and A5. "216.00" x
    // "279.00" and "215.90" x "279.40" stay separate names, so rounding sides to whole numbers
    // would break a row.
    const Case table[] = {
        {"297.00", "420.00", "A3"},          {"210.00", "297.00", "A4"},
        {"148.00", "210.00", "A5"},          {"176.00", "250.00", "B5"},
        {"105.00", "241.00", "Envelope #10"}, {"120.00", "235.00", "Envelope Choukei 3"},
        {"110.00", "220.00", "Envelope DL"}, {"182.00", "257.00", "JIS B5"},
        {"197.00", "273.00", "ROC 16K"},     {"330.00", "483.00", "Super B/A3"},
        {"279.00", "432.00", "Tabloid"},     {"305.00", "457.00", "Tabloid Oversize"},
        {"216.00", "356.00", "US Legal"},    {"216.00", "279.00", "US Letter"},
        {"215.90", "279.40", "Letter"},      {"100.00", "148.00", "Postcard"},
        {"184.00", "267.00", "Executive"},
    };
    for (const Case& k : table) {
        const QString w = QLatin1String(k.width), h = QLatin1String(k.height);
        EXPECT_EQ(Find_Papaer_Name_From_Size(w, h), QLatin1String(k.name)) << k.name;
        EXPECT_EQ(Find_Papaer_Name_From_Size(h, w), QLatin1String(k.name)) << k.name << " landscape";
    }

    // Near misses: "210.0" differs from "210.00" only as text, and "296.99" by a hundredth.
    const Case none[] = {
        {"", "297.00", ""},
        {"210.00", "", ""},
        {"", "", ""},
        {"97.00", "210.00", ""}, // no longer taken for A4 by containment
        {"210.0", "297.0", ""},
        {"210.00", "296.99", ""},
        {"210.00 x 297.00", "210.00 x 297.00", ""},
    };
    // QString() equals any empty string, so a null or an empty result passes.
    for (const Case& k : none)
        EXPECT_EQ(Find_Papaer_Name_From_Size(QLatin1String(k.width), QLatin1String(k.height)), QString())
            << k.width << " x " << k.height;
}
