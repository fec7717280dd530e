// Record binding: which sources a design uses, the record count, and what record N puts on each
// bound object, with real objects and real series files.
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "datasources/RecordBinding.h"
#include "datasources/RecordJob.h"
#include "datasources/SeriesStore.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/PdfRecording.h"
#include "support/Decode.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Rendered {
    QString value, header, footer;
};

// A series folder, a spreadsheet table and the sources an assignment reads from them.
struct Binding {
    QTemporaryDir folder;
    SpreadsheetTable sheet;
    SeriesValueTable table;
    RecordSources sources;
    std::vector<Rendered> rendered;

    void series(const QString& name, int count, const QString& prefix) {
        QStringList values;
        for (int i = 1; i <= count; ++i)
            values << QStringLiteral("%1%2").arg(prefix).arg(i);
        ASSERT_TRUE(Write_Series(folder.path(), name, values));
    }
    void rows(int count) {
        for (int i = 1; i <= count; ++i)
            sheet.Create_List_By_Array({QStringLiteral("R%1").arg(i), QStringLiteral("H%1").arg(i)}, 2);
    }
    // What the recompute does, for `graphics`.
    void recompute(const BoundGraphics& graphics) {
        sources.useSeries = Check_Front_Side_Dataset_Is_Used(graphics);
        sources.useSpreadsheet = Check_Front_Side_Excel_Binding_Is_Used(graphics) && sheet.Row_Count() > 0;
        table = sources.useSeries ? Create_Dataset_binding_table(folder.path(), graphics) : SeriesValueTable{};
        sources.table = &table;
        sources.rows = &sheet.ListData;
        sources.excelTableRows = sources.useSpreadsheet ? sheet.Row_Count() : 0;
        const QString path = folder.path();
        sources.seriesExists = [path](const QString& name) { return Series_File_Exists(path, name); };
        sources.renderBarcode = [this](SKTGraphic&, const QString& v, const QString& h, const QString& f) {
            rendered.push_back({v, h, f});
            return tw::Picture::fromImage(QImage(40, 20, QImage::Format_ARGB32), tw::Size{40, 20});
        };
    }
    int records() const {
        return Record_Count(sources.useSeries ? Calculate_data_table_rows(table) : 0, sources.excelTableRows);
    }
};

std::shared_ptr<SKTText> text(int type, const QString& series = QString(), int column = -1) {
    auto t = std::make_shared<SKTText>();
    t->Set_text_value(QStringLiteral("fixed"));
    t->data_source_type = type;
    t->batch_list_name = series;
    t->excel_col_indx = column;
    return t;
}

std::shared_ptr<SKTBarcode> barcode(int type, const QString& series, int column = -1) {
    auto b = std::make_shared<SKTBarcode>();
    b->linear_font_val = QStringLiteral("FIXED");
    b->header_val = QStringLiteral("HEAD");
    b->footer_val = QStringLiteral("FOOT");
    b->data_source_type = type;
    b->batch_list_name = series;
    b->excel_col_indx = column;
    b->batch_hdr_list_index = -1;
    b->batch_ftr_list_index = -1;
    b->setBounds(tw::Rect(10, 10, 40, 20));
    b->Set_Barcode_image_control_bounds();
    b->Set_Barcode_image(tw::Picture::fromImage(QImage(40, 20, QImage::Format_ARGB32), tw::Size{40, 20}));
    return b;
}

QString textOf(const SKTGraphic& g) { return g.Text_Value; }

} // namespace

