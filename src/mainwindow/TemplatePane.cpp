// The main window's side of the templates pane: loading it, refreshing it, and turning a
// chosen template into a new design.
#include "mainwindow/SKTWindowController.h"

#include "mainwindow/RHS_Templates.h"
#include "mainwindow/TemplateBrowser.h"
#include "model/Globals.h"
#include "platform/Log.h"

#include <QGroupBox>
#include <QScrollArea>
#include <exception>

void SKTWindowController::loadTemplatePane() {
    RHS_Templates* pane = design.RHS_Templates_View;
    if (!pane)
        return;
    // Only the QR-only edition offers templates; the other editions never show the pane.
    pane->setVisible(ONLY_QR_MODE != 0);
    RHS_Temp_OBJ = pane;
    pane->templateChosen = [this] { Load_Chosen_Template(); };
    pane->Fill_Templates();
}

void SKTWindowController::Refill_Template_Pane() {
    if (RHS_Temp_OBJ)
        RHS_Temp_OBJ->Fill_Templates();
}

void SKTWindowController::refresh_loading_template_in_qr_mode() {
    try {
        if (!ONLY_QR_MODE || !RHS_Temp_OBJ || RHS_Temp_OBJ->images.isEmpty())
            return;
        design.Fill_List_box->show();
        RHS_Temp_OBJ->imageBrowser->show();
        RHS_Temp_OBJ->imageBrowser->reloadData(RHS_Temp_OBJ->images);
        RHS_Temp_OBJ->imageBrowser->update();
        RHS_Temp_OBJ->idImagesclview->show();
        RHS_Temp_OBJ->idImagesclview->update();
    } catch (const std::exception& error) {
        tw::logLine(QStringLiteral("refresh_loading_template_in_qr_mode: ") + QString::fromUtf8(error.what()));
    }
}

void SKTWindowController::Load_Chosen_Template() {
    if (!Check_And_Show_Save_Message(false, true, QStringLiteral("T")))
        return;
    Read_and_load_design_Log_NEW_METHOD(Selected_Template_Path, QStringLiteral("T"), false);
}
