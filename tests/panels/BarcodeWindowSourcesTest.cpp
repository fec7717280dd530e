// The barcode window's data sources through the real main window: a series of the user's folder
// and a column of a spreadsheet-bound design chosen in the window's own lists, the binding and
// the first value on the label, read back with an independent decoder.
#include "PanelFixture.h"
#include "mainwindow/BoundDesign.h"
#include "support/Decode.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedModalRunner.h"

#include "model/SKTGraphicKinds.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString decoded(const SKTGraphic& barcode) {
    const tw::Picture& picture = barcode._barcode_image;
    const QImage pixels = picture.render(int(picture.size().width * 3), int(picture.size().height * 3));
    return testdecode::decode(testdecode::onWhite(pixels, 40)).text;
}

// In the barcode window: the source item, the value's box alone, item `item` of the value list, OK.
int bindValueAndOk(QDialog& d, int source, int item) {
    auto* sources = d.findChild<QComboBox*>(QStringLiteral("Data_source_type"));
    sources->setCurrentIndex(source);
    emit sources->activated(source);
    // The source ticks all three boxes; the header and footer stay typed.
    for (const char* box : {"use_hdr_series_chk", "use_ftr_series_chk"})
        d.findChild<QCheckBox*>(QLatin1String(box))->click();
    auto* values = d.findChild<QComboBox*>(QStringLiteral("Batch_Series"));
    values->setCurrentIndex(item);
    emit values->activated(item);
    d.setResult(0);
    d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
    return d.result();
}

struct BarcodeWindowSources : PanelWindow {
    ScopedScriptedModalRunner runner;
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    QTemporaryDir designs;

    void SetUp() override {
        PanelWindow::SetUp();
        tw::setFileChooser(chooser);
    }
    void TearDown() override {
        tw::setFileChooser(nullptr);
        SpreadsheetTable& table = Data_From_Excel_Window();
        table.Excel_Binding_Use = false;
        table.Clear_Rows();
        PanelWindow::TearDown();
    }
    SKTGraphic* barcode() const {
        for (const auto& g : view->graphics())
            if (g->kind() == GraphicKind::Barcode)
                return g.get();
        return nullptr;
    }
    void clickOn(const SKTGraphic& g) {
        const tw::Rect b = g.bounds();
        c->Show_RHS_Properties(nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->widgetRectForLabelRect({{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2},
                                                        {1, 1}})
                              .center());
    }
};

} // namespace

TEST_F(BarcodeWindowSources, ASeriesAndAColumnChosenInTheWindowReachTheLabel) {
    SeriesFolderGuard folder;
    writeSeries(QStringLiteral("Alpha"), 3, QStringLiteral("A-"));
    writeSeries(QStringLiteral("Beta"), 3, QStringLiteral("B-"));
    // A design bound to a spreadsheet, saved and opened again through the real commands.
    SpreadsheetTable& table = Data_From_Excel_Window();
    table.Clear_Rows();
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code"), QStringLiteral("Name")});
    table.Create_List_By_Array({QStringLiteral("C-100"), QStringLiteral("LEMON")}, 2);
    table.Create_List_By_Array({QStringLiteral("C-200"), QStringLiteral("LIME")}, 2);
    table.Excel_Binding_Use = true;
    const QString file = designs.filePath(QStringLiteral("bound.zbs"));
    chooser->answers.push_back(file);
    c->SaveAs_Btn_Clicked();
    ASSERT_TRUE(QFile::exists(file)) << alerts->messages().join(QLatin1Char('|')).toStdString();
    table.Excel_Binding_Use = false;
    table.Clear_Rows();
    chooser->answers.push_back(file);
    c->Open_Btn_Clicked();
    ASSERT_TRUE(Data_From_Excel_Window().Excel_Binding_Use);
    ASSERT_EQ(Data_From_Excel_Window().Row_Count(), 2);
    c->Designing_Mode_Select();
    Start_Card_Option = QStringLiteral("W");

    // The series item and the second series for the value.
    c->design.Barcode_Tool_btn->click();
    ASSERT_NE(barcode(), nullptr);
    clickOn(*barcode());
    runner->script = [](QDialog& d) { return bindValueAndOk(d, 1, 2); };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);
    SKTGraphic* bound = barcode();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->data_source_type, 1) << alerts->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bound->batch_list_name, QStringLiteral("Beta"));
    EXPECT_EQ(bound->batch_list_index, 1);
    EXPECT_EQ(decoded(*bound), QStringLiteral("B-1"));
    // The design now takes its records from the series.
    EXPECT_TRUE(Use_Data_Sheet_Values.load());
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 3);

    // Opened again, the window shows the binding.
    runner->script = [](QDialog& d) {
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Data_source_type"))->currentIndex(), 1);
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Batch_Series"))->currentText(), QStringLiteral("Beta"));
        return 0;
    };
    clickOn(*bound);
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 2u);

    // The spreadsheet item and the second column.
    runner->script = [](QDialog& d) { return bindValueAndOk(d, 2, 2); };
    clickOn(*bound);
    find<QPushButton>("View_barcode_prop_Button")->click();
    bound = barcode();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->data_source_type, 2);
    EXPECT_EQ(bound->excel_col_indx, 2);
    EXPECT_EQ(decoded(*bound), QStringLiteral("LEMON"));
}
