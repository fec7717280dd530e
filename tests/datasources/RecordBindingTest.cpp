// Record binding: which sources a design uses, the record count, and what record N puts on each
// bound object, with real objects and real series files.
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "canvas/Units.h"
#include "datasources/RecordBinding.h"
#include "datasources/RecordFit.h"
#include "datasources/RecordJob.h"
#include "datasources/SeriesStore.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/PdfRecording.h"
#include "platform/TextLayout.h"
#include "support/Decode.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <set>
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
    // A deleted series leaves what the object shows, and is named: no label is made of it.
    QFile::remove(Series_File_Path(b.folder.path(), QStringLiteral("Names")));
    const std::vector<SymbolNotWhole> gone = Assign_Batch_Values_To_Control(2, {t}, b.sources);
    EXPECT_EQ(textOf(*t), QStringLiteral("n1"));
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(Source_Fault_Text(gone.front()), QStringLiteral("the series \u201CNames\u201D does not exist"));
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
    // A box that holds its values: a text in none is not drawn at all.
    t->setBounds(tw::Rect(10, 10, 120, 24));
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
        // A recording lays its bars on the 600 dpi grid and a painting on the pixels of the raster
        // it lands on: the two coincide on that grid.
        EXPECT_TRUE(painted[size_t(row)].renderAtResolution(600) == recorded.renderAtResolution(600)) << row;
    }
}

// A record's picture keeps the laid-out centre where it fits; where it would run past an edge of
// the label it moves inward just enough, axis by axis; longer than the label in an axis, it keeps
// the centre there (it cannot be whole, and the outputs leave such a record out).
TEST(RecordBinding, RecordBarcodesMoveInwardToStayOnTheLabel) {
    const tw::Rect label(0, 0, 255, 141);
    const struct {
        const char* what;
        tw::Rect laidOut;
        tw::Size picture;
        tw::Point origin;
    } cases[] = {
        {"fits where it is", {60, 40, 80, 40}, {100, 50}, {50, 35}},
        {"past the left edge", {17, 40, 40, 40}, {180, 40}, {0, 40}},
        {"past the right edge", {200, 40, 40, 40}, {120, 40}, {135, 40}},
        {"past the top edge", {60, 2, 40, 20}, {40, 60}, {60, 0}},
        {"past the bottom edge", {60, 120, 40, 20}, {40, 60}, {60, 81}},
        {"past two edges", {-10, 130, 20, 20}, {60, 40}, {0, 101}},
        {"as wide as the label", {17, 40, 40, 40}, {255, 40}, {0, 40}},
        {"wider than the label", {17, 40, 40, 40}, {300, 40}, {37 - 150, 40}},
        {"taller than the label, past the left edge", {17, 40, 40, 40}, {80, 200}, {0, 60 - 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const tw::Point origin = Placed_Barcode_Origin(c.laidOut, c.picture, label);
        EXPECT_NEAR(origin.x, c.origin.x, 1e-4);
        EXPECT_NEAR(origin.y, c.origin.y, 1e-4);
    }
    // Only a part of the picture may need to be on the label (its background margin may not): a
    // picture wider than the label whose drawn part fits lies with that part on the label.
    EXPECT_NEAR(Placed_Barcode_Origin({17, 40, 40, 40}, {270, 40}, label, {10, 0, 250, 40}).x, -10, 1e-4);
    EXPECT_NEAR(Placed_Barcode_Origin({200, 40, 40, 40}, {270, 40}, label, {10, 0, 250, 40}).x, -5, 1e-4);
    EXPECT_NEAR(Placed_Barcode_Origin({17, 40, 40, 40}, {300, 40}, label, {20, 0, 260, 40}).x, 37 - 150, 1e-4);
    // Without a label the centre is kept, as it always was.
    EXPECT_EQ(Placed_Barcode_Origin({17, 40, 40, 40}, {180, 40}, tw::Rect()),
              Centred_Barcode_Origin({17, 40, 40, 40}, {180, 40}));
}

namespace {

// A 90 x 50 mm label with a Code 128 barcode of `mils` modules laid out for its first value 6 mm
// from the left edge, its values from the series "Codes".
std::shared_ptr<RecordJob> narrowEdgeJob(const QStringList& values, float mils = 15,
                                         const std::function<void(SKTBarcode&)>& configure = {}) {
    auto code = std::make_shared<SKTBarcode>();
    code->linear_width_val = mils;
    if (configure)
        configure(*code);
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Codes");
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    const BarcodeGenSettings settings = Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List());
    const tw::Size first = Get_Image_From_Val(settings, values.front(), QString(), QString()).size();
    code->setBounds(tw::Rect(double(MM_to_Points_Convert(6)), 30, first.width, first.height));
    code->Set_Barcode_image_control_bounds();
    auto job = std::make_shared<RecordJob>();
    job->design = {code->archivedData()};
    job->barcodeSettings = {settings};
    job->frame = tw::Rect(0, 0, double(MM_to_Points_Convert(90)), double(MM_to_Points_Convert(50)));
    job->useSeries = true;
    job->table.names = {QStringLiteral("Codes")};
    job->table.values = {values};
    job->existingSeries = job->table.names;
    return job;
}

} // namespace

// A longer value than the first record's near the label's left edge: its barcode stays whole on
// the label (a scanner reads it on the label's own picture) and keeps its vertical place. At 20
// mils the longer picture is wider than the label by its background margin alone: its bars,
// which fit, lie on the label.
TEST(RecordBinding, ALongerRecordNearTheEdgeIsDrawnWhole) {
    const QStringList values{QStringLiteral("AB"), QStringLiteral("ABCDEFGHIJKL")};
    for (const float mils : {15.0f, 20.0f})
    for (int row = 0; row < values.size(); ++row) {
        SCOPED_TRACE(mils);
        SCOPED_TRACE(row);
        const std::shared_ptr<RecordJob> job = narrowEdgeJob(values, mils);
        RecordLabelMaker maker(job);
        const std::optional<tw::Picture> label = maker.labelOf(row);
        ASSERT_TRUE(label && label->isValid());
        const SKTGraphic& code = *maker.graphics().front();
        if (code.bounds().width() <= job->frame.width()) {
            EXPECT_GE(code.bounds().x(), 0);
            EXPECT_LE(code.bounds().maxX(), job->frame.maxX() + 1e-3);
        }
        EXPECT_NEAR(code.bounds().midY(), code.bar_image_ctrl_bounds.midY(), 0.01);
        // The label alone, cut at its edges, as the exported picture holds it.
        const testdecode::Decoded read = testdecode::decode(testdecode::onWhite(label->renderAtResolution(300), 0));
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.text, values[row]);
        EXPECT_TRUE(Records_Not_Whole(job, 0, int(values.size())).empty());
    }
}

