// The label design file in the main window: writing the design, reading one back into the
// window, and handing a barcode setting file to the other reader. A file is parsed and checked
// whole before anything of the window changes.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/DesignFileWindow.h"
#include "mainwindow/SettingControls.h"
#include "canvas/Units.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "mainwindow/formats/DesignFileServices.h"
#include "mainwindow/formats/DesignFonts.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SavePanelFile.h"
#include "model/StringHelpers.h"
#include "panels/LabelPagePanel.h"
#include "panels/PropertyPanels.h"
#include "platform/FreedMemory.h"
#include "platform/FileChooser.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

namespace {

// The program's answers to the reader: series and spreadsheet first values, the render engine.
class WindowDesignFileServices final : public DesignFileServices {
  public:
    QString Get_First_Value_Of_Dataset(const QString& seriesName) override {
        return ::Get_First_Value_Of_Dataset(Data_Folder_Path, seriesName);
    }
    QString Get_First_Value_Of_Excel_Binding(int column, const SpreadsheetBinding* loading) override {
        return SpreadsheetTable::First_Value_Of_Column(loading ? loading->rows : Data_From_Excel_Window().ListData,
                                                       column);
    }
    void Set_Barcode_Prop_To_Control(const SKTGraphic& barcode, bool onlyAssign) override {
        // The engine only reads the graphic's settings while the reader still owns it.
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(const_cast<SKTGraphic&>(barcode), onlyAssign);
    }
    tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) override {
        return Barcode_Gen_Var->Get_Image_From_Val(value, header, footer);
    }
    void Set_Barcode_output_image(const tw::Picture& picture) override { Barcode_output_image = picture; }
};

void selectItemWithText(QComboBox* combo, const QString& text) {
    if (!combo)
        return;
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

SpreadsheetBinding currentSpreadsheetBinding() {
    const SpreadsheetTable& table = Data_From_Excel_Window();
    SpreadsheetBinding binding;
    binding.used = table.Excel_Binding_Use;
    binding.sourcePath = table.Excel_Source_Path;
    binding.titles = table.Column_Titles();
    binding.rows = table.ListData;
    return binding;
}

void applySpreadsheetBinding(const SpreadsheetBinding& binding) {
    SpreadsheetTable& table = Data_From_Excel_Window();
    table.Excel_Binding_Use = binding.used;
    table.Excel_Source_Path = binding.sourcePath;
    table.Set_Column_Titles(binding.titles);
    table.ListData = binding.rows;
}

} // namespace

QString SKTWindowController::chooseDesignFileToSave() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Save;
    request.title = QStringLiteral("Save");
    request.extensions = {design_file_EXT};
    request.accessoryComboName = QStringLiteral("Save_Ext_ComboBox");
    request.accessoryChoices = {design_file_EXT};
    // A name typed without the extension gets it, and a file of that final name is asked about.
    const QString chosen = Choose_File_To_Write(request, design_file_EXT);
    if (chosen.isEmpty())
        return chosen;
    if (window_) {
        window_->activateWindow();
        window_->raise();
    }
    return chosen;
}

bool SKTWindowController::settleSaveName(QString& name, bool saveAs) {
    const QString previous = name;
    if (saveAs)
        name.clear();
    name = Trim_Str(name);
    if (!name.isEmpty())
        return true;
    const QString chosen = chooseDesignFileToSave();
    name = chosen.isEmpty() ? previous : chosen;
    return !chosen.isEmpty();
}

void SKTWindowController::reportFailedWrite(const DesignFileWrite& written, QString& name, const QString& previous) {
    // Nothing was written: the work stays unsaved under the name it had.
    const QString failed = name;
    name = previous;
    if (written.status == DesignWriteStatus::Refused)
        Show_MessageBox(QStringLiteral("%1 -- %2").arg(written.itemsCollected).arg(written.reason));
    else
        Show_MessageBox(QStringLiteral("The file \"%1\" could not be saved.\n%2").arg(failed, written.reason));
    Set_Log_Name_In_Title();
}