TEST(RecordBinding, SeriesAndColumnsGiveTheLongestCount) {
    Binding b;
    b.series(QStringLiteral("Three"), 3, QStringLiteral("t"));
    b.series(QStringLiteral("Seven"), 7, QStringLiteral("s"));
    b.rows(5);
    auto first = text(1, QStringLiteral("Three"));
    auto second = text(1, QStringLiteral("seven")); // found ignoring case
    auto columnText = text(2, QString(), 1);
    auto picture = std::make_shared<SKTImage>();
    picture->data_source_type = 2;
    picture->excel_col_indx = 1;
    auto columnBarcode = barcode(2, QString(), 1);
    const BoundGraphics graphics{first, second, columnText, picture, columnBarcode};
    b.recompute(graphics);
    ASSERT_TRUE(b.sources.useSeries);
    ASSERT_TRUE(b.sources.useSpreadsheet);
    EXPECT_EQ(b.records(), 7);

    Assign_Batch_Values_To_Control(1, graphics, b.sources);
    EXPECT_EQ(textOf(*first), QStringLiteral("t2"));
    EXPECT_EQ(textOf(*second), QStringLiteral("s2"));
    EXPECT_EQ(textOf(*columnText), QStringLiteral("R2"));
    EXPECT_EQ(picture->_file_path, QStringLiteral("R2"));
    ASSERT_FALSE(b.rendered.empty());
    EXPECT_EQ(b.rendered.back().value, QStringLiteral("R2"));

    // The seventh record: past the short series and past the table's rows.
    Assign_Batch_Values_To_Control(6, graphics, b.sources);
    EXPECT_EQ(textOf(*first), QString());
    EXPECT_EQ(textOf(*second), QStringLiteral("s7"));
    EXPECT_EQ(textOf(*columnText), QString());
    EXPECT_EQ(picture->_file_path, QString());
    EXPECT_TRUE(columnBarcode->_barcode_image.isNull());
}

TEST(RecordBinding, OnlyPrintedObjectsSwitchSeriesOn) {
    Binding b;
    b.series(QStringLiteral("Codes"), 4, QStringLiteral("c"));
    auto hidden = text(1, QStringLiteral("Codes"));
    hidden->print_object = 1;
    b.recompute({hidden});
    EXPECT_FALSE(b.sources.useSeries);
    EXPECT_EQ(b.records(), 1);
    Assign_Batch_Values_To_Control(2, {hidden}, b.sources);
    EXPECT_EQ(textOf(*hidden), QStringLiteral("fixed"));
    // No bindings at all: one record.
    b.recompute({text(0)});
    EXPECT_EQ(b.records(), 1);
}

TEST(RecordBinding, BarcodeHeaderAndFooterRules) {
    Binding b;
    b.series(QStringLiteral("Heads"), 2, QStringLiteral("h"));
    b.series(QStringLiteral("Short"), 2, QStringLiteral("v"));
    b.series(QStringLiteral("Long"), 4, QStringLiteral("l"));
    auto headerOnly = barcode(1, QString());
    headerOnly->batch_hdr_list_name = QStringLiteral("Heads");
    auto shortValues = barcode(1, QStringLiteral("Short"));
    auto longer = text(1, QStringLiteral("Long"));
    const BoundGraphics graphics{headerOnly, shortValues, longer};
    b.recompute(graphics);
    ASSERT_EQ(b.records(), 4);

    Assign_Batch_Values_To_Control(0, graphics, b.sources);
    ASSERT_EQ(b.rendered.size(), 2u);
    // A header series alone: the fixed value with the header from the series.
    EXPECT_EQ(b.rendered[0].value, QStringLiteral("FIXED"));
    EXPECT_EQ(b.rendered[0].header, QStringLiteral("h1"));
    EXPECT_EQ(b.rendered[0].footer, QStringLiteral("FOOT"));
    EXPECT_EQ(b.rendered[1].value, QStringLiteral("v1"));

    b.rendered.clear();
    Assign_Batch_Values_To_Control(3, graphics, b.sources);
    // Beyond the header series the header is empty, not the fixed one; beyond the value series
    // the barcode has no picture.
    ASSERT_EQ(b.rendered.size(), 1u);
    EXPECT_EQ(b.rendered[0].header, QString());
    EXPECT_TRUE(shortValues->_barcode_image.isNull());
    EXPECT_FALSE(headerOnly->_barcode_image.isNull());
}