// A barcode wider than the label cannot be drawn whole: the record is named before anything is
// output, with its value and why, and its label is not made.
TEST(RecordBinding, ABarcodeWiderThanTheLabelIsNamedAndNotDrawn) {
    const QString tooLong = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD");
    const std::shared_ptr<RecordJob> job =
        narrowEdgeJob({QStringLiteral("AB"), tooLong, QStringLiteral("CD"), tooLong + QStringLiteral("E")});
    const std::vector<RecordNotWhole> found = Records_Not_Whole(job, 0, 4);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].record, 1);
    EXPECT_EQ(found[0].symbol.value, tooLong);
    EXPECT_TRUE(found[0].symbol.wider);
    EXPECT_FALSE(found[0].symbol.taller);
    EXPECT_EQ(found[1].record, 3);
    // Only the range asked about.
    EXPECT_EQ(Records_Not_Whole(job, 2, 3).size(), 0u);

    RecordLabelMaker maker(job);
    EXPECT_TRUE(maker.labelOf(0));
    EXPECT_FALSE(maker.labelOf(1));
    EXPECT_FALSE(maker.assign(1));
    EXPECT_TRUE(maker.labelOf(2));
    EXPECT_TRUE(Record_Label_Pictures(job)(0).isValid());
    EXPECT_FALSE(Record_Label_Pictures(job)(1).isValid());
}