bool SKTWindowController::Save_project_file(bool saveAs, bool showMessage, const QString& logOrTemplate) {
    const QString previous = Project_File_Name;
    if (!settleFileChangedSince(Project_File_Name, designFileStamp_, saveAs,
                                QStringLiteral("Keep leaves it as it is and saves this design under another name.")))
        return false;
    if (!settleSaveName(Project_File_Name, saveAs))
        return false;
    const bool asTemplate = logOrTemplate == QLatin1String("T");
    Front_card_Prop.setCard_Side(QStringLiteral("1"));
    if (Front_card_Prop.Card_fill_style() != QLatin1String("I"))
        Front_card_Prop.setCard_BG_Image_Path(QString());

    std::vector<const SKTGraphic*> graphics;
    const SnapshotUndo::GraphicList live = undo_ ? undo_->Get_Front_Controls_Array() : SnapshotUndo::GraphicList{};
    for (const auto& graphic : live)
        graphics.push_back(graphic.get());
    const DesignFileWrite written = Save_Label_Design_File(Project_File_Name, Start_Card_Option, Front_card_Prop,
                                                           currentSpreadsheetBinding(), graphics, asTemplate);
    if (written.status != DesignWriteStatus::Written) {
        reportFailedWrite(written, Project_File_Name, previous);
        return false;
    }
    Set_Des_Mode_Save_Flag_False();
    // A template is no save of the user's design.
    if (!asTemplate) {
        markDesignSaved();
        noteFileWritten(1);
    }
    if (showMessage) {
        Show_MessageBox(QStringLiteral("Barcode Label Design has been saved successfully."));
        Set_Log_Name_In_Title();
    }
    return true;
}

int SKTWindowController::Read_and_load_design_Log_NEW_METHOD(const QString& path, const QString& logOrTemplate,
                                                              bool readSpreadsheet) {
    return readDesign(path, logOrTemplate, readSpreadsheet, false);
}

