// The property panels' routing on the real window, offscreen: controls found by name, the
// user's signal emitted, the data sources and panels answered by recording doubles.
#include "barcodegen/BarcodeFactory.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "export/ExportCommands.h"
#include "export/ExportWindow.h"
#include "mainwindow/MainWindowFixture.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/ControlStandIns.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/TypedKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <QSignalBlocker>
#include <gtest/gtest.h>

namespace {

// Drives the built main window through its named controls and checks what its handlers leave in
// other controls, the current graphic, the page and the global settings. Set-up writes the
// catalogues, builds and launches the window, then sets the globals the handlers read. A test puts
// its series files and graphics in place, changes a combo or field so that its signal fires, and
// reads the results. Much of the state is global, so fixtures and tests restore it. Combos signal
// only when the index changes, which is why many tests move to another row first.
const char* const kAcme = R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <product productID="a1" units="mm">
    <prodname><locName locale="all">Small</locName></prodname>
    <masterPanel width="50" height="30"/>
  </product>
  <product productID="a2" units="mm">
    <prodname><locName locale="all">Large</locName></prodname>
    <masterPanel width="100" height="70"/>
  </product>
</catalogue>
)";

// Creates the parent folders first, since QFile does not, and replaces a file already there. The
// file closes on return, so the bytes are on disk before the caller goes on. A failed ASSERT
// leaves only this helper; the calling test continues.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window whose resource folder holds the catalogues "Acme.XML" and "Broken.xml", whose series
// folder holds what a test writes, and whose data sources and panels record.
struct Routed : ::testing::Test {
    // Members are destroyed in reverse order, so the window goes before the folder guard, and both
    // go before these temporary folders are deleted. Keep the folders declared first.
    QTemporaryDir resources, series;
    std::unique_ptr<ResourceFolderGuard> guard;
    std::unique_ptr<BuiltWindow> w;
    ScopedDataSourceWindows sources;
    ScopedObjectPanels panels;
    ScopedScriptedAlerts alerts;
    // Borrowed from the window held in w, and valid only as long as that window.
    SKTWindowController* c = nullptr;
    QString savedDataFolder;