// The message names the records by number (from 1) and value, says why, counts past the tenth,
// and asks only when some records remain.
TEST(RecordBinding, RecordsNotWholeMessage) {
    std::vector<RecordNotWhole> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(RecordNotWhole{i * 2, SymbolNotWhole{QStringLiteral("V%1").arg(i), true, i == 1}});
    const QString asked = Records_Not_Whole_Text(records, true);
    EXPECT_TRUE(asked.contains(QStringLiteral("Record 1 \u201CV0\u201D: wider than the label\n")));
    EXPECT_TRUE(asked.contains(QStringLiteral("Record 3 \u201CV1\u201D: wider and taller than the label\n")));
    EXPECT_TRUE(asked.contains(QStringLiteral("Record 19 \u201CV9\u201D")));
    EXPECT_FALSE(asked.contains(QStringLiteral("V10")));
    EXPECT_TRUE(asked.contains(QStringLiteral("and 2 more.")));
    EXPECT_TRUE(asked.endsWith(QStringLiteral("Do you want to go on without these records?")));
    const QString told = Records_Not_Whole_Text({records.front()}, false);
    EXPECT_TRUE(told.startsWith(QStringLiteral("The barcode of this record is larger than the label")));
    EXPECT_FALSE(told.contains(QStringLiteral("more")));
    EXPECT_FALSE(told.contains(QLatin1Char('?')));
    // A long value with line breaks shows as one shortened line.
    const QString value = QStringLiteral("line one\nline two ") + QString(60, QLatin1Char('x'));
    const QString shown = Records_Not_Whole_Text({RecordNotWhole{0, SymbolNotWhole{value, false, true}}}, false);
    EXPECT_TRUE(shown.contains(QStringLiteral("\u201Cline one line two xxxx")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\u2026\u201D: taller than the label")));
    EXPECT_EQ(Records_Left_Out_Text(QStringLiteral("Labels have been exported"), 1, RecordFaults{true, false}),
              QStringLiteral("Labels have been exported without 1 record: its barcode is larger than the label."));
}

// The symbology chosen by its name in the barcode menu.
static void useSymbology(SKTBarcode& code, const char* name, int qrVersion = 0) {
    code.barcode_font_index = int(Barcode_Symbology_Menu().indexOf(QLatin1String(name)));
    code.linear_or_2d = QLatin1String(name) == QLatin1String("QR Code") ? 1 : 0;
    code.qr_version_index = qrVersion;
}

// Values their symbology cannot encode are named with the record, left undrawn and never changed:
// a check digit the user typed stays as typed, so a wrong one is refused rather than corrected.
// The right value beside them reads back with the check digit EAN-13 adds.
TEST(RecordBinding, AValueTheSymbologyCannotEncodeIsNamedAndNotDrawn) {
    const QString tooLongForVersion2 = QString(60, QLatin1Char('Q'));
    const struct {
        const char* what;
        std::function<void(SKTBarcode&)> symbology;
        QStringList values;
        QString read; // the first record's barcode
    } cases[] = {
        {"EAN-13", [](SKTBarcode& b) { useSymbology(b, "EAN-13"); },
         {"590123412345", "12345ABC9012", "12345", "", "4006381333932"}, "5901234123457"},
        {"QR Code at Version 2", [](SKTBarcode& b) { useSymbology(b, "QR Code", 2); },
         {"SHORT", tooLongForVersion2}, "SHORT"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const std::shared_ptr<RecordJob> job = narrowEdgeJob(k.values, 15, k.symbology);
        const std::vector<RecordNotWhole> found = Records_Not_Whole(job, 0, int(k.values.size()));
        ASSERT_EQ(found.size(), size_t(k.values.size() - 1));
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].record, int(i) + 1);
            EXPECT_EQ(found[i].symbol.value, k.values[qsizetype(i) + 1]);
            EXPECT_TRUE(found[i].symbol.unencodable);
        }
        RecordLabelMaker maker(job);
        const std::optional<tw::Picture> first = maker.labelOf(0);
        ASSERT_TRUE(first && first->isValid());
        EXPECT_EQ(testdecode::decode(testdecode::onWhite(first->renderAtResolution(300), 0)).text, k.read);
        for (int row = 1; row < k.values.size(); ++row)
            EXPECT_FALSE(maker.labelOf(row)) << row;
    }
}

// Each record is named with the reason the barcode window gives for its value; the heading, the
// advice and the end name the fault the records have, or both.
TEST(RecordBinding, UnencodableRecordsMessage) {
    const RecordNotWhole letters{
        1, SymbolNotWhole{QStringLiteral("12345ABC9012"), false, false, true, QStringLiteral("EAN-13 takes digits only")}};
    // No particular reason known: the general words.
    const RecordNotWhole empty{3, SymbolNotWhole{QString(), false, false, true}};
    const RecordNotWhole wide{5, SymbolNotWhole{QStringLiteral("WIDE"), true, false, false}};
    const QString one = Records_Not_Whole_Text({letters}, true);
    EXPECT_TRUE(one.startsWith(QStringLiteral("The barcode of this record cannot be drawn from its value:\n")));
    EXPECT_TRUE(one.contains(QStringLiteral("Record 2 \u201C12345ABC9012\u201D: EAN-13 takes digits only\n")));
    EXPECT_TRUE(one.contains(QStringLiteral("Correct the value to include it.")));
    EXPECT_FALSE(one.contains(QStringLiteral("label larger")));
    const QString both = Records_Not_Whole_Text({letters, empty, wide}, false);
    EXPECT_TRUE(both.startsWith(QStringLiteral("The barcode of these records cannot be drawn whole on the label:")));
    EXPECT_TRUE(both.contains(QStringLiteral("Record 4 \u201C\u201D: Invalid barcode value or value is too long.")));
    EXPECT_TRUE(both.contains(QStringLiteral("Record 6 \u201CWIDE\u201D: wider than the label")));
    EXPECT_TRUE(both.contains(QStringLiteral("Make the barcode smaller or the label larger, and correct the values")));

    const RecordsLeftOut leftOut = Records_Left_Out({letters, empty});
    EXPECT_EQ(leftOut.numbers, (std::set<int>{1, 3}));
    EXPECT_TRUE(leftOut.faults.unencodable);
    EXPECT_FALSE(leftOut.faults.larger);
    const struct {
        int count;
        RecordFaults why;
        const char* text;
    } ends[] = {
        {2, {false, true}, "E-mail has been sent without 2 records: their barcode cannot encode their value."},
        {1, {false, true}, "E-mail has been sent without 1 record: its barcode cannot encode its value."},
        {3, {true, true},
         "E-mail has been sent without 3 records: their barcode is larger than the label or cannot encode their "
         "value."},
    };
    for (const auto& e : ends)
        EXPECT_EQ(Records_Left_Out_Text(QStringLiteral("E-mail has been sent"), e.count, e.why), QLatin1String(e.text));
}