int SKTWindowController::readDesign(const QString& path, const QString& logOrTemplate, bool readSpreadsheet,
                                    bool handedOver) {
    // What the design replaced here holds goes back to the system when it is freed.
    tw::giveLargeBlocksBackWhenFreed();
    // Stamped before the read: a write in between shows as a change, never the other way.
    const FileStamp stamp = Stamp_Of_File(path);
    const std::optional<tw::PlistArray> items = Load_Design_File_Array(path);
    if (!items) {
        Show_MessageBox(kCorruptDesignFile);
        return 0;
    }
    const DesignFileStatus kind = Classify_Design_File_Array(*items);
    if (kind == DesignFileStatus::WrongMagic) {
        Show_MessageBox(kCorruptDesignFile);
        return 0;
    }
    if (kind == DesignFileStatus::BarcodeSetting) {
        // A file handed over once is not handed back.
        if (ONLY_QR_MODE || handedOver) {
            Show_MessageBox(kCorruptDesignFile);
            return 0;
        }
        const int unitBefore = Measument_Unit_Is_Barcode, lastUnitBefore = last_unit_val_Barcode;
        Measument_Unit_Is_Barcode = 1;
        last_unit_val_Barcode = 1;
        if (!readBarcodeSettings(path, true)) {
            Measument_Unit_Is_Barcode = unitBefore;
            last_unit_val_Barcode = lastUnitBefore;
            return 0;
        }
        return 1;
    }

    WindowDesignFileServices services;
    const int32_t barCounterBefore = BAR_CTRL;
    DesignFileRead read = Read_Design_File_Array(*items, services, LabelDesignReadOptions{readSpreadsheet});
    if (read.status != DesignFileStatus::LabelDesign || !read.design) {
        Show_MessageBox(QStringLiteral("%1 - \n%2").arg(read.failure.index).arg(read.failure.reason));
        return 0;
    }
    if (Barcode_Setting_Or_Designing_Mode != 1 && !askBeforeReplacing(1)) {
        BAR_CTRL = barCounterBefore; // the parsed barcodes are not placed
        return 0;
    }
    LabelDesign& loaded = *read.design;
    const QStringList standInFonts = Design_Fonts_Drawn_With_Stand_In(loaded);
    if (graphicView_) {
        // Its barcodes are drawn for the canvas on the other cores while this one puts the design
        // in place of the last.
        std::vector<SKTGraphic*> shown;
        for (const auto& made : loaded.graphics)
            shown.push_back(made.get());
        graphicView_->drawAheadOfNextPaint(shown);
    }
    const bool asLog = logOrTemplate == QLatin1String("L");
    const QString titleBefore = window_ ? window_->windowTitle() : QString();

    New_Project_Setting_Reset(1);
    Start_Card_Option = Start_Card_Option_After_Read(Start_Card_Option, loaded.startOption);
    ::Remove_All_Tab_Items(design.sett_tab);
    if (graphicView_)
        graphicView_->delete_all_control();
    Project_File_Name = asLog ? path : QString();
    {
        NotDrawOnlyPropChange loading;
        Front_card_Prop = loaded.card;
        // A stored design is always of the front side (item 16).
        if (Front_card_Prop.Card_Side() == QLatin1String("1")) {
            Select_front_side();
            for (QWidget* side : {static_cast<QWidget*>(design.Back_Side_btn),
                                  static_cast<QWidget*>(design.copy_card_design_btn)})
                if (side)
                    side->setEnabled(false);
        }
        const tw::Size size = Front_card_Prop.Card_Size();
        if (size.width > 0 && size.height > 0) {
            ::Set_Document_Size(size.width, size.height);
            if (graphicView_)
                ::SetDocumentCanvasSize(*graphicView_, size.width, size.height);
            // The size fields show the design's size in the designer unit.
            Set_Card_Size_In_Control(Points_to_MM_Convert(float(size.width)), Points_to_MM_Convert(float(size.height)));
        }
        selectItemWithText(label.Label_ComboBox, Front_card_Prop.Card_Preset());
        selectItemWithText(label.Product_num_ComboBox, Front_card_Prop.Card_Category());
        Front_card_Prop.setCard_BG_Image_Path(Check_Path_For_App_Resources(Front_card_Prop.Card_BG_Image_Path()));
        if (readSpreadsheet) {
            applySpreadsheetBinding(loaded.spreadsheet);
            if (loaded.spreadsheet.used)
                binding().Add_Excel_Col_Name_In_Combo(settings_->Data_source_type);
            else
                binding().Remove_Excel_Col_Name_In_Combo(settings_->Data_source_type);
            if (auto* view = window()->findChild<QWidget*>(QStringLiteral("view_excel_btn")))
                view->setEnabled(loaded.spreadsheet.used);
            settings_->excel_path_field->setText(loaded.spreadsheet.sourcePath);
        }
        if (document_)
            document_->Enable_Disable_Undo_Registraion(false);
        // Added in one insertion: one at a time, every addition would copy the growing list
        // for its observers, and a design of a thousand objects would pay for a million.
        SKTGraphicView::GraphicList added;
        std::vector<int> at;
        const int before = graphicView_ ? int(graphicView_->graphics().size()) : 0;
        for (auto& made : loaded.graphics) {
            std::shared_ptr<SKTGraphic> graphic(std::move(made));
            if (auto* picture = dynamic_cast<SKTImage*>(graphic.get()))
                picture->setFilePath(picture->FilePath());
            at.push_back(before + int(added.size()));
            added.push_back(std::move(graphic));
        }
        if (graphicView_ && !added.empty())
            graphicView_->insertGraphics(added, at);
        if (asLog)
            Set_Log_Name_In_Title();
    }
    Show_RHS_Properties(nullptr);
    // Whatever mode the design was opened from, the label panel shows the opened label before
    // any of its write-backs could write the label it showed before.
    Load_Card_and_Label_Properties();
    if (Front_card_Prop.Card_fill_chk() && Front_card_Prop.Card_fill_style() == QLatin1String("I"))
        labelPagePanel()->set_Front_BG_Image(Front_card_Prop.Card_BG_Image_Path());
    Selected_Control_Tool = 0;
    if (tools_)
        tools_->selectArrowTool();
    Refresh_Canvas();
    if (document_) {
        document_->Enable_Disable_Undo_Registraion(true);
        // Removing the previous design was recorded as undoable (the reset and the removal
        // above run with registration on): those records would keep every object and picture
        // of that design alive for good, and the designer's own undo never replays them.
        document_->Forget_Undo_Actions();
    }
    Designing_Mode_Select();
    // A template's caller names the window itself.
    if (!asLog && window_)
        window_->setWindowTitle(titleBefore);
    Show_Hide_Main_Window(true);
    if (undo_)
        undo_->Insert_In_Undo_Stack_For_Log(undo_->Get_Front_Controls_Array());
    // Loading is no change of the user's.
    Set_Des_Mode_Save_Flag_False();
    designFileStamp_ = asLog ? stamp : FileStamp{};
    markDesignSaved();
    // The design opens whatever is gone: the user may bring it back before the labels go out.
    binding().Tell_Design_Sources_Gone();
    if (!standInFonts.isEmpty())
        Show_MessageBox(Stand_In_Fonts_Message(standInFonts));
    return 1;
}