    // The catalogues and the folder guard come before the window is built, so it can find them
    // from the start. The globals are set after the launch, so a test starts from these values
    // whatever the launch left in them.
    void SetUp() override {
        writeFile(resources.filePath(QStringLiteral("Formats/pages/Acme.XML")), kAcme);
        writeFile(resources.filePath(QStringLiteral("Formats/pages/Broken.xml")), "<catalogue><product");
        guard = std::make_unique<ResourceFolderGuard>(resources.path());
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        savedDataFolder = Data_Folder_Path;
        Data_Folder_Path = series.path();
        Start_Card_Option = QStringLiteral("W");
        Not_Draw_Only_Prop_Change = false;
        Barcode_Setting_Or_Designing_Mode = 1;
    }
    // Runs before the members are destroyed, so the global data folder no longer names the
    // temporary series folder when that is deleted.
    void TearDown() override {
        Data_Folder_Path = savedDataFolder;
        Start_Card_Option = QStringLiteral("T");
        Barcode_Setting_Or_Designing_Mode = 0;
        Total_Batch_Excel_Card = 0;
        Last_Selected_Index = 0;
    }
    // ASSERT cannot be used in a function that returns a value, so a missing control is recorded
    // as a failure under its name and null is returned.
    template <typename T> T* find(const char* name) {
        T* control = w->find<T>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Writes one value per line with no newline after the last. Call it before the source list is
    // switched to series, because that switch is what fills the list from the folder.
    void addSeries(const QString& name, const QStringList& values) {
        writeFile(series.filePath(name + QStringLiteral(".txt")), values.join(QLatin1Char('\n')).toUtf8());
    }
    // Types `text` into a field as the user does.
    void type(const char* name, const QString& text) {
        auto* field = find<QLineEdit>(name);
        field->setText(text);
        // setText emits textChanged but not textEdited, which Qt keeps for the user's own typing,
        // so the signal is sent by hand.
        emit field->textEdited(text);
    }
    void pick(QComboBox* combo, const QString& title) {
        const int row = combo->findText(title);
        ASSERT_GE(row, 0) << title.toStdString();
        // Picking the title already shown emits no index change and so runs no handler. A test
        // that needs the handler must start from another row.
        combo->setCurrentIndex(row);
    }
    // Inserts at index 0 and selects index 0, so a graphic added earlier moves down and loses the
    // selection. The pointer comes back so that the test can read what the handlers wrote into the
    // graphic.
    std::shared_ptr<SKTGraphic> addSelected(std::shared_ptr<SKTGraphic> graphic) {
        c->graphicView()->insertGraphics({graphic}, {0});
        c->graphicView()->changeSelectionIndexes({0});
        // The current object, as a click makes it.
        c->canvasCommands()->Set_Selected_Graphic(graphic.get());
        return graphic;
    }
    // A graphic's binding fields as one line: "type 'series' series-index column".
    static QString binding(const std::shared_ptr<SKTGraphic>& g) {
        // A text bound to item 1, "Alpha", reads "1 'Alpha' 1 -1"; an unbound one reads "0 '' -1
        // -1".
        return QStringLiteral("%1 '%2' %3 %4")
            .arg(g->data_source_type)
            .arg(g->batch_list_name)
            .arg(g->batch_list_index)
            .arg(g->excel_col_indx);
    }
};

TEST_F(Routed, CustomStockMakerLeavesOneEmptyProductAndEnablesTheSize) {
    auto* maker = find<QComboBox>("Label_ComboBox");
    auto* product = find<QComboBox>("Product_num_ComboBox");
    // Acme fills the product list with two entries first, so the single empty entry found
    // afterwards shows that Custom replaced them.
    pick(maker, QStringLiteral("Acme"));
    pick(maker, QStringLiteral("Custom"));
    EXPECT_EQ(product->count(), 1);
    EXPECT_EQ(product->itemText(0), QString());
    EXPECT_FALSE(product->isEnabled());
    EXPECT_EQ(product->currentIndex(), -1);
    EXPECT_TRUE(find<QLineEdit>("width_Text")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("height_Text")->isReadOnly());
}

TEST_F(Routed, AMakerListsItsProductsFromAFileOfAnyCaseAndFillsTheSize) {
    // With this unit setting the catalogue's millimetres are expected unconverted: a width of 50
    // shows as "50.00".
    Measument_Unit_Is = 2;
    auto* maker = find<QComboBox>("Label_ComboBox");
    auto* product = find<QComboBox>("Product_num_ComboBox");
    pick(maker, QStringLiteral("Acme")); // Acme.XML
    ASSERT_EQ(product->count(), 2);
    EXPECT_TRUE(product->isEnabled());
    EXPECT_EQ(product->currentIndex(), 0);
    EXPECT_FALSE(find<QLineEdit>("width_Text")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("50.00"));
    EXPECT_EQ(find<QLineEdit>("height_Text")->text(), QStringLiteral("30.00"));
    // The first product was chosen by the maker's pick, so moving to row 1 is a change and must
    // refill both fields from the second product, 100 by 70.
    product->setCurrentIndex(1);
    EXPECT_EQ(find<QLineEdit>("width_Text")->text(), QStringLiteral("100.00"));
    EXPECT_EQ(find<QLineEdit>("height_Text")->text(), QStringLiteral("70.00"));
}

TEST_F(Routed, AMakerWithoutAReadableFileGivesNoProducts) {
    auto* maker = find<QComboBox>("Label_ComboBox");
    auto* product = find<QComboBox>("Product_num_ComboBox");
    // One catalogue is cut off in the middle of a tag and the other has no file at all. Both must
    // leave the list with no entry, unlike Custom, which leaves one empty entry.
    for (const QString& vendor : {QStringLiteral("Broken"), QStringLiteral("Gone")}) {
        if (maker->findText(vendor) < 0)
            maker->addItem(vendor); // listed, but its file has since gone
        pick(maker, vendor);
        EXPECT_EQ(product->count(), 0) << vendor.toStdString();
    }
}

TEST_F(Routed, TileHidesTheTransparencyControls) {
    auto* layout = find<QComboBox>("Card_image_layout");
    const char* names[] = {"Card_alpha_lbl", "Card_alpha_Stepper", "Card_alpha_Text"};
    // The list shows the new label's own layout; start from another one.
    pick(layout, QStringLiteral("Stretch"));
    pick(layout, QStringLiteral("Tile"));
    // isHidden reports the control's own flag. isVisible would also be false whenever a parent is
    // not shown, and could not tell the two cases apart here.
    for (const char* name : names)
        EXPECT_TRUE(find<QWidget>(name)->isHidden()) << name;
    // The pick must also reach the front page's properties, not just rearrange the panel.
    EXPECT_EQ(c->Front_card_Prop.Card_BG_Image_Layout(), QStringLiteral("Tile"));
    pick(layout, QStringLiteral("Stretch"));
    for (const char* name : names)
        EXPECT_FALSE(find<QWidget>(name)->isHidden()) << name;
}

TEST_F(Routed, ShapeItemsShowTheirOwnControls) {
    auto* shape = find<QComboBox>("Shape_Type_Combo");
    const struct {
        // The order matters: each item has to hide what the one before it showed. Item 3 comes
        // last and must clear the polygon controls left by item 7.
        int item;
        bool corner, star, polygon;
    } cases[] = {{2, true, false, false}, {6, false, true, false}, {7, false, false, true}, {3, false, false, false}};
    for (const auto& k : cases) {
        shape->setCurrentIndex(k.item);
        for (const char* name : {"shape_cor_radius_Stepper", "shape_cor_radius_Text", "shape_cor_radius_Label"})
            EXPECT_EQ(!find<QWidget>(name)->isHidden(), k.corner) << k.item << name;
        for (const char* name : {"double_star_Label", "double_star_Stepper", "double_star_Text"})
            EXPECT_EQ(!find<QWidget>(name)->isHidden(), k.star) << k.item << name;
        for (const char* name : {"polygon_Label", "polygon_Stepper", "polygon_Text"})
            EXPECT_EQ(!find<QWidget>(name)->isHidden(), k.polygon) << k.item << name;
    }
    // Four item changes give four panel updates. The recorder is not cleared first, so an update
    // recorded during the launch, or a second one for a single change, would fail this.
    EXPECT_EQ(panels->updated.size(), 4u);
}

TEST_F(Routed, StyleCombosUpdateTheirPanel) {
    const struct {
        const char* name;
        ObjectPanels::Panel panel;
    } cases[] = {{"Line_cap_style", ObjectPanels::Panel::Line},     {"Text_case_combo", ObjectPanels::Panel::Text},
                 {"shape_hatch_style", ObjectPanels::Panel::Shape}, {"Image_border_style", ObjectPanels::Panel::Image},
                 {"Sign_border_style", ObjectPanels::Panel::Sign}};
    for (const auto& k : cases) {
        auto* combo = find<QComboBox>(k.name);
        // Row 1 must exist to be chosen, so a list with fewer than two entries is given two more.
        if (combo->count() < 2)
            combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        // Cleared after the entries are added, because the first entry put into an empty combo
        // becomes current and can itself cause an update.
        panels->updated.clear();
        combo->setCurrentIndex(1);
        ASSERT_FALSE(panels->updated.empty()) << k.name;
        EXPECT_EQ(panels->updated.back(), k.panel) << k.name;
    }
}

// The data-source rows go by index: the same results whatever the three titles read.
class DataSourceRows : public Routed, public ::testing::WithParamInterface<bool> {
  protected:
    // Hides the inherited type() helper, so tests of this class cannot call that helper by its
    // plain name.
    QComboBox* type = nullptr;
    QComboBox* batch = nullptr;
    // The base set-up has to run first, because the combos are looked up in the window it builds.
    void SetUp() override {
        Routed::SetUp();
        type = find<QComboBox>("Data_source_type");
        batch = find<QComboBox>("Batch_Series");
        // The spreadsheet item is listed only while the design has a spreadsheet.
        if (type->count() < 3)
            type->addItem(QStringLiteral("Spreadsheet"));
        // setItemText leaves the current index alone, so renaming the rows chooses no source. With
        // the parameter true they read "Renamed 0", "Renamed 1" and so on.
        if (GetParam())
            for (int row = 0; row < type->count(); ++row)
                type->setItemText(row, QStringLiteral("Renamed %1").arg(row));
    }
};

TEST_P(DataSourceRows, ManualEnablesItsTableAndUnbinds) {
    // The list is moved off row 0 before the text exists, so that choosing row 0 later is a change
    // and runs the handler with the bound text selected.
    type->setCurrentIndex(1);
    auto text = std::make_shared<SKTText>();
    text->Set_Data_source_type(1);
    text->Set_Batch_List_Name(QStringLiteral("Gone"));
    text->Set_text_value(QStringLiteral("kept"));
    addSelected(text);
    Total_Batch_Excel_Card = 99; // a recount makes it 1
    type->setCurrentIndex(0);
    EXPECT_FALSE(find<QWidget>("view_series_btn")->isEnabled());
    EXPECT_FALSE(batch->isEnabled());
    EXPECT_FALSE(find<QPlainTextEdit>("Text_value_Edit")->isReadOnly());
    EXPECT_TRUE(find<QWidget>("insert_template_btn")->isEnabled());
    EXPECT_TRUE(find<QWidget>("manual_brws_box")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Text_Date_Time_Box")->isEnabled());
    EXPECT_EQ(batch->count(), 0);
    // Unbound, its text kept.
    EXPECT_EQ(binding(text), QStringLiteral("0 '' -1 -1"));
    EXPECT_EQ(text->Text_contents().string(), QStringLiteral("kept"));
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 1);
}

TEST_P(DataSourceRows, SeriesWithoutAnySeriesSaysSoUnlessPanelsFill) {
    auto text = addSelected(std::make_shared<SKTText>());
    // The first pass is a user's choice and must show one alert; the second is a panel being
    // filled and must show none. Neither may bind the text.
    for (bool filling : {false, true}) {
        type->setCurrentIndex(0);
        // Set after the return to row 0, because choosing the manual row can itself recount the
        // total and overwrite the 99.
        Total_Batch_Excel_Card = 99; // a recount makes it 1
        const size_t before = alerts->shown().size();
        Not_Draw_Only_Prop_Change = filling;
        type->setCurrentIndex(1);
        Not_Draw_Only_Prop_Change = false;
        EXPECT_EQ(alerts->shown().size() - before, filling ? 0u : 1u);
        if (!filling)
            EXPECT_EQ(alerts->shown().back().request.message.trimmed(),
                      QStringLiteral("Please create batch processing series first."));
        // Must be clear even when the choice is given up early: while it is set, picks from the
        // series list bind nothing.
        EXPECT_FALSE(data_source_change_main);
        EXPECT_EQ(text->data_source_type, 0) << "nothing bound";
        EXPECT_EQ(Total_Batch_Excel_Card.load(), 99);
    }
}

TEST_P(DataSourceRows, SeriesListsTheSeriesAndChoosesTheObjectsOwn) {
    addSeries(QStringLiteral("Alpha"), {QStringLiteral("1")});
    addSeries(QStringLiteral("Beta"), {QStringLiteral("2")});
    auto text = std::make_shared<SKTText>();
    text->Set_Batch_List_Name(QStringLiteral("Beta"));
    addSelected(text);
    Total_Batch_Excel_Card = 99;
    type->setCurrentIndex(1);
    // Three entries: the placeholder, Alpha and Beta. The text already carried the name Beta, so
    // that entry is chosen in place of the placeholder.
    EXPECT_EQ(batch->count(), 3);
    EXPECT_EQ(batch->itemText(0), QStringLiteral("<--Select-->"));
    EXPECT_EQ(batch->currentText(), QStringLiteral("Beta"));
    EXPECT_TRUE(batch->isEnabled());
    EXPECT_TRUE(find<QPlainTextEdit>("Text_value_Edit")->isReadOnly());
    EXPECT_FALSE(find<QWidget>("insert_template_btn")->isEnabled());
    EXPECT_FALSE(find<QWidget>("manual_brws_box")->isEnabled());
    // The refill itself binds nothing: only the row's own binding, with no name and no item.
    EXPECT_EQ(binding(text), QStringLiteral("1 '' -1 -1"));
    EXPECT_FALSE(data_source_change_main);
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 1);
}

