// Why a value cannot be encoded, as the barcode window and the record lists say it: one row per
// reason, each checked against the engine's own refusal so that a reason is never given for a
// value that draws.
#include "EngineTestSupport.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/ValueFault.h"

#include <gtest/gtest.h>

using enginetest::settingsFor;

TEST(ValueFault, EachRefusedValueHasItsOwnReason) {
    const struct {
        const char* title;
        int twoD;
        QString value;
        const char* reason; // "" when the value is encoded
        int qrVersionIndex = 0;
        const char* dmFormat = "Auto";
    } cases[] = {
        // The five records of a series bound to an EAN-13.
        {"EAN-13", 0, "590123412345", ""},
        {"EAN-13", 0, "12345ABC9012", "EAN-13 takes digits only"},
        {"EAN-13", 0, "12345", "EAN-13 takes 12 digits, or 13 with its check digit"},
        {"EAN-13", 0, "", "the value is empty"},
        {"EAN-13", 0, "4006381333932", "the check digit should be 1"},
        {"EAN-13", 0, "4006381333931", ""},
        {"EAN-8", 0, "96385075", "the check digit should be 4"},
        {"EAN-8", 0, "963850", "EAN-8 takes 7 digits, or 8 with its check digit"},
        {"UPCA", 0, "036000291453", "the check digit should be 2"},
        {"UPCE", 0, "2123450", "UPCE starts with 0 or 1"},
        {"UPCE", 0, "01234506", "the check digit should be 5"},
        {"Code 39", 0, "ITEM #1", "Code 39 cannot encode \u201C#\u201D"},
        {"Code 39", 0, "A*B", "Code 39 cannot encode \u201C*\u201D"},
        {"Code 128", 0, QStringLiteral("caf\u00E9"), "Code 128 cannot encode \u201C\u00E9\u201D"},
        {"Code 128", 0, QString(400, QLatin1Char('x')), "too long for Code 128"},
        {"Code 128 SET A", 0, "SET a", "Code 128 SET A cannot encode \u201Ca\u201D"},
        {"Code 128 SET C", 0, "12A4", "Code 128 SET C takes digits only"},
        {"Interleaved 2 of 5", 0, "12 4", "Interleaved 2 of 5 takes digits only"},
        {"Codabar", 0, "12A4", "Codabar cannot encode \u201CA\u201D"},
        {"PostNet", 0, "1234", "PostNet takes 5, 9 or 11 digits"},
        {"Planet", 0, "1234567890123", ""},
        {"Japan Post Barcode", 0, "12345", "Japan Post Barcode takes at least 7 characters"},
        {"Japan Post Barcode", 0, "12A4567-1", "Japan Post Barcode starts with 7 digits"},
        {"QR Code", 1, QString(60, QLatin1Char('a')), "too long for QR Code Version 2", 2},
        {"QR Code", 1, QString(20, QLatin1Char('a')), "", 2},
        {"QR Code", 1, QString(4000, QLatin1Char('a')), "too long for a QR Code"},
        {"QR Code", 1, "", "the value is empty"},
        {"PDF417", 1, QStringLiteral("\u20AC 10"), "PDF417 cannot encode \u201C\u20AC\u201D"},
        {"PDF417", 1, QString(3000, QLatin1Char('a')), "too long for PDF417"},
        {"DataMatrix", 1, QString(40, QLatin1Char('a')), "too long for DataMatrix C10X10", 0, "C10X10"},
        {"DataMatrix", 1, QString(40, QLatin1Char('a')), ""},
    };
    for (const auto& c : cases) {
        BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title), c.twoD);
        s.qr_version_index = c.qrVersionIndex;
        s.dm_format = QString::fromUtf8(c.dmFormat);
        const QString reason = QString::fromUtf8(c.reason);
        const QString shown = c.value.left(20);
        EXPECT_EQ(Barcode_Value_Fault(s, c.value), reason) << c.title << " " << shown.toStdString();
        // A reason only where the engine draws nothing.
        EXPECT_EQ(Get_Image_From_Val(s, c.value, {}, {}).isNull(), !reason.isEmpty())
            << c.title << " " << shown.toStdString();
    }
}

// A symbol larger than its resolution draws (a size a design file brought: the fields refuse it)
// is not drawn, and the reason names the largest size there, never the value; a size within it
// draws the same value.
TEST(ValueFault, ASymbolTooLargeForItsResolutionIsNamedBySize) {
    const struct {
        const char* title;
        int qrSize;
        int pdfWidth;
        int dmModule;
        int dpi;
        const char* reason; // "" when drawn
    } cases[] = {
        {"QR Code", 2000, 100, 2, 600, "QR Code takes a size of at most 491 pt at 600 dpi"},
        {"QR Code", 1960, 100, 2, 300, "QR Code takes a size of at most 983 pt at 300 dpi"},
        {"QR Code", 491, 100, 2, 600, ""},
        {"PDF417", 60, 5000, 2, 600, "PDF417 takes a size of at most 491 pt at 600 dpi"},
        {"PDF417", 60, 400, 2, 600, ""},
        // A rectangle 32 modules long: 32 x 15 + 2 points is within the 491.
        {"DataMatrix", 60, 100, 100, 600, "DataMatrix of 32 modules takes a module size of at most 15 pt at 600 dpi"},
        {"DataMatrix", 60, 100, 15, 600, ""},
    };
    const QString value = QStringLiteral("BIG-000-0001");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " at " << c.dpi << " dpi, " << c.qrSize << "/" << c.pdfWidth
                                        << "/" << c.dmModule);
        BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title), 1);
        s.HeightText_2D = c.qrSize;
        s.Pdf_widthText_2D = c.pdfWidth;
        s.dm_moduleStepper_2D = c.dmModule;
        s.USED_DPI_VALUE = c.dpi;
        EXPECT_EQ(Barcode_Value_Fault(s, value).toStdString(), c.reason);
        EXPECT_EQ(Get_Image_From_Val(s, value, {}, {}).isNull(), *c.reason != '\0');
    }
}
