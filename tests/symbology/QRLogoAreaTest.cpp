// The room a logo may take on a QR symbol, judged by the independent decoder: every module of
// the centred square turned to its opposite (the worst a logo can do) leaves every version at
// level H readable, and the square keeps clear of the patterns a scanner finds the symbol by.
#include "symbology/QRLogoArea.h"
#include "support/Decode.h"
#include "symbology/QREncoder.h"

#include <gtest/gtest.h>

TEST(QrLogoArea, EveryVersionAtLevelHReadsWithItsSquareInverted) {
    const QString value = QStringLiteral("https://tagwright.example/42");
    for (int version = 1; version <= 40; ++version) {
        const int side = QR_Logo_Side_In_Modules(version, 3);
        const int n = 17 + 4 * version;
        EXPECT_EQ(side % 2, 1) << "version " << version << ": the square lies on whole modules";
        // Clear of the finders, their separators and format information, the timing patterns,
        // and the alignment pattern nearest the bottom right corner.
        const int first = (n - side) / 2;
        EXPECT_GT(first, 8) << "version " << version;
        if (version > 1)
            EXPECT_LT(first + side - 1, n - 9) << "version " << version;
        // A short value in the smallest versions, a link in every larger one.
        const QString content = version < 4 ? QStringLiteral("0123") : value;
        const std::optional<DataMatrix> matrix =
            QREncoder::encodeWithECLevel(3, version, content, QRVersionRule::Exact);
        ASSERT_TRUE(matrix) << version;
        std::vector<std::vector<bool>> dark(static_cast<size_t>(n), std::vector<bool>(static_cast<size_t>(n)));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const bool covered = x >= first && x < first + side && y >= first && y < first + side;
                dark[size_t(y)][size_t(x)] = (matrix->valueAt(x, y) != 0) != covered;
            }
        testdecode::Options options;
        options.formats = "QRCode";
        options.pure = true;
        EXPECT_EQ(testdecode::decode(testdecode::gridModules(dark, 3), options).text, content)
            << "version " << version << ", square of " << side;
    }
}

// At H even the smallest symbol spares a logo of more than a module, and the room grows with
// the symbol.
TEST(QrLogoArea, RoomAtLevelHGrowsWithTheSymbol) {
    EXPECT_GE(QR_Logo_Side_In_Modules(1, 3), 3);
    EXPECT_GE(QR_Logo_Side_In_Modules(40, 3), QR_Logo_Side_In_Modules(10, 3));
    EXPECT_GE(QR_Logo_Side_In_Modules(10, 3), QR_Logo_Side_In_Modules(2, 3));
    EXPECT_EQ(QR_Logo_Side_In_Modules(0, 3), 0);
    EXPECT_EQ(QR_Logo_Side_In_Modules(41, 3), 0);
    EXPECT_EQ(QR_Logo_Side_In_Modules(5, 4), 0);
}
