// The symbology menu and the title → class table of the linear path.
#include "barcodegen/SymbologyMenu.h"
#include "symbology/Code128Barcode.h"
#include "symbology/NKDBarcode.h"

#include <gtest/gtest.h>

TEST(SymbologyTable, TitlesGiveTheirClassAndCodeSet) {
    const struct {
        const char* title;
        const char* className;
        int codeSet; // -1: not Code 128
    } cases[] = {
        {"Code 39", "NKDCode39Barcode", -1},
        {"Extended Code 39", "NKDExtendedCode39Barcode", -1},
        {"Interleaved 2 of 5", "NKDInterleavedTwoOfFiveBarcode", -1},
        {"UPCA", "NKDUPCABarcode", -1},
        {"PostNet", "NKDPostnetBarcode", -1},
        {"Modified Plessey", "NKDModifiedPlesseyBarcode", -1},
        {"Modified Plessey (Hex)", "NKDModifiedPlesseyHexBarcode", -1},
        {"Industrial 2 of 5", "NKDIndustrialTwoOfFiveBarcode", -1},
        {"EAN-13", "NKDEAN13Barcode", -1},
        {"Code 128", "NKDCode128Barcode", 3},
        {"Code 128 SET A", "NKDCode128Barcode", 0},
        {"Code 128 SET B", "NKDCode128Barcode", 1},
        {"Code 128 SET C", "NKDCode128Barcode", 2},
        {"Codabar", "NKDCodabarBarcode", -1},
        {"UPCE", "NKDUPCEBarcode", -1},
        {"EAN-8", "NKDEAN8Barcode", -1},
        {"Royal Mail Barcode (RM4SCC / CBC)", "NKDRoyalMailBarcode", -1},
        {"Planet", "NKDPlanetBarcode", -1},
        {"Japan Post Barcode", "JapanPostBarcode", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<NKDBarcode> barcode = New_Linear_Barcode_For_Title(QString::fromUtf8(c.title));
        ASSERT_NE(barcode, nullptr);
        EXPECT_STREQ(barcode->className(), c.className);
        if (c.codeSet >= 0) {
            EXPECT_EQ(static_cast<NKDCode128Barcode&>(*barcode).codeSet(), c.codeSet);
        }
    }
    for (const char* unknown : {"Code 93", "", "code 39", "QR Code"})
        EXPECT_EQ(New_Linear_Barcode_For_Title(QString::fromUtf8(unknown)), nullptr) << unknown;
}

TEST(SymbologyTable, MenuOrder) {
    const QStringList& menu = Barcode_Symbology_Menu();
    EXPECT_EQ(Barcode_Symbology_Title(16), QStringLiteral("QR Code"));
    EXPECT_EQ(Barcode_Symbology_Title(-1), QString());
    EXPECT_EQ(Barcode_Symbology_Title(int(menu.size())), QString());
    // Every item draws: a linear title is in the table, a two-dimensional one among the titles
    // that draw.
    for (const QString& title : menu) {
        if (Barcode_Symbology_Is_2D(title)) {
            EXPECT_TRUE(Two_D_Barcode_Titles().contains(title)) << title.toStdString();
        } else {
            EXPECT_NE(New_Linear_Barcode_For_Title(title), nullptr) << title.toStdString();
        }
    }
    // A new graphic's value is valid on item 0.
    std::unique_ptr<NKDBarcode> first = New_Linear_Barcode_For_Title(Barcode_Symbology_Title(0));
    ASSERT_TRUE(first->initWithContent(QStringLiteral("0123")));
    EXPECT_TRUE(first->isContentValid());
}