TEST_P(DataSourceRows, SpreadsheetListsTheDesignsColumns) {
    const SpreadsheetTable saved = Data_From_Excel_Window();
    // Three titles give three entries, not four: the placeholder takes the place of column 0,
    // "No.", so "Code", column 2, is item 2.
    Data_From_Excel_Window().Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Code")});
    auto text = addSelected(std::make_shared<SKTText>());
    type->setCurrentIndex(2);
    // The placeholder, then column k as item k; the placeholder chosen.
    EXPECT_EQ(batch->count(), 3);
    EXPECT_EQ(batch->itemText(2), QStringLiteral("Code"));
    EXPECT_EQ(batch->currentText(), QStringLiteral("<--Select-->"));
    EXPECT_EQ(binding(text), QStringLiteral("2 '' -1 -1"));
    // The table is shared by the whole program, so the copy taken at the start is put back. The
    // checks in between are EXPECTs, which do not return early; an ASSERT that failed there would
    // skip this line.
    Data_From_Excel_Window() = saved;
}

TEST_P(DataSourceRows, NothingWhileTheDesignIsATemplateOrVariable) {
    // Under this option the same choice of row 2 neither binds the text nor fills the list, where
    // the spreadsheet test above gets three entries.
    Start_Card_Option = QStringLiteral("G");
    auto text = addSelected(std::make_shared<SKTText>());
    type->setCurrentIndex(2);
    EXPECT_EQ(text->data_source_type, 0);
    EXPECT_EQ(batch->count(), 0);
}