TEST(RecordBinding, ColumnBoundBarcodes) {
    Binding b;
    b.sheet.Create_List_By_Array({QStringLiteral("V1"), QString()}, 2);
    b.sheet.Create_List_By_Array({QStringLiteral("V2"), QStringLiteral("H2")}, 2);
    auto fixedValue = barcode(2, QString(), -1);
    fixedValue->batch_hdr_list_index = 2;
    fixedValue->batch_ftr_list_index = 1;
    b.recompute({fixedValue});
    ASSERT_TRUE(b.sources.useSpreadsheet);
    Assign_Batch_Values_To_Control(0, {fixedValue}, b.sources);
    Assign_Batch_Values_To_Control(1, {fixedValue}, b.sources);
    ASSERT_EQ(b.rendered.size(), 2u);
    EXPECT_EQ(b.rendered[0].value, QStringLiteral("FIXED"));
    EXPECT_EQ(b.rendered[0].header, QString()); // an empty cell gives an empty header
    EXPECT_EQ(b.rendered[0].footer, QStringLiteral("V1"));
    EXPECT_EQ(b.rendered[1].header, QStringLiteral("H2"));

    // A table without rows switches the spreadsheet off for the batch.
    b.sheet.Clear_Rows();
    b.recompute({fixedValue});
    EXPECT_FALSE(b.sources.useSpreadsheet);
    EXPECT_EQ(b.records(), 1);
}

TEST(RecordBinding, ValuesComeFromTheLastRecompute) {
    Binding b;
    b.series(QStringLiteral("Names"), 3, QStringLiteral("n"));
    auto t = text(1, QStringLiteral("Names"));
    b.recompute({t});
    b.series(QStringLiteral("Names"), 3, QStringLiteral("new"));
    Assign_Batch_Values_To_Control(0, {t}, b.sources);
    EXPECT_EQ(textOf(*t), QStringLiteral("n1"));
    // A deleted series leaves what the object shows.
    QFile::remove(Series_File_Path(b.folder.path(), QStringLiteral("Names")));
    Assign_Batch_Values_To_Control(2, {t}, b.sources);
    EXPECT_EQ(textOf(*t), QStringLiteral("n1"));
}

// A spreadsheet column whose two top cells are empty, written as a series the way an import
// writes one, keeps every value in its record's row.
TEST(RecordBinding, EmptyTopCellsKeepTheirRows) {
    Binding b;
    ASSERT_TRUE(Write_Series(b.folder.path(), QStringLiteral("Column"), {QString(), QString(), QStringLiteral("C3"), QStringLiteral("C4")}));
    b.series(QStringLiteral("Other"), 4, QStringLiteral("o"));
    auto column = text(1, QStringLiteral("Column"));
    auto other = text(1, QStringLiteral("Other"));
    b.recompute({column, other});
    EXPECT_EQ(b.records(), 4);
    const QString expected[] = {QString(), QString(), QStringLiteral("C3"), QStringLiteral("C4")};
    for (int row = 0; row < 4; ++row) {
        Assign_Batch_Values_To_Control(row, {column, other}, b.sources);
        EXPECT_EQ(textOf(*column), expected[row]) << row;
        EXPECT_EQ(textOf(*other), QStringLiteral("o%1").arg(row + 1)) << row;
    }
}

TEST(RecordBinding, BarcodesAreCentredInSinglePrecision) {
    const tw::Rect frame(10.3, 20.7, 101.1, 33.3);
    const tw::Point origin = Centred_Barcode_Origin(frame, tw::Size{60.2, 21.4});
    EXPECT_EQ(origin.x, double(10.3f + 101.1f / 2.0f - 60.2f / 2.0f));
    EXPECT_EQ(origin.y, double(20.7f + 33.3f / 2.0f - 21.4f / 2.0f));
    EXPECT_NE(origin.x, 10.3 + 101.1 / 2 - 60.2 / 2); // the double-precision answer differs
}

