// Loading the window "DrawWindow": its areas are built, then construction runs on them.
#include "mainwindow/SKTWindowController.h"
#include "platform/AccessibleNames.h"
#include "mainwindow/FormTidying.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/WindowPages.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/setting/BarcodeSettingPage.h"

#include "model/Globals.h"

#include <QMainWindow>
#include <QFrame>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds the main window in a fixed order: menus and the three mode pages, the setting and canvas
// areas, the object panels, then the handlers and the data source section, and at the end the
// start-up steps. The builders fill the shared control groups (barcode, design, label, kept and
// others), and the later steps read their pointers from there. A step that looks up or connects a
// control therefore has to stay behind the builder that makes it.
void SKTWindowController::loadWindow() {
    window_ = std::make_unique<QMainWindow>();
    window_->setObjectName(QStringLiteral("DrawWindow"));
    window_->setWindowTitle(App_Name());
    buildToolbarAndMenus(*window_, toolbar);

    // Made without a parent; the window takes ownership when it becomes the central widget below.
    modes.panel = new QWidget;
    modes.panel->setObjectName(QStringLiteral("panel"));
    auto* layout = new QVBoxLayout(modes.panel);
    layout->setContentsMargins(4, 4, 4, 4);
    modes.Barcode_mode_tab = new QTabWidget;
    modes.Barcode_mode_tab->setObjectName(QStringLiteral("Barcode_mode_tab"));
    // The symbology menu is the render engine's: design files store its indices.
    kept.Barcode_setting_tab = {
        buildBarcodeSettingPage(
            barcode, {kept.Font_tab_item_bar, kept.Color_tab_item_bar, kept.dpi_tab_item, kept.qr_logo_tab_item_sett},
            Barcode_Symbology_Menu()),
        QStringLiteral("Barcode Setting")};
    kept.Barcode_Design_tab = {buildDesignPage(design, label, kept), QStringLiteral("Designing Mode")};
    kept.Barcode_ADV_QR_tab = {buildAdvancedQrPage(advQr), QStringLiteral("Quick Mode")};
    // The order here fixes the tab indices: 0 setting, 1 design, 2 quick mode.
    for (const TabItem* item : {&kept.Barcode_setting_tab, &kept.Barcode_Design_tab, &kept.Barcode_ADV_QR_tab})
        modes.Barcode_mode_tab->addTab(item->page, item->label);
    // Our layout opens on the barcode setting tab, agreeing with the starting mode 0.
    modes.Barcode_mode_tab->setCurrentIndex(0);
    layout->addWidget(modes.Barcode_mode_tab);
    window_->setCentralWidget(modes.panel);
    buildSettingArea();
    buildCanvasArea();
    attachObjectPanels();
    // Last of the builders: only what none of them made.
    routing::addMissingControls(*window_);
    // Comes after the missing controls are added, so that the tidying meets those too.
    tidy::tidyForms(*window_);
    // The barcode panel's handlers find their controls by name, so every control exists first.
    connectBarcodePanel();
    advancedQr().connectAdvancedQrCommands();
    // The logo page is listed by itself; its tab item was filled while the barcode setting page
    // was built.
    for (QWidget* page : {kept.Barcode_setting_tab.page, kept.qr_logo_tab_item_sett.page, kept.Barcode_ADV_QR_tab.page})
        tw::nameControlsByTheirCaptions(page);
    const SettingControls& s = settings();
    // Found by object name in the finished window, so the lookup has to follow the builders and
    // addMissingControls.
    auto* viewSeries = routing::control<QPushButton>(window_.get(), "view_series_btn");
    // Takes the pointers as they are at this moment; a control made later would not reach the
    // section. Designated initializers must also keep the order in which the struct declares its
    // fields.
    binding_->connectDataSourceSection({.window = window_.get(),
                                        .box = label.Data_source_box_DES,
                                        .Data_source_type = s.Data_source_type,
                                        .Batch_Series = s.Batch_Series,
                                        .view_series_btn = viewSeries,
                                        .excel_path_field = s.excel_path_field,
                                        .Text_value_Edit = label.Text_value_Edit,
                                        .Manual_image_path = label.Manual_image_path,
                                        .Fill_List_box = design.Fill_List_box,
                                        .Fill_List_RHS = design.Fill_List_RHS,
                                        .verticalSplitView = design.verticalSplitView,
                                        .drawing_canvas_box = design.drawing_canvas_box,
                                        .val_combo_list = s.val_combo_list,
                                        .hdr_combo_list = s.hdr_combo_list,
                                        .ftr_combo_list = s.ftr_combo_list,
                                        .val_combo_value = s.val_combo_value,
                                        .hdr_combo_value = s.hdr_combo_value,
                                        .ftr_combo_value = s.ftr_combo_value});

    awakeFromNib();
    // The test is for exactly 39: any other count, lower or higher, leaves windowDidLoad out.
    // Whoever changes what constructionStepsRun counts must change this number with it.
    if (constructionStepsRun() == 39)
        windowDidLoad();
}