// Runs each of these tests twice: with the rows' own titles, then with them renamed.
INSTANTIATE_TEST_SUITE_P(Titles, DataSourceRows, ::testing::Bool());

TEST_F(Routed, BatchSeriesBindsOnlyARealPickWithASelection) {
    addSeries(QStringLiteral("Alpha"), {QStringLiteral("1")});
    auto* type = find<QComboBox>("Data_source_type");
    auto* batch = find<QComboBox>("Batch_Series");
    type->setCurrentIndex(1); // fills "<--Select-->", "Alpha"
    std::shared_ptr<SKTGraphic> text;
    // Whether the pick bound the text.
    const auto pickAndCount = [&](int row) {
        if (text)
            text->Set_Data_source_type(0);
        batch->setCurrentIndex(-1);
        batch->setCurrentIndex(row);
        return text && text->data_source_type != 0 ? 1 : 0;
    };
    // The text is still null, so the lambda returns 0 by itself; the pick only has to get through
    // with no object selected.
    EXPECT_EQ(pickAndCount(1), 0) << "nothing selected";
    text = addSelected(std::make_shared<SKTText>());
    EXPECT_EQ(pickAndCount(0), 0) << "<--Select-->";
    data_source_change_main = true;
    EXPECT_EQ(pickAndCount(1), 0) << "refill under way";
    data_source_change_main = false;
    Total_Batch_Excel_Card = 99; // a recount makes it 1
    // Cleared beforehand, so that finding it true afterwards shows that the successful pick set
    // it.
    call_rhs_prop_on_fill_list = false;
    EXPECT_EQ(pickAndCount(1), 1);
    EXPECT_EQ(binding(text), QStringLiteral("1 'Alpha' 1 -1"));
    EXPECT_EQ(text->Text_contents().string(), QStringLiteral("1"));
    EXPECT_EQ(Total_Batch_Excel_Card.load(), 1);
    EXPECT_TRUE(call_rhs_prop_on_fill_list);
    batch->addItem(QStringLiteral("  "));
    EXPECT_EQ(pickAndCount(2), 0) << "blank";
    // Choosing manual empties the list, so two entries are added by hand. Row 1 is then a real
    // title with a text selected, and only the manual source keeps it from binding.
    type->setCurrentIndex(0);
    batch->addItems({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(pickAndCount(1), 0) << "manual source";
}

TEST_F(Routed, ValueListsKeepTheLastRowOrFallBackToTheFirst) {
    addSeries(QStringLiteral("Codes"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    for (const char* name : {"data_source_chkbox", "Data_Set_Sheet_RD", "barcode_value_chk"})
        find<QAbstractButton>(name)->setChecked(true);
    auto* list = find<QComboBox>("val_combo_list");
    auto* rows = find<QComboBox>("val_combo_value");
    auto* inUse = find<QLineEdit>("val_list_name_txt");
    list->clear();
    list->addItems({QStringLiteral("<--Select-->"), QStringLiteral("Codes")});
    Last_Selected_Index = 0;
    list->setCurrentIndex(1);
    EXPECT_EQ(rows->count(), 3);
    EXPECT_TRUE(rows->isEnabled());
    EXPECT_EQ(inUse->text(), QStringLiteral("Codes"));
    // The value is bound to the series' record: shown in the field, which only the series change.
    EXPECT_EQ(find<QLineEdit>("dataText")->text(), QStringLiteral("a"));
    EXPECT_TRUE(find<QLineEdit>("dataText")->isReadOnly());

    rows->setCurrentIndex(2);
    EXPECT_EQ(Last_Selected_Index, 2);
    // The list has rows 0 to 2. A remembered row of 2 is chosen again, while 5, past the end, and
    // -1 both fall back to row 0.
    const struct {
        int last;
        int selected;
    } cases[] = {{2, 2}, {5, 0}, {-1, 0}};
    for (const auto& k : cases) {
        Last_Selected_Index = k.last;
        rows->setCurrentIndex(1);
        // Set a second time because moving the row list on the line above records that row, 1, as
        // the last one.
        Last_Selected_Index = k.last;
        // Leaving the series and coming back is what refills the rows; choosing the entry already
        // current would do nothing.
        list->setCurrentIndex(-1);
        list->setCurrentIndex(1); // the series in use again
        EXPECT_EQ(rows->currentIndex(), k.selected) << k.last;
    }

    list->setCurrentIndex(0);
    EXPECT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->itemText(0), QString());
    EXPECT_FALSE(rows->isEnabled());
    EXPECT_TRUE(inUse->text().isEmpty());
}

TEST_F(Routed, ResolutionFromTheList) {
    auto* dpi = find<QComboBox>("DPI_ComboBox");
    // Custom uses the number the stepper holds, so 450 is put there before the pick.
    find<QSpinBox>("dpi_Stepper")->setValue(450);
    pick(dpi, QStringLiteral("Custom"));
    EXPECT_FALSE(find<QWidget>("dpi_Stepper")->isHidden());
    EXPECT_FALSE(find<QWidget>("dpi_Text")->isHidden());
    EXPECT_EQ(USED_DPI_VALUE.load(), 450);
    pick(dpi, QStringLiteral("Auto"));
    EXPECT_TRUE(find<QWidget>("dpi_Stepper")->isHidden());
    EXPECT_EQ(USED_DPI_VALUE.load(), 600);
    pick(dpi, QStringLiteral("300"));
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
}

TEST_F(Routed, QrVersionAutomaticIsMinusOneInBothModes) {
    Barcode_Setting_Or_Designing_Mode = 2;
    auto* adv = find<QComboBox>("ADV_QR_version_ComboBox");
    // Row 5 gives version 5. Starting there also makes the move to row 0 a change, so the -1 comes
    // from the handler.
    adv->setCurrentIndex(5);
    EXPECT_EQ(ADV_QR_Version_Val.load(), 5);
    adv->setCurrentIndex(0);
    EXPECT_EQ(ADV_QR_Version_Val.load(), -1);

    // The preview sets the symbology's kind after each render: a QR Code symbology is kept.
    auto* setting = find<QComboBox>("qr_version_ComboBox");
    c->liner_or_2D_font = 1;
    // Moves to row 1, or to row 2 if already on 1, so there is a real change whatever the list
    // started on, and the later step to row 7 is one too.
    setting->setCurrentIndex(setting->currentIndex() == 1 ? 2 : 1);
    c->liner_or_2D_font = 1;
    setting->setCurrentIndex(7);
    EXPECT_EQ(QR_Version_Val.load(), 7);
    c->liner_or_2D_font = 1;
    setting->setCurrentIndex(0);
    EXPECT_EQ(QR_Version_Val.load(), -1);
    c->liner_or_2D_font = 0;
}

TEST_F(Routed, AdvancedQrRowsActOnlyInTheirMode) {
    auto* level = find<QComboBox>("ADV_QR_ec_lvl_ComboBox");
    ADV_QR_EC_Level_Val = 0;
    Barcode_Setting_Or_Designing_Mode = 1;
    c->advancedQr().Assign_QR_Value_Text_Acc_Type(); // the sample text, composed but not drawn outside the mode
    const int before = Symbol_Encoding_Count();
    level->setCurrentIndex(2);
    EXPECT_EQ(ADV_QR_EC_Level_Val.load(), 0);
    EXPECT_EQ(Symbol_Encoding_Count(), before);
    Barcode_Setting_Or_Designing_Mode = 2;
    // Row 2 is already current from the ignored choice, and choosing it again would emit nothing,
    // so row 3 is used.
    level->setCurrentIndex(3);
    EXPECT_EQ(ADV_QR_EC_Level_Val.load(), 3);
    EXPECT_EQ(Symbol_Encoding_Count(), before + 1) << "redrawn once";
}

TEST_F(Routed, AlignmentTitlesToCodes) {
    auto* align = find<QComboBox>("bar_align_combo");
    auto* view = find<tw::ImageView>("barcodeImage");
    // Rebuilt so that each title's row equals the code expected for it, from Center at 0 to Right
    // at 8. "Middle", at row 9, has no code.
    align->clear();
    const char* titles[] = {"Center", "Top", "TopLeft", "TopRight", "Left", "Bottom", "BottomLeft", "BottomRight", "Right"};
    for (const char* title : titles)
        align->addItem(QLatin1String(title));
    align->addItem(QStringLiteral("Middle"));
    c->Barcode_Mode_Select();
    c->barcode.barcodeTypePopup->setCurrentIndex(0);
    c->barcode.dataText->setText(QStringLiteral("12345"));
    c->liner_or_2D_font = 0;
    c->barcodeSetting().goButtonActionPerformed();
    // The test stops here without a test barcode, since the alignments below are read from the
    // preview that shows it.
    ASSERT_TRUE(c->barcodeSetting().testBarcode()) << "the preview made its test barcode";
    for (int code = 0; code < 9; ++code) {
        align->setCurrentIndex(code);
        EXPECT_EQ(view->imageAlignment(), code) << titles[code];
    }
    // The last pass of the loop left Right, code 8, and the unknown title must keep it.
    align->setCurrentIndex(9);
    EXPECT_EQ(view->imageAlignment(), 8) << "another title changes nothing";
}

TEST_F(Routed, SizeFieldsWhileTypingAndAtTheEnd) {
    // Unit letters go from either end but not from the middle: "mm12" becomes "12" while "1m2"
    // stays. Eleven digits are cut to ten.
    const struct {
        QString typed, kept;
    } typing[] = {{"12mm", "12"}, {"mm12", "12"}, {" 12.5 mm", "12.5"}, {"12345678901", "1234567890"},
                  {"1m2", "1m2"}, {"-1e", "-1e"}, {"1em", "1"}};
    for (const auto& k : typing) {
        type("width_Text", k.typed);
        EXPECT_EQ(find<QLineEdit>("width_Text")->text(), k.kept) << k.typed.toStdString();
    }
    // The rows build on each other. Zero is raised to 0.10 and 2.5 is written with two decimals;
    // then -3 and an empty field are refused and bring back the last good value, 2.50.
    const struct {
        QString typed, shown;
    } ending[] = {{"0", "0.10"}, {"2.5", "2.50"}, {"-3", "2.50"}, {"", "2.50"}};
    auto* height = find<QLineEdit>("height_Text");
    for (const auto& k : ending) {
        height->setText(k.typed);
        // setText does not end an edit, so the signal that leaving the field would send is emitted
        // here.
        emit height->editingFinished();
        EXPECT_EQ(height->text(), k.shown) << k.typed.toStdString();
    }
}

// The export sheet's own range fields, the ones its Export button reads: a number from 1 to the
// records (any count for the total without a batch box) is taken when the edit ends; any other
// text is refused with the range and the field shows its number again.
TEST_F(Routed, RangeFieldsStayWithinTheRecords) {
    Total_Batch_Excel_Card = 7;
    ExportWindow& sheet = c->exportCommands().exportSheet();
    QCheckBox* bySeries = sheet.Export_with_batch_chk;
    QCheckBox* bySheet = sheet.Export_with_excel_chk;
    // The same "9" is refused for the total when either box is ticked and taken when neither is.
    // Each field's taken row is its last, so those numbers remain for the stepper checks at the
    // end.
    const struct {
        QLineEdit* field;
        QString typed;
        bool series, sheet;
        bool taken;
    } cases[] = {
        {sheet.Total_Text, "", false, false, false}, {sheet.Total_Text, "0", true, false, false},
        {sheet.Total_Text, "9", true, false, false}, {sheet.Total_Text, "9", false, true, false},
        {sheet.Total_Text, "9", false, false, true}, {sheet.To_Text, "9", false, false, false},
        {sheet.To_Text, "0", false, false, false},   {sheet.from_Text, "9", false, false, false},
        {sheet.from_Text, "5", false, false, true},  {sheet.To_Text, "6", false, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.field->objectName().toStdString() + " <- '" + k.typed.toStdString() + "'");
        {
            // The boxes' own action recounts from the design; only the typing is under test.
            const QSignalBlocker quiet(bySeries);
            bySeries->setChecked(k.series);
        }
        bySheet->setChecked(k.sheet);
        const QString before = k.field->text();
        const qsizetype told = alerts->messages().size();
        typeKeysAndTab(k.field, k.typed);
        EXPECT_EQ(k.field->text(), k.taken ? k.typed : before);
        // A refusal adds one message and a taken number adds none.
        ASSERT_EQ(alerts->messages().size(), told + (k.taken ? 0 : 1));
        // Without a batch box the total may be any count the sheet holds.
        const bool bounded = k.field != sheet.Total_Text || k.series || k.sheet;
        if (!k.taken)
            EXPECT_TRUE(alerts->messages().last().endsWith(
                QStringLiteral(" must be a whole number between 1 and %1.").arg(bounded ? 7 : 999999)))
                << alerts->messages().last().toStdString();
    }
    // The steppers must follow the text fields: 5, 6 and 9 are the last numbers taken, and no
    // refused one may have reached them.
    EXPECT_EQ(sheet.from_Stepper->value(), 5);
    EXPECT_EQ(sheet.To_Stepper->value(), 6);
    EXPECT_EQ(sheet.Total_Stepper->value(), 9);
}

TEST_F(Routed, LabelNameRenamesThePageAndTheTitle) {
    // Only textEdited is sent, with no end of the edit, so the page's name and the window title
    // must follow the typing itself.
    type("card_name", QStringLiteral("Shelf tag"));
    EXPECT_EQ(c->Front_card_Prop.Card_Name(), QStringLiteral("Shelf tag"));
    EXPECT_TRUE(c->window()->windowTitle().contains(QStringLiteral("Shelf tag"))) << c->window()->windowTitle().toStdString();
}

TEST_F(Routed, TextValueGoesOnlyToUnlockedManualTexts) {
    auto manual = std::make_shared<SKTText>();
    auto locked = std::make_shared<SKTText>();
    locked->ctrl_is_locked = true;
    auto bound = std::make_shared<SKTText>();
    bound->Set_Data_source_type(1);
    auto named = std::make_shared<SKTText>();
    named->control_ID = QStringLiteral("TXT_1");
    auto picture = std::make_shared<SKTImage>();
    const std::vector<std::shared_ptr<SKTGraphic>> all = {manual, locked, bound, named, picture};
    for (const auto& g : all) {
        g->Text_Value = QStringLiteral("before");
        // Each graphic goes in at index 0, so they end up in reverse order; selecting 0 to 4 below
        // covers all five.
        c->graphicView()->insertGraphics({g}, {0});
    }
    c->graphicView()->changeSelectionIndexes({0, 1, 2, 3, 4});
    auto* view = find<QPlainTextEdit>("Text_value_Edit");
    view->setPlainText(QString(300, QLatin1Char('x')));
    c->textDidChange(view);
    // The view itself is cut from 300 characters to 250, so the panel and the texts hold the same
    // value.
    EXPECT_EQ(view->toPlainText().size(), 250);
    EXPECT_EQ(manual->Text_Value, QString(250, QLatin1Char('x')));
    EXPECT_EQ(named->Text_Value, QString(250, QLatin1Char('x')));
    for (const auto& g : {locked, bound})
        EXPECT_EQ(g->Text_Value, QStringLiteral("before"));
    // The value field belongs to the common graphic type, so a picture has one too and must be
    // passed over by its kind.
    EXPECT_EQ(picture->Text_Value, QStringLiteral("before"));

    // Under this option the text with a control_ID is passed over and keeps its 250 characters,
    // while the one without still takes what is typed.
    Start_Card_Option = QStringLiteral("V");
    view->setPlainText(QStringLiteral("variable"));
    c->textDidChange(view);
    EXPECT_EQ(manual->Text_Value, QStringLiteral("variable"));
    EXPECT_EQ(named->Text_Value, QString(250, QLatin1Char('x'))) << "an identified text keeps its value";
}

} // namespace