TEST(RecordBinding, RecordBarcodesDecodeToTheirValues) {
    Binding b;
    ASSERT_TRUE(Write_Series(b.folder.path(), QStringLiteral("Codes"),
                             {QStringLiteral("A-100"), QStringLiteral("B-200"), QStringLiteral("C-300")}));
    auto code = std::make_shared<SKTBarcode>();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Codes");
    code->setBounds(tw::Rect(50, 50, 100, 60));
    code->Set_Barcode_image_control_bounds();
    b.recompute({code});
    b.sources.renderBarcode = [](SKTGraphic& g, const QString& v, const QString& h, const QString& f) {
        return Get_Image_From_Val(Barcode_Settings_From_Graphic(g, false, Barcode_Logo_List()), v, h, f);
    };
    for (int row = 0; row < 3; ++row) {
        Assign_Batch_Values_To_Control(row, {code}, b.sources);
        const tw::Picture picture = code->_barcode_image;
        ASSERT_TRUE(picture.isValid()) << row;
        const testdecode::Decoded read = testdecode::decode(testdecode::onWhite(picture.renderAtResolution(288), 40));
        EXPECT_TRUE(read.ok) << row;
        EXPECT_EQ(read.text, b.table.values[0]->at(row)) << row;
        // Centred on the frame it was laid out at.
        const tw::Point origin = Centred_Barcode_Origin(code->bar_image_ctrl_bounds, picture.size());
        EXPECT_EQ(code->bounds().origin, origin);
    }
}

TEST(RecordBinding, RowMinusOneIsRowZeroForAJob) {
    Binding b;
    b.series(QStringLiteral("Names"), 3, QStringLiteral("n"));
    auto t = text(1, QStringLiteral("Names"));
    b.recompute({t});
    auto job = std::make_shared<RecordJob>();
    job->design.push_back(t->archivedData());
    job->barcodeSettings.push_back(std::nullopt);
    job->frame = tw::Rect(0, 0, 200, 100);
    job->useSeries = true;
    job->table = b.table;
    job->existingSeries = {QStringLiteral("Names")};
    RecordLabelMaker maker(job);
    ASSERT_TRUE(maker.labelOf(-1));
    ASSERT_EQ(maker.graphics().size(), 1u);
    EXPECT_EQ(textOf(*maker.graphics().front()), QStringLiteral("n1"));
    ASSERT_TRUE(maker.labelOf(2));
    EXPECT_EQ(textOf(*maker.graphics().front()), QStringLiteral("n3"));
    EXPECT_EQ(textOf(*t), QStringLiteral("fixed")); // the design's own object is untouched
}

// Labels made for a PDF are painted when drawn, each from a copy of the design lent to it: labels
// held together still show their own records (a copy is not handed to the next record while a
// label painted from it lives), and each equals the recorded label of its record.
TEST(RecordBinding, PdfLabelsHeldTogetherShowTheirOwnRecords) {
    const QStringList values{QStringLiteral("A-100"), QStringLiteral("B-200"), QStringLiteral("C-300")};
    auto code = std::make_shared<SKTBarcode>();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Codes");
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    code->setBounds(tw::Rect(20, 20, 160, 70));
    code->Set_Barcode_image_control_bounds();
    auto job = std::make_shared<RecordJob>();
    job->design = {code->archivedData()};
    job->barcodeSettings = {Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List())};
    job->frame = tw::Rect(0, 0, 200, 110);
    job->useSeries = true;
    job->table.names = {QStringLiteral("Codes")};
    job->table.values = {values};
    job->existingSeries = job->table.names;

    const auto labels = Record_Label_Pictures(job);
    std::vector<tw::Picture> painted;
    {
        const tw::RecordingForPdf forPdf;
        for (int row = 0; row < values.size(); ++row)
            painted.push_back(labels(row));
    }
    for (int row = 0; row < values.size(); ++row) {
        const tw::Picture recorded = labels(row);
        ASSERT_TRUE(painted[size_t(row)].isValid()) << row;
        ASSERT_TRUE(recorded.isValid()) << row;
        EXPECT_EQ(painted[size_t(row)].size(), recorded.size()) << row;
        const QImage pixels = painted[size_t(row)].renderAtResolution(288);
        const testdecode::Decoded read = testdecode::decode(testdecode::onWhite(pixels, 40));
        EXPECT_TRUE(read.ok) << row;
        EXPECT_EQ(read.text, values[row]) << row;
        EXPECT_TRUE(pixels == recorded.renderAtResolution(288)) << row;
    }
}
