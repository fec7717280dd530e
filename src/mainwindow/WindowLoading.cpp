// Loading the window "DrawWindow": its areas are built, then construction runs on them.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/DataSourceSectionNames.h"
#include "platform/AccessibleNames.h"
#include "mainwindow/FormTidying.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/WindowPages.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/setting/BarcodeSettingPage.h"

#include "model/Globals.h"

#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

void SKTWindowController::loadWindow() {
    window_ = std::make_unique<QMainWindow>();
    window_->setObjectName(QStringLiteral("DrawWindow"));
    window_->setWindowTitle(App_Name());
    buildToolbarAndMenus(*window_, toolbar);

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
    tidy::tidyForms(*window_);
    // The barcode panel's handlers find their controls by name, so every control exists first.
    connectBarcodePanel();
    connectAdvancedQrCommands();
    for (QWidget* page : {kept.Barcode_setting_tab.page, kept.qr_logo_tab_item_sett.page, kept.Barcode_ADV_QR_tab.page})
        tw::nameControlsByTheirCaptions(page);
    connectDataSourceSection();
    nameDataSourceSection(*window_);

    awakeFromNib();
    if (constructionStepsRun() == 39)
        windowDidLoad();
}
