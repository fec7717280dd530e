// The main window's side of the templates pane: loading it, refreshing it, and turning a
// chosen template into a new design.
#include "mainwindow/SKTWindowController.h"

#include "export/ExportCommands.h"
#include "export/Replcae_Confirm_Box.h"
#include "mainwindow/RHS_Templates.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/TemplateBrowser.h"
#include "mainwindow/TemplateFolders.h"
#include "model/Globals.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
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
    // A template exported from this window appears in the pane at once.
    addTemplateImage = [](const QString& path, const QString& name, const QString& identifier) {
        if (RHS_Temp_OBJ)
            RHS_Temp_OBJ->addImageWithPath(path, name, identifier);
    };
    pane->Fill_Templates();
    if (barcode.Gen_Temp_Img_btn)
        connect(barcode.Gen_Temp_Img_btn, &QPushButton::clicked, this, [this] { GEN_All_Log_IMAGE_Btn_Clicked(); });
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

void SKTWindowController::GEN_All_Log_IMAGE_Btn_Clicked() {
    Generate_All_Templates_Image();
}

void SKTWindowController::Generate_All_Templates_Image() {
    export_card_side = QStringLiteral("F");
    const QDir root(Resource_Templates_Folder());
    if (!QFileInfo(root.path()).isDir())
        return;
    int counter = 0;
    // A set of files: the first existing preview is asked about, whatever an earlier export
    // answered for all of its files.
    Reset_Keep_Replace_Answer();
    for (const QString& category : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (category == QLatin1String("User"))
            continue;
        const QDir folder(root.filePath(category));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            if (QFileInfo(name).suffix().toLower() != QLatin1String("zqr"))
                continue;
            ++counter;
            tw::logLine(QString::number(counter));
            const QString design = folder.filePath(name);
            if (Read_and_load_design_Log_NEW_METHOD(design, QStringLiteral("T"), false) != 1) {
                tw::logLine(QStringLiteral("FAIL -> [%1] -> [%2/%3]").arg(counter).arg(category, name));
                continue;
            }
            // Without a message and at the label's own resolution: a preview is a thumbnail.
            exportCommands().Export_Single_File(
                folder.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png")), false, false);
        }
    }
}
