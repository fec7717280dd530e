// The series and picture tool windows, Help and About, the label's own commands; and the
// controls that run the commands.
#include "mainwindow/SKTWindowController.h"

#include "datasources/DataSourceWindows.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/HelpWindow.h"
#include "panels/LabelPagePanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

void SKTWindowController::Batch_Series_Button() {
    dataSourceWindows().Open_Batch_Wizard();
    binding().Refresh_All_Series_Combobox();
    Check_Series_Or_Excel_Use_or_not();
}

// The import writes a new series file under a name the user gives and fills no value list.
void SKTWindowController::Import_Wizard_Button() {
    dataSourceWindows().Set_File_Name_Flags(QStringLiteral("import"), 1, 0);
    dataSourceWindows().Open_Import_Wizard();
    binding().Refresh_All_Series_Combobox();
}

void SKTWindowController::Create_Series_Button() {
    dataSourceWindows().Set_File_Name_Flags(QStringLiteral("generate"), 1, 0);
    dataSourceWindows().Open_Generate_List();
    binding().Refresh_All_Series_Combobox();
}

// The cropping tool can write a series of picture paths.
void SKTWindowController::Cropping_Tool_Clicked() {
    imageToolWindows().Open_Cropping_Tool();
    binding().Refresh_All_Series_Combobox();
}

void SKTWindowController::Help_Button() {
    HelpWindow::run(window());
}

void SKTWindowController::About_Button() {
    AboutWindow::run(window());
}

void SKTWindowController::Card_Prop_Clicked() {
    Show_RHS_Properties(nullptr);
}

// The chosen picture goes onto the front label, as the background tab's own library button
// does: the back side of a label is not in use.
void SKTWindowController::Card_Bckgrnd_Clicked() {
    Show_RHS_Properties(nullptr);
    if (Open_Image_Library_Window(QStringLiteral("B")) != 1)
        return;
    labelPagePanel()->set_Front_BG_Image(lib_window_sel_file_);
    labelPagePanel()->card_prop_set(Front_card_Prop.Card_fill_style());
    labelPagePanel()->Update_Card_Graphics();
    design.sett_tab->setCurrentWidget(kept.labelTabs[3].page); // card_bkgd_tab
}

void SKTWindowController::connectOutputCommands() {
    const auto on = [this](const char* name, void (SKTWindowController::*command)()) {
        connectCommand(window()->findChild<QAction*>(QLatin1String(name)), [this, command] { (this->*command)(); });
    };
    // Help and About only read: they open over a window that holds the design as well.
    const auto reading = [this](const char* name, void (SKTWindowController::*command)()) {
        if (QAction* item = window()->findChild<QAction*>(QLatin1String(name)))
            connect(item, &QAction::triggered, this, [this, command] { (this->*command)(); });
    };
    on("Print_Toolbar_Item", &SKTWindowController::Print_Button);
    on("PDF_Toolbar_Item", &SKTWindowController::PDF_Export_Button);
    on("Mail_Toolbar_Item", &SKTWindowController::Mail_Button);
    on("Export_Toolbar_Item", &SKTWindowController::Export_Button);
    on("Copy_Toolbar_Item", &SKTWindowController::Copy_Button);
    on("mail_menu_item", &SKTWindowController::Mail_Button);
    on("Batch_Toolbar_Item", &SKTWindowController::Batch_Series_Button);
    on("manage_series_menu_item", &SKTWindowController::Batch_Series_Button);
    on("Import_Wzd_Toolbar_Item", &SKTWindowController::Import_Wizard_Button);
    on("import_wizard_menu_item", &SKTWindowController::Import_Wizard_Button);
    on("Create_Ser_Toolbar_Item", &SKTWindowController::Create_Series_Button);
    on("create_series_menu_item", &SKTWindowController::Create_Series_Button);
    on("Crop_Toolbar_Item", &SKTWindowController::Cropping_Tool_Clicked);
    reading("Help_Toolbar_Item", &SKTWindowController::Help_Button);
    reading("About_Toolbar_Item", &SKTWindowController::About_Button);

    connect(design.Export_Template_Btn, &QPushButton::clicked, this, [this] { Export_As_Template_Clicked(); });

    // The label's two commands sit with the drawing tools.
    if (auto* tools = qobject_cast<QBoxLayout*>(design.tool_box ? design.tool_box->layout() : nullptr)) {
        const std::pair<const char*, const char*> buttons[] = {{"Card_Prop_btn", "Label"},
                                                               {"Card_Bckgrnd_btn", "Background"}};
        for (const auto& [name, title] : buttons) {
            auto* button = new QPushButton(QLatin1String(title), design.tool_box);
            button->setObjectName(QLatin1String(name));
            tools->addWidget(button);
        }
        connect(design.tool_box->findChild<QPushButton*>(QStringLiteral("Card_Prop_btn")), &QPushButton::clicked,
                this, [this] { Card_Prop_Clicked(); });
        connect(design.tool_box->findChild<QPushButton*>(QStringLiteral("Card_Bckgrnd_btn")), &QPushButton::clicked,
                this, [this] { Card_Bckgrnd_Clicked(); });
    }
}
