// Record pictures of the barcode setting mode, the count with print quantities, and the
// panel's value check.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeRecords.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/Barcode_Gen.h"
#include "support/RecordingBarcodeGenWindow.h"
#include "support/ScriptedAlerts.h"
#include "symbology/Code128Barcode.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

BarcodeRecordJob listJob() {
    BarcodeRecordJob job;
    job.settings = enginetest::settingsFor(QStringLiteral("Code 128"));
    job.settings.value = QStringLiteral("PANEL");
    job.settings.header = QStringLiteral("Panel header");
    job.settings.footer = QStringLiteral("Panel footer");
    job.listRows = {{QStringLiteral(" ROW0 "), QStringLiteral("H0"), QStringLiteral("F0"), QStringLiteral("1")},
                    {QStringLiteral("ROW1"), QStringLiteral("H1"), QStringLiteral("F1"), QStringLiteral("1")}};
    for (const BarcodeValueRow& row : job.listRows)
        job.grid.append(row);
    job.Total_Barcode_Label_wd_Batch = 2;
    job.Total_Label_Wd_PQ = 2;
    return job;
}

bool samePicture(const tw::Picture& a, const tw::Picture& b) {
    return a.isValid() && b.isValid() && a.size() == b.size() && a.renderAtResolution(144) == b.renderAtResolution(144);
}

} // namespace

TEST(Records, ValueListRowsWithEachCheckBox) {
    // Each check box takes its part from the row when on, from the panel when off.
    for (int mask = 0; mask < 8; ++mask) {
        BarcodeRecordJob job = listJob();
        job.barcode_value_chk = mask & 1;
        job.barcode_header_chk = mask & 2;
        job.barcode_footer_chk = mask & 4;
        const QString value = job.barcode_value_chk ? QStringLiteral("ROW0") : QStringLiteral("PANEL");
        const QString header = job.barcode_header_chk ? QStringLiteral("H0") : QStringLiteral("Panel header");
        const QString footer = job.barcode_footer_chk ? QStringLiteral("F0") : QStringLiteral("Panel footer");
        const tw::Picture expected = Get_Image_From_Val(job.settings, value, header, footer);
        EXPECT_TRUE(samePicture(Get_Image_From_List_Val(job, 0), expected)) << mask;
        EXPECT_TRUE(samePicture(Get_Image_From_Barcode_Grid(job, 0), expected)) << mask;
    }
}

TEST(Records, InPixelsTheRecordTakesTheRasterRoadAtTheSettingsResolution) {
    BarcodeRecordJob job = listJob();
    job.barcode_value_chk = job.barcode_header_chk = job.barcode_footer_chk = true;
    job.settings.USED_DPI_VALUE = 300;
    job.inPixels = true;
    const tw::Picture picture = Get_Image_From_List_Val(job, 1);
    ASSERT_TRUE(picture.isValid());
    EXPECT_FALSE(picture.isVector());
    const tw::Picture expected = Get_Image_From_Val_In_Pixels(job.settings, QStringLiteral("ROW1"),
                                                              QStringLiteral("H1"), QStringLiteral("F1"));
    EXPECT_TRUE(picture.image() == expected.image());
    EXPECT_EQ(picture.pixelsWide(), int(std::lround(picture.size().width * 300 / 72.0)));
}

TEST(Records, SeriesAndTotals) {
    BarcodeRecordJob job = listJob();
    job.valueListSource = false;
    job.barcode_value_chk = true;
    job.val_combo_value = {QStringLiteral("S0")};
    job.currentBarcodePicture = Get_Image_From_Val(job.settings, QStringLiteral("CURRENT"), {}, {});
    EXPECT_TRUE(samePicture(Get_Image_From_List_Val(job, 0),
                            Get_Image_From_Val(job.settings, QStringLiteral("S0"), job.settings.header,
                                               job.settings.footer)));
    // A series shorter than the index leaves the value empty: no picture.
    EXPECT_TRUE(Get_Image_From_List_Val(job, 1).isNull());
    // At or past the total: the current barcode's picture.
    EXPECT_TRUE(samePicture(Get_Image_From_List_Val(job, 2), job.currentBarcodePicture));
    EXPECT_TRUE(samePicture(Get_Image_From_Barcode_Grid(job, 5), job.currentBarcodePicture));
    // A header series shorter than the index gives an empty header, not the panel's.
    job.barcode_value_chk = false;
    job.barcode_header_chk = true;
    EXPECT_TRUE(samePicture(Get_Image_From_List_Val(job, 1),
                            Get_Image_From_Val(job.settings, QStringLiteral("PANEL"), QString(), job.settings.footer)));
}

TEST(Records, TotalCountWithPrintQuantities) {
    const QList<BarcodeValueRow> rows{{{}, {}, {}, QStringLiteral("3")},
                                      {{}, {}, {}, QStringLiteral(" 2 ")},
                                      {{}, {}, {}, QStringLiteral("x")}};
    EXPECT_EQ(Get_Total_Count_With_PQ(3, false, rows), 5);
    EXPECT_EQ(Get_Total_Count_With_PQ(4, false, rows), 5); // the fourth row is missing
    EXPECT_EQ(Get_Total_Count_With_PQ(1, false, rows), 3);
    EXPECT_EQ(Get_Total_Count_With_PQ(4, true, rows), 4);
}

TEST(Records, PanelCheck) {
    ScopedScriptedAlerts alerts;
    const QString message = QStringLiteral("Invalid barcode value or value is too long.\n");
    const struct {
        const char* value;
        int twoD;
        bool pass;
        const char* reason = "";
    } cases[] = {
        {"", 0, false, "the value is empty"},
        {"", 1, false, "the value is empty"},
        {"caf\xc3\xa9", 0, false, "Code 128 cannot encode \u201C\u00E9\u201D"},
        {"caf\xc3\xa9", 1, true}, // non-ASCII is refused on the linear path only
        {"ABC", 0, true},
    };
    for (const auto& c : cases) {
        for (bool show : {false, true}) {
            BarcodeGenSettings s = enginetest::settingsFor(QStringLiteral("Code 128"), c.twoD);
            s.value = s.value2D = QString::fromUtf8(c.value);
            RecordingBarcodeGenWindow window;
            const size_t before = alerts->shown().size();
            EXPECT_EQ(Check_And_Validat_Barcode(s, show, false, &window), c.pass) << c.value;
            EXPECT_EQ(window.blankCount, c.pass ? 0 : 1);
            const size_t after = alerts->shown().size();
            EXPECT_EQ(after - before, (!c.pass && show) ? 1u : 0u) << c.value;
            if (after > before) {
                EXPECT_EQ(alerts->shown().back().request.message.trimmed(), message + QString::fromUtf8(c.reason));
            }
        }
    }
    // The image check: no preview picture fails; an invalid preview barcode fails.
    BarcodeGenSettings s = enginetest::settingsFor(QStringLiteral("EAN-13"));
    s.value = QStringLiteral("590123412345");
    RecordingBarcodeGenWindow window;
    EXPECT_FALSE(Check_And_Validat_Barcode(s, false, true, &window));
    window.hasImage = true;
    EXPECT_TRUE(Check_And_Validat_Barcode(s, false, true, &window));
    auto bad = std::make_shared<NKDCode128Barcode>();
    bad->setCodeSet(2);
    bad->initWithContent(QStringLiteral("ABC"));
    window.preview = bad;
    window.hasImage = true;
    EXPECT_FALSE(Check_And_Validat_Barcode(s, false, true, &window));
}