// A printed text that takes a record's value is checked in the box it has: a value whose lines run
// past the box's bottom, which drawing leaves out, names the record; one that fills the box to its
// bottom, or a text left off the label, does not. From a series and from a workbook column alike.
TEST(RecordBinding, ATextLongerThanItsBoxIsNamed) {
    const QString first = QStringLiteral("4012345678796");
    const struct {
        const char* what;
        QString value;
        bool printed;
        bool named;
    } cases[] = {
        {"as the box was laid out", first, true, false},
        {"shorter", QStringLiteral("4012"), true, false},
        {"wraps past the bottom", QStringLiteral("0401234567879;2.05"), true, true},
        // A cell may hold a line break; a series value cannot.
        {"a line break past the bottom", QStringLiteral("4012\n2.05"), true, true},
        {"longer but not printed", QStringLiteral("0401234567879;2.05"), false, false},
    };
    for (const int source : {1, 2}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(source == 1 ? "series, " : "column, ") + k.what);
            if (source == 1 && k.value.contains(QLatin1Char('\n')))
                continue;
            Binding b;
            ASSERT_TRUE(Write_Series(b.folder.path(), QStringLiteral("Codes"), {k.value}));
            b.sheet.Create_List_By_Array({k.value}, 1);
            auto t = text(source, QStringLiteral("Codes"), 1);
            t->print_object = k.printed ? 0 : 1;
            const tw::Size one = tw::measureText(first, t->drawnTextStyle());
            t->setBounds(tw::Rect(10, 10, one.width, one.height));
            b.recompute({t});
            b.sources.useSeries = source == 1;
            b.sources.useSpreadsheet = source == 2;
            const std::vector<SymbolNotWhole> found = Assign_Batch_Values_To_Control(0, {t}, b.sources);
            // A text left off the label switches no source on, and takes no record.
            if (k.printed)
                EXPECT_EQ(textOf(*t), k.value);
            ASSERT_EQ(found.size(), k.named ? 1u : 0u);
            if (k.named) {
                EXPECT_TRUE(found.front().textLonger);
                EXPECT_EQ(found.front().value, k.value);
            }
        }
    }
}

// Records whose text does not fit are named under their own heading and remedy; beside a barcode
// larger than the label, under the shared ones; the end names each fault.
TEST(RecordBinding, TextRecordsMessage) {
    SymbolNotWhole longer;
    longer.value = QStringLiteral("0401234567879;2.05");
    longer.textLonger = true;
    const RecordNotWhole text{2, longer};
    const RecordNotWhole wide{4, SymbolNotWhole{QStringLiteral("WIDE"), true, false}};
    const QString one = Records_Not_Whole_Text({text}, true);
    EXPECT_TRUE(one.startsWith(QStringLiteral("The text of this record does not fit its box:\n")));
    EXPECT_TRUE(one.contains(QStringLiteral("Record 3 \u201C0401234567879;2.05\u201D: the text does not fit its box\n")));
    EXPECT_TRUE(one.contains(QStringLiteral("Make the text box larger or its font smaller to include it.")));
    const QString both = Records_Not_Whole_Text({text, wide}, false);
    EXPECT_TRUE(both.startsWith(QStringLiteral("These records cannot be drawn whole on the label:")));
    EXPECT_TRUE(both.contains(
        QStringLiteral("Make the barcode smaller or the label larger and make the text boxes larger or their font "
                       "smaller to include them.")))
        << both;
    const RecordsLeftOut leftOut = Records_Left_Out({text, wide});
    EXPECT_TRUE(leftOut.faults.textLonger);
    EXPECT_TRUE(leftOut.faults.larger);
    EXPECT_EQ(Records_Left_Out_Text(QStringLiteral("Labels have been exported"), 2, leftOut.faults),
              QStringLiteral("Labels have been exported without 2 records: their barcode is larger than the label, "
                             "or their text does not fit their box."));
}
