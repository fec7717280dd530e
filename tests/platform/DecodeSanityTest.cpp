/*
 * Checks the test decoder itself: a spelled-out EAN-8 module string goes through linearModules and
 * decode, and must come back as the right digits and format.
 */
#include "support/Decode.h"
#include <gtest/gtest.h>
TEST(Decode, Sanity) {
    // EAN-8 "96385074": L-codes for 9638, R-codes 5074
    std::string m = "101"
                    "0001011"
                    "0101111"
                    "0111101"
                    "0110111"
                    "01010"
                    "1001110"
                    "1110010"
                    "1000100"
                    "1011100"
                    "101";
    // The string holds 3 + 28 + 5 + 28 + 3 = 67 modules.
    auto d = testdecode::decode(testdecode::linearModules(m));
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.text.toStdString(), "96385074");
    EXPECT_EQ(d.format, "EAN-8");
}
